/*
 * Registers the test components and the fields that scene data sets by name.
 */
#include "test_components.h"

#include "engine/data/component_fields.h"

namespace datatest {
HF_COMPONENT(Linker, value, target, node, partner, items)
HF_COMPONENT(Spawner, prefab, prefabObject)
} // namespace datatest
