/*
 * Turns Bullet's contact manifolds into one-time "began touching" events. After a step, collect
 * groups the touching points by collider pair, compares the pairs with those of the previous
 * collect, and queues an event for each new one. Later deliver empties that queue and calls the
 * hooks on both sides, which may change the scene freely because Bullet's data is no longer being
 * read. Pairs are keyed by creation index, and forget removes a collider's pairs by that same
 * index.
 */
#include "engine/physics/contact_events.h"

#include <algorithm>
#include <map>

#include "engine/core/scene_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

// Bullet keeps contact points a little before surfaces meet; closer than this counts as touching.
constexpr float kTouchDistance = 0.01f;

// The velocity saved before the step, since the solver has already changed the current one by the
// time contacts are read. No body counts as standing still.
glm::vec3 velocityOf(const ColliderProxy& proxy) { return proxy.body ? proxy.body->velocityBeforeStep : glm::vec3(0.f); }

// The objects whose behaviours hear about a collider's events: its own, and its body's when the
// body sits above it.
std::vector<Ref<SceneObject>> listenersOf(Collider& collider) {
    // Held as Ref, not as plain pointers, because a hook may destroy a listener while the list is
    // being walked.
    std::vector<Ref<SceneObject>> out{Ref<SceneObject>(collider.sceneObject())};
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->sceneObject() != &collider.sceneObject())
        out.emplace_back(body->sceneObject());
    return out;
}

template <class Hook>
void tellBehaviours(const std::vector<Ref<SceneObject>>& listeners, Hook hook) {
    for (const auto& listener : listeners) {
        // Index loop and re-checks: a hook may add components or destroy the object.
        for (std::size_t i = 0; listener && i < listener->components().size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(listener->components()[i].get());
            if (b && b->created() && b->isActiveAndEnabled()) hook(*b);
        }
    }
}

Collision collisionFor(Collider& self, Collider& other, const std::vector<ContactPoint>& contacts,
                       const glm::vec3& selfVelocity, const glm::vec3& otherVelocity) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.sceneObject = c.rigidbody ? &c.rigidbody->sceneObject() : &other.sceneObject();
    c.contacts = contacts;
    for (auto& p : c.contacts) {
        p.thisCollider = &self;
        p.otherCollider = &other;
    }
    // A body falling at (0, -3, 0) onto a static floor gets 0 - (-3) = +3 on y; the floor's side
    // gets -3.
    c.relativeVelocity = otherVelocity - selfVelocity;
    return c;
}

} // namespace

void ContactEvents::collect(btCollisionDispatcher& dispatcher) {
    // Every pair of colliders with a touching point, and those points.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> now;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            if (point.getDistance() > kTouchDistance) continue;
            ColliderProxy* a = colliderOf(manifold->getBody0(), point.m_index0);
            ColliderProxy* b = colliderOf(manifold->getBody1(), point.m_index1);
            // Skips points with no collider record on one side, and contacts of a collider with
            // itself.
            if (!a || !b || a == b) continue;
            // Bullet's body order is arbitrary, so the lower index becomes first. With a = 7 and b
            // = 3 the key is {3, 7}, and points from several manifolds of one pair gather in one
            // entry.
            const bool swap = b->index < a->index;
            Touch& touch = now[{std::min(a->index, b->index), std::max(a->index, b->index)}];
            touch.first = swap ? b : a;
            touch.second = swap ? a : b;
            Point p;
            p.onFirst = toGlm(swap ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
            p.onSecond = toGlm(swap ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
            // Bullet's normal points from body 1 towards body 0.
            const glm::vec3 towardsBody0 = toGlm(point.m_normalWorldOnB);
            // Body 0 is a, which is second after a swap, so the normal must be flipped to point
            // towards first.
            p.normalTowardsFirst = swap ? -towardsBody0 : towardsBody0;
            p.separation = point.getDistance();
            touch.points.push_back(p);
        }
    }

    std::set<PairKey> touching;
    for (auto& [key, touch] : now) {
        // One trigger is enough to make the whole pair a trigger pair, which gets no contact data.
        const bool trigger = touch.first->key.trigger || touch.second->key.trigger;
        const PairKey pair{key.first, key.second, trigger};
        touching.insert(pair);
        // Already touching at the last collect, so nothing new is reported; the pair stays in the
        // new set.
        if (touching_.count(pair)) continue;
        Event e;
        e.trigger = trigger;
        e.first = Ref<Collider>(touch.first->collider);
        e.second = Ref<Collider>(touch.second->collider);
        e.points = std::move(touch.points);
        e.firstVelocity = velocityOf(*touch.first);
        e.secondVelocity = velocityOf(*touch.second);
        pending_.push_back(std::move(e));
    }
    // Replacing the whole set drops pairs that separated, so they report again at their next
    // touch.
    touching_ = std::move(touching);
}

void ContactEvents::deliver() {
    // The queue is moved out first, so the loop does not walk pending_ itself while hooks run.
    auto events = std::move(pending_);
    pending_.clear();
    for (auto& e : events) {
        Collider* first = e.first.get();
        Collider* second = e.second.get();
        // Checked per event, since a hook of an earlier event may have destroyed or disabled
        // either collider.
        if (!first || !second || !first->inWorld() || !second->inWorld()) continue;
        const auto firstListeners = listenersOf(*first);
        const auto secondListeners = listenersOf(*second);
        if (e.trigger) {
            Ref<Collider> a = e.first, b = e.second;
            tellBehaviours(firstListeners, [&](Behaviour& h) { if (b) h.onTriggerEnter(*b); });
            tellBehaviours(secondListeners, [&](Behaviour& h) { if (a) h.onTriggerEnter(*a); });
            continue;
        }
        std::vector<ContactPoint> forFirst, forSecond;
        for (const auto& p : e.points) {
            // Both sides share the midpoint and separation; only the normal is reversed, so each
            // side sees it pointing towards itself.
            const glm::vec3 mid = (p.onFirst + p.onSecond) * 0.5f;
            forFirst.push_back({mid, p.normalTowardsFirst, p.separation, nullptr, nullptr});
            forSecond.push_back({mid, -p.normalTowardsFirst, p.separation, nullptr, nullptr});
        }
        const Collision toFirst = collisionFor(*first, *second, forFirst, e.firstVelocity, e.secondVelocity);
        const Collision toSecond = collisionFor(*second, *first, forSecond, e.secondVelocity, e.firstVelocity);
        // The Collision holds plain pointers, so the other collider's Ref is tested again before
        // each hook: a previous one may have destroyed it.
        tellBehaviours(firstListeners, [&](Behaviour& h) { if (e.second) h.onContactEnter(toFirst); });
        tellBehaviours(secondListeners, [&](Behaviour& h) { if (e.first) h.onContactEnter(toSecond); });
    }
}

void ContactEvents::forget(std::uint64_t colliderIndex) {
    std::erase_if(touching_, [&](const PairKey& k) { return k.first == colliderIndex || k.second == colliderIndex; });
}

} // namespace engine::detail
