// Calls by name through a real JVM: every argument kind, every result kind, overloads,
// constructors, Java exceptions and the value builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/java/builders.h"
#include "engine/java/object.h"
#include "tests/java/test_vm.h"

namespace {

using engine::java::Class;
using engine::java::Object;
using engine::java::Text;
using engine::java::Value;

// Calls methods of a Java probe class by name and checks what comes back. The VM is started once
// for the suite, and each test looks the class up again before it runs. A call gives a result that
// is either a value or an error text; with valueOr the fallback is chosen to differ from the
// expected value, so a failed call cannot pass as a right answer. Arguments travel as Values whose
// C++ type picks the Java parameter type, and the template argument states the result type wanted.
// A Text can itself be null, which is not the same as a failed call.
constexpr const char* kProbe = "hangfree.probe.BridgeProbe";

class JavaCalls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(hf_test::startTestVm()); }
    void SetUp() override {
        auto cls = engine::java::findClass(kProbe);
        // A fatal failure here ends SetUp before value() is read, and GoogleTest then skips the
        // test's body.
        ASSERT_TRUE(cls) << cls.error();
        probe = cls.value();
    }
    Class probe;
};

TEST_F(JavaCalls, StaticCallsTakeEachArgumentKind) {
    struct Case {
        const char* method;
        // The C++ type decides the overload, not the number: Value(3) reaches which(int), while
        // the same 3 as std::int64_t reaches which(long). The long case uses 2^40 = 1099511627776,
        // which an int could not carry, and 1.5 and 0.25 are exact in binary, so their texts show
        // no rounding.
        Value arg;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"longText", Value(std::int64_t{1} << 40), "long 1099511627776"},
        {"floatText", Value(1.5f), "float 1.5"},
        {"doubleText", Value(0.25), "double 0.25"},
        {"echo", Value("plain"), "plain"},
        {"which", Value(3), "int"},
        {"which", Value(std::int64_t{3}), "long"},
        {"which", Value("t"), "String"},
    };
    for (const auto& c : cases) {
        auto result = probe.callStatic<Text>(c.method, {c.arg});
        ASSERT_TRUE(result) << c.method << ": " << result.error();
        EXPECT_EQ(result.value(), std::string(c.expected)) << c.method;
    }
}

TEST_F(JavaCalls, IntAndBoolResults) {
    auto sum = probe.callStatic<std::int32_t>("addInts", {40, 2});
    ASSERT_TRUE(sum) << sum.error();
    EXPECT_EQ(sum.value(), 42);
    EXPECT_EQ(probe.callStatic<bool>("not", {true}).valueOr(true), false);
    EXPECT_EQ(probe.callStatic<bool>("not", {false}).valueOr(false), true);
    EXPECT_EQ(probe.callStatic<bool>("isNull", {nullptr}).valueOr(false), true);
}

TEST_F(JavaCalls, AllKindsInOneCallArriveInOrder) {
    // A boxed Integer for the last parameter, so an object handle travels in the same call as the
    // plain kinds. Each value is different, which makes a swapped pair visible in the joined text.
    auto integer = engine::java::newInteger(9);
    ASSERT_TRUE(integer) << integer.error();
    auto text = probe.callStatic<Text>(
        "all", {1, std::int64_t{2}, 3.5f, 4.25, true, "five", integer.value()});
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(text.value(), std::string("1|2|3.5|4.25|true|five|9"));
}

TEST_F(JavaCalls, NullArgumentsAndResults) {
    auto echoed = probe.callStatic<Text>("echo", {nullptr});
    ASSERT_TRUE(echoed) << echoed.error();
    // The call succeeded and its value is null: the outer check passes while the inner optional is
    // empty.
    EXPECT_FALSE(echoed.value().has_value());
    // A text that may be missing becomes Java's null when it holds nothing, the same as nullptr
    // above.
    auto absent = probe.callStatic<Text>("echo", {Value::text(std::nullopt)});
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent.value().has_value());
    // An empty handle crosses as null.
    EXPECT_TRUE(probe.callStatic<bool>("isNull", {Object{}}).valueOr(false));
}

TEST_F(JavaCalls, TextsCrossAsUnicode) {
    // The length is given because the text holds a NUL, where a plain C string would end. It
    // counts bytes: 4 for "a", NUL, "b" and the space, then 2, 3 and 4 for the three other
    // characters, 13 in all. NUL and the emoji are the two cases that JNI's modified UTF-8 encodes
    // differently from standard UTF-8.
    const std::string text = std::string("a\0b \xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80", 13);
    auto echoed = probe.callStatic<Text>("echo", {text});
    ASSERT_TRUE(echoed) << echoed.error();
    EXPECT_EQ(echoed.value(), text);
    // Java counts UTF-16 units: a, NUL, b, space, u-umlaut, euro, and two for the emoji.
    EXPECT_EQ(probe.callStatic<std::int32_t>("length", {text}).valueOr(-1), 8);
}

TEST_F(JavaCalls, TheMostSpecificOverloadIsChosen) {
    // which(String), which(CharSequence) and which(Object) all take a text.
    EXPECT_EQ(probe.callStatic<Text>("which", {"x"}).valueOr(Text{}), std::string("String"));
    // A StringBuilder is a CharSequence but not a String, so which(CharSequence) is the closest
    // fit. The list below is neither and leaves only which(Object).
    auto builder = engine::java::newObject("java.lang.StringBuilder", {"sb"});
    ASSERT_TRUE(builder) << builder.error();
    EXPECT_EQ(probe.callStatic<Text>("which", {builder.value()}).valueOr(Text{}), std::string("CharSequence"));
    auto list = engine::java::newArrayList();
    ASSERT_TRUE(list);
    EXPECT_EQ(probe.callStatic<Text>("which", {list.value()}).valueOr(Text{}), std::string("Object"));
}

// Calls remember the method they chose; a later call with other argument kinds, other runtime
// classes, another owner class or another result kind must choose afresh.
TEST_F(JavaCalls, RepeatedCallsChooseAgainWhenTheCallsShapeDiffers) {
    auto builder = engine::java::newObject("java.lang.StringBuilder", {"sb"});
    auto list = engine::java::newArrayList();
    ASSERT_TRUE(builder && list);
    // The same kinds return after others have been used. The builder and the list are both plain
    // objects to the bridge, so telling them apart takes their runtime class, not just the
    // argument's kind.
    const struct {
        Value arg;
        const char* chosen;
    } rounds[] = {
        {Value("x"), "String"}, {Value(builder.value()), "CharSequence"}, {Value(list.value()), "Object"},
        {Value(builder.value()), "CharSequence"}, {Value(std::int32_t{1}), "int"}, {Value(std::int64_t{1}), "long"},
        {Value(list.value()), "Object"}, {Value("y"), "String"},
    };
    // On the second pass each shape has been called before, so a remembered choice must give the
    // same answer as a fresh one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& round : rounds) {
            EXPECT_EQ(probe.callStatic<Text>("which", {round.arg}).valueOr(Text{}), std::string(round.chosen))
                << "pass " << pass << ", " << engine::java::kindName(round.arg.kind());
        }
    }

    // One name on two classes: each call goes to its own class's method.
    for (int pass = 0; pass < 2; ++pass) {
        // The name, the arguments and the result kind are the same for both calls; only the owner
        // class differs.
        EXPECT_EQ(builder.value().call<Text>("toString").valueOr(Text{}), std::string("sb"));
        EXPECT_EQ(list.value().call<Text>("toString").valueOr(Text{}), std::string("[]"));
    }

    // A method that was found for one result kind does not fit another.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(probe.callStatic<Text>("echo", {"e"}));
        // Same name and argument as the call before, which succeeded; asking for a bool must fail
        // even though the method is known by now.
        EXPECT_FALSE(probe.callStatic<bool>("echo", {"e"}));
        EXPECT_FALSE(probe.callStatic<Text>("echo", {std::int32_t{1}}));
    }

    // Constructors too: StringBuilder(String) and StringBuilder(int capacity).
    for (int pass = 0; pass < 2; ++pass) {
        auto fromText = engine::java::newObject("java.lang.StringBuilder", {"abc"});
        auto withCapacity = engine::java::newObject("java.lang.StringBuilder", {std::int32_t{64}});
        ASSERT_TRUE(fromText && withCapacity);
        EXPECT_EQ(fromText.value().call<Text>("toString").valueOr(Text{}), std::string("abc"));
        // Read as a capacity, 64 leaves the builder empty. The fallback is a null Text, which is
        // not equal to an empty string, so a failed call does not pass here.
        EXPECT_EQ(withCapacity.value().call<Text>("toString").valueOr(Text{}), std::string(""));
        EXPECT_EQ(withCapacity.value().call<std::int32_t>("capacity").valueOr(0), 64);
    }
}

TEST_F(JavaCalls, InstanceCallsOnConstructedObjects) {
    auto made = probe.newInstance({10});
    ASSERT_TRUE(made) << made.error();
    const Object& object = made.value();
    // The object was made with 10, so adding 5 gives 15.
    EXPECT_EQ(object.call<std::int32_t>("add", {5}).valueOr(0), 15);
    EXPECT_TRUE(object.call<bool>("isPositive").valueOr(false));
    // Without a result type only success is checked; the effect is read back by the next call.
    ASSERT_TRUE(object.call("remember", {"kept"}));
    EXPECT_EQ(object.call<Text>("remembered").valueOr(Text{}), std::string("kept"));

    auto other = object.call<Object>("withBase", {-3});
    ASSERT_TRUE(other) << other.error();
    // The new object has base -3, and -3 + 3 = 0. The fallback is -1 because 0 is the right
    // answer.
    EXPECT_EQ(other.value().call<std::int32_t>("add", {3}).valueOr(-1), 0);
    EXPECT_FALSE(other.value().call<bool>("isPositive").valueOr(true));

    auto none = object.call<Object>("nothing");
    ASSERT_TRUE(none) << none.error();
    // A null object result is a success that holds an empty handle, not an error.
    EXPECT_TRUE(none.value().empty());

    auto defaultMade = probe.newInstance();
    ASSERT_TRUE(defaultMade) << defaultMade.error();
    // The constructor without arguments starts from 0.
    EXPECT_EQ(defaultMade.value().call<std::int32_t>("add", {1}).valueOr(0), 1);
}

TEST_F(JavaCalls, HandlesCopyAndMoveKeepingTheObject) {
    auto made = probe.newInstance({4});
    ASSERT_TRUE(made);
    Object copy = made.value();
    Object moved = std::move(made.value());
    // Reading the handle after the move is intended: a moved-from handle must be empty, while the
    // copy taken before still reaches the object.
    EXPECT_TRUE(made.value().empty());
    EXPECT_EQ(copy.call<std::int32_t>("add", {0}).valueOr(0), 4);
    EXPECT_EQ(moved.call<std::int32_t>("add", {0}).valueOr(0), 4);
    copy = moved;
    // Giving up one handle must not take the object away from the other: the copy still adds 4 + 1
    // = 5, and the call on the reset handle below fails.
    moved.reset();
    EXPECT_EQ(copy.call<std::int32_t>("add", {1}).valueOr(0), 5);
    EXPECT_FALSE(moved.call<std::int32_t>("add", {1}));
}

TEST_F(JavaCalls, AJavaExceptionComesBackWithClassMessageAndStack) {
    auto result = probe.callStatic("fail", {"it broke"});
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("java.lang.IllegalStateException: it broke"), std::string::npos) << result.error();
    // The error carries the stack frames too, so the failing Java method can be found from the C++
    // side.
    EXPECT_NE(result.error().find("at hangfree.probe.BridgeProbe.fail"), std::string::npos) << result.error();

    auto caused = probe.callStatic<std::int32_t>("failWithCause", {"inner reason"});
    ASSERT_FALSE(caused);
    EXPECT_NE(caused.error().find("java.lang.RuntimeException: outer"), std::string::npos) << caused.error();
    // The cause is part of the text as well; the outer exception alone would hide the real reason.
    EXPECT_NE(caused.error().find("Caused by: java.lang.IllegalArgumentException: inner reason"), std::string::npos);

    // The VM is fine afterwards.
    EXPECT_EQ(probe.callStatic<std::int32_t>("addInts", {1, 1}).valueOr(0), 2);
}

TEST_F(JavaCalls, CallsThatFitNoMethodFailWithAClearText) {
    struct Case {
        const char* method;
        std::vector<Value> args;
    };
    // Kinds must match exactly. A value is not converted even when it would fit: the long 2 is
    // refused for an int parameter, and 0.5 as a double for a float one.
    const std::vector<Case> cases = {
        {"noSuchMethod", {}},
        {"addInts", {1}},                      // parameter count
        {"addInts", {1, std::int64_t{2}}},     // a long is not an int
        {"addInts", {1, "2"}},                 // a text is not an int
        {"not", {1}},                          // an int is not a boolean
        {"floatText", {0.5}},                  // a double is not a float
        {"add", {1}},                          // an instance method called statically
    };
    for (const auto& c : cases) {
        auto result = probe.callStatic<Text>(c.method, c.args);
        ASSERT_FALSE(result) << c.method;
        // The message names the kind of method that was looked for. For "add" the word static is
        // the clue, since the class does have an instance method of that name.
        EXPECT_NE(result.error().find("no public method static hangfree.probe.BridgeProbe."), std::string::npos)
            << result.error();
    }
    // The method exists, but its result is of another kind.
    auto wrongResult = probe.callStatic<bool>("addInts", {1, 2});
    ASSERT_FALSE(wrongResult);
    // The kind named is the one the caller asked for, not the int that the method returns.
    EXPECT_NE(wrongResult.error().find("returning boolean"), std::string::npos) << wrongResult.error();
    // Declared as Object, but not a String.
    EXPECT_FALSE(probe.callStatic<Text>("integerObject"));
    // The class is constructed from an int or from nothing in the tests above; a text fits no
    // constructor.
    EXPECT_FALSE(probe.newInstance({"no such constructor"}));
}

TEST_F(JavaCalls, AMissingClassIsAFailure) {
    auto missing = engine::java::findClass("hangfree.probe.NoSuchClass");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("NoClassDefFoundError"), std::string::npos) << missing.error();
    // The VM reports the name in its internal form, with slashes, though it was asked for with
    // dots.
    EXPECT_NE(missing.error().find("hangfree/probe/NoSuchClass"), std::string::npos) << missing.error();
}

TEST_F(JavaCalls, CallsOnAnEmptyHandleFailSoftly) {
    Object empty;
    EXPECT_FALSE(empty.call("toString"));
    // The empty handle fails the call whatever result or arguments are asked for, and an empty
    // Class below does the same for static calls.
    EXPECT_FALSE(empty.call<bool>("equals", {nullptr}));
    EXPECT_FALSE(Class{}.callStatic<std::int32_t>("x"));
}

TEST_F(JavaCalls, BuildersMakeTheStandardValueKinds) {
    struct Case {
        engine::java::JavaResult<Object> made;
        const char* className;
        const char* text;
    };
    std::vector<Case> cases;
    cases.push_back({engine::java::newInteger(-7), "java.lang.Integer", "-7"});
    // 2^33 = 8589934592 needs more than 32 bits, so a value cut to an int on the way would show.
    cases.push_back({engine::java::newLong(std::int64_t{1} << 33), "java.lang.Long", "8589934592"});
    cases.push_back({engine::java::newFloat(0.5f), "java.lang.Float", "0.5"});
    cases.push_back({engine::java::newDouble(-2.25), "java.lang.Double", "-2.25"});
    // The bytes are UTF-8 for an accented word of three letters; they must come back unchanged.
    cases.push_back({engine::java::newString("\xC3\xA9t\xC3\xA9"), "java.lang.String", "\xC3\xA9t\xC3\xA9"});
    cases.push_back({engine::java::newHashMap(), "java.util.HashMap", "{}"});
    cases.push_back({engine::java::newArrayList(), "java.util.ArrayList", "[]"});
    for (const auto& c : cases) {
        ASSERT_TRUE(c.made) << c.className << ": " << c.made.error();
        // The runtime class is compared, so a builder that made a different type with the same
        // text would fail.
        EXPECT_EQ(c.made.value().className().valueOr(""), c.className);
        EXPECT_EQ(c.made.value().toText().valueOr(Text{}), std::string(c.text)) << c.className;
    }
}

TEST_F(JavaCalls, MapsAndListsFillThroughTheirMethods) {
    auto map = engine::java::newHashMap();
    ASSERT_TRUE(map);
    ASSERT_TRUE(map.value().call("put", {"key", "value"}));
    // HashMap stores null values, so this entry counts towards the size of 2 and containsKey finds
    // it.
    ASSERT_TRUE(map.value().call("put", {"absent", nullptr}));
    // At run time get is declared to return Object; asking for a Text works because the object
    // that comes back is a String.
    EXPECT_EQ(map.value().call<Text>("get", {"key"}).valueOr(Text{}), std::string("value"));
    EXPECT_EQ(map.value().call<std::int32_t>("size").valueOr(0), 2);
    EXPECT_TRUE(map.value().call<bool>("containsKey", {"absent"}).valueOr(false));

    auto list = engine::java::newArrayList();
    ASSERT_TRUE(list);
    // A list holds objects, so the number is boxed before it is added. It then prints as 5 next to
    // the text.
    auto boxed = engine::java::newLong(5);
    ASSERT_TRUE(boxed);
    EXPECT_TRUE(list.value().call<bool>("add", {"first"}).valueOr(false));
    EXPECT_TRUE(list.value().call<bool>("add", {boxed.value()}).valueOr(false));
    EXPECT_EQ(list.value().toText().valueOr(Text{}), std::string("[first, 5]"));
}

TEST_F(JavaCalls, TheJsonObjectClassGivesItsTextBack) {
    const std::string json = R"({"a":1,"b":[true]})";
    auto object = engine::java::newObject("hangfree.bridge.JsonObject", {json});
    ASSERT_TRUE(object) << object.error();
    // The text must match character for character, including the key order and the lack of spaces.
    EXPECT_EQ(object.value().call<Text>("toString").valueOr(Text{}), json);
}

} // namespace
