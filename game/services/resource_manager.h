#pragma once
// The run's asset cache over the opened asset archive. Every template, sound, picture and
// material the game uses comes through LoadRes, and each path is loaded from the archive at
// most once: the cache is keyed by the path alone and also remembers what the archive did not
// have.
//
//   LoadRes<engine::SceneObject>(path)   a template object (clone it to use it), or null
//   LoadRes<engine::assets::AudioClip>(path), <Sprite>, <TemplateAsset>, <MeshAsset>, <TextAsset>,
//   LoadRes<engine::Material>(path)      the shared asset, or null
//
// A path cached as one type answers null when asked for as another.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/asset.h"
#include "engine/assets/asset_archive.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render_scene/material.h"
#include "game/services/self_made_singleton.h"

namespace game {

class ResourceManager final : public D_Singleton<ResourceManager> {
public:
    // What one path holds: a template object, a shared asset of `type`, or nothing.
    struct CachedObject {
        std::type_index type = typeid(void);
        engine::Ref<engine::SceneObject> sceneObject;
        std::shared_ptr<void> asset;
    };
    std::map<std::string, CachedObject, std::less<>> assetCache;

    template <class T>
    auto LoadRes(std::string_view pPath) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            const CachedObject* cached = Cached(pPath, typeid(T), {});
            return cached && cached->type == typeid(T) ? cached->sceneObject.get() : nullptr;
        } else {
            const CachedObject* cached = Cached(pPath, typeid(T), [pPath](engine::assets::AssetArchive& archive) {
                if constexpr (std::is_same_v<T, engine::Material>) {
                    return std::shared_ptr<void>(engine::Material::load(archive, pPath));
                } else {
                    return std::shared_ptr<void>(archive.load<T>(pPath));
                }
            });
            return cached && cached->type == typeid(T) ? std::static_pointer_cast<T>(cached->asset)
                                                       : std::shared_ptr<T>();
        }
    }

    // The template document at `path` in the archive, kept alive for the run; null when the
    // archive has none. Scene data's template lookups come here (not through the asset cache,
    // whose type rule would hide a template once its object has been loaded).
    const nlohmann::json* TemplateDocument(std::string_view path);
    // Reads the template at `path` out of the archive now and decodes it on a worker thread, so
    // that a frame that later needs it does not pay for the decoding; TemplateDocument (and so
    // LoadRes) waits for the worker if it has not finished. Nothing happens for a path already
    // read, being read, or not in the archive.
    void ReadTemplateAhead(std::string_view path);
    // Whether the template at `path` can be had without waiting (read, or never asked for).
    bool TemplateReady(std::string_view path) const;
    // The template object at `path` if it is in the cache already, else null (nothing is loaded).
    engine::SceneObject* CachedTemplate(std::string_view path) const;
    // A file of the resources folder decoded as `kind`, kept for the run; null (with an error
    // line) when it is missing or does not decode. For scene data that is read before the
    // archive is open.
    std::shared_ptr<engine::assets::Asset> ResourceFolderAsset(std::string_view path, engine::assets::AssetKind kind);

protected:
    // Points scene data's asset, template and layer lookups at this cache (see scene_data_sources.h).
    void Initialize() override;

private:
    using Loader = std::function<std::shared_ptr<void>(engine::assets::AssetArchive&)>;
    // The cache entry for `path`, loading it as `type` first when there is none (a template
    // object when `load` is empty); null when no archive is open yet (nothing is cached then,
    // so a later call can still find it).
    const CachedObject* Cached(std::string_view path, std::type_index type, const Loader& load);

    std::map<std::string, std::shared_ptr<engine::assets::Asset>, std::less<>> templateDocuments;
    std::map<std::string, std::future<std::shared_ptr<engine::assets::Asset>>, std::less<>> templatesBeingRead;
    std::map<std::string, std::shared_ptr<engine::assets::Asset>, std::less<>> resourceFolderAssets;
};

} // namespace game
