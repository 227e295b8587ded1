// The Java value conversions through a real VM.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "sdk/util/analytics.h"
#include "tests/sdk/jvm_test_support.h"

namespace {

using sdk::Analytics;

// Class name and text of a converted value.
std::pair<std::string, std::string> Describe(const sdk::JavaObjectResult& converted) {
    // The check is not fatal because fatal assertions can't be used in a function that returns a
    // value. A failed conversion or an empty reference gives a pair of empty texts, which then
    // fails the caller's comparison too.
    EXPECT_TRUE(converted.ok()) << converted.error();
    if (!converted.ok() || converted.value().empty()) return {};
    // Two kinds of absence are kept apart: "?" stands for a Java call that failed, "null" for a
    // call that worked but gave no text.
    return {converted.value().className().valueOr("?"), converted.value().toText().valueOr("?").value_or("null")};
}

// The C++ type alone picks the Java class, so the literals are typed with care: 1.5f gives a Float
// and 2.25 a Double. Both have an exact binary form, so their text shows no rounding.
TEST(JavaConversions, EachKindBecomesItsJavaBox) {
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(Describe(Analytics::ToJavaObject(std::int32_t{7})), P("java.lang.Integer", "7"));
    // 1 << 40 is 1099511627776, too large for 32 bits, so a conversion that narrowed the value
    // would show.
    EXPECT_EQ(Describe(Analytics::ToJavaObject(std::int64_t{1} << 40)), P("java.lang.Long", "1099511627776"));
    EXPECT_EQ(Describe(Analytics::ToJavaObject(1.5f)), P("java.lang.Float", "1.5"));
    EXPECT_EQ(Describe(Analytics::ToJavaObject(2.25)), P("java.lang.Double", "2.25"));
    EXPECT_EQ(Describe(Analytics::ToJavaObject(std::string("coins"))), P("java.lang.String", "coins"));
    // A bool crosses as the Integer 1 or 0, not as a java.lang.Boolean.
    EXPECT_EQ(Describe(Analytics::ToJavaObject(true)), P("java.lang.Integer", "1"));
    EXPECT_EQ(Describe(Analytics::ToJavaObject(false)), P("java.lang.Integer", "0"));
}

TEST(JavaConversions, TextMapsCarryEveryEntryAndAbsentValuesAsNull) {
    // An empty map still becomes a real HashMap and not a null reference.
    EXPECT_EQ(Describe(Analytics::ToJavaHashMap(sdk::TextMap{})), std::make_pair(std::string("java.util.HashMap"), std::string("{}")));
    auto map = Analytics::ToJavaHashMap(sdk::OptionalTextMap{{"a", "1"}, {"b", std::nullopt}});
    ASSERT_TRUE(map.ok()) << map.error();
    // An absent value keeps its key: the size is 2 and "b" is found, though its value is null.
    auto size = map.value().call<std::int32_t>("size");
    EXPECT_EQ(size.valueOr(-1), 2);
    auto b = map.value().call<bool>("containsKey", {engine::java::Value("b")});
    EXPECT_TRUE(b.valueOr(false));
    EXPECT_EQ(map.value().toText().valueOr("").value_or(""), "{a=1, b=null}");
}

TEST(JavaConversions, KeysThatWouldBecomeOneJavaKeyRefuseTheMapAndBadTextIsAFailure) {
    // Both keys hold an ill-formed byte, which becomes U+FFFD in Java.
    const std::string first = "k\xFF", second = "k\xFE";
    // Two different C++ keys would end as the same Java key and one entry would silently replace
    // the other, so the whole map is refused. Each of the three map types is tried.
    EXPECT_FALSE(Analytics::ToJavaHashMap(sdk::TextMap{{first, "1"}, {second, "2"}}).ok());
    EXPECT_FALSE(Analytics::ToJavaHashMap(sdk::OptionalTextMap{{first, "1"}, {second, std::nullopt}}).ok());
    EXPECT_FALSE(Analytics::ToJavaHashMap(std::map<std::string, std::any>{{first, 1}, {second, 2}}).ok());
    // One ill-formed key alone is accepted, since after replacement it still differs from the
    // plain "k": two entries go in and two arrive.
    auto one = Analytics::ToJavaHashMap(sdk::TextMap{{first, "1"}, {"k", "2"}});
    ASSERT_TRUE(one.ok()) << one.error();
    EXPECT_EQ(one.value().call<std::int32_t>("size").valueOr(-1), 2);

    // JSON text is stricter than map keys: the bad byte is not replaced, and the error comes back
    // in the result instead of as an exception.
    const nlohmann::json badText = {{"name", "cat\xFF"}};
    auto java = Analytics::AndroidJavaJsonObject(badText);
    EXPECT_FALSE(java.ok());
    EXPECT_NE(java.error().find("UTF-8"), std::string::npos) << java.error();
}

// A 16-bit integer has no Java form here. Only its entry is dropped, with a log line that names
// the type; the rest of the map still crosses, with true as 1.
TEST(JavaConversions, ValueMapLeavesOutEntriesThatCannotCross) {
    engine::log::Capture log;
    auto map = Analytics::ToJavaHashMap(std::map<std::string, std::any>{
        {"level", std::int32_t{3}}, {"odd", std::int16_t{2}}, {"won", true}});
    ASSERT_TRUE(map.ok()) << map.error();
    EXPECT_EQ(map.value().toText().valueOr("").value_or(""), "{level=3, won=1}");
    EXPECT_TRUE(log.contains("short"));
}

TEST(JavaConversions, ListsKeepTheirOrder) {
    // The input is deliberately unsorted, so a list that was sorted on the way would show.
    auto list = Analytics::ToJavaList({"b", "a", "c"});
    ASSERT_TRUE(list.ok()) << list.error();
    EXPECT_EQ(list.value().toText().valueOr("").value_or(""), "[b, a, c]");
}

// The result is compared as JSON values, so the order of the keys in the text does not matter.
TEST(JavaConversions, JsonObjectsRoundTripAndOtherJsonIsAFailure) {
    const nlohmann::json object = {{"coins", 5}, {"name", "cat"}};
    auto java = Analytics::AndroidJavaJsonObject(object);
    ASSERT_TRUE(java.ok()) << java.error();
    auto back = Analytics::jsonObjectFromJava(java.value());
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), object);

    // An array does convert to a Java object; it is the way back that refuses it, because that
    // accepts only a JSON object.
    auto array = Analytics::AndroidJavaJsonObject(nlohmann::json::array({1, 2}));
    ASSERT_TRUE(array.ok());
    EXPECT_FALSE(Analytics::jsonObjectFromJava(array.value()).ok());
}

} // namespace
