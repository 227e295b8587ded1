/*
 * Picks the two clips that bracket a parameter value and mixes their motion linearly, and fills a
 * clip from scene JSON, rejecting malformed or non-finite data.
 */
#include "engine/anim/root_motion.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_texts.h"

namespace engine {

RootMotionClip blendRootMotion(const std::vector<RootMotionClip>& clips, float value) {
    // The nearest clip at or below the value and the nearest at or above it (each may be none).
    const RootMotionClip* lo = nullptr;
    const RootMotionClip* hi = nullptr;
    for (const RootMotionClip& clip : clips) {
        // Strict comparisons keep the first of several clips with the same threshold.
        if (clip.threshold <= value && (!lo || clip.threshold > lo->threshold)) lo = &clip;
        if (clip.threshold >= value && (!hi || clip.threshold < hi->threshold)) hi = &clip;
    }
    if (!lo && !hi) return {};
    // An exact hit makes both thresholds equal, so returning here also prevents a division by
    // zero; the clip comes back with its own threshold, not the value.
    if (!lo || !hi || hi->threshold == lo->threshold) return lo ? *lo : *hi;
    // Thresholds 1 and 3 with value 1.5 give t = 0.25, so turn rates 0 and 40 blend to 10.
    const float t = (value - lo->threshold) / (hi->threshold - lo->threshold);
    RootMotionClip blended;
    blended.threshold = value;
    blended.velocity = glm::mix(lo->velocity, hi->velocity, t);
    blended.turnRate = lo->turnRate + (hi->turnRate - lo->turnRate) * t;
    return blended;
}

void from_json(const nlohmann::json& json, RootMotionClip& clip) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, anim_texts::kClipNotObject, &json);
    // Filled separately so that a throw leaves the caller's clip as it was.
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
