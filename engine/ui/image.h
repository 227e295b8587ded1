#pragma once
// A picture on the canvas. A filled image shows the part `fillAmount` (0 to 1; values outside
// draw as the nearest end) of its picture: from the left for horizontal fill, clockwise from
// the top for radial fill.
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
NLOHMANN_JSON_SERIALIZE_ENUM(ImageType, {{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}})

enum class FillMethod { Horizontal, Radial360 };
NLOHMANN_JSON_SERIALIZE_ENUM(FillMethod, {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Radial360, "Radial360"}})

class Image final : public Graphic {
public:
    std::shared_ptr<assets::Sprite> sprite; // none: a plain rectangle of the colour
    // Named apart from "type", the key that names a component in scene data.
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;

    // The shown fraction: fillAmount clamped to [0, 1] for a filled image, else 1.
    float shownFraction() const;
    // Sizes the rect transform to the picture's pixel size (the anchors collapse onto the
    // lower anchor, as a fixed size needs). Does nothing without a picture or rect transform.
    void setNativeSize();
};

} // namespace engine
