#pragma once
// The screen that ends a level. As the win screen it reports the win, asks for an interstitial,
// shows the coin reward (5 x level + 100) with a triple offer behind a rewarded advertisement,
// and carries the skin offer: a progress bar that fills a quarter per level and, when full,
// a claim panel whose rewarded advertisement makes the offered skin owned. As the loss screen it
// reports the loss, shows a native advertisement and offers to continue, to skip the level
// behind a rewarded advertisement, or to go home. Every button leaves the screen.
//
// Scene shape: the base screen's, with under Content the win panel (WinUI: the amounts, the
// collect control CoinBtn1 shown 3 s late, the triple and home buttons, the coin start points
// Button1 and Button2, the skin offer's progress panel skinObj and claim panel SkinGet), the
// loss panel (FailUI: the continue control ReviveBtn1 shown 3 s late, the skip and home
// buttons) and the native-advertisement area `native`.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/manager_roles.h"
#include "game/ui/screen_base.h"

namespace game {

class GameOverUI final : public UI, public MapBuiltListener {
public:
    engine::Ref<engine::Transform> FailUI;
    engine::Ref<engine::Transform> WinUI;
    engine::Ref<engine::Transform> Button1; // where the collected coins fly from
    engine::Ref<engine::Transform> Button2; // where the tripled coins fly from
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> ADcoinText;
    engine::Ref<engine::RectTransform> ReviveBtn1; // the continue control
    engine::Ref<engine::RectTransform> CoinBtn1;   // the collect control
    engine::Ref<engine::RectTransform> native;     // the native advertisement's area

    // The skin offer.
    engine::Ref<engine::SceneObject> skinObj; // the progress panel
    bool allHave = false;                     // no skin was locked when the offer was built
    engine::Ref<engine::Image> skinimg;
    engine::Ref<engine::Image> skinIMGshow;
    std::string nowSkinID;
    int nowSkinIndex = 0;
    engine::Ref<engine::Button> To100Btn;
    engine::Ref<engine::SceneObject> SkinGet; // the claim panel
    engine::Ref<engine::Button> noTBtn;       // the decline button
    engine::Ref<engine::Image> jindu;         // the progress bar
    engine::Ref<engine::Text> jinduText;

    using UI::ShowUI;
    void ShowUI(bool IsWin) override;
    // Advances the record's level, saves and builds the new level's map.
    void NextLevel();

    // Win panel: collect, triple (rewarded advertisement), home.
    void AddCoinBtn();
    void ADWinBtn();
    void mainBtn();
    // Loss panel: continue, skip (rewarded advertisement), home.
    void Restart();
    void ADSkipBtn();
    void DeadmainBtn();

    // The skin offer (built by the win screen's ShowUI) and its buttons: the progress reward
    // (rewarded advertisement), the claim (rewarded advertisement) and the decline.
    void ShowSkin();
    void TO100Btn();
    void GetBtn();
    void nothinksBtn();
    // Decodes the picture of the skin the offer would show now, so that the win frame finds
    // it decoded; called when a level loads.
    static void PreloadOfferedSkinPicture();
    void OnMapBuilt() override { PreloadOfferedSkinPicture(); }

private:
    void ShowWin();
    void ShowLoss();
    // Pays `coins` (added and saved first), then flies 30 coins from `start` to the counter.
    void PayAndFlyCoins(int coins, const engine::Ref<engine::Transform>& start);
    // Leaves for the next level's game screen: close, next level, game screen, collect control off.
    void CloseToNextLevel();
    void ShowGameScreen();
    void ShowMainPage();
    void SetProgress(float fill, const std::string& text);
    void PopInClaimPanel();
    void ShowOfferedSkinPicture();
    // The native advertisement in `native`, half a second later (dropped if the screen goes).
    void ShowNativeAdLater();
    void PreloadNextMapLater(bool won);
};

} // namespace game
