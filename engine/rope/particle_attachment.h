#pragma once
// Binds a particle group of the rope on the same object to a target transform. The particles
// keep the offset from the target that they had when the binding was made (when the
// attachment first steps with its target and group set, and again whenever either changes).
//
//   Static:  the particles follow the target.
//   Dynamic: the particles and the target's rigid body pull on each other (through the
//            target's RigidbodyLink); without an active link or with a kinematic body the
//            particles follow the target, as for Static.
//
// Disabling the attachment frees the particles.
#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/rope/particle_group.h"

namespace engine::rope {

class Rope;

enum class AttachmentKind { Static, Dynamic };
NLOHMANN_JSON_SERIALIZE_ENUM(AttachmentKind, {{AttachmentKind::Static, "Static"}, {AttachmentKind::Dynamic, "Dynamic"}})

class ParticleAttachment final : public Behaviour {
public:
    Ref<Transform> target;
    ParticleGroup particleGroup;
    AttachmentKind kind = AttachmentKind::Static;

    Rope* rope() const;

    void onEnable() override;
    void onDisable() override;
    // Binds before the physics world moves the target in this step.
    void onPhysicsStep() override;

private:
    friend class Rope;
    // Binding, kept by the rope.
    const Transform* boundTarget_ = nullptr;
    std::vector<int> boundParticles_;
    std::uint64_t boundLayout_ = 0;
    std::vector<glm::vec3> offsets_; // target-local positions of the bound particles
};

} // namespace engine::rope
