/*
 * Hands the memberless paodan to HF_COMPONENT by its unqualified name.
 */
#include "game/enemies/cannon_shell.h"

#include "engine/data/component_fields.h"

using game::paodan;
HF_COMPONENT(paodan)
