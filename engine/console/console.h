#pragma once
// The in-game debug console: once started, it lists the options of every registered options
// container, grouped by category, and opens and closes with the backquote key (the key left of
// 1). It is a system of the world, so a world reset ends it. Starting it needs no window: the
// options and their effects work headless; where a window is open, the console view draws the
// open console over the game's frame and takes the pointer over it (console_view.h).
#include <string>
#include <vector>

#include "engine/console/options_container.h"
#include "engine/core/system.h"
#include "engine/input/input.h"

namespace engine::console {

// One category of options, in the order the console lists them.
struct OptionGroup {
    std::string category; // empty for the options without one
    std::vector<const Option*> options;
};

class Console final : public System {
public:
    static constexpr Key kToggleKey = Key::Backquote;
    // Reads the toggle key after the input system has applied this frame's keys.
    static constexpr int kOrder = Input::kOrder + 2;

    // Starts the console in the world (once; later calls return the running one): every
    // registered container is reached, which makes its shared instance, and listed.
    static Console& start();
    // The running console, or null when it was not started.
    static Console* running();

    int order() const override { return kOrder; }
    void onInput() override;

    const std::vector<OptionsContainer*>& containers() const { return containers_; }
    // Options without a category first, then each category in the order it first appears.
    std::vector<OptionGroup> groups() const;
    // The option with this name in any container, or null.
    const Option* find(const std::string& name) const;

    bool isOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }

private:
    std::vector<OptionsContainer*> containers_;
    bool open_ = false;
};

} // namespace engine::console
