#pragma once
// One row of an animator's transition table, as scene data writes it:
//   {"from": "Idle", "to": "Walk", "parameter": "walk", "when": "true"}
// "from" may be left out (or "") to leave any state; "when" is "true", "false" or "trigger".
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

struct AnimatorTransition {
    enum class When { True, False, Trigger };

    std::string from; // empty: any state other than `to`
    std::string to;
    std::string parameter;
    When when = When::True;

    bool leavesAnyState() const { return from.empty(); }
};

// Throws nlohmann::json exceptions on a malformed row (the scene loader reports them).
void from_json(const nlohmann::json& json, AnimatorTransition& transition);

} // namespace engine
