#include "meshsplit/demo/demo_scene.h"

#include <exception>
#include <string>

#include "engine/assets/mesh_asset.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/data_sources.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/colliders.h"
#include "engine/render_scene/mesh_filter.h"
#include "meshsplit/meshsplit_texts.h"

namespace SplitMesh::demo {
namespace {

// OBJ meshes by their path in the resources folder; nothing else is asked for.
std::shared_ptr<void> loadMesh(std::string_view path, std::type_index kind) {
    if (kind != typeid(engine::assets::MeshAsset)) return nullptr;
    auto bytes = engine::assets::Resources::loadBytes(path);
    if (!bytes) return nullptr; // the resources module has said why
    std::string error;
    auto mesh = engine::assets::MeshAsset::decode(std::string(path), *bytes, error);
    if (!mesh) engine::log::error(std::string(path) + ": " + error);
    return mesh;
}

// A mesh collider that the scene gives no triangles of its own takes its object's shown mesh.
void fillMeshColliders() {
    for (auto* collider : engine::world().findObjectsOfType<engine::MeshCollider>()) {
        const auto* filter = collider->sceneObject().getComponent<engine::MeshFilter>();
        if (!collider->indices.empty() || !filter || !filter->sharedMesh) continue;
        const engine::Mesh& mesh = *filter->sharedMesh;
        collider->setMesh(mesh.vertices(), {mesh.triangles().begin(), mesh.triangles().end()});
    }
}

} // namespace

bool LoadDemoScene() {
    engine::data::setAssetSource(loadMesh);
    auto scene = engine::assets::Resources::loadJson(texts::kDemoScene);
    if (!scene) {
        engine::log::error(texts::kDemoFailed);
        return false;
    }
    try {
        engine::data::loadScene(*scene, std::string(texts::kDemoScene));
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        engine::log::error(texts::kDemoFailed);
        return false;
    }
    fillMeshColliders();
    return true;
}

} // namespace SplitMesh::demo
