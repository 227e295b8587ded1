// Field tables made by HF_COMPONENT: reading values of every supported kind, refusing values
// that do not fit (naming the field), and copying with references remapped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/world.h"
#include "engine/data/component_fields.h"

namespace {

using engine::data::Json;
using testing::HasSubstr;

enum class Mood { Calm, Angry };
// Mood has a table of names and Plain below has none, so the codec can take "Angry" for the one
// but just numbers for the other. The macro's own conversion falls back to the first pair for an
// unmatched value; the tests want such a name refused instead.
NLOHMANN_JSON_SERIALIZE_ENUM(Mood, {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}})
enum class Plain { A, B, C };

struct Tint {
    int r = 0, g = 0;
};
// at() throws when a key is missing, and its message names the key. The case {"r": 1} below relies
// on that when it looks for "g" in the problem text.
void from_json(const nlohmann::json& j, Tint& t) { j.at("r").get_to(t.r), j.at("g").get_to(t.g); }

struct Sound {
    std::string path;
};

// Holds one member for each kind of value the codec reads: plain numbers with and without range
// limits, text, both sorts of enum, vectors, a rotation, a struct with its own from_json,
// references, lists and a shared asset. The peer member refers to the class's own type, so a
// reference to a component can be tested without a second class.
class Everything final : public engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    std::uint8_t small = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Plain plain = Plain::A;
    glm::vec2 size{0.f};
    glm::vec3 offset{0.f};
    glm::vec4 colour{0.f};
    glm::quat turn{1.f, 0.f, 0.f, 0.f};
    Tint tint;
    engine::Ref<engine::SceneObject> other;
    engine::Ref<engine::Transform> node;
    engine::Ref<Everything> peer;
    std::vector<engine::Ref<engine::SceneObject>> others;
    std::vector<int> numbers;
    std::shared_ptr<Sound> sound;
};
// Registration keeps this order: a test below expects flag first, sound last and 19 fields in all,
// so a member added here changes that count.
HF_COMPONENT(Everything, flag, count, small, speed, precise, label, mood, plain, size, offset, colour, turn, tint,
             other, node, peer, others, numbers, sound)

// Resolves {"ref": name} to a root object of the world; remaps through a fixed table.
class TestContext final : public engine::FieldContext {
public:
    // Maps an original to its copy by exact address. An object and its transform are separate
    // keys, so both have to be entered if both may be referred to.
    std::map<engine::Object*, engine::Object*> copies;
    // A null reference gives no object and no error. For anything else at() throws if the value is
    // not an object or has no "ref", and an unknown name throws too; the codec is expected to turn
    // such failures into a FieldError that names the field.
    engine::Object* resolve(const nlohmann::json& reference) override {
        if (reference.is_null()) return nullptr;
        auto* found = engine::world().find(reference.at("ref").get<std::string>());
        if (!found) throw std::runtime_error("no such object");
        return found;
    }
    engine::Object* remap(engine::Object* original) override {
        // An address without an entry is returned unchanged, which keeps outside references as
        // they are and lets a null stay null.
        auto it = copies.find(original);
        return it == copies.end() ? original : it->second;
    }
    std::string filePath() const override { return "test.json"; }
};

class FieldCodecTest : public testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        holder = &engine::world().createObject("Holder");
        // Knows a single asset, and the kind must match as well as the path; any other request
        // gets null, which the codec reports as a missing asset. The shared_ptr<void> still
        // destroys a Sound properly, since the deleter is fixed when the pointer is made.
        engine::data::setAssetSource([](std::string_view path, std::type_index kind) -> std::shared_ptr<void> {
            if (kind != typeid(Sound) || path != "sounds/pop.wav") return nullptr;
            return std::make_shared<Sound>(Sound{std::string(path)});
        });
    }
    void TearDown() override {
        engine::world().reset();
        engine::data::setAssetSource({});
    }

    const engine::ComponentType& type() { return *engine::TypeRegistry::find("Everything"); }
    // The lookup result is used unchecked, so the name must be one listed in HF_COMPONENT.
    void read(Everything& target, const char* field, const Json& value) {
        type().field(field)->read(target, value, context);
    }

    TestContext context;
    engine::SceneObject* holder = nullptr;
};

TEST_F(FieldCodecTest, RegistersTheTypeWithItsFieldsInOrder) {
    const auto* registered = engine::TypeRegistry::find(typeid(Everything));
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->name, "Everything");
    ASSERT_EQ(registered->fields.size(), 19u);
    EXPECT_EQ(registered->fields.front().name, "flag");
    EXPECT_EQ(registered->fields.back().name, "sound");
    // The component is created through the registry entry, which hands back a base reference; the
    // cast shows that the entry builds the class it was registered for.
    auto& added = registered->add(*holder);
    EXPECT_NE(dynamic_cast<Everything*>(&added), nullptr);
}

TEST_F(FieldCodecTest, ReadsValuesOfEveryKind) {
    auto& target = holder->addComponent<Everything>();
    auto& other = engine::world().createObject("Other");
    auto& peerHolder = engine::world().createObject("Peer");
    auto& peer = peerHolder.addComponent<Everything>();

    read(target, "flag", true);
    read(target, "count", -7);
    // 255 is the top of the range of an 8-bit field; the refusal test takes 256 and −1, one step
    // outside either end.
    read(target, "small", 255);
    read(target, "speed", 1.5);
    // A whole number is accepted for a floating-point field.
    read(target, "precise", 2);
    read(target, "label", "hello");
    read(target, "mood", "Angry");
    // Without a name table the number is the enumerator's value, so 2 gives Plain::C.
    read(target, "plain", 2);
    read(target, "size", Json::array({1, 2}));
    read(target, "offset", Json::array({1, 2, 3}));
    read(target, "colour", Json::array({0.5, 0.25, 0, 1}));
    // A rotation is written as three Euler angles in degrees. Yaw 90 takes +z to +x, which the
    // check on forward below confirms without comparing quaternion components.
    read(target, "turn", Json::array({0, 90, 0}));
    read(target, "tint", Json{{"r", 3}, {"g", 4}});
    read(target, "other", Json{{"ref", "Other"}});
    // The same reference form serves each kind of target: it names an object, and the field's type
    // decides whether the object, its transform or a component on it is stored.
    read(target, "node", Json{{"ref", "Other"}});
    read(target, "peer", Json{{"ref", "Peer"}});
    // A null inside a list keeps its place, so the list still has three entries and the later ones
    // do not move up.
    read(target, "others", Json::array({Json{{"ref", "Other"}}, nullptr, Json{{"ref", "Peer"}}}));
    read(target, "numbers", Json::array({1, 2, 3}));
    read(target, "sound", "sounds/pop.wav");

    EXPECT_TRUE(target.flag);
    EXPECT_EQ(target.count, -7);
    EXPECT_EQ(target.small, 255);
    EXPECT_FLOAT_EQ(target.speed, 1.5f);
    EXPECT_DOUBLE_EQ(target.precise, 2.0);
    EXPECT_EQ(target.label, "hello");
    EXPECT_EQ(target.mood, Mood::Angry);
    EXPECT_EQ(target.plain, Plain::C);
    EXPECT_EQ(target.size, glm::vec2(1, 2));
    EXPECT_EQ(target.offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(target.colour, glm::vec4(0.5f, 0.25f, 0, 1));
    glm::vec3 forward = target.turn * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.f, 1e-5f);
    EXPECT_EQ(target.tint.r, 3);
    EXPECT_EQ(target.tint.g, 4);
    EXPECT_EQ(target.other.get(), &other);
    EXPECT_EQ(target.node.get(), &other.transform());
    EXPECT_EQ(target.peer.get(), &peer);
    ASSERT_EQ(target.others.size(), 3u);
    EXPECT_EQ(target.others[0].get(), &other);
    EXPECT_FALSE(target.others[1]);
    EXPECT_EQ(target.others[2].get(), &peerHolder);
    EXPECT_EQ(target.numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(target.sound);
    EXPECT_EQ(target.sound->path, "sounds/pop.wav");

    // Both members were set above, so this shows that null clears an earlier value and is not
    // merely skipped.
    read(target, "other", nullptr);
    read(target, "sound", nullptr);
    EXPECT_FALSE(target.other);
    EXPECT_FALSE(target.sound);
}

TEST_F(FieldCodecTest, RefusesValuesThatDoNotFitAndNamesTheField) {
    // Must exist so that the peer case gets past the name lookup and fails for the reason under
    // test, the absent component.
    engine::world().createObject("Other");
    struct Case {
        const char* field;
        Json value;
        const char* problem;
    };
    // Several fields appear more than once because each has more than one way to fail: count
    // refuses a fraction as well as a numeral in quotes, and offset refuses a wrong length as well
    // as a wrong element. For turn, four numbers are refused, so a quaternion cannot be passed
    // where angles are meant. The list case expects the index of the bad entry, [1].
    const Case cases[] = {
        {"flag", 1, "expected true or false"},
        {"count", 1.5, "expected a whole number"},
        {"count", "3", "expected a whole number"},
        {"small", 256, "out of range"},
        {"small", -1, "out of range"},
        {"speed", "fast", "expected a number"},
        {"label", 3, "expected a string"},
        {"mood", "Sleepy", "unknown name"},
        {"plain", "B", "unknown name"},
        {"mood", 1.5, "expected a number or a name"},
        {"offset", Json::array({1, 2}), "expected an array of 3 numbers"},
        {"offset", Json::array({1, "x", 2}), "expected an array of 3 numbers"},
        {"turn", Json::array({1, 2, 3, 4}), "Euler degrees"},
        {"tint", Json{{"r", 1}}, "g"},
        {"peer", Json{{"ref", "Other"}}, "object 'Other' has no Everything"},
        {"others", Json::array({nullptr, 5}), "[1]"},
        {"numbers", Json{{"a", 1}}, "expected a list"},
        {"sound", "sounds/missing.wav", "missing asset 'sounds/missing.wav'"},
        {"sound", 7, "expected an asset path"},
    };
    auto& target = holder->addComponent<Everything>();
    for (const auto& c : cases) {
        // Adds field and value to a failure report, as all cases share the same lines.
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        try {
            read(target, c.field, c.value);
            ADD_FAILURE() << "accepted";
        } catch (const engine::data::FieldError& e) {
            // The error carries the field name and the problem separately, and what() joins them
            // as "count: expected a whole number".
            EXPECT_EQ(e.field(), c.field);
            EXPECT_THAT(e.what(), HasSubstr(std::string(c.field) + ": "));
            EXPECT_THAT(e.problem(), HasSubstr(c.problem));
        }
    }
}

TEST_F(FieldCodecTest, CopyRemapsReferencesIntoTheCopyAndKeepsOthers) {
    auto& original = holder->addComponent<Everything>();
    auto& inside = engine::world().createObject("Inside");
    auto& insideCopy = engine::world().createObject("InsideCopy");
    auto& outside = engine::world().createObject("Outside");
    context.copies[&inside] = &insideCopy;
    context.copies[&inside.transform()] = &insideCopy.transform();
    original.count = 9;
    original.label = "copied";
    original.other = inside;
    // This transform has no entry in the table, so the copy must refer to the very same one.
    original.node = &outside.transform();
    original.others = {inside, outside, nullptr};
    original.sound = std::make_shared<Sound>();

    auto& copy = engine::world().createObject("Copy").addComponent<Everything>();
    // Copying goes field by field through the registered table, so a member left out of
    // HF_COMPONENT would keep its default in the copy.
    for (const auto& field : type().fields) field.copy(original, copy, context);

    EXPECT_EQ(copy.count, 9);
    EXPECT_EQ(copy.label, "copied");
    EXPECT_EQ(copy.other.get(), &insideCopy);
    EXPECT_EQ(copy.node.get(), &outside.transform());
    ASSERT_EQ(copy.others.size(), 3u);
    EXPECT_EQ(copy.others[0].get(), &insideCopy);
    EXPECT_EQ(copy.others[1].get(), &outside);
    EXPECT_FALSE(copy.others[2]);
    // The pointers are equal, so the copy shares the asset and no second Sound is made.
    EXPECT_EQ(copy.sound, original.sound);
}

} // namespace
