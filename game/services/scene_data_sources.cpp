/*
 * Gives the scene data loader its three lookups: assets, templates and layer numbers. An asset
 * request arrives with a runtime type, which is mapped to an archive kind and then back to a typed
 * LoadRes call. The archive wins over the resources folder when both hold a path.
 */
#include "game/services/scene_data_sources.h"

#include <memory>
#include <optional>
#include <typeindex>

#include "engine/assets/asset_archive.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/mesh_asset.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template_asset.h"
#include "engine/assets/text_asset.h"
#include "engine/data/data_sources.h"
#include "engine/physics/layers.h"
#include "engine/render_scene/material.h"
#include "game/data/game_set.h"
#include "game/services/resource_manager.h"

namespace game {
namespace {

using namespace engine::assets;

std::optional<AssetKind> KindOf(std::type_index type) {
    if (type == typeid(Sprite)) return AssetKind::Sprite;
    if (type == typeid(AudioClip)) return AssetKind::Audio;
    if (type == typeid(TemplateAsset)) return AssetKind::Template;
    if (type == typeid(MeshAsset)) return AssetKind::Mesh;
    if (type == typeid(TextAsset)) return AssetKind::Text;
    return std::nullopt;
}

// The switch turns the runtime kind into the template argument LoadRes needs to tag and check its
// cache entry.
std::shared_ptr<Asset> FromArchive(ResourceManager& resources, std::string_view path, AssetKind kind) {
    switch (kind) {
    case AssetKind::Sprite: return resources.LoadRes<Sprite>(path);
    case AssetKind::Audio: return resources.LoadRes<AudioClip>(path);
    case AssetKind::Template: return resources.LoadRes<TemplateAsset>(path);
    case AssetKind::Mesh: return resources.LoadRes<MeshAsset>(path);
    case AssetKind::Text: return resources.LoadRes<TextAsset>(path);
    }
    return nullptr;
}

std::shared_ptr<void> LoadSceneAsset(std::string_view path, std::type_index type) {
    ResourceManager& resources = ResourceManager::Instance();
    AssetArchive* archive = GameSet::instance().assetBundle.get();
    // Asking the archive first keeps LoadRes from caching a miss for a path that belongs to the
    // resources folder.
    const bool inArchive = archive && archive->contains(path);
    // Materials have no AssetKind, so they must be handled before KindOf, which would reject them.
    if (type == typeid(engine::Material)) return inArchive ? resources.LoadRes<engine::Material>(path) : nullptr;
    std::optional<AssetKind> kind = KindOf(type);
    if (!kind) return nullptr;
    if (inArchive) return FromArchive(resources, path, *kind);
    return resources.ResourceFolderAsset(path, *kind);
}

} // namespace

// This only stores callbacks. It runs before the resource manager's instance is registered, so
// calling Instance() directly here would start making another one.
void ConnectSceneDataSources() {
    engine::data::setAssetSource(LoadSceneAsset);
    engine::data::setTemplateSource(
        [](std::string_view path) { return ResourceManager::Instance().TemplateDocument(path); });
    engine::data::setLayerResolver([](std::string_view name) -> std::optional<int> {
        int layer = engine::Layers::nameToLayer(name);
        // Layer 0 is a real layer, so only negative numbers mean an unknown name.
        if (layer < 0) return std::nullopt;
        return layer;
    });
}

} // namespace game
