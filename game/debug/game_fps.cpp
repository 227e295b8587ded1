#include "game/debug/game_fps.h"

#include <string>

#include "engine/core/time.h"
#include "engine/data/component_fields.h"
#include "engine/render_scene/debug_draw.h"
#include "engine/camera/screen.h"

namespace game {
namespace {

// The label: black, font size 40, in a 200 x 200 pixel box whose top-left corner is 60 pixels
// left of the screen's top-right corner.
constexpr glm::vec4 kColour{0.f, 0.f, 0.f, 1.f};
constexpr int kFontSize = 40;
constexpr float kRightInset = 60.f;
constexpr glm::vec2 kBox{200.f, 200.f};

} // namespace

void GameFps::onFrame() {
    frameCount += 1;
    if (engine::Time::realtimeSinceStartup() > double(nextSampleTime)) {
        currentFps = int(frameCount / sampleInterval);
        frameCount = 0;
        nextSampleTime += sampleInterval;
    }
}

void GameFps::onLateFrame() {
    engine::render::screenLabel({float(engine::Screen::width()) - kRightInset, 0.f}, kBox, std::to_string(currentFps),
                                kColour, kFontSize);
}

HF_COMPONENT(GameFps)

} // namespace game
