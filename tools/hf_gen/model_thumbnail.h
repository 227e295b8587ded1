#pragma once
// A front picture of a model made of the engine's primitives (a skin: body, head, limbs), drawn
// flat from its scene data at build time: each primitive with a mesh renderer becomes its
// outline seen from the camera's side (sphere: disc; capsule: rounded bar; box and cylinder:
// bar), shaded a little towards its edges, in its material's colour, the nearest drawn last.
// Objects named in `skip` are left out with what lies below them (the hero's waist rope).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "content_gen.h"

namespace hf::gen {

struct ThumbnailSpec {
    int width = 160;
    int height = 160;
    Colour background{0, 0, 0, 0};
    std::vector<std::string> skip;
};

// `model` is the model's scene data (one object tree). Throws GenError when nothing in it can
// be drawn.
Bytes makeModelThumbnailPng(const nlohmann::json& model, const ThumbnailSpec& spec);

} // namespace hf::gen
