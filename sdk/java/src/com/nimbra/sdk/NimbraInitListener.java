package com.nimbra.sdk;

/** Answers the SDK's initialisation and the application's focus changes. */
public interface NimbraInitListener {
    void onInitSuccess();

    void onInitFail();

    void onPause();

    void pauseGame();

    void onResume();

    void resumeGame();
}
