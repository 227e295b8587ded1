package com.nimbra.sdk;

/** One remote function switch: its key and whether it is on. */
public interface NimbraFunctionSwitchListener {
    void onFunctionSwitchResult(String functionKey, boolean functionSwitch);
}
