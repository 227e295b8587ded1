package com.nimbra.sdk;

/** The attribution result: whether the install is organic, and its source. */
public interface NimbraUserSourceListener {
    void onResult(boolean isOrganic, String userSource);
}
