#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Calls visit for every enabled group on the object and above it, nearest first, until it
// returns false.
template <class Visit>
void forEachGroup(const SceneObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* group : t->sceneObject().getComponents<CanvasGroup>())
            if (group->enabled() && !visit(*group)) return;
}

} // namespace

float groupAlpha(const SceneObject& object) {
    float alpha = 1.f;
    forEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool groupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool groupsBlockRaycasts(const SceneObject& object) {
    bool blocks = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
    return blocks;
}

} // namespace engine
