/*
 * Issues the AVX instruction that zeroes the upper register halves after a run-time check for AVX,
 * and is an empty function on other compilers or processors.
 */
#include "platform/VectorRegisters.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}

} // namespace

namespace VectorRegisters {

void ClearUpperHalves()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        ZeroUpper();
}

} // namespace VectorRegisters

#else

namespace VectorRegisters {

void ClearUpperHalves() {}

} // namespace VectorRegisters

#endif
