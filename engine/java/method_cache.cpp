#include "engine/java/method_cache.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine::java::detail {
namespace {

// A bound on what the cache keeps: a program makes a fixed set of call shapes, so reaching it
// means shapes without end (classes made at run time); the cache then starts over.
constexpr std::size_t kMaxEntries = 4096;

// Constructors share the table under a name no Java method can have.
constexpr std::string_view kConstructorName = "<init>";

struct Entry {
    std::string name;
    bool isStatic;
    ResultKind wanted;
    std::vector<Kind> kinds;
    jclass owner;                   // global reference
    std::vector<jclass> argClasses; // global references, one per object argument, in order
    FoundMethod found;
};

// The shape of one call as it arrives: the local references of the classes involved.
struct Shape {
    jclass owner;
    std::string_view name;
    bool isStatic;
    ResultKind wanted;
    const std::vector<Value>& args;
    std::vector<jclass> argClasses; // local references
};

std::size_t hashOf(std::string_view name, bool isStatic, ResultKind wanted, const std::vector<Value>& args) {
    std::size_t h = std::hash<std::string_view>{}(name);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(isStatic ? 1 : 0);
    mix(static_cast<std::size_t>(wanted));
    for (const Value& arg : args) mix(static_cast<std::size_t>(arg.kind()));
    return h;
}

bool matches(JNIEnv* env, const Entry& e, const Shape& s) {
    if (e.isStatic != s.isStatic || e.wanted != s.wanted || e.name != s.name) return false;
    if (e.kinds.size() != s.args.size() || e.argClasses.size() != s.argClasses.size()) return false;
    for (std::size_t i = 0; i < e.kinds.size(); ++i)
        if (e.kinds[i] != s.args[i].kind()) return false;
    if (!env->IsSameObject(e.owner, s.owner)) return false;
    for (std::size_t i = 0; i < e.argClasses.size(); ++i)
        if (!env->IsSameObject(e.argClasses[i], s.argClasses[i])) return false;
    return true;
}

class MethodCache {
public:
    bool find(JNIEnv* env, std::size_t hash, const Shape& shape, FoundMethod& out) {
        std::lock_guard lock(mutex_);
        auto bucket = table_.find(hash);
        if (bucket == table_.end()) return false;
        for (const Entry& e : bucket->second) {
            if (!matches(env, e, shape)) continue;
            out = e.found;
            return true;
        }
        return false;
    }

    void remember(JNIEnv* env, std::size_t hash, const Shape& shape, FoundMethod found) {
        std::lock_guard lock(mutex_);
        if (size_ >= kMaxEntries) clear(env);
        std::vector<Entry>& bucket = table_[hash];
        for (const Entry& e : bucket)
            if (matches(env, e, shape)) return; // another thread got here first
        Entry e{std::string(shape.name), shape.isStatic, shape.wanted, {}, nullptr, {}, found};
        e.kinds.reserve(shape.args.size());
        for (const Value& arg : shape.args) e.kinds.push_back(arg.kind());
        e.owner = static_cast<jclass>(env->NewGlobalRef(shape.owner));
        for (jclass cls : shape.argClasses) e.argClasses.push_back(static_cast<jclass>(env->NewGlobalRef(cls)));
        bucket.push_back(std::move(e));
        ++size_;
    }

private:
    void clear(JNIEnv* env) {
        for (auto& [hash, bucket] : table_) {
            for (Entry& e : bucket) {
                env->DeleteGlobalRef(e.owner);
                for (jclass cls : e.argClasses) env->DeleteGlobalRef(cls);
            }
        }
        table_.clear();
        size_ = 0;
    }

    std::mutex mutex_;
    std::unordered_map<std::size_t, std::vector<Entry>> table_;
    std::size_t size_ = 0;
};

// Never destroyed: entries hold references into a VM that outlives every static object.
MethodCache& theCache() {
    static auto* cache = new MethodCache;
    return *cache;
}

// The runtime classes of the object arguments, as local references of the caller's frame.
std::vector<jclass> argumentClasses(JNIEnv* env, const std::vector<Value>& args) {
    std::vector<jclass> classes;
    for (const Value& arg : args)
        if (arg.kind() == Kind::Object) classes.push_back(env->GetObjectClass(arg.asObject().get()));
    return classes;
}

template <class Look>
JavaResult<FoundMethod> cached(JNIEnv* env, Shape shape, Look look) {
    const std::size_t hash = hashOf(shape.name, shape.isStatic, shape.wanted, shape.args);
    shape.argClasses = argumentClasses(env, shape.args);
    FoundMethod found{};
    if (theCache().find(env, hash, shape, found)) return found;
    JavaResult<FoundMethod> looked = look();
    if (looked) theCache().remember(env, hash, shape, looked.value());
    return looked;
}

} // namespace

JavaResult<FoundMethod> findMethodCached(JNIEnv* env, jclass owner, std::string_view name, bool isStatic,
                                         const std::vector<Value>& args, ResultKind wanted) {
    return cached(env, Shape{owner, name, isStatic, wanted, args, {}},
                  [&] { return findMethod(env, owner, name, isStatic, args, wanted); });
}

JavaResult<jmethodID> findConstructorCached(JNIEnv* env, jclass owner, const std::vector<Value>& args) {
    auto found = cached(env, Shape{owner, kConstructorName, false, ResultKind::Object, args, {}},
                        [&]() -> JavaResult<FoundMethod> {
                            auto id = findConstructor(env, owner, args);
                            if (!id) return failure(id.error());
                            return FoundMethod{id.value(), ReturnType::Reference};
                        });
    if (!found) return failure(found.error());
    return found.value().id;
}

} // namespace engine::java::detail
