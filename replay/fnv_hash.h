#ifndef STRATOFIRE_REPLAY_FNV_HASH_H
#define STRATOFIRE_REPLAY_FNV_HASH_H

// 64-bit FNV-1a: the replay's checksum and the digest of the data a replay was recorded
// with. Not a defence against forgery, only against damage and other files.

#include <cstddef>
#include <cstdint>

constexpr std::uint64_t FNV_START = 0xcbf29ce484222325ULL;

inline std::uint64_t Fnv_Hash(const void* data, std::size_t size, std::uint64_t hash = FNV_START)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

#endif
