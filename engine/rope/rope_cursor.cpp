/*
 * Lists the cursor's place and direction fields with HF_COMPONENT.
 */
#include "engine/rope/rope_cursor.h"

#include "engine/data/component_fields.h"

namespace engine::rope {
HF_COMPONENT(RopeCursor, cursorMu, direction)
} // namespace engine::rope
