/*
 * Owns the scene objects and drives them through time. Objects live in owned_, while roots_,
 * behaviours_ and the queues only refer to them. Each frame advances the clock, then runs systems,
 * behaviours, routines and destruction in a fixed order. Requests to destroy are queued for
 * runDestruction near the end of the frame, while destroyImmediate, loadScene and reset free
 * objects at once through destroyNow. Hooks may add or destroy things at many points, so passes
 * over behaviours and routines stop at a count taken beforehand, and queue entries are Refs that
 * are checked before use.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace engine {

namespace {
// Never more fixed steps in one frame than this, so a long stall does not snowball.
constexpr int kMaxFixedStepsPerFrame = 8;
} // namespace

// Never destroyed: at exit the process ends with the world as it stands, so no hook runs
// against statics that are already gone.
World& World::get() {
    static World& w = *new World;
    return w;
}

World::World() { reset(); }

// Takes the last root afresh on each turn, so objects that destroy hooks create are destroyed as
// well. The constructor calls this too, which is how a new world gets its two scenes.
void World::reset(std::uint32_t randomSeed) {
    // Objects first (their destroy hooks may still talk to systems), then everything else.
    tearingDown_ = true;
    while (!roots_.empty()) destroyNow(*roots_.back());
    tearingDown_ = false;
    // The entries hold bare coroutine handles, so clearing the list alone would leak the suspended
    // routines.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    invokes_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayedDestroys_.clear();
    deferredCreate_.clear();
    constructionDepth_ = 0;
    systems_.clear();
    compactBehaviours();
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    persistentScene_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("Main"));
    activeScene_ = scenes_.back().get();
    clock_ = Clock{};
    Random::seed(randomSeed);
}

// ---------------------------------------------------------------- objects

SceneObject& World::createObject(std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), activeScene_));
    SceneObject& o = *owned;
    owned_[&o] = std::move(owned);
    // Every object starts as a root; setParent then moves it below the parent and, with keepWorld
    // false, leaves its local values alone.
    roots_.push_back(&o);
    if (parent) o.transform().setParent(parent, false);
    return o;
}

void World::destroy(SceneObject& object) {
    // The flag keeps repeated requests from queuing the same object twice.
    if (object.destroying_) return;
    object.destroying_ = true;
    destroyQueue_.emplace_back(object);
    // Pending delays of a doomed tree are dropped at once, not at the end of the frame.
    for (auto* b : object.getComponentsInChildren<Behaviour>(true)) b->stopAllRoutines();
}

void World::destroy(SceneObject& object, float delay) {
    if (delay <= 0) return destroy(object);
    // The due time is in scaled game time: a delay of 2 asked for at time 10 falls due at 12, and
    // a timeScale of 0 holds it back.
    delayedDestroys_.push_back({Ref<SceneObject>(object), clock_.time + delay});
}

void World::destroy(Component& component) {
    if (&component == &component.sceneObject().transform()) {
        log::error("a transform cannot be destroyed on its own: '" + component.sceneObject().name + "'");
        return;
    }
    componentDestroyQueue_.emplace_back(component);
}

void World::destroyImmediate(SceneObject& object) { destroyNow(object); }

void World::dontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object.transform().root().sceneObject();
    if (root != &object) log::warning("keeping '" + object.name + "' across scene loads keeps its whole tree");
    // loadScene looks only at the scene of each root, so the mark has to go on the root to have an
    // effect.
    root->scene_ = persistentScene_;
}

// Works in two passes: first the hooks of the whole tree, then detaching and freeing. A hook may
// destroy parts of the tree or the object itself, so the tree is kept as Refs that are checked
// before use.
void World::destroyNow(SceneObject& object) {
    Ref<SceneObject> alive(object);
    // Hooks first, parents before children, while the whole tree still stands.
    std::vector<Ref<SceneObject>> tree;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        tree.emplace_back(o);
        // Descendants are marked too, so a hook that calls destroy on one of them queues nothing.
        o.destroying_ = true;
        for (auto* c : o.transform().children()) collect(c->sceneObject());
    };
    collect(object);
    for (auto& ref : tree) {
        SceneObject* o = ref.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
            // A behaviour that never got onCreate gets no disable or destroy hook either.
            if (b && b->created_) {
                b->runDisable();
                b->stopAllRoutines();
                b->onDestroy();
                b->created_ = false; // onDestroy runs once
            }
        }
    }
    if (!alive) return; // a hook destroyed it already
    // Detach from the tree, then free children before parents.
    Transform* parent = object.transform().parent();
    // A root is listed in roots_ and any other object in its parent's children_, so there is
    // exactly one list to remove it from.
    if (parent) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
        object.transform().parent_ = nullptr;
    } else {
        roots_.erase(std::find(roots_.begin(), roots_.end(), &object));
    }
    std::function<void(SceneObject&)> release = [&](SceneObject& o) {
        auto children = o.transform().children();
        for (auto* c : children) release(c->sceneObject());
        owned_.erase(&o);
    };
    release(object);
}

// ---------------------------------------------------------------- scenes

Scene& World::activeScene() { return *activeScene_; }
Scene& World::persistentScene() { return *persistentScene_; }

Scene& World::loadScene(std::string name) {
    // Walks a copy, because destroyNow erases from roots_ during the loop.
    auto roots = roots_;
    for (auto* r : roots)
        if (r->scene_ != persistentScene_ && Ref<SceneObject>(r)) destroyNow(*r);
    std::erase_if(scenes_, [&](auto& s) { return s.get() != persistentScene_; });
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    activeScene_ = scenes_.back().get();
    return *activeScene_;
}

std::vector<SceneObject*> World::rootObjects(const Scene& scene) const {
    std::vector<SceneObject*> out;
    for (auto* r : roots_)
        if (r->scene_ == &scene) out.push_back(r);
    return out;
}

std::vector<SceneObject*> World::rootObjects() const { return roots_; }

SceneObject* World::find(std::string_view path, bool includeInactive) const {
    // For "Menu/Panel/Ok" the root name is "Menu" and the rest "Panel/Ok". Roots may share a name,
    // so a root without an acceptable match does not end the search.
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto* r : roots_) {
        if (r->name != rootName) continue;
        Transform* t = r->transform().find(rest);
        if (t && (includeInactive || t->sceneObject().activeInHierarchy())) return &t->sceneObject();
    }
    return nullptr;
}

// ---------------------------------------------------------------- behaviours

void World::registerBehaviour(Behaviour& b) {
    b.registryIndex_ = behaviours_.size();
    behaviours_.push_back(&b);
}

// Leaves a null hole instead of erasing, so the indexes of other behaviours and of a running pass
// stay valid. Setting the index to SIZE_MAX makes a second call harmless.
void World::unregisterBehaviour(Behaviour& b) {
    if (b.registryIndex_ < behaviours_.size() && behaviours_[b.registryIndex_] == &b) {
        behaviours_[b.registryIndex_] = nullptr;
        ++behaviourHoles_;
    }
    b.registryIndex_ = SIZE_MAX;
}

void World::compactBehaviours() {
    if (behaviourHoles_ == 0) return;
    std::erase(behaviours_, nullptr);
    // Erasing shifts the entries, so the stored indexes are rewritten: in [A, null, B] the index
    // of B goes from 2 to 1. This must not happen during a pass over behaviours_.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
    behaviourHoles_ = 0;
}

void World::forEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    // Behaviours added during the pass wait for the next one.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->created_ && b->started_ && b->isActiveAndEnabled()) fn(*b);
    }
}

void World::runStarts() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->created_ && !b->started_ && b->isActiveAndEnabled()) {
            // Set before the hook, so onStart is not repeated even if it throws. Inactive or
            // disabled behaviours stay unstarted and are tried again on the next call.
            b->started_ = true;
            b->onStart();
        }
    }
}

void World::beginConstruction() { ++constructionDepth_; }

void World::endConstruction() {
    // Scopes nest: only the end of the outermost one runs the waiting hooks, and an end without a
    // begin is ignored.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    // Moved out first, because onCreate may open a scope of its own, which then fills and drains a
    // fresh list.
    auto pending = std::move(deferredCreate_);
    deferredCreate_.clear();
    for (auto& ref : pending) {
        Behaviour* b = ref.get();
        if (!b || b->created_ || !b->sceneObject().activeInHierarchy()) continue;
        b->created_ = true;
        b->onCreate();
        // onCreate may have destroyed, disabled or deactivated the behaviour, so everything is
        // checked again.
        if (ref && b->enabled_ && b->sceneObject().activeInHierarchy()) b->runEnable();
    }
}

// ---------------------------------------------------------------- routines

void World::schedule(Behaviour& owner, Routine::Handle routine) {
    // The epoch is stored with the routine; once the owner's epoch differs, runRoutines destroys
    // the routine instead of resuming it.
    routines_.push_back({Ref<Behaviour>(owner), owner.routineEpoch(), routine});
}

void World::scheduleInvoke(Behaviour& owner, std::string operation, float delay) {
    invokes_.push_back({Ref<Behaviour>(owner), std::move(operation), clock_.time + delay});
}

void World::runRoutines() {
    using Wait = Routine::promise_type::Wait;
    // Routines scheduled during the pass lie beyond this count and wait for the next one. Entries
    // are reached by index, since an addition can reallocate the list.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle h = routines_[i].handle;
        Behaviour* owner = routines_[i].owner.get();
        // A routine whose owner's object is inactive is dropped for good, not paused.
        if (!owner || owner->routineEpoch() != routines_[i].epoch || !owner->sceneObject().activeInHierarchy()) {
            h.destroy();
            routines_[i].handle = {};
            continue;
        }
        const auto& p = h.promise();
        bool due = p.wait == Wait::None || (p.wait == Wait::Seconds && clock_.time >= p.resumeAtTime) ||
                   (p.wait == Wait::Frames && clock_.frameCount >= p.resumeAtFrame);
        if (!due) continue;
        h.resume();
        if (h.done()) {
            h.destroy();
            routines_[i].handle = {};
        }
    }
    // Ended entries were only emptied above, which kept the indexes steady; they are removed here.
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });

    // Delayed invocations by name, in the order they were asked for.
    std::vector<InvokeEntry> due;
    // Due entries are moved out before any is called, because an operation may schedule another
    // and change invokes_. The small tolerance covers rounding in the summed frame times.
    std::erase_if(invokes_, [&](InvokeEntry& e) {
        if (!e.owner) return true;
        if (clock_.time + 1e-6 < e.due) return false;
        due.push_back(std::move(e));
        return true;
    });
    for (auto& e : due) {
        Behaviour* b = e.owner.get();
        if (!b) continue;
        if (!callOperation(*b, e.operation))
            log::error("invoke: '" + b->sceneObject().name + "' has no operation '" + e.operation + "'");
    }
}

void World::runDestruction() {
    for (auto& d : delayedDestroys_)
        if (d.object && clock_.time + 1e-6 >= d.due) destroy(*d.object);
    // Objects queued just above now have destroying_ set, so their entries go together with those
    // whose object is already gone.
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return !d.object || d.object->destroying_; });

    // Hooks may ask for more destruction, so both queues are emptied repeatedly until nothing new
    // arrives, all within this frame.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& c : components)
            if (Component* comp = c.get()) comp->sceneObject().destroyComponentImmediate(*comp);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& o : objects)
            if (SceneObject* obj = o.get()) destroyNow(*obj);
    }
    compactBehaviours();
}

// ---------------------------------------------------------------- systems and the frame

void World::addSystem(std::shared_ptr<System> system) {
    systems_.push_back(std::move(system));
    // The stable sort keeps systems of equal order in the order they were added.
    std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->order() < b->order(); });
}

void World::frame(float realDelta) {
    // Clears inFrame_ on every way out, including an exception from a hook.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame_);
    if (realDelta < 0) realDelta = 0;
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = realDelta;
    clock_.deltaTime = realDelta * clock_.timeScale;
    clock_.realtime += realDelta;
    clock_.time += clock_.deltaTime;

    auto systems = systems_; // a hook may add a system
    for (auto& s : systems) s->onInput();
    runStarts();

    // Time too short for a whole step is carried over: with steps of 0.02 s, a frame of 0.05 s
    // runs two and leaves about 0.01 s for the next frame.
    clock_.fixedAccumulator += clock_.deltaTime;
    int steps = 0;
    while (clock_.fixedAccumulator + 1e-7 >= Time::kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        clock_.fixedAccumulator -= Time::kFixedDeltaTime;
        clock_.fixedTime += Time::kFixedDeltaTime;
        ++steps;
        forEachBehaviour([](Behaviour& b) { b.onPhysicsStep(); });
        for (auto& s : systems) s->onPhysicsStep(Time::kFixedDeltaTime);
        for (auto& s : systems) s->onPhysicsEvents();
    }
    // At the limit, whole steps still owed are dropped and only the part below one step is kept. A
    // 1 s frame runs eight steps, 0.16 s, and the other 0.84 s is not caught up later.
    if (steps == kMaxFixedStepsPerFrame) clock_.fixedAccumulator = std::fmod(clock_.fixedAccumulator, Time::kFixedDeltaTime);

    runStarts();
    forEachBehaviour([](Behaviour& b) { b.onFrame(); });
    runRoutines();
    for (auto& s : systems) s->onFrame(clock_.deltaTime);
    forEachBehaviour([](Behaviour& b) { b.onLateFrame(); });
    for (auto& s : systems) s->onLateFrame();
    runDestruction();
    systems = systems_; // one added by this frame's hooks ends this frame with the others
    for (auto& s : systems) s->onRender();
}

void World::runFrames(int count) {
    const float dt = 1.f / float(clock_.targetFrameRate > 0 ? clock_.targetFrameRate : 60);
    for (int i = 0; i < count; ++i) frame(dt);
}

void World::runSeconds(double seconds) {
    const double dt = 1.0 / (clock_.targetFrameRate > 0 ? clock_.targetFrameRate : 60);
    // Rounds up to whole frames: at 60 per second, 0.51 s is 30.6 and gives 31. The small
    // subtraction stops a rounding error in the division from adding a frame to an exact count.
    runFrames(int(std::ceil(seconds / dt - 1e-9)));
}

} // namespace engine
