/*
 * Passes velocity, force and impulse calls on to the body in Bullet, and uses the stored velocity
 * fields while there is none. Each call finds that body through bulletBody, so a pending rebuild
 * is settled first. Enabling adds the component to the physics world; disabling or destroying it
 * removes it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/world.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/proxies.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// The body in Bullet, rebuilt first if its parts or settings changed since; null while it is
// out of the world.
btRigidBody* bulletBody(void* proxy) {
    auto* p = static_cast<detail::BodyProxy*>(proxy);
    if (!p) return nullptr;
    p->state->settle(*p);
    return p->inBullet ? p->body.get() : nullptr;
}

} // namespace

Rigidbody::~Rigidbody() {
    if (world_) world_->remove(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (auto* b = bulletBody(proxy_)) return detail::toGlm(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    // The field is written even when a Bullet body exists; while there is none, it is what
    // velocity() returns.
    velocity_ = v;
    if (auto* b = bulletBody(proxy_)) b->setLinearVelocity(detail::toBt(v));
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (auto* b = bulletBody(proxy_)) return detail::toGlm(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    if (auto* b = bulletBody(proxy_)) b->setAngularVelocity(detail::toBt(w));
}

void Rigidbody::addForce(const glm::vec3& force) {
    // Nothing is stored here, so a force given while the body is out of Bullet is lost, unlike a
    // velocity.
    if (isKinematic) return;
    if (auto* b = bulletBody(proxy_)) b->applyCentralForce(detail::toBt(force));
}

void Rigidbody::addImpulse(const glm::vec3& impulse) {
    if (isKinematic) return;
    // Velocity changes at once by impulse / mass: 10 newton seconds on 2 kg adds 5 units per
    // second.
    if (auto* b = bulletBody(proxy_)) b->applyCentralImpulse(detail::toBt(impulse));
}

void Rigidbody::onEnable() { engine::world().system<PhysicsWorld>().add(*this); }

void Rigidbody::onDisable() {
    if (world_) world_->remove(*this);
}

} // namespace engine

#include "engine/data/component_fields.h"

namespace engine {
HF_COMPONENT(Rigidbody, mass, drag, angularDrag, useGravity, isKinematic, constraints)
} // namespace engine
