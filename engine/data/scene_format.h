#pragma once
// The words of the scene data format (described in scene_loader.h), defined once.
#include <string_view>

namespace engine::data::format {

inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kTag = "tag";
inline constexpr std::string_view kLayer = "layer";
inline constexpr std::string_view kActive = "active";
inline constexpr std::string_view kTransform = "transform";
inline constexpr std::string_view kPosition = "position";
inline constexpr std::string_view kRotation = "rotation";
inline constexpr std::string_view kScale = "scale";
inline constexpr std::string_view kComponents = "components";
inline constexpr std::string_view kType = "type";
inline constexpr std::string_view kChildren = "children";
inline constexpr std::string_view kTemplate = "template";
inline constexpr std::string_view kRef = "ref";
inline constexpr std::string_view kComponent = "component";

// The component name by which a reference picks an object's transform.
inline constexpr std::string_view kTransformType = "Transform";

// The hidden, inactive root under which loaded templates wait to be cloned.
inline constexpr std::string_view kTemplateHolderName = "[templates]";

} // namespace engine::data::format
