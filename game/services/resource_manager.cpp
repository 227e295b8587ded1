/*
 * Keeps separate maps keyed by path: typed results for LoadRes, template documents, templates
 * still being decoded by a worker, and files of the resources folder. Archive reads happen on the
 * calling thread, and a worker's result enters the document map only when TemplateDocument
 * collects it. A load or decode that fails is stored as empty and not tried again, whereas a
 * request made before the archive is open stores nothing.
 */
#include "game/services/resource_manager.h"

#include <chrono>
#include <exception>
#include <optional>
#include <vector>

#include "engine/assets/asset_archive.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/mesh_asset.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template_asset.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/data/template_cache.h"
#include "game/data/game_set.h"
#include "game/services/scene_data_sources.h"
#include "game/texts.h"

namespace game {

using engine::assets::Asset;
using engine::assets::AssetArchive;
using engine::assets::AssetKind;

void ResourceManager::Initialize() { ConnectSceneDataSources(); }

const ResourceManager::CachedObject* ResourceManager::Cached(std::string_view path, std::type_index type,
                                                            const Loader& load) {
    // The stored type is not compared here, so an entry loaded as another type comes back as it
    // is; LoadRes checks the type and turns a mismatch into null.
    if (auto found = assetCache.find(path); found != assetCache.end()) return &found->second;
    engine::assets::AssetArchive* archive = GameSet::instance().assetBundle.get();
    if (!archive) {
        engine::log::error(std::string(texts::kLogNoArchiveYet) + std::string(path));
        return nullptr;
    }
    CachedObject loaded;
    if (!load) {
        try {
            loaded.sceneObject = engine::data::templateObject(path);
        } catch (const std::exception& e) {
            engine::log::error(e.what()); // a broken template is cached as none, like a missing one
        }
        // On a miss the type stays void, which matches no requested type, so LoadRes answers null
        // while the entry still prevents a second attempt.
        if (loaded.sceneObject) loaded.type = type;
    } else {
        loaded.asset = load(*archive);
        if (loaded.asset) loaded.type = type;
    }
    // The pointer stays valid while other paths are added, because std::map nodes do not move.
    return &assetCache.emplace(std::string(path), std::move(loaded)).first->second;
}

const nlohmann::json* ResourceManager::TemplateDocument(std::string_view path) {
    // A future can be read only once, so its result moves to the document map and the entry is
    // erased. get() blocks until the worker is done.
    if (auto reading = templatesBeingRead.find(path); reading != templatesBeingRead.end()) {
        templateDocuments.emplace(std::string(path), reading->second.get());
        templatesBeingRead.erase(reading);
    }
    if (auto found = templateDocuments.find(path); found != templateDocuments.end())
        return found->second ? &static_cast<engine::assets::TemplateAsset&>(*found->second).document() : nullptr;
    engine::assets::AssetArchive* archive = GameSet::instance().assetBundle.get();
    if (!archive || !archive->contains(path)) return nullptr;
    std::shared_ptr<Asset> document = archive->load(path, AssetKind::Template);
    // A null result is kept as well, so a template that fails to load is not read again.
    templateDocuments.emplace(std::string(path), document);
    return document ? &static_cast<engine::assets::TemplateAsset&>(*document).document() : nullptr;
}

void ResourceManager::ReadTemplateAhead(std::string_view path) {
    if (templateDocuments.contains(path) || templatesBeingRead.contains(path)) return;
    engine::assets::AssetArchive* archive = GameSet::instance().assetBundle.get();
    if (!archive || !archive->contains(path)) return;
    // The archive is read here, on the main thread; the worker only decodes the bytes.
    std::optional<std::vector<std::uint8_t>> bytes = archive->read(path, AssetKind::Template);
    if (!bytes) {
        templateDocuments.emplace(std::string(path), nullptr); // its error line is out
        return;
    }
    // The worker owns its copies of the name and bytes, so the caller's path may go away
    // meanwhile. The lambda is mutable so that it can move the bytes into the decoder.
    templatesBeingRead.emplace(std::string(path),
                               std::async(std::launch::async, [name = std::string(path), data = std::move(*bytes)]() mutable {
                                   return AssetArchive::decodeRead(name, AssetKind::Template, std::move(data));
                               }));
}

engine::SceneObject* ResourceManager::CachedTemplate(std::string_view path) const {
    const auto found = assetCache.find(path);
    // The type test also rejects paths cached as a miss or as a document asset, neither of which
    // holds a template object.
    if (found == assetCache.end() || found->second.type != typeid(engine::SceneObject)) return nullptr;
    return found->second.sceneObject.get();
}

bool ResourceManager::TemplateReady(std::string_view path) const {
    auto reading = templatesBeingRead.find(path);
    // A zero wait polls without blocking. It can report ready only because the worker was launched
    // with async; a deferred task would never do so.
    return reading == templatesBeingRead.end() ||
           reading->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<Asset> ResourceManager::ResourceFolderAsset(std::string_view path, AssetKind kind) {
    if (auto found = resourceFolderAssets.find(path); found != resourceFolderAssets.end()) {
        // The first request fixes the kind for this path: a file decoded as a sprite answers null
        // when later asked for as text, without another decode.
        return found->second && found->second->kind() == kind ? found->second : nullptr;
    }
    std::shared_ptr<Asset> decoded;
    if (auto bytes = engine::assets::Resources::loadBytes(path)) {
        std::string name(path), error;
        switch (kind) {
        case AssetKind::Sprite: decoded = engine::assets::Sprite::decode(name, *bytes, error); break;
        case AssetKind::Audio: decoded = engine::assets::AudioClip::decode(name, *bytes, error); break;
        case AssetKind::Template: decoded = engine::assets::TemplateAsset::decode(name, *bytes, error); break;
        case AssetKind::Mesh: decoded = engine::assets::MeshAsset::decode(name, *bytes, error); break;
        case AssetKind::Text:
            decoded = std::make_shared<engine::assets::TextAsset>(name, std::string(bytes->begin(), bytes->end()));
            break;
        }
        if (!decoded) engine::log::error(std::string(texts::kLogCannotDecode) + name + ": " + error);
    }
    // Failures are stored too, so a bad file logs its error once and later calls return null
    // quietly.
    resourceFolderAssets.emplace(std::string(path), decoded);
    return decoded;
}

} // namespace game
