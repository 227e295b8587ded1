#pragma once
#include <string>

namespace engine {

// A loaded scene: a name and the root objects that belong to it. Objects marked to survive scene
// loads move to the world's persistent scene.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

} // namespace engine
