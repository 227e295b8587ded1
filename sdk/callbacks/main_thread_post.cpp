#include "sdk/callbacks/main_thread_post.h"

#include <any>
#include <string>

#include "sdk/dispatch/main_thread_dispatcher.h"
#include "sdk/util/sdk_texts.h"

namespace sdk {

void PostToMainThread(std::function<void()> step) {
    Loom::QueueOnMainThread([step = std::move(step)](const std::any&) { step(); },
                            std::string(texts::kSharedDefaultText));
}

} // namespace sdk
