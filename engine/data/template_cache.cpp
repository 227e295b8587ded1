/*
 * Builds each template document once, keeps the object while it lives, and clones it on request.
 * templateObject looks in the cache, then at the stack of paths being loaded, and then builds the
 * object under the holder. A template that needs another one comes back in here while instantiate
 * runs, which is why the stack exists.
 */
#include "engine/data/template_cache.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/clone.h"
#include "engine/data/data_sources.h"
#include "engine/data/errors.h"
#include "engine/data/scene_format.h"
#include "engine/data/scene_loader.h"

namespace engine::data {
namespace {

struct Cache {
    Ref<SceneObject> holder;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    std::vector<std::string> loading; // paths being loaded, outermost first
};

Cache& cache() {
    static Cache c;
    return c;
}

// The holder; made again when the world was reset (which also drops every cached template).
SceneObject& holder() {
    Cache& c = cache();
    if (!c.holder) {
        c.templates.clear();
        SceneObject& made = world().createObject(std::string(format::kTemplateHolderName));
        made.setActive(false);
        world().dontDestroyOnLoad(made);
        c.holder = made;
    }
    return *c.holder;
}

} // namespace

SceneObject* templateObject(std::string_view path) {
    Cache& c = cache();
    // Must come before the lookup: after a world reset this call empties the map.
    SceneObject& parent = holder();
    if (auto it = c.templates.find(path); it != c.templates.end() && it->second) return it->second.get();

    // With a needing b and b needing a, the stack holds a, b when a is asked for again, and the
    // message reads "a -> b -> a".
    if (std::find(c.loading.begin(), c.loading.end(), path) != c.loading.end()) {
        std::string chain;
        for (auto& p : c.loading) chain += p + " -> ";
        throw FieldValueError("cycle of templates " + chain + std::string(path));
    }
    if (c.loading.size() >= kMaxTemplateDepth)
        throw FieldValueError("templates nested deeper than " + std::to_string(kMaxTemplateDepth) + " levels at '" +
                              std::string(path) + "'");
    const nlohmann::json* document = findTemplateDocument(path);
    if (!document) return nullptr;

    c.loading.emplace_back(path);
    // Pops on a throw as well; a path left on the stack would make the next request for it look
    // like a cycle.
    struct PopOnExit {
        std::vector<std::string>& stack;
        ~PopOnExit() { stack.pop_back(); }
    } pop{c.loading};
    SceneObject& loaded = instantiate(*document, std::string(path), &parent.transform());
    // Reached only when the build succeeded, so a failed path is tried again on the next request.
    c.templates[std::string(path)] = loaded;
    return &loaded;
}

SceneObject* instantiateTemplate(std::string_view path, Transform* parent) {
    SceneObject* original = templateObject(path);
    return original ? &clone(*original, parent) : nullptr;
}

} // namespace engine::data
