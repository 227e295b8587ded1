#pragma once
// Where scene data gets what lies outside the file being read: assets by archive path, layer
// numbers by name, and template documents by archive path. The game connects these to its
// asset archive and its physics layer table; tests connect them to in-memory maps. Each hook
// may be empty (unset), in which case a value that needs it is an error of the file.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <typeindex>

namespace engine::data {

// The asset at `path` of C++ type `kind` (the field's std::shared_ptr<T> asks for typeid(T)),
// or null when there is none. The pointer must point to a `kind`.
using AssetSource = std::function<std::shared_ptr<void>(std::string_view path, std::type_index kind)>;
// The layer number of a layer name, or nullopt for an unknown name.
using LayerResolver = std::function<std::optional<int>(std::string_view name)>;
// The template document at `path`, or null when there is none. The document must stay alive
// while it is being instantiated.
using TemplateSource = std::function<const nlohmann::json*(std::string_view path)>;

void setAssetSource(AssetSource source);
void setLayerResolver(LayerResolver resolver);
void setTemplateSource(TemplateSource source);

// Lookups through the hooks; throw FieldValueError when the hook is unset or finds nothing.
std::shared_ptr<void> loadAsset(std::string_view path, std::type_index kind);
int resolveLayer(std::string_view name);
// Null when no source is set or it has no such document.
const nlohmann::json* findTemplateDocument(std::string_view path);

} // namespace engine::data
