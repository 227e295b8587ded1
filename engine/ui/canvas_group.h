#pragma once
// One opacity and interaction setting for an element and everything below it. Groups nest:
// the opacity an element is drawn with is the product of the alphas of every enabled group on
// its object and above it; it can be interacted with only if every such group is interactable,
// and the pointer can hit it only if every such group blocks raycasts.
#include "engine/core/component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Behaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

float groupAlpha(const SceneObject& object);
bool groupsAllowInteraction(const SceneObject& object);
bool groupsBlockRaycasts(const SceneObject& object);

} // namespace engine
