#pragma once
// Shows its object only on the Google Play channel.
#include "engine/core/component.h"

namespace sdk {

class NMXAndroidCNHide final : public engine::Behaviour {
public:
    void onCreate() override;
};

} // namespace sdk
