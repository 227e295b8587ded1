package com.nimbra.sdk;

import java.util.Map;

/**
 * Desktop stand-in for the publisher's SDK: the same methods, argument kinds and listener
 * interfaces as the real one. Every call is recorded (see {@link StandIn}); answers come
 * the way the real SDK gives them, later and on a thread of the SDK's own: initialisation
 * succeeds, advertisements show and close, a rewarded advertisement grants its reward.
 */
public final class NimbraSDK {
    static final String CHANNEL = "desktop";
    static final String ORGANIC_SOURCE = "organic";
    static final String NO_CAMPAIGN = "";
    static final String SHOW_FAIL_MESSAGE = "advertisement cannot be shown";
    static final String FUNCTION_KEY_SEPARATOR = ",";
    static final int REWARD_CODE = 0;

    private static final NimbraSDK INSTANCE = new NimbraSDK();

    private volatile NimbraInitListener initListener;
    private volatile NimbraAdListener bannerListener;
    private volatile NimbraAdListener interstitialListener;
    private volatile NimbraAdListener videoListener;
    private volatile NimbraRewardAdListener rewardListener;
    private volatile NimbraCommonCallback commonCallback;

    private NimbraSDK() {}

    public static NimbraSDK getInstance() {
        return INSTANCE;
    }

    // Initialisation and listeners.

    public void init(NimbraInitListener listener) {
        StandIn.record("init", listener);
        initListener = listener;
        if (listener != null) {
            StandIn.answer(StandIn.answerDelayMillis(), listener::onInitSuccess);
        }
    }

    public void SetBannerAdCallback(NimbraAdListener listener) {
        StandIn.record("SetBannerAdCallback", listener);
        bannerListener = listener;
    }

    public void setInterstitalAdCallback(NimbraAdListener listener) {
        StandIn.record("setInterstitalAdCallback", listener);
        interstitialListener = listener;
    }

    public void setVideoAdCallback(NimbraAdListener listener) {
        StandIn.record("setVideoAdCallback", listener);
        videoListener = listener;
    }

    public void SetRewardAdCallback(NimbraRewardAdListener listener) {
        StandIn.record("SetRewardAdCallback", listener);
        rewardListener = listener;
    }

    public void SetSDKCommonCallback(NimbraCommonCallback callback) {
        StandIn.record("SetSDKCommonCallback", callback);
        commonCallback = callback;
    }

    public void SetUserSourceCallback(NimbraUserSourceListener listener) {
        StandIn.record("SetUserSourceCallback", listener);
        if (listener != null) {
            StandIn.answer(StandIn.answerDelayMillis(), () -> listener.onResult(true, ORGANIC_SOURCE));
        }
    }

    public void SetUserSourceCallback(NimbraUserSourceCampaignListener listener) {
        StandIn.record("SetUserSourceCallback", listener);
        if (listener != null) {
            StandIn.answer(StandIn.answerDelayMillis(), () -> listener.onResult(true, ORGANIC_SOURCE, NO_CAMPAIGN));
        }
    }

    /** Answers every key of the list (keys joined by a comma) with its switch, which is on. */
    public void SetFunctionSwitchCalllback(String functionKeys, NimbraFunctionSwitchListener listener) {
        StandIn.record("SetFunctionSwitchCalllback", functionKeys, listener);
        if (listener == null || functionKeys == null) {
            return;
        }
        for (String key : functionKeys.split(FUNCTION_KEY_SEPARATOR)) {
            if (!key.isEmpty()) {
                StandIn.answer(StandIn.answerDelayMillis(), () -> listener.onFunctionSwitchResult(key, true));
            }
        }
    }

    public void SetBridgeSDKVersion(String label, String version) {
        StandIn.record("SetBridgeSDKVersion", label, version);
    }

    public void SetLogEnable(boolean enable) {
        StandIn.record("SetLogEnable", enable);
    }

    public void SetShowSDKToast(boolean useSDKToast) {
        StandIn.record("SetShowSDKToast", useSDKToast);
    }

    public void SetSegment(String segment) {
        StandIn.record("SetSegment", segment);
    }

    // Banner.

    public void showBannerAd(int position) {
        StandIn.record("showBannerAd", position);
        NimbraAdListener listener = bannerListener;
        if (listener != null) {
            StandIn.answer(StandIn.answerDelayMillis(), () -> {
                listener.onLoaded();
                showOrFail(listener);
            });
        }
    }

    public void hideBannerAd() {
        StandIn.record("hideBannerAd");
    }

    public boolean isBannerAdReady() {
        StandIn.record("isBannerAdReady");
        return ready();
    }

    // Interstitial and video.

    public void showInterstitialAd(String adPos, int ivType) {
        StandIn.record("showInterstitialAd", adPos, ivType);
        showFullScreen(interstitialListener);
    }

    public void showInterstitialAd() {
        StandIn.record("showInterstitialAd");
        showFullScreen(interstitialListener);
    }

    public boolean isInterstitialAdReady() {
        StandIn.record("isInterstitialAdReady");
        return ready();
    }

    public void loadInterstitialAD() {
        StandIn.record("loadInterstitialAD");
        answerLoaded(interstitialListener);
    }

    public void showVideoAd(String adPos, int itemCount) {
        StandIn.record("showVideoAd", adPos, itemCount);
        showFullScreen(videoListener);
    }

    public boolean isVideoAdReady() {
        StandIn.record("isVideoAdReady");
        return ready();
    }

    public void loadVideoAD() {
        StandIn.record("loadVideoAD");
        answerLoaded(videoListener);
    }

    // Rewarded.

    public void showRewardAd(String adPos, int itemCount) {
        StandIn.record("showRewardAd", adPos, itemCount);
        showRewarded(adPos);
    }

    public void showRewardAd(String adPos, int itemCount, Map<?, ?> extraEvent) {
        StandIn.record("showRewardAd", adPos, itemCount, extraEvent);
        showRewarded(adPos);
    }

    public boolean isRewardAdReady() {
        StandIn.record("isRewardAdReady");
        return ready();
    }

    public void loadRewardAD() {
        StandIn.record("loadRewardAD");
        NimbraRewardAdListener listener = rewardListener;
        if (listener != null) {
            StandIn.answer(StandIn.answerDelayMillis(), listener::onLoaded);
        }
    }

    // Native advertisement and cross promotion.

    public void ShowNativeAd(String adPos, float left, float top, float width, float height) {
        StandIn.record("ShowNativeAd", adPos, left, top, width, height);
    }

    public void RemoveNativeAd() {
        StandIn.record("RemoveNativeAd");
    }

    public boolean IsReadyNativeAd() {
        StandIn.record("IsReadyNativeAd");
        return ready();
    }

    public boolean showPictureCross() {
        StandIn.record("showPictureCross");
        return true;
    }

    public void removePictureCross() {
        StandIn.record("removePictureCross");
    }

    public boolean showMoreGameIcon() {
        StandIn.record("showMoreGameIcon");
        return true;
    }

    public void removeMoreGameIcon() {
        StandIn.record("removeMoreGameIcon");
    }

    public void OpenMoreGame() {
        StandIn.record("OpenMoreGame");
    }

    // Analytics and level progress.

    public void onEvent(String eventName) {
        StandIn.record("onEvent", eventName);
    }

    public void onEvent(String eventName, Map<?, ?> keyValues) {
        StandIn.record("onEvent", eventName, keyValues);
    }

    public void onEvent(String eventName, String key01, String value01) {
        StandIn.record("onEvent", eventName, key01, value01);
    }

    public void onEvent(String eventName, String key01, String value01, String key02, String value02) {
        StandIn.record("onEvent", eventName, key01, value01, key02, value02);
    }

    public void LevelStart(String levelId) {
        StandIn.record("LevelStart", levelId);
    }

    public void LevelEnd(String levelId, int stageResult) {
        StandIn.record("LevelEnd", levelId, stageResult);
    }

    public void LogTrackingEvent(int eventType) {
        StandIn.record("LogTrackingEvent", eventType);
    }

    public void LogPurchasePrice(String price) {
        StandIn.record("LogPurchasePrice", price);
    }

    public void LogRobuxCashOut() {
        StandIn.record("LogRobuxCashOut");
    }

    public void LogNoviceGuideFinish() {
        StandIn.record("LogNoviceGuideFinish");
    }

    public void PurchasedRemoveAds() {
        StandIn.record("PurchasedRemoveAds");
    }

    // Remote configuration: nothing is configured remotely, so every read gives its default.

    public String GetConfigString(String key, String defaultValue) {
        StandIn.record("GetConfigString", key, defaultValue);
        return defaultValue;
    }

    public int GetConfigInt(String key, int defaultValue) {
        StandIn.record("GetConfigInt", key, defaultValue);
        return defaultValue;
    }

    public boolean GetConfigBool(String key, boolean defaultValue) {
        StandIn.record("GetConfigBool", key, defaultValue);
        return defaultValue;
    }

    public String GetChannel() {
        StandIn.record("GetChannel");
        return CHANNEL;
    }

    public boolean IsDebugMode() {
        StandIn.record("IsDebugMode");
        return false;
    }

    // Device services, pages and notifications.

    public void shake(long vibration) {
        StandIn.record("shake", vibration);
    }

    public void cancelShake() {
        StandIn.record("cancelShake");
    }

    public void toast(String content) {
        StandIn.record("toast", content);
    }

    public void ShareTxt(String shareTxt) {
        StandIn.record("ShareTxt", shareTxt);
    }

    public void Review() {
        StandIn.record("Review");
    }

    public void OpenPrivacyURL() {
        StandIn.record("OpenPrivacyURL");
    }

    public void OpenUserTermURL() {
        StandIn.record("OpenUserTermURL");
    }

    public void OpenPolicyPop() {
        StandIn.record("OpenPolicyPop");
    }

    public void openUrlBrowser(String url) {
        StandIn.record("openUrlBrowser", url);
    }

    public void openWebUrl(String url) {
        StandIn.record("openWebUrl", url);
    }

    public void pushMsg() {
        StandIn.record("pushMsg");
    }

    public void RegistNotification(String notiId, String body, String fireDate, int badge, String title,
            String subTitle) {
        StandIn.record("RegistNotification", notiId, body, fireDate, badge, title, subTitle);
    }

    public void RemoveNotification(String notiId) {
        StandIn.record("RemoveNotification", notiId);
    }

    public void RemoveAllNotifications() {
        StandIn.record("RemoveAllNotifications");
    }

    // Behaviour shared by the methods above.

    void focusChanged(boolean hasFocus) {
        NimbraInitListener listener = initListener;
        if (listener != null) {
            StandIn.answer(StandIn.answerDelayMillis(), hasFocus ? listener::onResume : listener::onPause);
        }
    }

    void forgetListeners() {
        initListener = null;
        bannerListener = null;
        interstitialListener = null;
        videoListener = null;
        rewardListener = null;
        commonCallback = null;
    }

    private static boolean ready() {
        return !StandIn.failToShow();
    }

    /** Shows the advertisement or reports that it cannot; returns whether it showed. */
    private static boolean showOrFail(NimbraAdListener listener) {
        if (StandIn.failToShow()) {
            listener.onShowFail(StandIn.showFailCode(), SHOW_FAIL_MESSAGE);
            return false;
        }
        listener.onShow();
        return true;
    }

    private static void answerLoaded(NimbraAdListener listener) {
        if (listener != null) {
            StandIn.answer(StandIn.answerDelayMillis(), listener::onLoaded);
        }
    }

    /** An interstitial or video: shows, then the player closes it. */
    private static void showFullScreen(NimbraAdListener listener) {
        if (listener == null) {
            return;
        }
        StandIn.answer(StandIn.answerDelayMillis(), () -> {
            if (showOrFail(listener)) {
                listener.onClosed();
            }
        });
    }

    /** Shows, grants (or denies) the reward after the reward delay, then closes. */
    private void showRewarded(String adPos) {
        NimbraRewardAdListener listener = rewardListener;
        if (listener == null) {
            return;
        }
        long shown = StandIn.answerDelayMillis();
        if (StandIn.failToShow()) {
            int code = StandIn.showFailCode();
            StandIn.answer(shown, () -> listener.onShowFail(code, SHOW_FAIL_MESSAGE));
            return;
        }
        boolean granted = !StandIn.denyReward();
        StandIn.answer(shown, listener::onShow);
        StandIn.answer(shown + StandIn.rewardDelayMillis(), () -> {
            listener.onReward(adPos, REWARD_CODE, granted);
            listener.onClosed();
        });
    }
}
