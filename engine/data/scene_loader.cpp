/*
 * Turns parsed JSON into live scene objects, one object with instantiate or a list of roots with
 * loadScene. Both check the outer shape and hand the documents to a Builder, which creates the
 * trees, cloning nested templates on the way, and queues the JSON of each listed component. It
 * reads the queued fields once all objects exist, and the field codecs then call back into it to
 * look up references. An exception in either pass destroys the roots collected so far and goes on
 * to the caller.
 */
#include "engine/data/scene_loader.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/data_sources.h"
#include "engine/data/errors.h"
#include "engine/data/field_codec.h"
#include "engine/data/scene_format.h"
#include "engine/data/template_cache.h"

namespace engine::data {
namespace {

using Keys = std::initializer_list<std::string_view>;

bool isOneOf(std::string_view key, Keys keys) {
    for (auto k : keys)
        if (k == key) return true;
    return false;
}

std::string childPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// Builds the objects of one file in two passes: first every object and component, then every
// field, so that a reference may name anything in the file. Reads references for the fields.
// "[i]" for the i-th of several documents. Appended piece by piece: GCC 12 at -O3 warns
// (-Wrestrict, falsely) about `"[" + std::to_string(i)`.
std::string documentLabel(std::size_t i) {
    std::string label(1, '[');
    label += std::to_string(i);
    label += ']';
    return label;
}

// The first pass fills roots_ and pending_, and neither is ever cleared, so a Builder serves a
// single build.
class Builder final : public FieldContext {
public:
    explicit Builder(std::string file) : file_(std::move(file)) {}

    std::vector<SceneObject*> build(const std::vector<const Json*>& documents, Transform* parent) {
        ConstructionScope construction; // closes after a failed build is torn down
        try {
            for (std::size_t i = 0; i < documents.size(); ++i)
                buildObject(*documents[i], "", documents.size() > 1 ? documentLabel(i) : std::string("(root)"), parent, 1);
            readFields();
        } catch (...) {
            // Roots are listed right after they are created, so a failure halfway through a tree
            // still finds its root here.
            for (auto& root : roots_)
                if (root) world().destroyImmediate(*root);
            throw;
        }
        std::vector<SceneObject*> out;
        for (auto& root : roots_) out.push_back(root.get());
        return out;
    }

    [[noreturn]] void fail(const std::string& objectPath, std::string_view field, const std::string& problem) const {
        throw SceneDataError(file_, objectPath, std::string(field), problem);
    }

    // Problems are thrown as FieldValueError without a place; the field table and readFields add
    // the field, object path and file on the way out. It must not run before the first pass is
    // done, or findInFile would miss objects not built yet.
    Object* resolve(const Json& reference) override {
        if (reference.is_null()) return nullptr;
        if (reference.is_object() && reference.contains(format::kTemplate) && reference.size() == 1)
            return resolveTemplate(reference[format::kTemplate]);
        // A value that is not an object starts as false and stays false through the loop. A
        // misspelt key beside "ref" is refused instead of being ignored.
        bool wellFormed = reference.is_object() && reference.contains(format::kRef);
        for (auto& [key, value] : reference.items())
            wellFormed = wellFormed && isOneOf(key, {format::kRef, format::kComponent});
        if (!wellFormed)
            throw FieldValueError(R"(expected {"ref": path}, {"ref": path, "component": type}, )"
                                  R"({"template": path} or null, got )" +
                                  reference.dump());
        const Json& path = reference[format::kRef];
        if (!path.is_string()) throw FieldValueError("a reference path must be a string, got " + path.dump());
        SceneObject* object = findInFile(path.get<std::string>());
        if (!object) throw FieldValueError("unresolvable reference '" + path.get<std::string>() + "'");
        if (!reference.contains(format::kComponent)) return object;

        const Json& typeName = reference[format::kComponent];
        if (!typeName.is_string()) throw FieldValueError("a component name must be a string, got " + typeName.dump());
        if (typeName == format::kTransformType) return &object->transform();
        const ComponentType* type = TypeRegistry::find(typeName.get<std::string>());
        if (!type) throw FieldValueError("unknown component type '" + typeName.get<std::string>() + "'");
        // Compares exact dynamic types, so a component derived from the named type does not match.
        // With two of the same type, the first in the list wins.
        for (auto& component : object->components()) {
            const Component& held = *component;
            if (std::type_index(typeid(held)) == type->type) return component.get();
        }
        throw FieldValueError("unresolvable reference: '" + path.get<std::string>() + "' has no " + type->name);
    }
    // Loading sets fields with read and not copy, so there is no original tree to translate and
    // the pointer is kept.
    Object* remap(Object* original) override { return original; }
    std::string filePath() const override { return file_; }

private:
    // A component made in the first pass and waiting for its fields. data points into the caller's
    // JSON, which must stay alive and unchanged until readFields ends; objectPath is kept for
    // error messages.
    struct PendingComponent {
        Ref<Component> component;
        const ComponentType* type;
        const Json* data;
        std::string objectPath;
    };

    // `label` names the object in messages when it has no name of its own.
    // `depth` counts objects from the file's root (1); deeper files are refused before the
    // recursion over children can exhaust the stack.
    SceneObject& buildObject(const Json& data, const std::string& parentPath, const std::string& label,
                             Transform* parent, std::size_t depth) {
        if (depth > kMaxObjectDepth)
            fail(childPath(parentPath, label), "",
                 "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        if (!data.is_object()) fail(childPath(parentPath, label), "", "expected an object, got " + data.dump());
        if (data.contains(format::kTemplate)) return buildNestedTemplate(data, parentPath, label, parent);

        // The label stands in until the name is known: the third child of "Room" is
        // "Room/children[2]" in messages, then "Room/Lamp" once its name is read.
        std::string path = childPath(parentPath, label);
        if (!data.contains(format::kName)) fail(path, format::kName, "missing");
        const std::string name = readValue<std::string>(data[format::kName], path, format::kName);
        path = childPath(parentPath, name);
        // Unknown keys are refused before the object is created, so a typo cannot pass for an
        // optional value left out.
        for (auto& [key, value] : data.items())
            if (!isOneOf(key, {format::kName, format::kTag, format::kLayer, format::kActive, format::kTransform,
                               format::kComponents, format::kChildren}))
                fail(path, key, "unknown key");

        SceneObject& object = world().createObject(name, parent);
        if (parentPath.empty()) roots_.emplace_back(object);
        if (data.contains(format::kTag)) object.tag = readValue<std::string>(data[format::kTag], path, format::kTag);
        if (data.contains(format::kLayer)) object.layer = readLayer(data[format::kLayer], path);
        if (data.contains(format::kActive))
            object.setActive(readValue<bool>(data[format::kActive], path, format::kActive));
        if (data.contains(format::kTransform)) readTransform(data[format::kTransform], object.transform(), path);
        if (data.contains(format::kComponents)) addComponents(data[format::kComponents], object, path);
        if (data.contains(format::kChildren)) {
            const Json& children = data[format::kChildren];
            if (!children.is_array()) fail(path, format::kChildren, "expected a list, got " + children.dump());
            for (std::size_t i = 0; i < children.size(); ++i)
                buildObject(children[i], path, std::string(format::kChildren) + "[" + std::to_string(i) + "]",
                            &object.transform(), depth + 1);
        }
        return object;
    }

    // Clones a template into this place in the tree and applies the few allowed overrides. The
    // clone arrives with its fields set, so nothing is queued in pending_ for it.
    SceneObject& buildNestedTemplate(const Json& data, const std::string& parentPath, const std::string& label,
                                     Transform* parent) {
        std::string path = childPath(parentPath, label);
        if (data.contains(format::kName))
            path = childPath(parentPath, readValue<std::string>(data[format::kName], path, format::kName));
        for (auto& [key, value] : data.items())
            if (!isOneOf(key, {format::kTemplate, format::kName, format::kTransform, format::kActive}))
                fail(path, key, "unknown key (a template takes only name, transform and active)");
        SceneObject* original = nullptr;
        try {
            original = resolveTemplate(data[format::kTemplate]);
        } catch (const FieldValueError& e) {
            fail(path, format::kTemplate, e.what());
        }
        SceneObject& object = clone(*original, parent);
        if (parentPath.empty()) roots_.emplace_back(object);
        if (data.contains(format::kName)) object.name = readValue<std::string>(data[format::kName], path, format::kName);
        // Without a name in the data the clone keeps the template's, so the path is built again
        // from the final name.
        path = childPath(parentPath, object.name);
        if (data.contains(format::kActive))
            object.setActive(readValue<bool>(data[format::kActive], path, format::kActive));
        if (data.contains(format::kTransform)) readTransform(data[format::kTransform], object.transform(), path);
        return object;
    }

    // Throws FieldValueError rather than calling fail, because resolve has its place added further
    // up while buildNestedTemplate adds it itself.
    SceneObject* resolveTemplate(const Json& pathValue) {
        if (!pathValue.is_string()) throw FieldValueError("a template path must be a string, got " + pathValue.dump());
        const std::string path = pathValue.get<std::string>();
        SceneObject* found = templateObject(path);
        if (!found) throw FieldValueError("missing template '" + path + "'");
        return found;
    }

    void addComponents(const Json& list, SceneObject& object, const std::string& path) {
        if (!list.is_array()) fail(path, format::kComponents, "expected a list, got " + list.dump());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            const std::string where = std::string(format::kComponents) + "[" + std::to_string(i) + "]";
            if (!entry.is_object() || !entry.contains(format::kType) || !entry[format::kType].is_string())
                fail(path, where, R"(expected {"type": name, fields...}, got )" + entry.dump());
            const std::string typeName = entry[format::kType].get<std::string>();
            const ComponentType* type = TypeRegistry::find(typeName);
            if (!type) fail(path, where, "unknown component type '" + typeName + "'");
            // Each key is matched against the field table here, which lets readFields use the
            // result of field() without a null check.
            for (auto& [key, value] : entry.items())
                if (key != format::kType && !type->field(key)) fail(path, typeName + "." + key, "unknown field");
            Component& component = type->add(object);
            pending_.push_back({Ref<Component>(component), type, &entry, path});
        }
    }

    // Needs all documents built, since a field may refer to a later root. Keys come in
    // alphabetical order, as nlohmann::json stores them, and not in file order. A field absent
    // from the data is not touched and keeps the value the component was created with.
    void readFields() {
        for (const PendingComponent& p : pending_) {
            for (auto& [key, value] : p.data->items()) {
                if (key == format::kType) continue;
                try {
                    p.type->field(key)->read(*p.component, value, *this);
                } catch (const FieldError& e) {
                    // Uses problem() because what() already begins with the field name, which
                    // would then show twice.
                    fail(p.objectPath, p.type->name + "." + e.field(), e.problem());
                }
            }
        }
    }

    // Writes only the parts that are present. On a cloned template, {"position": [1, 2, 3]} moves
    // the object and leaves the template's rotation and scale as they are.
    void readTransform(const Json& data, Transform& transform, const std::string& path) {
        if (!data.is_object()) fail(path, format::kTransform, "expected an object, got " + data.dump());
        for (auto& [key, value] : data.items()) {
            const std::string field = std::string(format::kTransform) + "." + key;
            if (key == format::kPosition)
                transform.localPosition = readValue<glm::vec3>(value, path, field);
            else if (key == format::kRotation)
                transform.localRotation = readValue<glm::quat>(value, path, field);
            else if (key == format::kScale)
                transform.localScale = readValue<glm::vec3>(value, path, field);
            else
                fail(path, field, "unknown key");
        }
    }

    // A string is a layer name for the resolver; anything else must be a whole number that fits an
    // int, so 3 is taken as it is and 2.5 is an error.
    int readLayer(const Json& value, const std::string& path) {
        try {
            if (value.is_string()) return resolveLayer(value.get<std::string>());
        } catch (const FieldValueError& e) {
            fail(path, format::kLayer, e.what());
        }
        return readValue<int>(value, path, format::kLayer);
    }

    // Reads one of the object's own values with the same codecs as component fields, and adds the
    // object path and field to their errors.
    template <class T>
    T readValue(const Json& value, const std::string& path, std::string_view field) {
        T out{};
        try {
            FieldCodec<T>::read(out, value, *this);
        } catch (const FieldValueError& e) {
            fail(path, field, e.what());
        }
        return out;
    }

    // Splits the path at the first slash: "Room/Desk/Lamp" looks in the root "Room" for
    // "Desk/Lamp", and "Room" alone searches with an empty rest. When several roots share a name,
    // they are tried in order until one has the path; null when none does.
    SceneObject* findInFile(std::string_view path) const {
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (auto& root : roots_) {
            if (!root || root->name != rootName) continue;
            if (Transform* found = root->transform().find(rest)) return &found->sceneObject();
        }
        return nullptr;
    }

    std::string file_;
    std::vector<Ref<SceneObject>> roots_;
    std::vector<PendingComponent> pending_;
};

} // namespace

// Passes exactly one document, so a successful build returns one root and front() is valid.
SceneObject& instantiate(const Json& doc, std::string filePath, Transform* parent) {
    Builder builder(std::move(filePath));
    if (!doc.is_object()) builder.fail("", "", "expected one object, got " + std::string(doc.type_name()));
    return *builder.build({&doc}, parent).front();
}

// An empty list is accepted and gives an empty result. The roots are passed as pointers into doc,
// so no JSON is copied.
std::vector<SceneObject*> loadScene(const Json& doc, std::string filePath) {
    Builder builder(std::move(filePath));
    if (!doc.is_array()) builder.fail("", "", "expected a list of root objects, got " + std::string(doc.type_name()));
    std::vector<const Json*> roots;
    for (const Json& root : doc) roots.push_back(&root);
    return builder.build(roots, nullptr);
}

} // namespace engine::data
