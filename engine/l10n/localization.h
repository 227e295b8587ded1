#pragma once
// Localisation terms: a table of term -> language -> text, and the current language.
//
// A terms file is JSON: {"languages": ["Chinese", "English"], "terms": {"Term": {"English": "..."}}}.
// The current language starts as the first listed one, or one chosen with setLanguage.
#include <nlohmann/json_fwd.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::l10n {

class Localization {
public:
    static Localization& instance();

    // Replaces the table. Throws std::runtime_error naming `source` when the document is not a
    // terms file.
    void load(const nlohmann::json& doc, std::string_view source);
    void clear();

    const std::string& language() const { return language_; }
    // False (and no change) for a language the table does not list.
    bool setLanguage(std::string_view language);
    const std::vector<std::string>& languages() const { return languages_; }

    // The term's text in the current language, or nullopt when there is none.
    std::optional<std::string> translate(std::string_view term) const;

private:
    std::vector<std::string> languages_;
    std::string language_;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> terms_;
};

} // namespace engine::l10n
