// Scene-data field tables of the meshes, renderers and light.
#include "engine/data/component_fields.h"
#include "engine/render_scene/light.h"
#include "engine/render_scene/mesh_filter.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/render_scene/render_codecs.h"

namespace engine {

HF_COMPONENT(MeshFilter, sharedMesh)
HF_COMPONENT(MeshRenderer, material)
HF_COMPONENT(Light, colour, intensity, ambient)

} // namespace engine
