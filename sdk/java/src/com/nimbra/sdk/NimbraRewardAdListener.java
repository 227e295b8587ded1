package com.nimbra.sdk;

/** Events of a rewarded advertisement, with its reward result. */
public interface NimbraRewardAdListener {
    void onLoaded();

    void onLoadFail(int code, String msg);

    void onShow();

    void onShowFail(int code, String msg);

    void onClicked();

    void onClosed();

    void onSkip();

    void onReward(String msg, int code, boolean isReward);
}
