#pragma once
// Templates ("prefabs"): each template document, asked for by archive path, is instantiated
// once under a hidden, inactive holder object that survives scene loads. Its behaviours never
// run and scene searches do not see it; the game clones it when it wants a copy.
#include <string_view>

#include "engine/core/scene_object.h"

namespace engine::data {

// The template object for `path`, loading it on first use; null when the template source has
// no such document. Throws SceneDataError when the document is bad, and FieldValueError when
// loading it would need itself (a cycle of templates, only possible while loading one).
SceneObject* templateObject(std::string_view path);

// A copy of the template at `path` under `parent` (null: a root of the active scene), or null
// when there is no such template.
SceneObject* instantiateTemplate(std::string_view path, Transform* parent = nullptr);

} // namespace engine::data
