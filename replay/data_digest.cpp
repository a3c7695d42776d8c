#include "replay/data_digest.h"

#include <sstream>

#include "core/data_files.h"
#include "platform/files/regular_file.h"
#include "replay/fnv_hash.h"

namespace {

// In this order, which the digests of replays already recorded rest on.
const ImageListFileTYPE* const HIT_IMAGE_LISTS[] = {&PLANE_IMAGES, &SHOT_IMAGES, &ENEMY_IMAGES, &ENEMY_SHOT_IMAGES,
                                                    &EXPLOSION_IMAGES};
constexpr std::size_t MAX_DIGESTED_FILE = 64u << 20;
constexpr long long MAX_LISTED_IMAGES = 4096;

// The file's name, what it is, and its bytes, so that files cannot run into each other.
std::uint64_t Digest_File(const std::string& path, std::uint64_t digest, std::string& contents)
{
    FileKind kind = FileKind::regular;
    if (!Read_Regular_File(path.c_str(), contents, MAX_DIGESTED_FILE, kind)) contents.clear();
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
    for (const ImageListFileTYPE* list : HIT_IMAGE_LISTS) {
        digest = Digest_File(list->name, digest, contents);
        // The list's count, then as many picture names, as the image bank reads it.
        std::istringstream names(contents);
        long long count = 0;
        names >> count;
        std::string picture, ignored;
        for (long long i = 0; i < count && i < MAX_LISTED_IMAGES && names >> picture; ++i)
            digest = Digest_File(picture, digest, ignored);
    }
    return digest;
}
