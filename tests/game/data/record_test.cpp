// The player record and the configuration asset: defaults, look-ups, coins and the stored form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/storage/save_store.h"
#include "game/data/matter.h"
#include "game/data/user_data.h"
#include "game/data/game_set.h"
#include "game/texts.h"
#include "tests/game/flow_support/flow_fixture.h"

namespace {

using flow_test::FlowTest;
using game::UserData;
namespace texts = game::texts;

// Loads the record anew from the save store, so a test sees what was written and not the live
// object. The optional is empty when nothing can be loaded, which lets a test assert that a save
// exists before it reads a field.
std::optional<UserData> Stored() { return engine::storage::SaveStore::load<UserData>(texts::kSaveKey); }

TEST(PlayerRecord, AFreshRecordHasTheStartingValues) {
    const UserData record;
    EXPECT_TRUE(record.setData.isSoundOn);
    EXPECT_TRUE(record.setData.isShakeOn);
    EXPECT_EQ(record.coin, 0);
    EXPECT_EQ(record.level, 0);
    EXPECT_EQ(record.interstitialCount, 0);
    EXPECT_FALSE(record.spareFlagA);
    EXPECT_TRUE(record.spareFlagB);
    EXPECT_EQ(record.nowSkinId, texts::kDefaultSkinId);
    EXPECT_EQ(record.progressSkinId, texts::kDefaultSkinId);
    EXPECT_EQ(record.progressSkinIndex, 0);
    EXPECT_TRUE(record.skinList.empty());
}

TEST(PlayerRecord, GetSkinDataFindsTheFirstExactMatch) {
    UserData record;
    // Two entries share an ID but differ in isHave, so the false read below can only come from the
    // first of them. The capital S in the third makes the look-up of skin_2 miss.
    record.skinList = {{"skin_1", false, 0}, {"skin_1", true, 0}, {"Skin_2", true, 0}};
    ASSERT_NE(record.GetSkinData("skin_1"), nullptr);
    EXPECT_FALSE(record.GetSkinData("skin_1")->isHave);
    EXPECT_EQ(record.GetSkinData("skin_2"), nullptr) << "case matters";
    EXPECT_EQ(record.GetSkinData(""), nullptr);
}

TEST(PlayerRecord, TheStoredFormReadsBackWithEveryField) {
    UserData record;
    record.setData = {false, true};
    record.coin = 1234;
    record.level = 17;
    record.interstitialCount = 5;
    record.spareFlagA = true;
    record.spareFlagB = false;
    record.nowSkinId = "skin_3";
    record.progressSkinId = "skin_2";
    record.progressSkinIndex = 2;
    record.skinList = {{"skin_0", true, 0}, {"skin_3", true, 7}};
    const UserData back = nlohmann::json(record).get<UserData>();
    // Comparing the JSON forms covers every member the conversion writes. The two checks after it
    // read the struct itself, one field in the nested settings and one in the second list entry.
    EXPECT_EQ(nlohmann::json(back), nlohmann::json(record));
    EXPECT_FALSE(back.setData.isSoundOn);
    EXPECT_EQ(back.skinList.at(1).adValue, 7);
}

TEST(PlayerRecord, AValueThatIsNotAWholeRecordIsRefused) {
    // Starts from a complete default record, so the erased member is the one reason for the throw.
    // A missing key and a wrong type are different errors in nlohmann::json, and their common base
    // class covers both cases.
    nlohmann::json stored = UserData();
    stored.erase("skinList");
    EXPECT_THROW(stored.get<UserData>(), nlohmann::json::exception);
    nlohmann::json wrongType = UserData();
    wrongType["coin"] = "many";
    EXPECT_THROW(wrongType.get<UserData>(), nlohmann::json::exception);
}

using CoinTest = FlowTest;

TEST_F(CoinTest, PayingAndAddingSaveAtOnceEvenWhenNothingWasPaid) {
    UserData& record = game::GameSet::instance().userData;
    record.Add_Coin(300);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->coin, 300);
    EXPECT_TRUE(record.Buyable_Coin(300));
    EXPECT_FALSE(record.Buyable_Coin(301));

    // Without this removal the file left by Add_Coin would satisfy the next check. Once it is
    // gone, only a save made by Pay_Coin can bring it back.
    std::filesystem::remove(dataDir.path() / (std::string(texts::kSaveKey) + ".json"));
    record.Pay_Coin(1000);
    EXPECT_EQ(record.coin, 300) << "too few coins: nothing is paid";
    ASSERT_TRUE(Stored()) << "but the record is saved";
    record.Pay_Coin(120);
    EXPECT_EQ(record.coin, 180);
    EXPECT_EQ(Stored()->coin, 180);
}

// Runs `during` in its frame hook, once.
struct DuringFrame : engine::Behaviour {
    std::function<void()> during;
    void onFrame() override {
        // The exchange empties the member before the call, so later frames find no function and do
        // nothing.
        if (auto call = std::exchange(during, nullptr)) call();
    }
};

TEST_F(CoinTest, CoinsPaidInOneFrameAreStoredAsTheRecordWasAtItsLastSave) {
    UserData& record = game::GameSet::instance().userData;
    engine::world().createObject("coins").addComponent<DuringFrame>().during = [&] {
        // Five additions of 10 and a payment of 20 leave 30 coins at the last save, with the level
        // still 0. The two plain assignments that follow do not go through a saving method, so
        // neither 999 nor 4 may reach the store.
        for (int i = 0; i < 5; ++i) record.Add_Coin(10);
        record.Pay_Coin(20);
        record.coin = 999; // changed after the last save: not what is stored
        record.level = 4;
    };
    Frames(1);
    record.coin = 0; // nor what the record became after the frame
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->coin, 30);
    EXPECT_EQ(Stored()->level, 0);
}

TEST(Configuration, ReadsEveryFieldAndDefaultsOnlyTheWinCoins) {
    game::Matter matter = flow_test::SmallMatter(8, 3);
    // Differs from the fallback of 100 checked below, so reading 250 back shows that the value
    // came from the document.
    matter.AddCoinCount = 250;
    nlohmann::json doc = matter;
    const game::Matter back = doc.get<game::Matter>();
    EXPECT_EQ(nlohmann::json(back), doc);
    EXPECT_EQ(back.AddCoinCount, 250);

    doc.erase("AddCoinCount");
    EXPECT_EQ(doc.get<game::Matter>().AddCoinCount, 100);
    // AddCoinCount is still missing here, but the read just above succeeded without it, so the
    // throw is due to allMap_Url alone.
    doc.erase("allMap_Url");
    EXPECT_THROW(doc.get<game::Matter>(), nlohmann::json::exception) << "any other missing member is an error";
}

TEST(Configuration, GetSkinConfigFindsTheSkinByItsExactId) {
    const game::Matter matter = flow_test::SmallMatter(8, 3);
    ASSERT_NE(matter.GetSkinConfig("skin_2"), nullptr);
    EXPECT_EQ(matter.GetSkinConfig("skin_2")->skin_Url, "skins/skin_2.json");
    EXPECT_EQ(matter.GetSkinConfig("SKIN_2"), nullptr);
    EXPECT_EQ(matter.GetSkinConfig("skin_9"), nullptr);
}

} // namespace
