#pragma once
// How the proxies hand an answer to the main thread: a dispatcher step whose argument is the
// shared default text, which the step ignores. The step reads the hub when it runs.
#include <functional>

namespace sdk {

void PostToMainThread(std::function<void()> step);

} // namespace sdk
