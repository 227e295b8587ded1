package com.nimbra.sdk;

/** The SDK's general-purpose answer: a code and a message. */
public interface NimbraCommonCallback {
    void onCall(int code, String msg);
}
