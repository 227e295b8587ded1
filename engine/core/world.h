#pragma once
// The world: every scene object, the loaded scenes, the platform systems and the frame loop.
//
// One frame (World::frame):
//   1. systems' onInput
//   2. onStart of behaviours that have not started
//   3. each fixed step due (0.02 s of game time): every onPhysicsStep, systems' onPhysicsStep,
//      systems' onPhysicsEvents (contact and trigger hooks)
//   4. onStart of behaviours enabled since step 2, then every onFrame
//   5. routines and delayed invocations that are due
//   6. systems' onFrame (tweens)
//   7. every onLateFrame, systems' onLateFrame
//   8. end-of-frame destruction
//   9. systems' onRender (a system added during the frame takes part from here on)
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace engine {

class World {
public:
    static World& get();

    // Destroys every object and scene, drops routines and systems, resets time and the random
    // seed. Tests call it between cases.
    void reset(std::uint32_t randomSeed = 1);
    // True while reset() destroys the objects: their destroy hooks can tell a teardown from a
    // destruction during play.
    bool tearingDown() const { return tearingDown_; }

    // --- objects ---
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    // Destruction at the end of the frame, children included.
    void destroy(SceneObject& object);
    void destroy(SceneObject& object, float delay);
    void destroy(Component& component);
    void destroyImmediate(SceneObject& object);
    void dontDestroyOnLoad(SceneObject& object);

    // --- scenes ---
    Scene& activeScene();
    Scene& persistentScene();
    // Destroys the objects of every loaded scene except the persistent one, then makes a new
    // empty scene active.
    Scene& loadScene(std::string name);
    std::vector<SceneObject*> rootObjects(const Scene& scene) const;
    std::vector<SceneObject*> rootObjects() const; // of all scenes
    // Finds by path "Root/Child/Grandchild" from any root of any scene.
    SceneObject* find(std::string_view path, bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto* root : rootObjects())
            if (auto* t = root->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* root : rootObjects()) {
            auto part = root->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // --- frame loop ---
    // Advances one frame by `realDelta` seconds of real time.
    void frame(float realDelta);
    // Whether a frame is running (between the start of World::frame and its end).
    bool inFrame() const { return inFrame_; }
    // Headless: frames of 1/targetFrameRate seconds.
    void runFrames(int count);
    void runSeconds(double seconds);

    // --- systems ---
    void addSystem(std::shared_ptr<System> system);
    template <class T>
    T* findSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T>
    T& system() {
        if (auto* t = findSystem<T>()) return *t;
        auto made = std::make_shared<T>();
        T& ref = *made;
        addSystem(std::move(made));
        return ref;
    }

    // --- routines ---
    void schedule(Behaviour& owner, Routine::Handle routine);
    void scheduleInvoke(Behaviour& owner, std::string operation, float delay);
    // A plain delayed call owned by no component (end-of-frame helpers, tests).
    std::size_t pendingRoutines() const { return routines_.size(); }

    // While a construction scope is open, new behaviours wait for its end before onCreate and
    // onEnable run, so that a tree built from data has all its fields and references set first.
    void beginConstruction();
    void endConstruction();

    // Internal bookkeeping used by SceneObject and Behaviour.
    void registerBehaviour(Behaviour& b);
    void unregisterBehaviour(Behaviour& b);
    bool constructing() const { return constructionDepth_ > 0; }
    void deferCreate(Behaviour& b) { deferredCreate_.emplace_back(b); }

    struct Clock {
        float deltaTime = 0, unscaledDeltaTime = 0;
        double time = 0, fixedTime = 0, realtime = 0, fixedAccumulator = 0;
        float timeScale = 1;
        std::int64_t frameCount = 0;
        int targetFrameRate = 60;
    };
    Clock& clock() { return clock_; }

private:
    World();
    struct RoutineEntry {
        Ref<Behaviour> owner;
        std::uint32_t epoch;
        Routine::Handle handle;
    };
    struct InvokeEntry {
        Ref<Behaviour> owner;
        std::string operation;
        double due;
    };
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double due;
    };

    void forEachBehaviour(const std::function<void(Behaviour&)>& fn);
    void runStarts();
    void runRoutines();
    void runDestruction();
    void destroyNow(SceneObject& object);
    void compactBehaviours();
    friend class SceneObject;
    friend class Transform;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    std::vector<SceneObject*> roots_; // in creation order
    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> owned_;
    std::vector<Behaviour*> behaviours_; // registration order; null marks a removed entry
    std::size_t behaviourHoles_ = 0;
    std::vector<std::shared_ptr<System>> systems_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Behaviour>> deferredCreate_;
    bool tearingDown_ = false;
    int constructionDepth_ = 0;
    Clock clock_;
    bool inFrame_ = false;
};

inline World& world() { return World::get(); }

// RAII form of begin/endConstruction.
class ConstructionScope {
public:
    ConstructionScope() { world().beginConstruction(); }
    ~ConstructionScope() { world().endConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace engine
