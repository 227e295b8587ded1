#pragma once
// A short message that pops in over everything and destroys itself 3 s later. Made from the
// toast template for each message (several can be alive at once).
//
// Template shape: the base screen's (Backdrop with a canvas group, Content) with a text label
// somewhere under Content for `msg`.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/screen_base.h"

namespace game {

class ToastUI final : public UI {
public:
    engine::Ref<engine::Text> msg;

    using UI::ShowUI;
    void ShowUI(const std::string& data) override;
};

} // namespace game
