/*
 * Checks how long objects live and how components are found. References must read as empty once
 * their target is destroyed, whether directly, with a parent, from another object's hook, after a
 * delay or by a scene load. Lookups must match base classes and plain interfaces as well as the
 * exact type, and must leave out inactive objects unless asked. Small marker types give the
 * lookups something to tell apart.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

namespace {

struct Marker : Behaviour {
    int value = 0;
};
// Adds nothing of its own; it is there to be found both as itself and as a Marker.
struct SubMarker : Marker {};

// An interface that is not a component, placed after the component part, so that casting to it
// moves the pointer.
struct Listener {
    virtual ~Listener() = default;
    virtual int heard() const = 0;
    int padding[3] = {1, 2, 3};
};
struct Listening : Behaviour, Listener {
    int heard() const override { return 7; }
};
// Matches both kinds of lookup, by its base class and by the interface.
struct ListeningMarker : Marker, Listener {
    int heard() const override { return 9; }
};

// Asks for another object's destruction while its own is under way. The test on the reference
// covers an object that is already gone.
struct DestroysOther : Behaviour {
    Ref<SceneObject> other;
    void onDestroy() override {
        if (other) world().destroy(*other);
    }
};

class Objects : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
};

} // namespace

TEST_F(Objects, RefsReadAsGoneOnceDestroyedAtTheEndOfTheFrame) {
    SceneObject& o = world().createObject("o");
    SceneObject& child = world().createObject("child", &o.transform());
    Ref<SceneObject> ref(o);
    // The marker sits on the child, while only the parent is destroyed.
    Ref<Marker> marker(child.addComponent<Marker>());
    world().destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    world().frame(0.f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(marker) << "children go with their parent";

    SceneObject& again = world().createObject("again"); // may reuse the freed slot
    // A new object in the same slot must not bring the old reference back to life.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<SceneObject>(again));
}

TEST_F(Objects, DestructionChainsFromHooksInTheSameFrame) {
    SceneObject& a = world().createObject("a");
    SceneObject& b = world().createObject("b");
    a.addComponent<DestroysOther>().other = Ref<SceneObject>(b);
    Ref<SceneObject> refB(b);
    world().destroy(a);
    world().frame(0.f);
    // One frame is enough for both, so requests made while objects are being destroyed are handled
    // before that frame ends.
    EXPECT_FALSE(refB);
}

TEST_F(Objects, FindsComponentsOnChildrenAndParents) {
    SceneObject& root = world().createObject("root");
    SceneObject& mid = world().createObject("mid", &root.transform());
    SceneObject& leaf = world().createObject("leaf", &mid.transform());
    auto& onLeaf = leaf.addComponent<SubMarker>();
    auto& onRoot = root.addComponent<Marker>();

    EXPECT_EQ(root.getComponent<Marker>(), &onRoot);
    EXPECT_EQ(mid.getComponentInChildren<SubMarker>(), &onLeaf);
    // The SubMarker on the leaf counts as a Marker, so the search stops there and never reaches
    // the root.
    EXPECT_EQ(leaf.getComponentInParent<Marker>(), &onLeaf) << "own object first";
    EXPECT_EQ(mid.getComponentInParent<Marker>(), &onRoot);
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 2u);

    // Hiding the middle object leaves the leaf's own flag set but makes it inactive in the
    // hierarchy. Searches then pass over it unless true is given.
    mid.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_EQ(root.getComponentInChildren<SubMarker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<SubMarker>(true), &onLeaf);
}

TEST_F(Objects, SceneLoadsKeepOnlyPersistentObjects) {
    SceneObject& kept = world().createObject("kept");
    world().dontDestroyOnLoad(kept);
    // Two objects that differ only in the mark set above, so the load must tell them apart by it.
    Ref<SceneObject> keptRef(kept), goneRef(world().createObject("gone"));
    world().loadScene("Next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(world().activeScene().name(), "Next");
    EXPECT_NE(world().findObjectOfType<Transform>(), nullptr);
}

TEST_F(Objects, DelayedDestroyWaitsGameTime) {
    Ref<SceneObject> ref(world().createObject("o"));
    world().destroy(*ref, 0.1f);
    // Five frames are about 0.083 s, short of 0.1 s; the sixth reaches it.
    world().runFrames(5); // 1/60 s each
    EXPECT_TRUE(ref);
    world().runFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(Objects, FindsComponentsByClassAndInterfaceEveryTime) {
    SceneObject& o = world().createObject("o");
    auto& marker = o.addComponent<Marker>();
    auto& listening = o.addComponent<Listening>();
    auto& both = o.addComponent<ListeningMarker>();
    // Twice: the second round answers from what the first one learned.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(o.getComponent<Marker>(), &marker);
        // Results come in the order the components were added, and Listening is left out because
        // it is no Marker.
        EXPECT_EQ(o.getComponents<Marker>(), (std::vector<Marker*>{&marker, &both}));
        const std::vector<Listener*> listeners = o.getComponents<Listener>();
        // The expected pointers are cast to Listener first, since that part has a different
        // address from the component. The calls to heard() below would go astray through an
        // unadjusted pointer.
        ASSERT_EQ(listeners, (std::vector<Listener*>{static_cast<Listener*>(&listening), static_cast<Listener*>(&both)}));
        EXPECT_EQ(listeners[0]->heard(), 7);
        EXPECT_EQ(listeners[1]->heard(), 9);
        EXPECT_EQ(o.getComponent<SubMarker>(), nullptr);
        // A component without the interface gives null, also when the answer is already remembered
        // from the first round.
        EXPECT_EQ(componentCast<Listener>(static_cast<Component*>(&marker)), nullptr);
        EXPECT_EQ(componentCast<Behaviour>(static_cast<const Component*>(&both)), &both);
        EXPECT_EQ(componentCast<Marker>(static_cast<Component*>(nullptr)), nullptr);
    }
}
