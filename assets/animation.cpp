/*
 * Loads the images named by a list file into a bank of Allegro bitmaps, and releases them. Load
 * reads a count and then each name. Each name is checked with Image_Name_Problem and loaded by
 * Load_Checked_Bmp into a local vector. Any failure destroys what was loaded so far and ends the
 * program through End_Over_Bad_Data. The bank itself is touched only once every image is in, and
 * the destructor returns bitmaps only while the library's system driver is set.
 */
#include "assets/animation.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

#include "additional/apstring.h"
#include "assets/bmp_check.h"
#include "platform/files/bad_data.h"
#include "platform/files/regular_file.h"
#include "platform/process/shown_text.h"

namespace
{

// Allegro clears its system driver in allegro_exit; after that no bitmap may be
// handed back to it.
bool Library_Running()
{
    return system_driver != nullptr;
}

void Destroy_All(std::vector<BITMAP*>& images)
{
    // Every failure path calls this before ending, so the bitmaps loaded so far are handed back to
    // the library.
    for (BITMAP* image : images) destroy_bitmap(image);
    images.clear();
}

} // namespace

const char* Image_Name_Problem(const char* name)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(name);
    const size_t length = std::strlen(name);
    // Length is tested first, so a name of MAX_LENGTH bytes or more is refused without scanning.
    if (length >= static_cast<size_t>(MAX_LENGTH)) return "is 1024 bytes long or longer";
    for (size_t i = 0; i < length;) {
        const unsigned char lead = bytes[i++];
        int following = 0;
        // A lead byte of 0xC0 or above announces one following byte per set bit below its top bit:
        // 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives 3. Bytes below 0xC0 count as single bytes.
        if (lead >= 0xC0)
            for (unsigned char bit = 0x40; bit && (lead & bit); bit >>= 1) ++following;
        // Each announced byte must exist before the end and have the form 10xxxxxx; a name that
        // stops mid-sequence fails on i >= length.
        for (; following > 0; --following, ++i)
            if (i >= length || (bytes[i] & 0xC0) != 0x80) return "is not valid UTF-8";
    }
    return nullptr;
}

// A default bank is empty, with a value-initialised palette and a zero-length vector.
AnimationTYPE::AnimationTYPE() : mySize(0), myPal(), myImageBank(0) {}

AnimationTYPE::AnimationTYPE(const char* fileName) : AnimationTYPE()
{
    Load(fileName, true);
}

AnimationTYPE::~AnimationTYPE()
{
    if (Library_Running()) ReleaseImages();
}

void AnimationTYPE::LoadImages(const char* fileName)
{
    Load(fileName, false);
}

void AnimationTYPE::Load(const char* fileName, bool report)
{
    RegularFileInTYPE list(fileName);
    long long announced = 0;
    // The count is read as long long so that a value beyond int range is reported rather than
    // taken as a read failure.
    list >> announced;
    if (!list) {
        std::fprintf(stderr, "stratofire: cannot read the image count of \"%s\"\n", Shown_Text(fileName).c_str());
        End_Over_Bad_Data(BadDataEnd::abort);
    }
    if (announced < 0) announced = 0;
    if (announced > INT_MAX) {
        std::fprintf(stderr, "stratofire: \"%s\" announces %lld images, more than a bank can hold\n",
                     Shown_Text(fileName).c_str(), announced);
        End_Over_Bad_Data(BadDataEnd::exit_failure);
    }
    const int count = static_cast<int>(announced);

    // Grown image by image rather than sized from the count, so a count the file
    // cannot back ends with a message instead of an allocation the system cannot give.
    std::vector<BITMAP*> loaded;
    try {
        for (int i = 0; i < count; ++i) {
            apstring name;
            // When names run out, i is the number actually read, which the message reports against
            // the count.
            if (!(list >> name)) {
                Destroy_All(loaded);
                std::fprintf(stderr, "stratofire: \"%s\" names %d of the %d images it announces\n",
                             Shown_Text(fileName).c_str(), i, count);
                End_Over_Bad_Data(BadDataEnd::exit_failure);
            }
            if (const char* problem = Image_Name_Problem(name.c_str())) {
                Destroy_All(loaded);
                std::fprintf(stderr, "stratofire: image name %d in \"%s\" %s: \"%s\"\n", i + 1,
                             Shown_Text(fileName).c_str(), problem, Shown_Text(std::string(name.c_str()).substr(0, 40)).c_str());
                End_Over_Bad_Data(BadDataEnd::exit_failure);
            }
            const char* bmp_problem = nullptr;
            BITMAP* image = Load_Checked_Bmp(name.c_str(), myPal, &bmp_problem);
            if (!image) {
                Destroy_All(loaded);
                std::fprintf(stderr, "stratofire: cannot load the image \"%s\" named in \"%s\": the file %s\n",
                             Shown_Text(name.c_str()).c_str(), Shown_Text(fileName).c_str(),
                             bmp_problem ? bmp_problem : "is not a BMP file the loader reads");
                End_Over_Bad_Data(BadDataEnd::exit_failure);
            }
            loaded.push_back(image);
            if (report) std::cout << "Loaded OK" << std::endl;
        }
    } catch (const std::bad_alloc&) {
        Destroy_All(loaded);
        std::fprintf(stderr, "stratofire: not enough memory for the %d images of \"%s\"\n", count,
                     Shown_Text(fileName).c_str());
        End_Over_Bad_Data(BadDataEnd::exit_failure);
    }

    // The old images go only once the new ones are in: no user keeps a pointer
    // across a reload.
    ReleaseImages();
    // The old images were destroyed just above. resize makes a fresh null-filled block of count
    // entries, which is then filled in list order.
    myImageBank.resize(count);
    for (int i = 0; i < count; ++i) myImageBank[i] = loaded[i];
    mySize = count;
}

void AnimationTYPE::ReleaseImages()
{
    for (int i = 0; i < myImageBank.length(); ++i) {
        // Null entries are skipped, and each entry is cleared so that the bank never holds a
        // destroyed bitmap before the resize.
        if (myImageBank[i]) destroy_bitmap(myImageBank[i]);
        myImageBank[i] = nullptr;
    }
    myImageBank.resize(0);
    mySize = 0;
}

BITMAP* AnimationTYPE::GetImage(int Index) const
{
    // apvector checks the index, so a bad Index reports itself and aborts.
    return myImageBank[Index];
}

int AnimationTYPE::Length() const
{
    return mySize;
}

RGB* AnimationTYPE::GetPallete()
{
    // Returns the bank's own array, so writes through it change the stored palette.
    return myPal;
}
