/*
 * Opens a WAV file through the regular-file check, then hands the stream to Allegro's loader.
 */
#include "assets/sound_effects.h"

#include "platform/files/regular_packfile.h"

SAMPLE* Load_Sound(const char* path)
{
    FileKind kind;
    PACKFILE* file = Open_Regular_Packfile(path, kind);
    if (!file) return nullptr;
    SAMPLE* sample = load_wav_pf(file);
    pack_fclose(file);
    return sample;
}
