// The SDK bridge's components that a scene may place. None has fields of its own. Executables
// that load scene data link hf_sdk_manager whole so these registrations stay.
#include "engine/data/component_fields.h"
#include "sdk/dispatch/main_thread_dispatcher.h"
#include "sdk/manager/play_channel_only.h"
#include "sdk/manager/nmx_sdk_manager.h"

namespace sdk {

HF_COMPONENT(NMXSDKManager)
HF_COMPONENT(Loom)
HF_COMPONENT(NMXAndroidCNHide)

} // namespace sdk
