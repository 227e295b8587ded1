// Scene-data field table of the camera.
#include "engine/data/component_fields.h"
#include "engine/camera/camera.h"

namespace engine {

HF_COMPONENT(Camera, fieldOfView, nearClipPlane, farClipPlane, cullingMask, overCanvas)

} // namespace engine
