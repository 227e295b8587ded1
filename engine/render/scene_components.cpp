// Scene-data field tables of the meshes, renderers and light.
#include "engine/data/component_fields.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_codecs.h"

namespace engine {

HF_COMPONENT(MeshFilter, sharedMesh)
HF_COMPONENT(MeshRenderer, material)
HF_COMPONENT(Light, colour, intensity, ambient)

} // namespace engine
