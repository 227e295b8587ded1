/*
 * Checks a parsed JSON terms document, holds it as one process-wide table and looks up texts in
 * the current language. load replaces the language list and the table together and settles the
 * current language; setLanguage and translate then work on that shared state, without any locking.
 */
#include "engine/l10n/localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine::l10n {

Localization& Localization::instance() {
    // Allocated and never deleted, so destructors that run at program exit can still use it.
    static Localization& l = *new Localization;
    return l;
}

void Localization::load(const nlohmann::json& doc, std::string_view source) {
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(std::string(source) + ": not a terms file: " + what);
    };
    if (!doc.is_object()) fail("expected an object");
    if (!doc.contains("languages") || !doc["languages"].is_array()) fail("\"languages\" must be a list");
    if (!doc.contains("terms") || !doc["terms"].is_object()) fail("\"terms\" must be an object");

    // Everything is read into locals first: a throw halfway leaves the old table and language
    // untouched.
    std::vector<std::string> languages;
    for (auto& l : doc["languages"]) {
        if (!l.is_string()) fail("a language name must be a text");
        languages.push_back(l.get<std::string>());
    }
    decltype(terms_) terms;
    for (auto& [term, texts] : doc["terms"].items()) {
        if (!texts.is_object()) fail("term \"" + term + "\" must map languages to texts");
        for (auto& [language, text] : texts.items()) {
            if (!text.is_string()) fail("term \"" + term + "\" in " + language + " must be a text");
            terms[term][language] = text.get<std::string>();
        }
    }
    languages_ = std::move(languages);
    terms_ = std::move(terms);
    // A reload keeps the chosen language if the new list still has it; otherwise the first listed
    // one takes over, or an empty name when the list is empty.
    if (std::find(languages_.begin(), languages_.end(), language_) == languages_.end())
        language_ = languages_.empty() ? std::string() : languages_.front();
}

void Localization::clear() {
    languages_.clear();
    language_.clear();
    terms_.clear();
}

bool Localization::setLanguage(std::string_view language) {
    auto it = std::find(languages_.begin(), languages_.end(), language);
    if (it == languages_.end()) return false;
    language_ = *it;
    return true;
}

std::optional<std::string> Localization::translate(std::string_view term) const {
    auto t = terms_.find(term);
    if (t == terms_.end()) return std::nullopt;
    auto text = t->second.find(language_);
    if (text == t->second.end()) return std::nullopt;
    return text->second;
}

} // namespace engine::l10n
