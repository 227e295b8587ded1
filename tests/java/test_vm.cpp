/*
 * Takes the VM options from the environment, then replaces their class path with two test jars.
 */
#include "tests/java/test_vm.h"

#include "engine/java/vm.h"

namespace hf_test {

engine::java::JavaResult<void> startTestVm() {
    engine::java::VmOptions options = engine::java::VmOptions::fromEnvironment();
    options.classPath = {HF_TEST_SDK_JAR, HF_TEST_PROBE_JAR};
    return engine::java::startVm(options);
}

} // namespace hf_test
