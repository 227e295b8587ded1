#include "engine/core/routine.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        log::error("routine stopped by an unknown exception");
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    // A hair of tolerance so that a delay that is a whole number of frames ends on that frame
    // despite rounding in the summed frame times.
    p.resumeAtTime = Time::time() + seconds - 1e-6;
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Frames;
    p.resumeAtFrame = Time::frameCount() + 1;
}

} // namespace engine
