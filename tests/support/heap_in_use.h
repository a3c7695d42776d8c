#ifndef STRATOFIRE_TESTS_SUPPORT_HEAP_IN_USE_H
#define STRATOFIRE_TESTS_SUPPORT_HEAP_IN_USE_H

// Bytes of heap the program holds now, in every build: under AddressSanitizer, which
// replaces malloc, the sanitizer runtime counts them; elsewhere glibc does.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define STRATOFIRE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STRATOFIRE_ASAN 1
#endif
#endif

#ifdef STRATOFIRE_ASAN
// From the sanitizer runtime (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

inline size_t Heap_In_Use()
{
#ifdef STRATOFIRE_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

#endif
