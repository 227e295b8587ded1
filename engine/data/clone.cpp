/*
 * Copies a scene object with its descendants and components. collectTree first lists the tree and
 * the registered type of each component, so an unregistered type throws before anything is
 * created. clone then builds the copies, parents first, and records each original with its copy in
 * a CloneContext. A last pass copies the registered fields with that context, which lets
 * references within the tree lead to the copies.
 */
#include "engine/data/clone.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component_cast.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/data/errors.h"

namespace engine::data {
namespace {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with std::free. When it fails,
    // the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

struct Node {
    const SceneObject* original;
    std::size_t parentIndex; // into the node list; unused for the root
    std::size_t firstType;   // where this object's component types start in the type list
};

// The path of node `index` from the original's root, for messages.
std::string pathOf(const std::vector<Node>& nodes, std::size_t index) {
    std::string path = nodes[index].original->name;
    // Climbs to index 0, the root, putting each parent's name in front: "Ok" below "Panel" below
    // "Menu" gives "Menu/Panel/Ok".
    for (; index != 0; index = nodes[index].parentIndex)
        path.insert(0, nodes[nodes[index].parentIndex].original->name + "/");
    return path;
}

// Maps what lies inside the original tree to its copy. The map's nodes come from one buffer
// that goes with the copy, not from an allocation each.
class CloneContext final : public FieldContext {
public:
    explicit CloneContext(std::string what) : what_(std::move(what)) {}
    // Must be declared before the map that allocates from it, so that it is destroyed after the
    // map.
    std::pmr::monotonic_buffer_resource buffer;
    std::pmr::unordered_map<Object*, Object*> copies{&buffer};

    Object* resolve(const nlohmann::json&) override { throw std::logic_error("a clone reads no scene data"); }
    Object* remap(Object* original) override {
        auto it = copies.find(original);
        // A null reference is not in the map either and comes back as null.
        return it == copies.end() ? original : it->second;
    }
    std::string filePath() const override { return what_; }

private:
    std::string what_;
};

// The original tree, parents before children, and the registered type of every component but
// the transforms, in order; throws when a component cannot be copied. `objects` counts the
// objects and components it holds, transforms included.
std::vector<Node> collectTree(const SceneObject& root, const std::string& what, std::vector<const ComponentType*>& types,
                              std::size_t& objects) {
    std::vector<Node> nodes{{&root, 0, 0}};
    objects = 0;
    // The list grows while it is walked, so it is indexed rather than iterated. Children are
    // appended after their parent, which gives every parent a smaller index than its children.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const SceneObject& o = *nodes[i].original;
        const auto& components = o.components();
        objects += 1 + components.size();
        // A root with three components, transform included, fills types 0 and 1, so the next
        // object starts at 2. Component c of a node therefore has its type at firstType + c - 1.
        nodes[i].firstType = types.size();
        for (std::size_t c = 1; c < components.size(); ++c) { // [0] is the transform
            const Component& held = *components[c];
            const ComponentType* type = TypeRegistry::find(typeid(held));
            if (!type)
                throw SceneDataError(what, pathOf(nodes, i), "components",
                                     "type " + readableTypeName(typeid(held)) +
                                         " is not registered, so it cannot be copied");
            types.push_back(type);
        }
        for (auto* child : o.transform().children())
            nodes.push_back({&child->sceneObject(), i, 0});
    }
    return nodes;
}

void copyObjectState(const SceneObject& from, SceneObject& to) {
    to.tag = from.tag;
    to.layer = from.layer;
    // Copies the object's own switch, not its state in the hierarchy, which also depends on its
    // parents.
    to.setActive(from.activeSelf());
}

} // namespace

SceneObject& clone(const SceneObject& original, Transform* parent, bool keepWorld) {
    const std::string what = "copy of '" + original.name + "'";
    std::size_t objects = 0;
    std::vector<const ComponentType*> types;
    const std::vector<Node> nodes = collectTree(original, what, types, objects);

    // Holds back onCreate and onEnable until clone returns, or until an enclosing scope ends, so
    // hooks do not see a half-filled copy.
    ConstructionScope construction;
    CloneContext context(what);
    context.copies.reserve(objects);
    std::vector<SceneObject*> copies;
    copies.reserve(nodes.size());
    for (const Node& node : nodes) {
        const SceneObject& from = *node.original;
        SceneObject* copy = nullptr;
        if (copies.empty()) {
            copy = &world().createObject(from.name);
            Transform& t = copy->transform();
            // The copy is still a root here, so its local values are its world placement;
            // setParent then converts them for the new parent. Without keepWorld the local values
            // are taken over and left as they are.
            if (keepWorld) {
                t.localPosition = from.transform().position();
                t.localRotation = from.transform().rotation();
                t.localScale = from.transform().lossyScale();
            } else {
                t.localPosition = from.transform().localPosition;
                t.localRotation = from.transform().localRotation;
                t.localScale = from.transform().localScale;
            }
            t.setParent(parent, keepWorld);
        } else {
            // The parent comes earlier in the list, so its copy already exists. Local values
            // suffice below the root.
            copy = &world().createObject(from.name, &copies[node.parentIndex]->transform());
            copy->transform().localPosition = from.transform().localPosition;
            copy->transform().localRotation = from.transform().localRotation;
            copy->transform().localScale = from.transform().localScale;
        }
        copyObjectState(from, *copy);
        context.copies[const_cast<SceneObject*>(&from)] = copy;
        // The transform gets an entry of its own, because a field may refer to it rather than to
        // its object.
        context.copies[const_cast<Transform*>(&from.transform())] = &copy->transform();
        const auto& components = from.components();
        copy->reserveComponents(components.size());
        for (std::size_t c = 1; c < components.size(); ++c) {
            Component& made = types[node.firstType + c - 1]->add(*copy);
            // Set while construction is still open, so the copy of a disabled behaviour gets no
            // onEnable at the end of the scope.
            if (auto* behaviour = componentCast<Behaviour>(components[c].get()))
                static_cast<Behaviour&>(made).setEnabled(behaviour->enabled());
            context.copies[components[c].get()] = &made;
        }
        copies.push_back(copy);
    }
    // Fields last, when every copy a reference may point to exists.
    for (const Node& node : nodes) {
        const auto& components = node.original->components();
        for (std::size_t c = 1; c < components.size(); ++c) {
            Component& from = *components[c];
            // The map stores plain Object pointers, but the value under a component's key is the
            // component made for it, so the downcast holds.
            auto& to = static_cast<Component&>(*context.copies.at(&from));
            for (const FieldInfo& field : types[node.firstType + c - 1]->fields) field.copy(from, to, context);
        }
    }
    return *copies.front();
}

} // namespace engine::data
