/*
 * Runs the callback held in AniCall on Call, or nothing while it is empty.
 */
#include "game/screens/anim_event_relay.h"

#include "engine/data/component_fields.h"

namespace game {

void aniState::Call() {
    if (AniCall) AniCall();
}

} // namespace game

using game::aniState;
HF_COMPONENT(aniState, ani, anitor)
HF_OPERATIONS(aniState, Call)
