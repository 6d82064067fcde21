#pragma once
// While alive, the processor treats denormal floats (magnitudes below about 1.2e-38) as zero,
// in operands and in results, on the calling thread; the previous mode comes back at the end of
// the scope. Long relaxation loops whose values decay towards zero run many times slower on
// denormals and gain nothing from them. A no-op on processors without such a mode.

#include <cstdint>

#if defined(__x86_64__) || defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace engine {

class FlushDenormalsScope {
public:
    FlushDenormalsScope() {
#if defined(__x86_64__) || defined(__SSE2__)
        m_saved = _mm_getcsr();
        _mm_setcsr(m_saved | kFlushToZero | kDenormalsAreZero);
#elif defined(__aarch64__)
        __asm__ __volatile__("mrs %0, fpcr" : "=r"(m_saved));
        __asm__ __volatile__("msr fpcr, %0" : : "r"(m_saved | kFlushToZero));
#endif
    }
    ~FlushDenormalsScope() {
#if defined(__x86_64__) || defined(__SSE2__)
        _mm_setcsr(m_saved);
#elif defined(__aarch64__)
        __asm__ __volatile__("msr fpcr, %0" : : "r"(m_saved));
#endif
    }
    FlushDenormalsScope(const FlushDenormalsScope&) = delete;
    FlushDenormalsScope& operator=(const FlushDenormalsScope&) = delete;

private:
#if defined(__x86_64__) || defined(__SSE2__)
    static constexpr unsigned kFlushToZero = 0x8000;      // MXCSR.FTZ: denormal results become 0
    static constexpr unsigned kDenormalsAreZero = 0x0040;  // MXCSR.DAZ: denormal operands read 0
    unsigned m_saved = 0;
#elif defined(__aarch64__)
    static constexpr uint64_t kFlushToZero = uint64_t{1} << 24;  // FPCR.FZ: both ways
    uint64_t m_saved = 0;
#endif
};

}  // namespace engine
