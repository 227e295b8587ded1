/*
 * Loads small term tables from JSON and checks what lookups return. The first listed language is
 * current after loading, setLanguage changes it, and a rejected file must leave the earlier table
 * in use.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/l10n/localization.h"

using engine::l10n::Localization;

TEST(Localization, TranslatesForTheCurrentLanguage) {
    Localization l;
    l.load(nlohmann::json::parse(R"({"languages": ["Chinese", "English"],
        "terms": {"Hello": {"Chinese": "ni hao", "English": "hello"}, "OnlyEnglish": {"English": "x"}}})"),
           "terms.json");
    EXPECT_EQ(l.language(), "Chinese");
    EXPECT_EQ(l.translate("Hello"), "ni hao");
    // The term exists, but there is no fallback to another language, so it looks the same as an
    // unknown term.
    EXPECT_EQ(l.translate("OnlyEnglish"), std::nullopt);
    EXPECT_TRUE(l.setLanguage("English"));
    EXPECT_EQ(l.translate("Hello"), "hello");
    EXPECT_FALSE(l.setLanguage("Klingon"));
    EXPECT_EQ(l.language(), "English");
    EXPECT_EQ(l.translate("Missing"), std::nullopt);
}

TEST(Localization, RejectsAMalformedFileAndKeepsTheOldTable) {
    Localization l;
    l.load(nlohmann::json::parse(R"({"languages": ["English"], "terms": {"A": {"English": "a"}}})"), "good.json");
    // The documents go wrong at growing depth: the root, the language list, a term, a single
    // translation.
    const char* bad[] = {R"([])", R"({"languages": "English", "terms": {}})", R"({"languages": [], "terms": {"A": 3}})",
                         R"({"languages": [], "terms": {"A": {"English": 3}}})"};
    for (const char* doc : bad) {
        try {
            l.load(nlohmann::json::parse(doc), "bad.json");
            ADD_FAILURE() << "accepted " << doc;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("bad.json: not a terms file"), std::string::npos);
        }
        // Checked after each document, so a load that fails halfway must not have touched the
        // table.
        EXPECT_EQ(l.translate("A"), "a");
    }
}
