#pragma once
// The loading screen: its bar runs to 0.9 in 0.5 s, and the screen hides itself once the bar
// has arrived and start-up has opened the archive (the hub's configReady).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

class Load final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> jindubar;
    float jinduCount = 0.f;
    bool com = false;

    void onStart() override;
    void onFrame() override;
};

} // namespace game
