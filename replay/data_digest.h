#ifndef STRATOFIRE_REPLAY_DATA_DIGEST_H
#define STRATOFIRE_REPLAY_DATA_DIGEST_H

// What a replay was recorded with that decides how its game goes: the six level files
// and the image lists of the plane, the shots, the enemies and the explosions with every
// picture they name (the pictures are the hit masks). A replay plays only with the same.

#include <cstdint>
#include <string>
#include <vector>

// The digest of the level files (in play order) and the game's image lists, read from
// the working directory. A missing or unreadable file counts as a file of that kind.
std::uint64_t Data_Digest(const std::vector<std::string>& level_files);

#endif
