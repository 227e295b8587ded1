#pragma once
// Scene data files -> objects.
//
// A file describes objects; an object is
//   {
//     "name": "Cat",                      required
//     "tag": "Player",                    optional, default "Untagged"
//     "layer": "Rope" or 3,               optional: a layer name or number, default 0
//     "active": false,                    optional, default true
//     "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//                                         optional, local; rotation in Euler degrees
//     "components": [ {"type": "Walkpos", "Speed": 5, "Oth": {"ref": "Cat/Tail"}} ],
//                                         registered type name, then fields by name
//     "children": [ ...objects... ]
//   }
// or, to nest a template, {"template": "maps/cat.json", "name": ..., "transform": ...,
// "active": ...}, where the three optional keys override the template's own.
//
// Field values (see field_codec.h for every kind): references are
//   {"ref": "Cat/Tail"}                          an object, by its path from the file's root
//                                                (a scene file: from one of its roots)
//   {"ref": "Cat/Tail", "component": "Walkpos"}  one of its components ("Transform" too);
//                                                a component field given just {"ref"} takes
//                                                that object's component of the field's type
//   {"template": "fx/coin.json"}                 a template object (see template_cache.h)
//   null                                         empty
//
// A template file holds one object; a scene file holds a list of root objects.
//
// Behaviours' onCreate and onEnable run once the whole file is built, with every field and
// reference set. A bad file throws SceneDataError "<file>: <object path>: <field>: <what is
// wrong>" and leaves nothing of itself in the scene.
#include <nlohmann/json_fwd.hpp>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace engine::data {

// The deepest nesting of objects (a root is 1) and of templates within templates that a file
// may have; deeper is a SceneDataError naming the object where the limit is passed.
inline constexpr std::size_t kMaxObjectDepth = 64;
inline constexpr std::size_t kMaxTemplateDepth = 16;

// Builds the object `doc` describes under `parent` (null: a root of the active scene).
SceneObject& instantiate(const nlohmann::json& doc, std::string filePath, Transform* parent = nullptr);

// Builds a scene file's root objects in the world's active scene, in file order.
std::vector<SceneObject*> loadScene(const nlohmann::json& doc, std::string filePath);

} // namespace engine::data
