/*
 * Checks that the rope components can be found by name with their fields, and that a cloned solver
 * object works independently of its template. The first test queries the type registry; the second
 * clones a switched-off solver with its rope child, then gives the copy a blueprint and an
 * attachment and simulates it.
 */
#include <gtest/gtest.h>

#include "engine/core/type_registry.h"
#include "engine/data/clone.h"
#include "engine/rope/extruded_rope_renderer.h"
#include "rope_fixture.h"

namespace hf::test {
namespace {

using SceneDataTest = RopeTest;

TEST_F(SceneDataTest, ComponentsAreRegisteredWithTheirFields) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    // An empty field list checks only that the type itself is registered.
    for (const Case& c : {Case{"RopeSolver", {"gravity", "damping", "bendCompliance", "collisionMargin"}},
                          Case{"Rope", {}}, Case{"ParticleAttachment", {"target", "kind"}},
                          Case{"RigidbodyLink", {}}, Case{"RopeCollider", {"filter"}},
                          Case{"RopeCursor", {"cursorMu", "direction"}},
                          Case{"ExtrudedRopeRenderer", {"thicknessScale", "uvScale", "uvAnchor", "normalizeV", "sides"}}}) {
        const engine::ComponentType* type = engine::TypeRegistry::find(c.type);
        // The assertion ends the test on a missing type, before the pointer is used for the field
        // lookups.
        ASSERT_NE(type, nullptr) << c.type;
        for (const char* f : c.fields) EXPECT_NE(type->field(f), nullptr) << c.type << "." << f;
    }
}

TEST_F(SceneDataTest, CopyOfASolverTemplateSimulatesItsOwnRope) {
    // A template as the game keeps it: a solver with a rope and its renderer below it.
    engine::SceneObject& root = engine::world().createObject("SolverTemplate");
    root.addComponent<rope::RopeSolver>().damping = 3.f;
    engine::SceneObject& child = engine::world().createObject("Rope", &root.transform());
    child.addComponent<rope::Rope>();
    child.addComponent<rope::ExtrudedRopeRenderer>();
    root.setActive(false);

    engine::SceneObject& parent = anchor("Level", {});
    // Cloning starts from the component but has to bring the child objects along, since the rope
    // is looked up below the copy.
    auto& solver = engine::data::clone(*root.getComponent<rope::RopeSolver>(), &parent.transform());
    // The template was switched off before cloning, so the copy is switched on explicitly before
    // it is simulated.
    solver.sceneObject().setActive(true);
    EXPECT_FLOAT_EQ(solver.damping, 3.f);
    auto* r = solver.sceneObject().getComponentInChildren<rope::Rope>();
    ASSERT_NE(r, nullptr);
    // The copied rope must have found the copied solver, not the template's.
    EXPECT_EQ(r->solver(), &solver);
    r->setBlueprint(blueprint({0, 5, 0}, {0, 3, 0}));
    auto& a = r->sceneObject().addComponent<rope::ParticleAttachment>();
    a.target = &anchor("Hook", {0, 5, 0}).transform();
    a.particleGroup = r->blueprint()->groups()[0];
    seconds(1.f);
    EXPECT_LT(glm::distance(r->position(0), glm::vec3(0, 5, 0)), 1e-4f);
    // Two units give 11 particles, so number 10 is the free lower end.
    EXPECT_NEAR(r->position(10).y, 3.f, 0.05f); // hangs down from the hook
    EXPECT_EQ(solver.simplexCount(), 11);
}

} // namespace
} // namespace hf::test
