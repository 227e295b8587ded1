// Where the VM start looks for libjvm and the class path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/java/vm.h"

namespace {

// Sets or unsets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // The old value is copied before it is replaced, because setenv may invalidate the pointer
    // getenv returned. A null value unsets the variable. The name is kept as a pointer only, so it
    // must outlive the object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was not set before is removed again, not left as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(JavaVmOptions, AnExplicitLibjvmWinsOverJavaHome) {
    ScopedEnv libjvm("HANGFREE_LIBJVM", "/opt/jdk/libjvm.so");
    ScopedEnv home("JAVA_HOME", "/usr/lib/jvm/other");
    // JAVA_HOME is set too, yet its path is not added as a second choice.
    EXPECT_EQ(engine::java::VmOptions::fromEnvironment().libjvmPaths, std::vector<std::string>{"/opt/jdk/libjvm.so"});
}

TEST(JavaVmOptions, JavaHomeGivesItsServerLibjvm) {
    ScopedEnv libjvm("HANGFREE_LIBJVM", nullptr);
    ScopedEnv home("JAVA_HOME", "/usr/lib/jvm/other");
    EXPECT_EQ(engine::java::VmOptions::fromEnvironment().libjvmPaths,
              std::vector<std::string>{"/usr/lib/jvm/other/lib/server/libjvm.so"});
}

TEST(JavaVmOptions, WithoutSettingsTheBuildsJdkIsUsed) {
    ScopedEnv libjvm("HANGFREE_LIBJVM", nullptr);
    ScopedEnv home("JAVA_HOME", nullptr);
    auto paths = engine::java::VmOptions::fromEnvironment().libjvmPaths;
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_NE(paths[0].find("libjvm.so"), std::string::npos);
}

TEST(JavaVmOptions, TheClassPathComesFromTheEnvironmentOrTheBuiltJar) {
    {
        // The empty entry between the two colons is dropped, leaving two paths. The inner block
        // restores the variable before the next case unsets it.
        ScopedEnv classPath("HANGFREE_JAVA_CLASSPATH", "/a.jar::/b/classes");
        EXPECT_EQ(engine::java::VmOptions::fromEnvironment().classPath,
                  (std::vector<std::string>{"/a.jar", "/b/classes"}));
    }
    ScopedEnv classPath("HANGFREE_JAVA_CLASSPATH", nullptr);
    auto entries = engine::java::VmOptions::fromEnvironment().classPath;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("hangfree-sdk.jar"), std::string::npos) << entries[0];
}

} // namespace
