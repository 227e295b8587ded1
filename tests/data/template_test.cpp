// Templates: loaded once into a hidden holder, copied independently, nested in files and
// named by fields.
#include <gmock/gmock.h>

#include "data_fixture.h"
#include "engine/data/clone.h"
#include "engine/data/scene_format.h"
#include "engine/data/scene_loader.h"
#include "engine/data/template_cache.h"

namespace datatest {
namespace {

using engine::data::instantiate;
using engine::data::instantiateTemplate;
using engine::data::templateObject;

// SetUp supplies one cat whose references cover every kind the tests need, and expectSelfContained
// then checks those references in whichever copy it is given.
class TemplateTest : public DataTest {
protected:
    void SetUp() override {
        // The cat is added after the base set-up, so nothing the base prepares or clears can
        // remove it.
        DataTest::SetUp();
        // A cat whose component points at its own tail, at itself and at the tail's component.
        templates["cat.json"] = R"({
            "name": "Cat",
            "components": [{"type": "Linker", "value": 1,
                            "target": {"ref": "Cat/Tail"},
                            "node": {"ref": "Cat/Tail"},
                            "partner": {"ref": "Cat/Tail", "component": "Linker"},
                            "items": [{"ref": "Cat"}, {"ref": "Cat/Tail"}]}],
            "children": [{"name": "Tail", "components": [{"type": "Linker", "target": {"ref": "Cat"}}]}]
        })"_json;
    }

    // Every reference of a copy of the cat points into that copy.
    void expectSelfContained(engine::SceneObject& cat) {
        auto& tail = child(cat, "Tail");
        auto* linker = cat.getComponent<Linker>();
        // An ASSERT leaves only this helper, so the calling test carries on after a failure here.
        ASSERT_NE(linker, nullptr);
        // Refs are compared by address, so one that still led to the template or to another copy
        // would fail although the names match.
        EXPECT_EQ(linker->target.get(), &tail);
        // The same path, Cat/Tail, gives the object for target and its transform for node; the
        // field's type decides.
        EXPECT_EQ(linker->node.get(), &tail.transform());
        EXPECT_EQ(linker->partner.get(), tail.getComponent<Linker>());
        ASSERT_EQ(linker->items.size(), 2u);
        EXPECT_EQ(linker->items[0].get(), &cat);
        EXPECT_EQ(linker->items[1].get(), &tail);
        EXPECT_EQ(tail.getComponent<Linker>()->target.get(), &cat);
        // onCreate records whether target was set, so both checks together show that references
        // are connected before the hook runs. An inactive copy has to be activated before it comes
        // here.
        EXPECT_TRUE(linker->created());
        EXPECT_TRUE(linker->targetSetAtCreate);
    }
};

TEST_F(TemplateTest, TwoCopiesWithInternalReferencesStayIndependent) {
    auto& parent = engine::world().createObject("MapNode");
    // Both copies are named Cat under one parent, so a reference looked up by name across the
    // world could land in the wrong one.
    engine::SceneObject* first = instantiateTemplate("cat.json", &parent.transform());
    engine::SceneObject* second = instantiateTemplate("cat.json", &parent.transform());
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->transform().parent(), &parent.transform());
    expectSelfContained(*first);
    expectSelfContained(*second);

    first->getComponent<Linker>()->value = 99;
    EXPECT_EQ(second->getComponent<Linker>()->value, 1);

    // The Ref turns false once its object is gone, which a plain pointer could not show. A frame
    // runs before the test of it.
    engine::Ref<engine::SceneObject> firstRef(first);
    engine::world().destroy(*first);
    engine::world().runFrames(1);
    EXPECT_FALSE(firstRef);
    expectSelfContained(*second);
}

TEST_F(TemplateTest, TheTemplateItselfIsLoadedOnceHiddenAndNeverRunsHooks) {
    engine::SceneObject* original = templateObject("cat.json");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(templateObject("cat.json"), original);
    // The template counts as loaded but inactive, which is why its onCreate has not run.
    EXPECT_FALSE(original->activeInHierarchy());
    EXPECT_FALSE(original->getComponent<Linker>()->created());
    EXPECT_EQ(original->scene(), &engine::world().persistentScene());

    instantiateTemplate("cat.json");
    // Two frames give any hook of the template the chance to run before the checks below.
    engine::world().runFrames(2);
    EXPECT_EQ(engine::world().find(std::string(engine::data::format::kTemplateHolderName)), nullptr);
    EXPECT_EQ(engine::world().find("Cat"), &engine::world().findObjectsOfType<Linker>().front()->sceneObject());
    EXPECT_EQ(engine::world().findObjectsOfType<Linker>().size(), 2u); // the copy's two, not the template's
    EXPECT_FALSE(original->getComponent<Linker>()->created());
    // The counter is static and shared by the whole process, so 2 relies on it being zero when
    // this test begins: one for the cat, one for the tail.
    EXPECT_EQ(Linker::creations, 2);
}

TEST_F(TemplateTest, TheCacheSurvivesSceneLoadsAndIsRebuiltAfterAReset) {
    engine::SceneObject* original = templateObject("cat.json");
    engine::world().loadScene("Next");
    // The same address comes back because the template lives in the persistent scene, which
    // loadScene leaves alone.
    EXPECT_EQ(templateObject("cat.json"), original);

    engine::world().reset();
    // The old pointer must not be followed after the reset. The new address could happen to equal
    // it, so only null is ruled out.
    engine::SceneObject* reloaded = templateObject("cat.json");
    ASSERT_NE(reloaded, nullptr);
    expectSelfContained(*instantiateTemplate("cat.json"));
}

TEST_F(TemplateTest, AMissingTemplateGivesNull) {
    EXPECT_EQ(templateObject("nope.json"), nullptr);
    EXPECT_EQ(instantiateTemplate("nope.json"), nullptr);
    // A failed load must leave no half-built object behind.
    EXPECT_EQ(objectsInActiveScene(), 0);
}

TEST_F(TemplateTest, NestedTemplatesAreCopiedWithOverridesAndOuterReferencesReachInside) {
    // The outer reference goes through the overriding name, Pair/Right/Tail, while the references
    // inside cat.json still say Cat and must resolve within each renamed copy.
    templates["pair.json"] = R"({
        "name": "Pair",
        "components": [{"type": "Linker", "target": {"ref": "Pair/Right/Tail"}, "items": [{"ref": "Pair/Left"}]}],
        "children": [
            {"template": "cat.json", "name": "Left", "transform": {"position": [-1, 0, 0]}},
            {"template": "cat.json", "name": "Right", "active": false}
        ]
    })"_json;
    auto& map = instantiate(templates["pair.json"], "pair.json", nullptr);
    auto& left = child(map, "Left");
    auto& right = child(map, "Right");
    EXPECT_EQ(left.transform().localPosition, glm::vec3(-1, 0, 0));
    EXPECT_TRUE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    expectSelfContained(left);
    // Right starts inactive, so its hooks have not run; expectSelfContained needs them to have.
    right.setActive(true);
    expectSelfContained(right);
    EXPECT_EQ(map.getComponent<Linker>()->target.get(), &child(map, "Right/Tail"));
    EXPECT_EQ(map.getComponent<Linker>()->items.at(0).get(), &left);

    // The nested template, copied as part of its outer one, stays self-contained too.
    auto* second = instantiateTemplate("pair.json");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getComponent<Linker>()->target.get(), &child(*second, "Right/Tail"));
    // Only Left is checked here, since Right is still inactive in this new copy.
    expectSelfContained(child(*second, "Left"));
}

TEST_F(TemplateTest, AFieldNamesATemplateThatTheGameCopies) {
    const Json doc = R"({"name": "Spawn", "components": [{"type": "Spawner",
                          "prefab": {"template": "cat.json"}, "prefabObject": {"template": "cat.json"}}]})"_json;
    auto& spawn = instantiate(doc, "spawn.json", nullptr);
    auto* spawner = spawn.getComponent<Spawner>();
    // The field holds the cached template itself and not a copy; prefab refers to the same object
    // through its transform.
    EXPECT_EQ(spawner->prefabObject.get(), templateObject("cat.json"));
    EXPECT_EQ(spawner->prefab.get(), &templateObject("cat.json")->transform());

    auto& copy = engine::data::clone(spawner->prefab->sceneObject(), &spawn.transform());
    // The source is hidden, yet the copy is active because it now hangs under the active spawn
    // object.
    EXPECT_TRUE(copy.activeInHierarchy());
    expectSelfContained(copy);
}

} // namespace
} // namespace datatest
