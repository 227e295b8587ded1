#pragma once
// The process's Java VM. Only one can ever be created in a process, so the first start
// decides: it loads libjvm at run time, creates the VM with the configured class path and
// keeps it (or its failure) for the rest of the run. A machine without a JVM is a normal
// case: the start logs one error line, and every later bridge call fails softly with that
// reason.
#include <string>
#include <vector>

#include "engine/java/result.h"

namespace engine::java {

struct VmOptions {
    // libjvm.so paths, tried in order; the first that loads is used.
    std::vector<std::string> libjvmPaths;
    // Class path entries (jars or folders).
    std::vector<std::string> classPath;

    // From the environment and the build: libjvm from HANGFREE_LIBJVM if set, else from
    // JAVA_HOME if set, else the JDK the build was configured with; class path from
    // HANGFREE_JAVA_CLASSPATH if set, else the built jar.
    static VmOptions fromEnvironment();
};

// Starts the VM with these options unless a start was already attempted; returns whether
// a VM runs (with the reason when not).
JavaResult<void> startVm(const VmOptions& options);
// The VM, started with VmOptions::fromEnvironment() on first use.
JavaResult<void> ensureVm();
// Whether a VM runs, without starting one.
bool vmRunning();

} // namespace engine::java
