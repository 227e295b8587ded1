#include <string>

#include "engine/java/jni_support.h"

namespace engine::java::detail {
namespace {

Cache theCache{};

// Looks up one class or member and remembers the first thing that was missing.
class Lookup {
public:
    explicit Lookup(JNIEnv* env) : env_(env) {}

    jclass cls(const char* name) {
        if (!missing_.empty()) return nullptr;
        jclass local = env_->FindClass(name);
        if (!local) return miss(std::string("class ") + name);
        auto global = static_cast<jclass>(env_->NewGlobalRef(local));
        env_->DeleteLocalRef(local);
        return global;
    }
    jmethodID method(jclass owner, const char* name, const char* signature) {
        if (!missing_.empty() || !owner) return nullptr;
        jmethodID id = env_->GetMethodID(owner, name, signature);
        if (!id) miss(std::string("method ") + name + signature);
        return id;
    }
    // The class object of a primitive type, read from a wrapper's static TYPE field.
    jclass primitive(jclass wrapper) {
        if (!missing_.empty() || !wrapper) return nullptr;
        jfieldID field = env_->GetStaticFieldID(wrapper, "TYPE", "Ljava/lang/Class;");
        if (!field) return miss("field TYPE");
        jobject local = env_->GetStaticObjectField(wrapper, field);
        auto global = static_cast<jclass>(env_->NewGlobalRef(local));
        env_->DeleteLocalRef(local);
        return global;
    }

    JavaResult<void> result() {
        if (missing_.empty()) return {};
        std::string text = "missing " + missing_;
        if (auto thrown = takeException(env_)) text += ": " + *thrown;
        return failure(text);
    }

private:
    jclass miss(std::string what) {
        missing_ = std::move(what);
        return nullptr;
    }
    JNIEnv* env_;
    std::string missing_;
};

} // namespace

const Cache& cache() { return theCache; }

JavaResult<void> initCache(JNIEnv* env) {
    Lookup find(env);
    Cache c{};
    c.object = find.cls("java/lang/Object");
    c.clazz = find.cls("java/lang/Class");
    c.method = find.cls("java/lang/reflect/Method");
    c.constructor = find.cls("java/lang/reflect/Constructor");
    c.string = find.cls("java/lang/String");
    c.throwable = find.cls("java/lang/Throwable");
    c.integer = find.cls("java/lang/Integer");
    c.long_ = find.cls("java/lang/Long");
    c.float_ = find.cls("java/lang/Float");
    c.double_ = find.cls("java/lang/Double");
    c.boolean = find.cls("java/lang/Boolean");
    c.stringWriter = find.cls("java/io/StringWriter");
    c.printWriter = find.cls("java/io/PrintWriter");

    c.intType = find.primitive(c.integer);
    c.longType = find.primitive(c.long_);
    c.floatType = find.primitive(c.float_);
    c.doubleType = find.primitive(c.double_);
    c.booleanType = find.primitive(c.boolean);
    jclass voidWrapper = find.cls("java/lang/Void");
    c.voidType = find.primitive(voidWrapper);
    if (voidWrapper) env->DeleteGlobalRef(voidWrapper);

    c.objectToString = find.method(c.object, "toString", "()Ljava/lang/String;");
    c.className = find.method(c.clazz, "getName", "()Ljava/lang/String;");
    c.classIsPrimitive = find.method(c.clazz, "isPrimitive", "()Z");
    c.classGetMethods = find.method(c.clazz, "getMethods", "()[Ljava/lang/reflect/Method;");
    c.classGetConstructors = find.method(c.clazz, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    c.methodGetName = find.method(c.method, "getName", "()Ljava/lang/String;");
    c.methodGetModifiers = find.method(c.method, "getModifiers", "()I");
    c.methodGetParameterTypes = find.method(c.method, "getParameterTypes", "()[Ljava/lang/Class;");
    c.methodGetReturnType = find.method(c.method, "getReturnType", "()Ljava/lang/Class;");
    c.constructorGetParameterTypes = find.method(c.constructor, "getParameterTypes", "()[Ljava/lang/Class;");
    c.intValue = find.method(c.integer, "intValue", "()I");
    c.longValue = find.method(c.long_, "longValue", "()J");
    c.floatValue = find.method(c.float_, "floatValue", "()F");
    c.doubleValue = find.method(c.double_, "doubleValue", "()D");
    c.booleanValue = find.method(c.boolean, "booleanValue", "()Z");
    c.stringWriterNew = find.method(c.stringWriter, "<init>", "()V");
    c.printWriterNew = find.method(c.printWriter, "<init>", "(Ljava/io/Writer;)V");
    c.printWriterFlush = find.method(c.printWriter, "flush", "()V");
    c.printStackTrace = find.method(c.throwable, "printStackTrace", "(Ljava/io/PrintWriter;)V");

    auto result = find.result();
    if (result) theCache = c;
    return result;
}

} // namespace engine::java::detail
