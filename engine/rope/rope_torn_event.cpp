/*
 * Runs the wired calls when a rope holding this object parts. Each physics step searches the
 * attachments until a rope is found, then tests the ropes not yet marked torn.
 */
#include "engine/rope/rope_torn_event.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/data/component_fields.h"
#include "engine/rope/particle_attachment.h"
#include "engine/rope/rope_texts.h"
#include "engine/ui/button_call_codec.h"

namespace engine::rope {

namespace {

// An intact rope links neighbouring particles, such as 3 to 4; a link such as 3 to 9 shows a
// break. A rope without elements does not count as parted.
bool parted(const Rope& rope) {
    const auto& elements = rope.elements();
    return std::any_of(elements.begin(), elements.end(), [](const Element& e) { return e.second != e.first + 1; });
}

} // namespace

void RopeTornEvent::FindRopes() {
    for (ParticleAttachment* attachment : world().findObjectsOfType<ParticleAttachment>()) {
        Rope* held = attachment->rope();
        if (!held || attachment->target.get() != &transform()) continue;
        // Two attachments can tie the same rope here; one entry per rope keeps its calls from
        // running twice.
        const bool known = std::any_of(ropes_.begin(), ropes_.end(), [&](const Held& h) { return h.rope.get() == held; });
        if (!known) ropes_.push_back({held, false});
    }
}

void RopeTornEvent::onPhysicsStep() {
    // Ropes are tied at run time (all of a level's on its first frame): look until some appear.
    if (ropes_.empty()) FindRopes();
    for (Held& held : ropes_) {
        const Rope* rope = held.rope.get();
        if (held.torn || !rope || !parted(*rope)) continue;
        // Set before the calls and whatever their outcome, so a failed call is logged once and not
        // retried.
        held.torn = true;
        for (const ButtonCall& call : onTorn) {
            Component* target = call.target.get();
            if (!target || !callOperation(*target, call.operation))
                log::error(std::string(texts::kTornCallFailed) + sceneObject().name + ": " + call.operation);
        }
    }
}

HF_COMPONENT(RopeTornEvent, onTorn)

} // namespace engine::rope
