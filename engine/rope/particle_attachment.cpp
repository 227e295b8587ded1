/*
 * Ties an attachment's life to the rope on its object: enabling lists it there, disabling takes it
 * off, and each physics step asks the rope to bind it.
 */
#include "engine/rope/particle_attachment.h"

#include "engine/core/scene_object.h"
#include "engine/rope/rope.h"

namespace engine::rope {

Rope* ParticleAttachment::rope() const { return sceneObject().getComponent<Rope>(); }

void ParticleAttachment::onEnable() {
    boundTarget_ = nullptr; // bind afresh to where the particles are now
    // Without a rope yet this does nothing; Rope::onEnable() collects the attachments that are
    // already active.
    if (Rope* r = rope()) r->addAttachment(*this);
}

void ParticleAttachment::onDisable() {
    if (Rope* r = rope()) r->removeAttachment(*this);
}

void ParticleAttachment::onPhysicsStep() {
    if (Rope* r = rope()) r->bind(*this);
}

} // namespace engine::rope

#include "engine/data/component_fields.h"

namespace engine::rope {
HF_COMPONENT(ParticleAttachment, target, kind)
} // namespace engine::rope
