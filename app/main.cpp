// The hangfree executable: runs the main loop. Without a window back end it runs headless, with a
// fixed frame time and a seeded random source so that a run is repeatable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "hangfree: %s\n%s\n", error.c_str(), app::usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", app::usage());
        return 0;
    }

    engine::World& world = engine::world();
    world.reset(options->seed);

    const double frameTime = 1.0 / 60.0;
    long frames = 0;
    auto done = [&] {
        if (options->frames) return frames >= *options->frames;
        if (options->seconds) return engine::Time::time() + 1e-9 >= *options->seconds;
        return false;
    };
    while (!done()) {
        world.frame(float(frameTime));
        ++frames;
    }
    std::printf("hangfree: ran %ld frames, %.2f s of game time, headless, seed %u\n", frames,
                engine::Time::time(), options->seed);
    return 0;
}
