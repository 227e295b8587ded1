#pragma once
// Process-wide settings of the SDK bridge.
#include <atomic>

namespace sdk {

struct StaticOtherConfig {
    // Gates the bridge's debug and warning lines. Read on the SDK's threads by the callback
    // proxies as well, hence atomic.
    static inline std::atomic<bool> LogEnabled{true};
    // Level at which the review prompt fires on the first login, and on later logins.
    static inline int FirstReviewLevel = -1;
    static inline int LaterReviewLevel = -1;
};

} // namespace sdk
