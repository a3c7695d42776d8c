#ifndef STRATOFIRE_ASSETS_ANIMATION_H
#define STRATOFIRE_ASSETS_ANIMATION_H

#include <allegro.h>

#include "additional/apvector.h"
#include "core/constants.h"

// An image bank: the bitmaps named by an image list file, in list order, and the
// palette the BMP loader left behind (that of the last image).
//
// Image list file: the number of images, then one file name per image, all separated
// by any white space. Names are taken relative to the working directory.
//
// The bank owns its bitmaps. They are destroyed when the bank is reloaded or destroyed,
// or by ReleaseImages. Banks that outlive allegro_exit (the globals) must be released
// before it: after shutdown the destructor frees only the bank's own memory.
class AnimationTYPE
{
public:
    AnimationTYPE();
    // Loads at once and prints "Loaded OK" after every image.
    explicit AnimationTYPE(const char* fileName);
    ~AnimationTYPE();

    AnimationTYPE(const AnimationTYPE&) = delete;
    AnimationTYPE& operator=(const AnimationTYPE&) = delete;

    // Replaces the bank's images with those of the list file. A list that cannot be
    // opened or has no readable count aborts; an image that cannot be loaded, or a list
    // that names fewer images than it announces, ends the program with status 1.
    // A negative count gives an empty bank.
    void LoadImages(const char* fileName);

    // Destroys the bitmaps and leaves an empty bank. Calls the library.
    void ReleaseImages();

    BITMAP* GetImage(int Index) const;
    int Length() const;
    RGB* GetPallete();

private:
    void Load(const char* fileName, bool report);

    int mySize;
    RGB myPal[SIZE_OF_PALETTE];
    apvector<BITMAP*> myImageBank;
};

// Why an image file name cannot be handed to Allegro's loader, or null when it can.
// Allegro keeps file names in fixed buffers and steps through them as UTF-8 by the
// length each lead byte announces, so a name of 1024 bytes or more, or a multi-byte
// sequence cut short, makes it write or read outside its memory.
const char* Image_Name_Problem(const char* name);

#endif
