// Copies of built objects: references inside the copied tree move to the copy, references to
// the outside stay, placement follows the parent or the world, and unregistered types refuse.
#include <gmock/gmock.h>

#include "data_fixture.h"
#include "engine/data/clone.h"
#include "engine/data/errors.h"

namespace datatest {
namespace {

using engine::data::clone;
using engine::data::SceneDataError;
using testing::HasSubstr;

// Builds a two-object tree whose root Linker refers to an object outside the tree, a child, a
// component on that child, the root itself and null, so that one clone meets each kind of
// reference.
class CloneTest : public DataTest {
protected:
    void SetUp() override {
        // The base step empties the world and so has to come before the objects below are created.
        DataTest::SetUp();
        outside = &engine::world().createObject("Outside");
        original = &engine::world().createObject("Original");
        inner = &engine::world().createObject("Inner", &original->transform());
        original->tag = "Cat";
        original->layer = 5;
        linker = &original->addComponent<Linker>();
        linker->value = 3;
        linker->target = outside;
        linker->node = &inner->transform();
        linker->partner = &inner->addComponent<Linker>();
        linker->items = {inner, outside, nullptr, original};
    }

    // Plain pointers to objects living in the world; they hold until the test destroys the object
    // or TearDown resets the world.
    engine::SceneObject* outside = nullptr;
    engine::SceneObject* original = nullptr;
    engine::SceneObject* inner = nullptr;
    Linker* linker = nullptr;
};

TEST_F(CloneTest, RemapsReferencesIntoTheCopyAndKeepsReferencesToTheOutside) {
    // Counting restarts after the fixture has built its own two Linkers, so the 2 expected below
    // stands for the two copied ones alone.
    Linker::creations = 0;
    auto& copy = clone(*original);
    auto& copyInner = child(copy, "Inner");
    auto* copied = copy.getComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, linker);

    EXPECT_EQ(copy.name, "Original");
    EXPECT_EQ(copy.tag, "Cat");
    EXPECT_EQ(copy.layer, 5);
    EXPECT_EQ(copied->value, 3);
    EXPECT_EQ(copied->target.get(), outside);
    EXPECT_EQ(copied->node.get(), &copyInner.transform());
    EXPECT_EQ(copied->partner.get(), copyInner.getComponent<Linker>());
    ASSERT_EQ(copied->items.size(), 4u);
    EXPECT_EQ(copied->items[0].get(), &copyInner);
    EXPECT_EQ(copied->items[1].get(), outside);
    EXPECT_FALSE(copied->items[2]);
    EXPECT_EQ(copied->items[3].get(), &copy);
    // The original is untouched.
    EXPECT_EQ(linker->items[0].get(), inner);

    // Hooks ran once the copy was complete.
    EXPECT_EQ(Linker::creations, 2);
    EXPECT_TRUE(copied->targetSetAtCreate);
    EXPECT_EQ(copied->valueAtCreate, 3);

    // With the original tree gone, references that still pointed into it could no longer match the
    // copy's objects.
    engine::world().destroyImmediate(*original);
    EXPECT_EQ(copied->items[0].get(), &copyInner);
    EXPECT_EQ(copied->items[3].get(), &copy);
}

TEST_F(CloneTest, CopiesActiveAndEnabledFlags) {
    // The two flags sit at different levels, the active flag on a child object and the enabled
    // flag on a component of the root, so the copy has to carry both down the tree.
    inner->setActive(false);
    linker->setEnabled(false);
    auto& copy = clone(*original);
    EXPECT_FALSE(child(copy, "Inner").activeSelf());
    EXPECT_FALSE(copy.getComponent<Linker>()->enabled());
}

TEST_F(CloneTest, PlacesTheCopyByLocalValuesOrKeepsItsWorldPlacement) {
    original->transform().localPosition = {1, 2, 0};
    auto& parent = engine::world().createObject("Parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localScale = {2, 2, 2};

    auto& local = clone(*original, &parent.transform());
    EXPECT_EQ(local.transform().parent(), &parent.transform());
    // The local values are taken over as they are, so under this parent the copy stands at (10 + 2
    // × 1, 2 × 2, 0) = (12, 4, 0) in the world.
    EXPECT_EQ(local.transform().localPosition, glm::vec3(1, 2, 0));

    auto& world = clone(*original, &parent.transform(), true);
    EXPECT_EQ(world.transform().parent(), &parent.transform());
    // Here the world placement is kept instead: to stay at (1, 2, 0) with scale 1, the copy needs
    // local position (−4.5, 1, 0) and local scale 0.5 under the parent.
    glm::vec3 p = world.transform().position();
    EXPECT_NEAR(p.x, 1.f, 1e-5f);
    EXPECT_NEAR(p.y, 2.f, 1e-5f);
    EXPECT_NEAR(world.transform().lossyScale().x, 1.f, 1e-5f);
}

TEST_F(CloneTest, TheComponentFormGivesTheCopysComponent) {
    Linker& innerLinker = *inner->getComponent<Linker>();
    Linker& copied = clone(innerLinker);
    EXPECT_NE(&copied, &innerLinker);
    EXPECT_EQ(copied.sceneObject().name, "Inner");
    // Cloning a component copies the object that holds it, but not that object's parent: Inner
    // sits under Original, its copy is a root.
    EXPECT_EQ(copied.sceneObject().transform().parent(), nullptr);
}

TEST_F(CloneTest, AnUnregisteredComponentTypeRefusesTheCopyAndBuildsNothing) {
    inner->addComponent<Unregistered>();
    // Counted after the unregistered component is added, so an equal count afterwards shows that
    // the refused clone left no object behind, although the type at fault sits on the child and
    // not on the root.
    const int before = objectsInActiveScene();
    try {
        clone(*original);
        FAIL() << "copied";
    } catch (const SceneDataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Original/Inner: components: type datatest::Unregistered is not registered"));
    }
    EXPECT_EQ(objectsInActiveScene(), before);
}

} // namespace
} // namespace datatest
