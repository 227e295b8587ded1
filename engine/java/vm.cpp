#include "engine/java/vm.h"

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/java/jni_support.h"
#include "engine/java/texts.h"

namespace engine::java {
namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

struct VmState {
    std::mutex mutex;
    bool attempted = false;
    std::string error;
    std::atomic<JavaVM*> vm{nullptr};
};

// Never destroyed: other objects' destructors may still release references at exit.
VmState& state() {
    static auto* s = new VmState;
    return *s;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

std::string envVar(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? value : "";
}

// Detaches, when the thread ends, a thread that the bridge attached.
struct ThreadDetacher {
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadDetacher detacher;

bool isProcessMainThread() { return syscall(SYS_gettid) == getpid(); }

struct Loaded {
    CreateJavaVm create;
    std::string path;
};

JavaResult<Loaded> loadLibjvm(const std::vector<std::string>& paths) {
    if (paths.empty()) return failure(std::string(texts::kNoLibjvmCandidates));
    std::string tried;
    for (const auto& path : paths) {
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!library) {
            const char* why = dlerror();
            tried += tried.empty() ? "" : "; ";
            tried += why ? why : path;
            continue;
        }
        auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
        if (!create) return failure(std::string(texts::kNoCreateSymbol) + path);
        return Loaded{create, path};
    }
    return failure(std::string(texts::kNoLibjvm) + tried + ")");
}

JavaResult<JavaVM*> createVm(const VmOptions& options) {
    auto loaded = loadLibjvm(options.libjvmPaths);
    if (!loaded) return failure(loaded.error());

    std::string classPath = "-Djava.class.path=" + join(options.classPath, std::string(1, texts::kClassPathSeparator));
    // -Xrs: the VM leaves the process's own signal handling (interrupt, terminate) alone.
    std::string reduceSignals = "-Xrs";
    JavaVMOption vmOptions[] = {{classPath.data(), nullptr}, {reduceSignals.data(), nullptr}};
    JavaVMInitArgs args{};
    args.version = detail::kJniVersion;
    args.nOptions = static_cast<jint>(std::size(vmOptions));
    args.options = vmOptions;
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint rc = loaded.value().create(&vm, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK) return failure(std::string(texts::kCreateFailed) + std::to_string(rc));

    if (auto cached = detail::initCache(env); !cached) return failure(cached.error());
    detail::installProxySupport(env);
    // The creating thread stays attached; a thread other than the process's main thread
    // is detached when it ends, like any other thread the bridge attached.
    if (!isProcessMainThread()) detacher.vm = vm;
    log::info(std::string(texts::kLogPrefix) + std::string(texts::kStarted) + loaded.value().path);
    return vm;
}

} // namespace

VmOptions VmOptions::fromEnvironment() {
    VmOptions options;
    if (std::string libjvm = envVar(texts::kLibjvmEnv); !libjvm.empty()) {
        options.libjvmPaths.push_back(libjvm);
    } else if (std::string home = envVar(texts::kJavaHomeEnv); !home.empty()) {
        options.libjvmPaths.push_back(home + std::string(texts::kLibjvmUnderJavaHome));
    } else {
#ifdef HF_JAVA_DEFAULT_LIBJVM
        options.libjvmPaths.push_back(HF_JAVA_DEFAULT_LIBJVM);
#endif
    }

    std::string classPath = envVar(texts::kClassPathEnv);
#ifdef HF_JAVA_DEFAULT_CLASS_PATH
    if (classPath.empty()) classPath = HF_JAVA_DEFAULT_CLASS_PATH;
#endif
    std::size_t start = 0;
    while (start <= classPath.size() && !classPath.empty()) {
        std::size_t end = classPath.find(texts::kClassPathSeparator, start);
        if (end == std::string::npos) end = classPath.size();
        if (end > start) options.classPath.push_back(classPath.substr(start, end - start));
        start = end + 1;
    }
    return options;
}

JavaResult<void> startVm(const VmOptions& options) {
    VmState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.attempted) {
        s.attempted = true;
        auto created = createVm(options);
        if (created) {
            s.vm = created.value();
        } else {
            s.error = std::string(texts::kNoVm) + created.error();
            log::error(std::string(texts::kLogPrefix) + s.error);
        }
    }
    if (s.vm) return {};
    return failure(s.error);
}

JavaResult<void> ensureVm() {
    if (vmRunning()) return {};
    return startVm(VmOptions::fromEnvironment());
}

bool vmRunning() { return state().vm.load() != nullptr; }

namespace detail {

JNIEnv* attach(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) return env;
    JavaVMAttachArgs args{kJniVersion, nullptr, nullptr};
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    detacher.vm = vm;
    return env;
}

JavaResult<JNIEnv*> threadEnv() {
    if (auto started = ensureVm(); !started) return failure(started.error());
    if (JNIEnv* env = attach(state().vm.load())) return env;
    return failure("could not attach this thread to the Java VM");
}

JNIEnv* envIfRunning() {
    JavaVM* vm = state().vm.load();
    return vm ? attach(vm) : nullptr;
}

} // namespace detail
} // namespace engine::java
