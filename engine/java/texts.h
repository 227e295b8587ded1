#pragma once
// Fixed texts of the Java bridge: settings read from the environment, the Java helper
// class it relies on, and the lines it logs.
#include <string_view>

namespace engine::java::texts {

// Path of libjvm.so; when set, it is the only one tried.
inline constexpr std::string_view kLibjvmEnv = "HANGFREE_LIBJVM";
// JDK or JRE home; its libjvm is tried when HANGFREE_LIBJVM is not set.
inline constexpr std::string_view kJavaHomeEnv = "JAVA_HOME";
inline constexpr std::string_view kLibjvmUnderJavaHome = "/lib/server/libjvm.so";
// Class path entries separated by ':'; replaces the built jar's path when set.
inline constexpr std::string_view kClassPathEnv = "HANGFREE_JAVA_CLASSPATH";
inline constexpr char kClassPathSeparator = ':';

// The InvocationHandler of ours (in the project's jar) behind every Java-interface proxy.
inline constexpr std::string_view kProxyHandlerClass = "hangfree/bridge/NativeInvocationHandler";

inline constexpr std::string_view kLogPrefix = "Java bridge: ";
inline constexpr std::string_view kNoVm = "no Java VM: ";
inline constexpr std::string_view kNoLibjvm = "could not load libjvm (tried: ";
inline constexpr std::string_view kNoLibjvmCandidates = "no libjvm path configured";
inline constexpr std::string_view kNoCreateSymbol = "libjvm has no JNI_CreateJavaVM: ";
inline constexpr std::string_view kCreateFailed = "JNI_CreateJavaVM failed with code ";
inline constexpr std::string_view kStarted = "Java VM started from ";
inline constexpr std::string_view kNoProxies = "Java-interface proxies unavailable: ";
inline constexpr std::string_view kEmptyHandle = "empty Java object handle";
inline constexpr std::string_view kArgumentFailed = "an argument could not be made in Java";
inline constexpr std::string_view kNoMethod = "no public method ";
inline constexpr std::string_view kNoConstructor = "no public constructor ";
inline constexpr std::string_view kNotText = " returned an object that is not a java.lang.String";
inline constexpr std::string_view kHandlerThrew = "proxy handler threw for method ";

} // namespace engine::java::texts
