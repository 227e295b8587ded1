/*
 * Finds the worst stretch by walking each rope's elements in order, cutting them into runs whose
 * ends join, and comparing each run's summed length with its summed rest.
 */
#include "tests/game/levels/rope_stretch.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/rope/rope.h"

namespace hf::test {
namespace {

std::string PathOf(const engine::Transform& t) {
    return t.parent() ? PathOf(*t.parent()) + "/" + t.sceneObject().name : t.sceneObject().name;
}

} // namespace

RopeStretch WorstRopeStretch() {
    RopeStretch worst;
    for (const engine::rope::Rope* rope : engine::world().findObjectsOfType<engine::rope::Rope>()) {
        const auto& elements = rope->elements();
        std::size_t k = 0;
        while (k < elements.size()) {
            const std::size_t first = k;
            float length = 0.f, rest = 0.f;
            // The body runs at least once, so k moves on even for a run of one element.
            do {
                length += glm::distance(rope->position(elements[k].first), rope->position(elements[k].second));
                rest += elements[k].restLength;
                ++k;
            } while (k < elements.size() && elements[k].first == elements[k - 1].second);
            // Skips a run without rest length, which would divide by zero, and slack runs, which
            // come out negative. A length of 2.02 over a rest of 2 gives 0.01.
            if (rest <= 0.f || length / rest - 1.f <= worst.stretch) continue;
            worst.stretch = length / rest - 1.f;
            worst.where = PathOf(rope->transform()) + ", elements " + std::to_string(first) + " to " + std::to_string(k - 1);
        }
    }
    return worst;
}

} // namespace hf::test
