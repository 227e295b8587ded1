#pragma once
// A text label on the canvas: the renderer lays `text` out inside the rect transform at
// `fontSize` canvas units, aligned by `alignment`.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
NLOHMANN_JSON_SERIALIZE_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                                          {TextAnchor::UpperCenter, "UpperCenter"},
                                          {TextAnchor::UpperRight, "UpperRight"},
                                          {TextAnchor::MiddleLeft, "MiddleLeft"},
                                          {TextAnchor::MiddleCenter, "MiddleCenter"},
                                          {TextAnchor::MiddleRight, "MiddleRight"},
                                          {TextAnchor::LowerLeft, "LowerLeft"},
                                          {TextAnchor::LowerCenter, "LowerCenter"},
                                          {TextAnchor::LowerRight, "LowerRight"}})

class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

} // namespace engine
