package com.nimbra.sdk;

/** The attribution result with the campaign's name. */
public interface NimbraUserSourceCampaignListener {
    void onResult(boolean isOrganic, String userSource, String campaignName);
}
