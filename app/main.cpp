// The hangfree executable: runs the main loop. Without --headless it opens the game's window and
// runs at the target frame rate with real frame times. Headless runs (and screenshot runs, so that
// their picture is repeatable) use a fixed frame time and a seeded random source.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/game_boot.h"
#include "app/level_start.h"
#include "app/options.h"
#include "app/scratch_data_directory.h"
#include "app/sdk_demo_boot.h"
#include "engine/console/console_view.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/recorded_touches.h"
#include "engine/render/render_texts.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/storage/data_directory.h"
#include "game/data/game_set.h"
#include "meshsplit/demo/demo_scene.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "hangfree: %s\n%s\n", error.c_str(), app::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::helpText(engine::storage::dataDirectory().string()).c_str());
        return 0;
    }

    // A chosen level plays in a record of its own, with the recording read before anything starts.
    std::optional<app::LevelStart> levelStart;
    if (options->level) {
        std::vector<engine::RecordedTouch> touches;
        const std::string recording = options->recording.value_or("solution");
        if (options->replay) {
            try {
                touches = engine::TouchRecordings::load(*options->replay)
                              .touches(recording, 1.0 / engine::Time::targetFrameRate());
            } catch (const engine::RecordingError& e) {
                std::fprintf(stderr, "hangfree: --replay: %s\n", e.what());
                return 2;
            }
        }
        if (!app::UseScratchDataDirectory(error)) {
            std::fprintf(stderr, "hangfree: --level: %s\n", error.c_str());
            return 1;
        }
        levelStart.emplace(*options->level, std::move(touches), recording);
    }

    engine::World& world = engine::world();
    world.reset(options->seed);

    // A window for play, an offscreen surface for a headless screenshot, nothing otherwise.
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
    const bool draws = !options->headless || options->screenshot;
    if (draws) {
        engine::WindowOptions windowOptions;
        windowOptions.offscreen = options->headless;
        windowOptions.vsync = !options->screenshot;
        windowOptions.width = options->width;
        windowOptions.height = options->height;
        window = engine::Window::open(windowOptions, error);
        if (!window) {
            std::fprintf(stderr, "hangfree: %s%s\n", error.c_str(), options->headless ? "" : " (--headless runs without one)");
            return 1;
        }
        auto made = std::make_shared<engine::Renderer>(*window);
        renderer = made.get();
        world.addSystem(std::move(made));
        engine::console::ConsoleView::install(*window, *renderer); // draws the console once started
    }

    if (options->debug) game::GameSet::instance().debugForThisRun = true;
    const bool booted = options->sdkDemo    ? app::BootSdkDemo()
                        : options->navTest  ? app::BootNavTest()
                        : options->meshsplit ? SplitMesh::demo::LoadDemoScene()
                                             : app::BootGame();
    if (!booted) return 1;
    if (levelStart) {
        if (auto bad = levelStart->choose()) {
            std::fprintf(stderr, "hangfree: %s\n", bad->c_str());
            world.reset();
            return 2;
        }
    }

    const bool realTime = window && !options->screenshot;
    const double fixedFrameTime = 1.0 / engine::Time::targetFrameRate();
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last; // when the next frame should start
    long frames = 0;
    auto done = [&] {
        if (options->frames) return frames >= *options->frames;
        if (options->seconds) return engine::Time::time() + 1e-9 >= *options->seconds;
        return false;
    };
    while (!done()) {
        if (window && !window->pollEvents()) break;
        double frameTime = fixedFrameTime;
        if (realTime) {
            // Hold the target frame rate when the display's swap does not already: frames start on
            // a fixed schedule, so oversleeping one frame is made up by the next; a frame that falls
            // more than one behind starts a new schedule instead of racing to catch up.
            const auto target = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / engine::Time::targetFrameRate()));
            due += target;
            if (Clock::now() > due + target) due = Clock::now();
            std::this_thread::sleep_until(due);
            const Clock::time_point now = Clock::now();
            frameTime = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        if (options->screenshot) {
            const bool lastFrame = options->frames ? frames + 1 >= *options->frames
                                                   : engine::Time::time() + frameTime * engine::Time::timeScale() + 1e-9 >=
                                                         *options->seconds;
            if (lastFrame) renderer->requestCapture();
        }
        if (levelStart) levelStart->beforeFrame();
        world.frame(float(frameTime));
        ++frames;
    }

    app::QuitGame();
    int status = 0;
    if (options->screenshot) {
        auto image = renderer->takeCapture();
        if (!image) engine::log::error(engine::render_texts::kNothingCaptured);
        if (!image || !engine::render::writePng(*options->screenshot, *image)) status = 1;
    }
    std::printf("hangfree: ran %ld frames, %.2f s of game time, %s, seed %u\n", frames, engine::Time::time(),
                window ? (options->headless ? "offscreen" : "windowed") : "headless", options->seed);
    world.reset(); // the renderer goes before its window
    return status;
}
