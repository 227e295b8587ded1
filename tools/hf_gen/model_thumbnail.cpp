#include "model_thumbnail.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace hf::gen {
namespace {

// One primitive as seen from the front: a rounded box in picture units (its corner radius
// makes it a disc, a capsule or a plain bar).
struct Flat {
    glm::vec2 centre;
    glm::vec2 half;
    float round = 0;
    float depth = 0;
    glm::vec3 colour;
    float alpha = 1;
};

glm::vec3 vec3Of(const nlohmann::json& object, const char* key, glm::vec3 fallback) {
    if (!object.contains(key)) return fallback;
    const auto& v = object.at(key);
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}

void collect(const nlohmann::json& node, const glm::mat4& parent, const ThumbnailSpec& spec, std::vector<Flat>& out) {
    if (node.contains("name") &&
        std::find(spec.skip.begin(), spec.skip.end(), node["name"].get<std::string>()) != spec.skip.end())
        return;
    const nlohmann::json transform = node.value("transform", nlohmann::json::object());
    const glm::vec3 position = vec3Of(transform, "position", glm::vec3(0.f));
    const glm::vec3 euler = vec3Of(transform, "rotation", glm::vec3(0.f));
    const glm::vec3 scale = vec3Of(transform, "scale", glm::vec3(1.f));
    const glm::mat4 local = glm::translate(glm::mat4(1.f), position) * glm::mat4_cast(glm::quat(glm::radians(euler))) *
                            glm::scale(glm::mat4(1.f), scale);
    const glm::mat4 world = parent * local;

    std::string primitive;
    glm::vec4 colour(1.f);
    for (const auto& component : node.value("components", nlohmann::json::array())) {
        const std::string type = component.value("type", "");
        if (type == "MeshFilter" && component.contains("sharedMesh"))
            primitive = component["sharedMesh"].value("primitive", "");
        if (type == "MeshRenderer" && component.contains("material") && component["material"].contains("colour")) {
            const auto& c = component["material"]["colour"];
            colour = {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), c.at(3).get<float>()};
        }
    }
    if (!primitive.empty()) {
        // The primitive's extent along x and y after the object's turn and scale.
        const glm::vec3 centre(world[3]);
        const float sx = glm::length(glm::vec3(world[0])), sy = glm::length(glm::vec3(world[1]));
        Flat f{{centre.x, centre.y}, {sx * 0.5f, sy * 0.5f}, 0.f, centre.z, glm::vec3(colour), colour.a};
        if (primitive == "Sphere") {
            f.half = glm::vec2(std::max(sx, sy) * 0.5f);
            f.round = f.half.x;
        } else if (primitive == "Capsule") {
            f.half.y = sy; // two units tall
            f.round = f.half.x;
        } else if (primitive == "Cylinder") {
            f.half.y = sy;
        } else if (primitive != "Box" && primitive != "Cube") {
            f.alpha = 0; // a plane or a quad shows nothing from the front
        }
        if (f.alpha > 0) out.push_back(f);
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) collect(child, world, spec, out);
}

// Signed distance to a rounded box (negative inside).
float distanceTo(const Flat& f, glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - f.centre) - (f.half - glm::vec2(f.round));
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - f.round;
}

} // namespace

Bytes makeModelThumbnailPng(const nlohmann::json& model, const ThumbnailSpec& spec) {
    std::vector<Flat> parts;
    collect(model, glm::mat4(1.f), spec, parts);
    if (parts.empty()) throw GenError("the model has no primitive to draw");
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const Flat& f : parts) lo = glm::min(lo, f.centre - f.half), hi = glm::max(hi, f.centre + f.half);
    // Fit the model into the picture with a margin, centred, keeping its proportions.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-3f));
    const float unitsPerPixel = std::max(extent.x / (spec.width * 0.8f), extent.y / (spec.height * 0.8f));
    const glm::vec2 middle = (lo + hi) * 0.5f;
    // Farthest first (the camera looks along +z), so nearer parts cover them.
    std::stable_sort(parts.begin(), parts.end(), [](const Flat& a, const Flat& b) { return a.depth > b.depth; });

    std::vector<std::uint8_t> pixels(std::size_t(spec.width) * std::size_t(spec.height) * 4);
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            // Picture rows go down; the model's y goes up.
            const glm::vec2 p = middle + glm::vec2(x + 0.5f - spec.width * 0.5f, spec.height * 0.5f - (y + 0.5f)) * unitsPerPixel;
            glm::vec4 c(spec.background[0], spec.background[1], spec.background[2], spec.background[3]);
            c /= 255.f;
            for (const Flat& f : parts) {
                const float d = distanceTo(f, p);
                if (d > 0.f) continue;
                // Lighter in the middle, darker towards the outline: it reads as round.
                const float depthInside = std::min(-d / std::max(std::min(f.half.x, f.half.y), 1e-3f), 1.f);
                const float shade = 0.65f + 0.35f * std::sqrt(depthInside);
                const glm::vec3 rgb = glm::clamp(f.colour * shade, 0.f, 1.f);
                c = glm::vec4(glm::mix(glm::vec3(c), rgb, f.alpha), std::max(c.a, f.alpha));
            }
            for (int k = 0; k < 4; ++k)
                pixels[(std::size_t(y) * std::size_t(spec.width) + std::size_t(x)) * 4 + std::size_t(k)] =
                    std::uint8_t(std::lround(std::clamp(c[k], 0.f, 1.f) * 255.f));
        }
    }
    return encodePng(spec.width, spec.height, pixels);
}

} // namespace hf::gen
