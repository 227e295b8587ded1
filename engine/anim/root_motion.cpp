#include "engine/anim/root_motion.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_texts.h"

namespace engine {

RootMotionClip blendRootMotion(const std::vector<RootMotionClip>& clips, float value) {
    if (clips.empty()) return {};
    std::vector<RootMotionClip> sorted = clips;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RootMotionClip& a, const RootMotionClip& b) { return a.threshold < b.threshold; });
    if (value <= sorted.front().threshold) return sorted.front();
    if (value >= sorted.back().threshold) return sorted.back();
    auto upper = std::upper_bound(sorted.begin(), sorted.end(), value,
                                  [](float v, const RootMotionClip& c) { return v < c.threshold; });
    const RootMotionClip& hi = *upper;
    const RootMotionClip& lo = *(upper - 1);
    const float span = hi.threshold - lo.threshold;
    const float t = span > 0.f ? (value - lo.threshold) / span : 1.f;
    RootMotionClip blended;
    blended.threshold = value;
    blended.velocity = glm::mix(lo.velocity, hi.velocity, t);
    blended.turnRate = lo.turnRate + (hi.turnRate - lo.turnRate) * t;
    return blended;
}

void from_json(const nlohmann::json& json, RootMotionClip& clip) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, anim_texts::kClipNotObject, &json);
    RootMotionClip read;
    read.threshold = json.at("threshold").get<float>();
    if (json.contains("velocity")) {
        const auto& v = json.at("velocity");
        if (!v.is_array() || v.size() != 3)
            throw nlohmann::json::type_error::create(302, anim_texts::kClipVelocity, &json);
        read.velocity = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }
    read.turnRate = json.value("turnRate", 0.f);
    const bool finite = std::isfinite(read.threshold) && std::isfinite(read.turnRate) &&
                        std::isfinite(read.velocity.x) && std::isfinite(read.velocity.y) && std::isfinite(read.velocity.z);
    if (!finite) throw nlohmann::json::out_of_range::create(406, anim_texts::kClipNotFinite, &json);
    clip = read;
}

} // namespace engine
