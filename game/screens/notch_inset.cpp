/*
 * Finds the object's own rectangle on creation and, when the notch test accepts the device, lowers
 * its top edge once.
 */
#include "game/screens/notch_inset.h"

#include "engine/core/scene_object.h"
#include "engine/data/component_fields.h"
#include "engine/camera/device.h"
#include "engine/camera/screen.h"
#include "game/screens/notch_check.h"

namespace game {

bool XAdaptor::IsIphoneX() {
    return IsNotchedDevice(engine::Device::model(), engine::Screen::width(), engine::Screen::height());
}

void XAdaptor::onCreate() {
    adaptRect = sceneObject().getComponent<engine::RectTransform>();
    // The y offset is replaced, not added to: with OffsetY 65 it becomes -65 whatever it was,
    // while x is kept.
    if (engine::RectTransform* rect = adaptRect.get(); rect && IsIphoneX())
        rect->setOffsetMax({rect->offsetMax().x, -OffsetY});
}

} // namespace game

using game::XAdaptor;
HF_COMPONENT(XAdaptor, OffsetY, adaptRect)
