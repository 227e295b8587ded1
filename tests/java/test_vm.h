#pragma once
// Starts this test process's Java VM with the project's jar and the test probe's jar.
#include "engine/java/result.h"

namespace hf_test {

engine::java::JavaResult<void> startTestVm();

} // namespace hf_test
