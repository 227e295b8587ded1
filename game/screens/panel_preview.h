#pragma once
// Places a 3D preview (the store's skin model) in a screen's panel: every late frame it puts its
// object in front of `camera`, under the centre of the canvas rectangle `area`, at `depth`
// world units from the camera, scaled so that a model `modelHeight` tall fills the area's
// height; the model's middle, `modelCentre` above its origin, sits at the area's centre.
//
// The camera is meant to draw over the screen canvases (Camera::overCanvas) and only the
// preview's layer, so the model shows inside the panel and nowhere over a level.
#include "engine/core/object.h"
#include "engine/camera/camera.h"
#include "engine/ui/rect_transform.h"

namespace game {

class RectPreview final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> area;
    float depth = 20.f;
    float modelHeight = 4.f;
    float modelCentre = 1.8f;

    void onLateFrame() override;
    // Puts the object in place now (also run by each late frame).
    void Place();
};

} // namespace game
