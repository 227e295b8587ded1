#pragma once
// What a played level did: which ropes the knife cut, and who killed whom (the kill protocol
// names the killer in the log when it knows it).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace hf::test::enemy_levels {

// The ropes of the level that got their first cut, each named "<builder> -> <what it held>"
// (e.g. "HookLeft -> Hero"), sorted.
std::vector<std::string> CutRopes();
// Every rope of the level under the same names, sorted.
std::vector<std::string> AllRopes();

// The order in which the level's ropes got their first cut; `poll` once per frame.
class RopeCuts {
public:
    void poll();
    const std::vector<std::string>& order() const { return order_; }

private:
    std::vector<std::string> order_;
};

// Collects the kills logged while it lives.
class KillRecord {
public:
    // The killers of `victim` by name, in the order of the kills.
    std::vector<std::string> killersOf(const std::string& victim) const;
    // The first killer of `victim`, if any.
    std::optional<std::string> killerOf(const std::string& victim) const;

private:
    engine::log::Capture log_;
};

} // namespace hf::test::enemy_levels
