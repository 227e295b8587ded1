// Scene files into objects: what an object may say, references inside the file, hooks after
// fields, and bad files refused whole with a message naming file, object and field.
#include <gmock/gmock.h>

#include "data_fixture.h"
#include "engine/data/errors.h"
#include "engine/data/scene_loader.h"

namespace datatest {
namespace {

using engine::data::instantiate;
using engine::data::loadScene;
using engine::data::SceneDataError;
using testing::HasSubstr;

class SceneLoaderTest : public DataTest {};

TEST_F(SceneLoaderTest, BuildsObjectsWithTheirStateAndFields) {
    // Reference paths begin with the name of the file's root, and a component may point at itself,
    // at its own object's descendants or, as in Tail, back up to the root. The layer is given once
    // by name, which the fixture's resolver turns into 8, and once as a number.
    const Json doc = R"({
        "name": "Level",
        "tag": "Map",
        "layer": "Rope",
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"type": "Linker", "value": 4,
                        "target": {"ref": "Level/Tail"},
                        "node": {"ref": "Level/Tail/Tip"},
                        "partner": {"ref": "Level/Tail", "component": "Linker"},
                        "items": [{"ref": "Level"}, null, {"ref": "Level/Tail/Tip"}]}],
        "children": [
            {"name": "Tail", "layer": 3, "active": false,
             "components": [{"type": "Linker", "node": {"ref": "Level", "component": "Transform"}}],
             "children": [{"name": "Tip", "transform": {"position": [0, 1, 0]}}]}
        ]
    })"_json;
    engine::SceneObject& root = instantiate(doc, "maps/level.json", nullptr);

    EXPECT_EQ(root.name, "Level");
    EXPECT_EQ(root.tag, "Map");
    EXPECT_EQ(root.layer, 8);
    EXPECT_EQ(root.transform().localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(root.transform().localScale, glm::vec3(2, 2, 2));
    EXPECT_NEAR(root.transform().localEulerAngles().y, 90.f, 1e-3f);
    // With no parent given, the built root belongs to the active scene.
    EXPECT_EQ(root.scene(), &engine::world().activeScene());

    auto& tail = child(root, "Tail");
    auto& tip = child(root, "Tail/Tip");
    EXPECT_FALSE(tail.activeSelf());
    EXPECT_EQ(tail.layer, 3);
    // Tail has no tag in the document, so it shows the default.
    EXPECT_EQ(tail.tag, "Untagged");
    EXPECT_EQ(tip.transform().localPosition, glm::vec3(0, 1, 0));

    auto* linker = root.getComponent<Linker>();
    auto* tailLinker = tail.getComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    ASSERT_NE(tailLinker, nullptr);
    EXPECT_EQ(linker->value, 4);
    EXPECT_EQ(linker->target.get(), &tail);
    EXPECT_EQ(linker->node.get(), &tip.transform());
    // The reference names a component explicitly here, whereas node above it gets its Transform
    // from the field's type alone.
    EXPECT_EQ(linker->partner.get(), tailLinker);
    ASSERT_EQ(linker->items.size(), 3u);
    EXPECT_EQ(linker->items[0].get(), &root);
    EXPECT_FALSE(linker->items[1]);
    EXPECT_EQ(linker->items[2].get(), &tip);
    // "Transform" is accepted as a component name too and gives the object's own transform.
    EXPECT_EQ(tailLinker->node.get(), &root.transform());
}

TEST_F(SceneLoaderTest, BuildsUnderTheGivenParentAndResolvesPathsFromTheFileRoot) {
    auto& parent = engine::world().createObject("MapNode");
    const Json doc = R"({"name": "Map", "children": [{"name": "A"}],
                         "components": [{"type": "Linker", "target": {"ref": "Map/A"}}]})"_json;
    // The path "Map/A" starts at the file's root although that root hangs below MapNode, so a file
    // does not depend on where it is placed.
    engine::SceneObject& map = instantiate(doc, "maps/a.json", &parent.transform());
    EXPECT_EQ(map.transform().parent(), &parent.transform());
    EXPECT_EQ(map.getComponent<Linker>()->target.get(), &child(map, "A"));
}

TEST_F(SceneLoaderTest, HooksRunAfterEveryFieldAndReferenceIsSet) {
    // The first component refers to an object declared after it.
    const Json doc = R"({"name": "Root", "components": [{"type": "Linker", "value": 7, "target": {"ref": "Root/Late"}}],
                         "children": [{"name": "Late"}]})"_json;
    engine::SceneObject& root = instantiate(doc, "a.json", nullptr);
    auto* linker = root.getComponent<Linker>();
    // The Linker records in its creation hook what it sees at that moment. Target refers to Late,
    // which comes later in the document, so the hook can find it set only if building, filling
    // fields and running hooks are separate passes.
    EXPECT_TRUE(linker->created());
    EXPECT_TRUE(linker->targetSetAtCreate);
    EXPECT_EQ(linker->valueAtCreate, 7);
}

TEST_F(SceneLoaderTest, InactiveObjectsWaitForActivationBeforeTheirHooks) {
    const Json doc = R"({"name": "Root", "active": false, "components": [{"type": "Linker"}]})"_json;
    engine::SceneObject& root = instantiate(doc, "a.json", nullptr);
    EXPECT_EQ(Linker::creations, 0);
    // The count rises within this call, with no frame run in between.
    root.setActive(true);
    EXPECT_EQ(Linker::creations, 1);
}

TEST_F(SceneLoaderTest, LoadsASceneFileAsRootsOfTheActiveSceneWithReferencesBetweenThem) {
    // Makes "Game" the active scene; the loadScene called below is a different function, which
    // adds a document's roots to whatever scene is active.
    engine::world().loadScene("Game");
    const Json doc = R"([{"name": "Camera"},
                         {"name": "Manager", "components": [{"type": "Linker", "target": {"ref": "Camera"}}]}])"_json;
    auto roots = loadScene(doc, "scenes/game.json");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "Camera");
    // In a scene file a path starts with the name of one of the roots, so Manager can reach its
    // sibling Camera.
    EXPECT_EQ(roots[1]->getComponent<Linker>()->target.get(), roots[0]);
    // Compares whole lists, so the order of the roots must match the file as well.
    EXPECT_EQ(engine::world().rootObjects(engine::world().activeScene()), roots);
    EXPECT_EQ(engine::world().activeScene().name(), "Game");
}

// One refused document: what is the title from which the test's name is made, and each entry of
// messageParts has to occur in the error text.
struct BadFile {
    const char* what;
    const char* document;
    std::vector<std::string> messageParts;
};

// GoogleTest picks this up by its name and prints the title in reports instead of the raw bytes of
// the struct.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.what; }

// Messages read file, object path, then the problem. An object is named by its name where it has
// one and by its position otherwise, so a nested template entry shows up as Root/children[1], and
// a root without a usable name as (root). The position is 1 because the test puts a valid child in
// front. Templates are not altered that way, so the cycle, found while loop_b.json is read, is
// reported at B/children[0]. An error inside a template names the template's file, not the one
// that uses it.
const BadFile kBadFiles[] = {
    {"unknown component type", R"({"name": "Root", "children": [{"name": "Child", "components": [{"type": "Nope"}]}]})",
     {"bad.json: Root/Child: components[0]: unknown component type 'Nope'"}},
    {"unknown field", R"({"name": "Root", "components": [{"type": "Linker", "bogus": 1}]})",
     {"bad.json: Root: Linker.bogus: unknown field"}},
    {"wrong value type", R"({"name": "Root", "components": [{"type": "Linker", "value": "seven"}]})",
     {"bad.json: Root: Linker.value: expected a whole number"}},
    {"wrong element type", R"({"name": "Root", "components": [{"type": "Linker", "items": [null, 3]}]})",
     {"bad.json: Root: Linker.items: [1]: expected"}},
    {"unresolvable reference",
     R"({"name": "Root", "children": [{"name": "A"}], "components": [{"type": "Linker", "target": {"ref": "Root/B"}}]})",
     {"bad.json: Root: Linker.target: unresolvable reference 'Root/B'"}},
    {"reference to a missing component",
     R"({"name": "Root", "children": [{"name": "A"}], "components": [{"type": "Linker", "partner": {"ref": "Root/A"}}]})",
     {"bad.json: Root: Linker.partner: object 'A' has no Linker"}},
    {"reference of the wrong shape", R"({"name": "Root", "components": [{"type": "Linker", "target": "Root"}]})",
     {"bad.json: Root: Linker.target: expected {\"ref\": path}"}},
    {"missing nested template", R"({"name": "Root", "children": [{"template": "nope.json"}]})",
     {"bad.json: Root/children[1]: template: missing template 'nope.json'"}},
    {"missing template in a field",
     R"({"name": "Root", "components": [{"type": "Spawner", "prefab": {"template": "nope.json"}}]})",
     {"bad.json: Root: Spawner.prefab: missing template 'nope.json'"}},
    {"cycle of templates", R"({"name": "Root", "children": [{"template": "loop_a.json"}]})",
     {"loop_b.json: B/children[0]: template: cycle of templates loop_a.json -> loop_b.json -> loop_a.json"}},
    {"error inside a nested template", R"({"name": "Root", "children": [{"template": "broken.json"}]})",
     {"broken.json: Broken: Linker.value: expected a whole number"}},
    {"missing name", R"({"name": "Root", "children": [{"tag": "X"}]})", {"bad.json: Root/children[1]: name: missing"}},
    {"name not a string", R"({"name": 5})", {"bad.json: (root): name: expected a string"}},
    {"unknown key", R"({"name": "Root", "colour": 1})", {"bad.json: Root: colour: unknown key"}},
    {"children not a list", R"({"name": "Root", "children": {"name": "A"}})",
     {"bad.json: Root: children: expected a list"}},
    {"unknown layer", R"({"name": "Root", "layer": "Water"})", {"bad.json: Root: layer: unknown layer 'Water'"}},
    {"bad transform", R"({"name": "Root", "transform": {"position": [1, 2]}})",
     {"bad.json: Root: transform.position: expected an array of 3 numbers"}},
    {"template with object keys", R"({"name": "Root", "children": [{"template": "leaf.json", "tag": "X"}]})",
     {"bad.json: Root/children[1]: tag: unknown key"}},
    {"document not an object", R"([1, 2])", {"bad.json: expected one object"}},
};

// Combines the data fixture with a parameter, so each entry of the table runs as a test of its own
// in a fresh world.
class BadFileTest : public DataTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsRefusedWithAClearMessageAndLeavesNothingInTheScene) {
    templates["loop_a.json"] = R"({"name": "A", "children": [{"template": "loop_b.json"}]})"_json;
    templates["loop_b.json"] = R"({"name": "B", "children": [{"template": "loop_a.json"}]})"_json;
    templates["broken.json"] = R"({"name": "Broken", "components": [{"type": "Linker", "value": true}]})"_json;
    templates["leaf.json"] = R"({"name": "Leaf"})"_json;
    // An object from before the load, so the count starts at 1 and the cleanup is also shown to
    // leave other objects alone.
    engine::world().createObject("Existing");
    const int before = objectsInActiveScene();

    try {
        // A valid object with a hook comes first, so a failure has something to tear down (the
        // bad child of each case is therefore children[1]).
        Json doc = Json::parse(GetParam().document);
        const Json fine = R"({"name": "Fine", "components": [{"type": "Linker"}]})"_json;
        // The list is added first because doc["children"] on a missing key would insert a null,
        // which is no array and would leave the valid child out. A document that is not an object,
        // or whose children are not a list, passes through unchanged, since that shape is itself
        // the case under test.
        if (doc.is_object() && !doc.contains("children")) doc["children"] = Json::array();
        if (doc.is_object() && doc["children"].is_array()) doc["children"].insert(doc["children"].begin(), fine);
        // Just SceneDataError is caught below; any other exception type escapes and fails the
        // test.
        instantiate(doc, "bad.json", nullptr);
        FAIL() << "accepted";
    } catch (const SceneDataError& e) {
        for (const auto& part : GetParam().messageParts) EXPECT_THAT(e.what(), HasSubstr(part));
    }
    EXPECT_EQ(objectsInActiveScene(), before);
    EXPECT_EQ(Linker::creations, 0);
    // A creation hook left waiting for a frame would run now and raise the count, so the check is
    // repeated after two frames.
    engine::world().runFrames(2);
    EXPECT_EQ(Linker::creations, 0);
}

// GoogleTest allows letters, digits and underscores in these names, so "unknown field" becomes
// unknown_field. Titles must still differ after that change, as names have to be unique. The cast
// is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, testing::ValuesIn(kBadFiles), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST_F(SceneLoaderTest, ABadSceneFileLeavesNoneOfItsRoots) {
    // First is valid and the fault lies in Second, so the zero counts below show that a scene file
    // is taken whole or not at all, and that First's hook did not run before Second's reference
    // was checked.
    const Json doc = R"([{"name": "First", "components": [{"type": "Linker"}]},
                         {"name": "Second", "components": [{"type": "Linker", "target": {"ref": "Third"}}]}])"_json;
    try {
        loadScene(doc, "scenes/bad.json");
        FAIL() << "accepted";
    } catch (const SceneDataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("scenes/bad.json: Second: Linker.target: unresolvable reference 'Third'"));
    }
    EXPECT_EQ(objectsInActiveScene(), 0);
    EXPECT_EQ(Linker::creations, 0);
}

// Objects nested `levels` deep, each named L<depth>.
Json nestedObjects(int levels) {
    // Works from the inside out: for 3 levels it starts with L3, wraps it in L2 and that in L1.
    // For 1 level the loop does not run and L1 has no children.
    Json doc = {{"name", "L" + std::to_string(levels)}};
    for (int level = levels - 1; level >= 1; --level)
        doc = {{"name", "L" + std::to_string(level)}, {"children", Json::array({std::move(doc)})}};
    return doc;
}

TEST_F(SceneLoaderTest, NestingPastTheLimitIsRefusedWithTheObjectPath) {
    // Taken from the engine's constant, so the test follows a change of the limit. Exactly that
    // many levels must load; one more must not.
    const int limit = static_cast<int>(engine::data::kMaxObjectDepth);
    EXPECT_NO_THROW(instantiate(nestedObjects(limit), "deep.json"));
    // Removes the tree that was just loaded, so that the zero count at the end speaks for the
    // refused file alone.
    engine::world().reset();
    try {
        loadScene(Json::array({nestedObjects(limit + 1)}), "scenes/deep.json");
        FAIL() << "accepted";
    } catch (const SceneDataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("scenes/deep.json: L1/L2/L3/"));
        // The object one level too deep is reported by its position under the last allowed one, so
        // the path ends in children[0] and not in its name.
        EXPECT_THAT(e.what(), HasSubstr("/L" + std::to_string(limit) + "/children[0]: objects nested deeper than " +
                                        std::to_string(limit)));
    }
    EXPECT_EQ(objectsInActiveScene(), 0);
}

TEST_F(SceneLoaderTest, TemplatesWithinTemplatesPastTheLimitAreRefused) {
    const int limit = static_cast<int>(engine::data::kMaxTemplateDepth);
    // Builds a chain in which each template uses the next, t0 to t1 and so on. With the leaf set
    // below there are limit + 2 of them; a limit of 2 would give t0, t1, t2 and t3. All paths
    // differ, so the cycle check cannot be what refuses the load.
    for (int i = 0; i <= limit; ++i)
        templates["t" + std::to_string(i) + ".json"] = {
            {"name", "T" + std::to_string(i)},
            {"children", Json::array({Json{{"template", "t" + std::to_string(i + 1) + ".json"}}})}};
    // Ends the chain with a template that exists, so the depth is the one thing wrong and not a
    // missing file.
    templates["t" + std::to_string(limit + 1) + ".json"] = {{"name", "Leaf"}};
    try {
        instantiate(Json{{"name", "Root"}, {"children", Json::array({Json{{"template", "t0.json"}}})}}, "top.json");
        FAIL() << "accepted";
    } catch (const SceneDataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("templates nested deeper than " + std::to_string(limit)));
    }
    EXPECT_EQ(objectsInActiveScene(), 0);
}

TEST_F(SceneLoaderTest, ASceneFileMustBeAList) {
    // The same object would do for instantiate, which takes one object; a scene file needs the
    // list around it even for a single root.
    EXPECT_THROW(loadScene(Json::object({{"name", "A"}}), "s.json"), SceneDataError);
    EXPECT_EQ(objectsInActiveScene(), 0);
}

} // namespace
} // namespace datatest
