#pragma once
// A container of options for the debug console: switches (a bool with a getter and a setter)
// and actions (a call without arguments), each with a name and an optional category. A type
// that derives from it adds its options in its constructor and registers an accessor of its one
// shared instance with HF_CONSOLE_OPTIONS; the console, once started, lists what every
// registered container offers.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::console {

enum class OptionKind { Switch, Action };

struct Option {
    std::string name;
    std::string category; // empty: no category
    OptionKind kind = OptionKind::Action;
    std::function<bool()> get;     // switches
    std::function<void(bool)> set; // switches
    std::function<void()> run;     // actions
};

class OptionsContainer {
public:
    virtual ~OptionsContainer() = default;
    OptionsContainer() = default;
    OptionsContainer(const OptionsContainer&) = delete;
    OptionsContainer& operator=(const OptionsContainer&) = delete;

    const std::vector<Option>& options() const { return options_; }
    // The option with exactly this name, or null.
    const Option* find(std::string_view name) const;

protected:
    void addSwitch(std::string name, std::function<bool()> get, std::function<void(bool)> set, std::string category = {});
    void addAction(std::string name, std::function<void()> run, std::string category = {});

private:
    std::vector<Option> options_;
};

// How the console reaches a container: the accessor of its one shared instance, which makes it
// on first use.
using ContainerAccessor = OptionsContainer& (*)();
// Registers an accessor (at static initialisation, through HF_CONSOLE_OPTIONS); answers true so
// that the macro can keep the result in a static.
bool registerContainer(ContainerAccessor accessor);
const std::vector<ContainerAccessor>& registeredContainers();

} // namespace engine::console

// Registers `Type::Instance` (a static function returning the shared instance) with the console.
#define HF_CONSOLE_OPTIONS(Type)                                                                      \
    namespace {                                                                                       \
    [[maybe_unused]] const bool hfConsoleOptionsRegistered_##Type = ::engine::console::registerContainer( \
        [] () -> ::engine::console::OptionsContainer& { return Type::Instance(); });                  \
    }
