#pragma once
// While alive, the processor treats denormal floats as zero (x86 SSE flush-to-zero and
// denormals-are-zero), restoring the previous mode at the end. A rope at rest has velocities
// that decay towards zero and would otherwise spend most of its step in slow denormal
// arithmetic. Elsewhere it does nothing.
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace engine::rope {

class FlushDenormals {
public:
#if defined(__SSE2__)
    FlushDenormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | kFlushToZero | kDenormalsAreZero); }
    ~FlushDenormals() { _mm_setcsr(saved_); }
#else
    FlushDenormals() = default;
#endif
    FlushDenormals(const FlushDenormals&) = delete;
    FlushDenormals& operator=(const FlushDenormals&) = delete;

private:
#if defined(__SSE2__)
    static constexpr unsigned kFlushToZero = 0x8000;
    static constexpr unsigned kDenormalsAreZero = 0x0040;
    unsigned saved_;
#endif
};

} // namespace engine::rope
