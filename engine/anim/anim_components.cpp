// Scene-data field tables of the animation components.
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/state_pose.h"
#include "engine/anim/trail_renderer.h"
#include "engine/data/component_fields.h"

namespace engine {

// Each entry lists public members by name, so renaming one in its class means changing it here
// too. The Animator's parameters and current state are not listed; they exist only at run time.
HF_COMPONENT(Animator, defaultState, transitions, rootMotionParameter, rootMotionClips, applyRootMotion)
HF_COMPONENT(ParticleSystem, duration, loop, playOnAwake, burstCount, startLifetime, startSpeed, startSize,
             startColour)
HF_COMPONENT(StatePose, state, euler, shift)
HF_COMPONENT(TrailRenderer, time, emitting, width, colour)

} // namespace engine
