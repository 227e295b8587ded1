/*
 * Gathers the registered option containers into one console that lives as a system of the world.
 * The container list is taken once, in start(), whereas groups() and find() read the containers
 * anew on each call, so an option added later to a listed container still shows up.
 */
#include "engine/console/console.h"

#include <string>

#include "engine/console/console_texts.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::console {

Console& Console::start() {
    if (Console* console = running()) return *console;
    auto made = std::make_shared<Console>();
    for (ContainerAccessor accessor : registeredContainers()) made->containers_.push_back(&accessor());
    // Taken before `made` is moved away, because the log line and the return still need the
    // object.
    Console& console = *made;
    world().addSystem(std::move(made));
    log::info(std::string(console_texts::kLogStarted) + std::to_string(console.containers_.size()));
    return console;
}

Console* Console::running() { return world().findSystem<Console>(); }

void Console::onInput() {
    if (input().getKeyDown(kToggleKey)) open_ = !open_;
}

std::vector<OptionGroup> Console::groups() const {
    // The group without a category is put in first, so it leads even when a categorised option was
    // added earlier; it is dropped below if it stays empty.
    std::vector<OptionGroup> groups{OptionGroup{}};
    for (const OptionsContainer* container : containers_) {
        for (const Option& option : container->options()) {
            auto group = groups.begin();
            while (group != groups.end() && group->category != option.category) ++group;
            if (group == groups.end()) group = groups.insert(groups.end(), OptionGroup{option.category, {}});
            // Points into the container's own vector, so the groups are good only until that
            // container gets another option.
            group->options.push_back(&option);
        }
    }
    if (groups.front().options.empty()) groups.erase(groups.begin());
    return groups;
}

const Option* Console::find(const std::string& name) const {
    for (const OptionsContainer* container : containers_)
        if (const Option* option = container->find(name)) return option;
    return nullptr;
}

} // namespace engine::console
