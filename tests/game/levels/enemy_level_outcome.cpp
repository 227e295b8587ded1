/*
 * Reads the result of a played level from two sources: the rope handlers in the world and the
 * captured log. Ropes are named by what their two ends are attached to, so tests can compare plain
 * strings. Cut order comes from repeated polling, while killers are parsed from the log text.
 */
#include "tests/game/levels/enemy_level_outcome.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/rope/particle_attachment.h"
#include "game/level/collision_event_handler.h"
#include "game/texts.h"

namespace hf::test::enemy_levels {
namespace {

// "<builder> -> <held>": the rope's other attachment is on its builder.
std::string RopeName(const game::CollisionEventHandler& handler) {
    const engine::rope::ParticleAttachment* farEnd = handler.Tar2.get();
    std::string builder = "?";
    std::string held = farEnd && farEnd->target ? farEnd->target->sceneObject().name : "?";
    if (const engine::rope::Rope* rope = handler.rope.get())
        for (const auto* attachment : rope->sceneObject().getComponents<engine::rope::ParticleAttachment>())
            if (attachment != farEnd && attachment->target) builder = attachment->target->sceneObject().name;
    return builder + " -> " + held;
}

std::vector<std::string> Ropes(bool onlyCut) {
    std::vector<std::string> names;
    for (const auto* handler : engine::world().findObjectsOfType<game::CollisionEventHandler>())
        if (!onlyCut || handler->isFirstCut) names.push_back(RopeName(*handler));
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<std::string> CutRopes() { return Ropes(true); }
std::vector<std::string> AllRopes() { return Ropes(false); }

void RopeCuts::poll() {
    // Names arrive sorted, so ropes first cut between the same two polls are recorded
    // alphabetically, not by time.
    for (const std::string& name : CutRopes())
        if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
}

std::vector<std::string> KillRecord::killersOf(const std::string& victim) const {
    const std::string tail = std::string(game::texts::kLogKilledBy) + victim;
    std::vector<std::string> killers;
    for (const engine::log::Line& line : log_.lines())
        if (line.text.size() > tail.size() && line.text.ends_with(tail))
            killers.push_back(line.text.substr(0, line.text.size() - tail.size()));
    return killers;
}

std::optional<std::string> KillRecord::killerOf(const std::string& victim) const {
    std::vector<std::string> killers = killersOf(victim);
    if (killers.empty()) return std::nullopt;
    return killers.front();
}

} // namespace hf::test::enemy_levels
