// How the facade is found or made. Creating one makes no Java call, so no VM is needed.
#include <gtest/gtest.h>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "sdk/manager/nmx_sdk_manager.h"
#include "sdk/util/sdk_texts.h"

namespace {

using sdk::NMXSDKManager;

// Resets the world on both sides of a test. The facade is shared by the whole process, so one left
// by an earlier test would be found by Instance and nothing would be made on first use.
class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::world().reset(); }
    void TearDown() override { engine::world().reset(); }
};

TEST_F(SingletonTest, MadeOnFirstUseOnAnObjectOfItsOwnThatSurvivesSceneLoads) {
    NMXSDKManager& made = NMXSDKManager::Instance();
    EXPECT_EQ(made.sceneObject().name, sdk::texts::kManagerObjectName);
    EXPECT_EQ(made.sceneObject().scene(), &engine::world().persistentScene());
    EXPECT_EQ(&NMXSDKManager::Instance(), &made);
    engine::world().loadScene("Next");
    EXPECT_EQ(&NMXSDKManager::Instance(), &made);
}

// The component is added before the first Instance call, which must then return it rather than
// make a second one; the final lookup by the manager's name finding nothing shows that no extra
// object appeared.
TEST_F(SingletonTest, OnePlacedInASceneIsFoundAndStaysInItsScene) {
    auto& object = engine::world().createObject("Placed");
    auto& placed = object.addComponent<NMXSDKManager>();
    EXPECT_EQ(&NMXSDKManager::Instance(), &placed);
    EXPECT_EQ(object.scene(), &engine::world().activeScene());
    EXPECT_EQ(engine::world().find(std::string(sdk::texts::kManagerObjectName)), nullptr);
}

// Counts its creation hook.
class Probe final : public sdk::NMXSingleton<Probe> {
public:
    static std::string_view TypeName() { return "Probe"; }
    void OnInstanceCreate() override { ++created; }
    int created = 0;
};

TEST_F(SingletonTest, InstanceMadeWhileASceneIsBuiltIsReadyAtOnceAndCreatedOnce) {
    Probe* probe = nullptr;
    {
        engine::ConstructionScope building;
        probe = &Probe::Instance();
        // The hook has already run inside the scope. The same count is checked again after the
        // scope closes, because finishing the construction must not run it a second time.
        EXPECT_EQ(probe->created, 1);
    }
    EXPECT_EQ(probe->created, 1);
    EXPECT_EQ(&Probe::Instance(), probe);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedByANewOne) {
    NMXSDKManager* first = &NMXSDKManager::Instance();
    engine::world().destroyImmediate(first->sceneObject());
    NMXSDKManager& second = NMXSDKManager::Instance();
    EXPECT_NE(engine::world().find(std::string(sdk::texts::kManagerObjectName)), nullptr);
    // The new instance is not compared with first, whose address may be handed out again after the
    // destruction.
    EXPECT_EQ(&NMXSDKManager::Instance(), &second);
}

} // namespace

namespace {

TEST(SceneTypes, TheBridgesComponentsCanBePlacedByScenes) {
    for (const char* name : {"NMXSDKManager", "Loom", "NMXAndroidCNHide"}) {
        const engine::ComponentType* type = engine::TypeRegistry::find(std::string_view(name));
        // ASSERT leaves the test here, so a missing type is not dereferenced below.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->fields.empty()) << name;
    }
}

} // namespace
