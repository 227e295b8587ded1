/*
 * Keeps each container's options in the order they were added, and the program-wide list of
 * accessors through which the console reaches the containers. Registration stores just a function
 * pointer, so no container is constructed until an accessor is called.
 */
#include "engine/console/options_container.h"

namespace engine::console {

const Option* OptionsContainer::find(std::string_view name) const {
    // With duplicate names the first one added wins. The pointer returned holds until another
    // option is added, which may move the vector's elements.
    for (const Option& option : options_)
        if (option.name == name) return &option;
    return nullptr;
}

void OptionsContainer::addSwitch(std::string name, std::function<bool()> get, std::function<void(bool)> set,
                                 std::string category) {
    Option option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.kind = OptionKind::Switch;
    option.get = std::move(get);
    option.set = std::move(set);
    options_.push_back(std::move(option));
}

void OptionsContainer::addAction(std::string name, std::function<void()> run, std::string category) {
    Option option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.kind = OptionKind::Action;
    // `get` and `set` stay empty for an action, so callers go by `kind` or test the function
    // before calling it.
    option.run = std::move(run);
    options_.push_back(std::move(option));
}

namespace {

// Made on first use, so that registrations from any static initialiser find it.
std::vector<ContainerAccessor>& accessors() {
    static std::vector<ContainerAccessor> list;
    return list;
}

} // namespace

bool registerContainer(ContainerAccessor accessor) {
    accessors().push_back(accessor);
    return true;
}

const std::vector<ContainerAccessor>& registeredContainers() { return accessors(); }

} // namespace engine::console
