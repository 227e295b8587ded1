#pragma once
// Moves the top edge of its rectangle down on notched devices, so that what it holds stays
// clear of the notch.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

class XAdaptor final : public engine::Behaviour {
public:
    float OffsetY = 65;
    engine::Ref<engine::RectTransform> adaptRect;

    // The notched-device test for this device (its model text and screen size).
    static bool IsIphoneX();

    void onCreate() override;
};

} // namespace game
