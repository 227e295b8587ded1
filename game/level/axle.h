#pragma once
// An axle: carries up to four objects on its arm points and spins about its forward axis. A rope
// builder that ties a rope to one of the carried objects switches `isZhuan` off; the first cut of
// that rope switches it back on for good.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace game {

class zhuanzhou final : public engine::Behaviour {
public:
    bool isZhuan = true;
    int ZhuanSpeed = -50; // degrees per second; the sign gives the sense
    engine::Ref<engine::SceneObject> Obj01;
    int JD01 = 0;
    engine::Ref<engine::SceneObject> Obj02;
    int JD02 = 0;
    engine::Ref<engine::SceneObject> Obj03;
    int JD03 = 0;
    engine::Ref<engine::SceneObject> Obj04;
    int JD04 = 0;
    engine::Ref<engine::Transform> Par01;
    engine::Ref<engine::Transform> Par02;
    engine::Ref<engine::Transform> Par03;
    engine::Ref<engine::Transform> Par04;

    void onStart() override;
    void onPhysicsStep() override;
};

} // namespace game
