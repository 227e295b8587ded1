/*
 * On creation, asks the SDK facade for the channel and deactivates its object unless that is
 * Google Play.
 */
#include "sdk/manager/play_channel_only.h"

#include "engine/core/scene_object.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace sdk {

void NMXAndroidCNHide::onCreate() {
    const AppChannel channel = NMXSDKManager::Instance().GetChannel();
    sceneObject().setActive(channel == AppChannel::GooglePlay);
}

} // namespace sdk
