/*
 * Reads one transition row from JSON, checking its shape and mapping the "when" word to the enum,
 * with "true" as the default.
 */
#include "engine/anim/animator_transition.h"

#include <nlohmann/json.hpp>

#include "engine/anim/anim_texts.h"

namespace engine {

void from_json(const nlohmann::json& json, AnimatorTransition& transition) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, anim_texts::kTransitionNotObject, &json);
    // Filled separately and moved out at the end, so a missing "to" or "parameter" or an unknown
    // word throws with the caller's transition unchanged.
    AnimatorTransition row;
    row.from = json.value("from", std::string());
    row.to = json.at("to").get<std::string>();
    row.parameter = json.at("parameter").get<std::string>();
    const std::string when = json.value("when", std::string(anim_texts::kWhenTrue));
    if (when == anim_texts::kWhenTrue)
        row.when = AnimatorTransition::When::True;
    else if (when == anim_texts::kWhenFalse)
        row.when = AnimatorTransition::When::False;
    else if (when == anim_texts::kWhenTrigger)
        row.when = AnimatorTransition::When::Trigger;
    else
        throw nlohmann::json::other_error::create(501, std::string(anim_texts::kUnknownWhen) + when, &json);
    transition = std::move(row);
}

} // namespace engine
