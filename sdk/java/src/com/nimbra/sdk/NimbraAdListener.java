package com.nimbra.sdk;

/** Events of a banner, interstitial or video advertisement. */
public interface NimbraAdListener {
    void onLoaded();

    void onLoadFail(int code, String msg);

    void onShow();

    void onShowFail(int code, String msg);

    void onClicked();

    void onClosed();

    void onSkip();
}
