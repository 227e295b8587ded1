// Materials and meshes as scene data and material files: shapes, shared use, clear errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/mesh_asset.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/data_sources.h"
#include "engine/data/errors.h"
#include "engine/data/scene_loader.h"
#include "engine/render_scene/light.h"
#include "engine/render_scene/material.h"
#include "engine/render_scene/mesh_filter.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/render_scene/primitives.h"
#include "engine/render_scene/render_scene_texts.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

// One triangle in OBJ form, where face indices count from 1, so "f 1 2 3" uses all three vertices.
constexpr const char* kTriangleObj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

// Stands in for files on disk: each test loads components from JSON, and any path they name is
// answered by the source that SetUp installs. The material and picture live in the fixture, so a
// test can compare what it loaded with the very object that was handed out.
class RenderSceneData : public testing::Test {
protected:
    void SetUp() override {
        engine::world().reset();
        sharedMaterial = std::make_shared<engine::Material>();
        sharedMaterial->colour = {0, 1, 0, 1};
        picture = std::make_shared<engine::assets::Sprite>("pics/dot.png", 1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
        // Path and kind must both match, so a picture's path asked for as a material finds
        // nothing. The null returned for everything else is how the "none" paths in the bad cases
        // come to fail.
        engine::data::setAssetSource([this](std::string_view path, std::type_index kind) -> std::shared_ptr<void> {
            if (kind == typeid(engine::Material) && path == "materials/green.json") return sharedMaterial;
            if (kind == typeid(engine::assets::Sprite) && path == "pics/dot.png") return picture;
            if (kind == typeid(engine::assets::MeshAsset) && path == "meshes/tri.obj") {
                std::string error;
                const std::string obj = kTriangleObj;
                // Decodes anew on each request, unlike the material and picture, which are the
                // same object every time.
                return engine::assets::MeshAsset::decode(
                    "meshes/tri.obj", {reinterpret_cast<const std::uint8_t*>(obj.data()), obj.size()}, error);
            }
            return nullptr;
        });
    }
    void TearDown() override {
        engine::world().reset();
        // The installed lambda holds this fixture's address, so it must be replaced before the
        // fixture is destroyed.
        engine::data::setAssetSource({});
    }

    // Wraps a component list in the smallest scene object and instantiates it in the world. Bad
    // data leaves here as a SceneDataError.
    engine::SceneObject& load(const json& components) {
        return engine::data::instantiate(json{{"name", "Thing"}, {"components", components}}, "scene.json");
    }

    std::shared_ptr<engine::Material> sharedMaterial;
    std::shared_ptr<engine::assets::Sprite> picture;
};

TEST_F(RenderSceneData, ReadsAPrimitiveAnInlineMaterialAndALight) {
    auto& object = load(json::array({
        {{"type", "MeshFilter"}, {"sharedMesh", {{"primitive", "Capsule"}}}},
        {{"type", "MeshRenderer"},
         {"material", {{"colour", {1, 0, 0}}, {"texture", "pics/dot.png"}, {"textureScale", {2, 3}}, {"textureOffset", {0.5, 0}}}}},
        {{"type", "Light"}, {"intensity", 0.5}, {"ambient", {0.1, 0.2, 0.3, 1}}},
    }));
    // Pointers are compared, so the primitive must be the one shared mesh and not an equal copy.
    EXPECT_EQ(object.getComponent<engine::MeshFilter>()->sharedMesh, engine::primitiveMesh(engine::PrimitiveType::Capsule));
    const auto& material = object.getComponent<engine::MeshRenderer>()->material;
    ASSERT_TRUE(material);
    // The data gives three numbers; the missing alpha becomes 1.
    EXPECT_EQ(material->colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material->texture, picture);
    EXPECT_EQ(material->textureScale, glm::vec2(2, 3));
    // The "textureOffset" key sets the offset of the main texture, the same one that
    // mainTextureOffset() reads.
    EXPECT_EQ(material->mainTextureOffset(), glm::vec2(0.5f, 0));
    const auto* light = object.getComponent<engine::Light>();
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
    EXPECT_EQ(light->ambient, glm::vec4(0.1f, 0.2f, 0.3f, 1));
    // SetUp emptied the world, so this is the only light that main() can find.
    EXPECT_EQ(engine::Light::main(), light);
}

// A material named by path is the asset source's one object: scrolling it scrolls every user,
// and copies of an object share both its mesh and its material.
TEST_F(RenderSceneData, MaterialsByPathAndCopiesAreShared) {
    auto& object = load(json::array({
        {{"type", "MeshFilter"}, {"sharedMesh", "meshes/tri.obj"}},
        {{"type", "MeshRenderer"}, {"material", "materials/green.json"}},
    }));
    auto* renderer = object.getComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->material, sharedMaterial);
    const auto& mesh = object.getComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices().size(), 3u);
    EXPECT_EQ(mesh->normals().size(), 3u); // computed: the file has none

    engine::SceneObject& copy = engine::data::clone(object);
    EXPECT_EQ(copy.getComponent<engine::MeshRenderer>()->material, sharedMaterial);
    // The source would decode a different mesh if asked again, so equality here means the copy
    // took over the original's pointer.
    EXPECT_EQ(copy.getComponent<engine::MeshFilter>()->sharedMesh, mesh);
    // Written through the fixture's pointer and read back through the copy's renderer: a material
    // duplicated by clone would still show its old offset.
    sharedMaterial->setTextureOffset(engine::render_texts::kMainTextureProperty, {0, 0.25f});
    EXPECT_EQ(copy.getComponent<engine::MeshRenderer>()->material->mainTextureOffset(), glm::vec2(0, 0.25f));
}

TEST_F(RenderSceneData, BadMeshesAndMaterialsNameTheFieldAndTheFault) {
    struct Case {
        json component;
        // Text that the message must contain: the bad value, the missing path or the rule that was
        // broken.
        const char* mentions;
    };
    // The doubled braces matter: {{"primitive", "Torus"}} is an object with one key, while
    // {"primitive", "Torus"} would be an array of two strings. The misspelt "colur" must be
    // refused by name rather than ignored, which would leave a material in its default colour.
    const Case cases[] = {
        {{{"type", "MeshFilter"}, {"sharedMesh", {{"primitive", "Torus"}}}}, "Torus"},
        {{{"type", "MeshFilter"}, {"sharedMesh", 3}}, "primitive"},
        {{{"type", "MeshFilter"}, {"sharedMesh", "meshes/none.obj"}}, "meshes/none.obj"},
        {{{"type", "MeshRenderer"}, {"material", {{"colour", {1, 0}}}}}, "three or four numbers"},
        {{{"type", "MeshRenderer"}, {"material", {{"colur", {1, 0, 0}}}}}, "no key colur"},
        {{{"type", "MeshRenderer"}, {"material", {{"texture", "pics/none.png"}}}}, "pics/none.png"},
        {{{"type", "MeshRenderer"}, {"material", "materials/none.json"}}, "materials/none.json"},
    };
    for (const Case& c : cases) {
        try {
            // The array is made explicitly because plain braces around a single json value may be
            // taken as a copy of that value instead of a list of one.
            load(json::array({c.component}));
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught below and ends the test.
            ADD_FAILURE() << c.component.dump() << " was accepted";
        } catch (const engine::data::SceneDataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.mentions));
            // The message must also name the field. Only the MeshFilter rows have a sharedMesh
            // key; the others are about material.
            EXPECT_THAT(e.what(), HasSubstr(c.component.contains("sharedMesh") ? "sharedMesh" : "material"));
        }
    }
}

// An offset never set reads as zero instead of failing. Setting one again replaces it, giving (3,
// 4) and not the sum (4, 6), and leaves the main texture's offset alone.
TEST(Material, OffsetsAreKeptPerPropertyAndStartAtZero) {
    engine::Material material;
    EXPECT_EQ(material.textureOffset("_Other"), glm::vec2(0));
    material.setTextureOffset("_Other", {1, 2});
    material.setTextureOffset("_Other", {3, 4});
    EXPECT_EQ(material.textureOffset("_Other"), glm::vec2(3, 4));
    EXPECT_EQ(material.mainTextureOffset(), glm::vec2(0));
}

} // namespace
