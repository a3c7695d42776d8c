/*
 * Folds the level files, the hit-image lists and every picture those lists name into one FNV hash,
 * in a fixed order, so the digest follows those bytes. Each file is read whole, up to 64 MiB. A
 * missing or unreadable file still adds its path and kind, with a size of zero.
 */
#include "platform/replay/data_digest.h"

#include <sstream>

#include "platform/files/regular_file.h"
#include "platform/replay/fnv_hash.h"

namespace {

const char* const HIT_IMAGE_LISTS[] = {"images/plane.dat", "images/bullets.dat", "images/enemy.dat",
                                       "images/enemy_bullets.dat", "images/explode.dat"};
constexpr std::size_t MAX_DIGESTED_FILE = 64u << 20;
constexpr long long MAX_LISTED_IMAGES = 4096;

// The file's name, what it is, and its bytes, so that files cannot run into each other.
std::uint64_t Digest_File(const std::string& path, std::uint64_t digest, std::string& contents)
{
    FileKind kind = FileKind::regular;
    if (!Read_Regular_File(path.c_str(), contents, MAX_DIGESTED_FILE, kind)) contents.clear();
    // Hashing the terminating NUL too keeps "ab" then "c" apart from "a" then "bc".
    digest = Fnv_Hash(path.c_str(), path.size() + 1, digest);
    const unsigned char kind_byte = static_cast<unsigned char>(kind);
    digest = Fnv_Hash(&kind_byte, 1, digest);
    const std::uint64_t size = contents.size();
    digest = Fnv_Hash(&size, sizeof size, digest);
    return Fnv_Hash(contents.data(), contents.size(), digest);
}

} // namespace

std::uint64_t Data_Digest(const std::vector<std::string>& level_files)
{
    std::uint64_t digest = FNV_START;
    std::string contents;
    for (const std::string& level : level_files) digest = Digest_File(level, digest, contents);
    for (const char* list : HIT_IMAGE_LISTS) {
        digest = Digest_File(list, digest, contents);
        // The list's count, then as many picture names, as the image bank reads it.
        std::istringstream names(contents);
        // A list that does not start with a number leaves count at 0, so none of its pictures are
        // hashed. Past 4096 names, the rest are left out.
        long long count = 0;
        names >> count;
        std::string picture, ignored;
        for (long long i = 0; i < count && i < MAX_LISTED_IMAGES && names >> picture; ++i)
            digest = Digest_File(picture, digest, ignored);
    }
    return digest;
}
