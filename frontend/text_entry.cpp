/*
 * Holds a prompt's typed characters and the pad's cursor letter, which the pad steps, commits or
 * takes back. Show_Letter shows that letter only while the typed text leaves room; typing hides
 * it, and Shown appends it to what was typed.
 */
#include "frontend/text_entry.h"

#include <cstring>

namespace {

const char PAD_LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const int NUM_PAD_LETTERS = sizeof PAD_LETTERS - 1;

// Where `letter` stands among the pad's letters; a small letter typed on the keyboard
// stands where its capital does.
int Pad_Index(char letter)
{
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    const char* at = std::strchr(PAD_LETTERS, letter);
    // A character outside the pad's letters, or the zero that strchr would also find, counts as A.
    return at && letter ? static_cast<int>(at - PAD_LETTERS) : 0;
}

} // namespace

TextEntryTYPE::TextEntryTYPE(int length, bool pad_letter) : myLength(length)
{
    if (pad_letter) Show_Letter('A');
}

void TextEntryTYPE::Show_Letter(char letter)
{
    myLetter = letter;
    myLetterShown = myTyped.length() < myLength;
}

void TextEntryTYPE::Type(char ch)
{
    if (myTyped.length() >= myLength) return;
    myTyped += ch;
    myLetterShown = false;
}

void TextEntryTYPE::Erase()
{
    if (myTyped.length() == 0) return;
    myTyped = myTyped.substr(0, myTyped.length() - 1);
}

void TextEntryTYPE::Step(int step)
{
    if (!myLetterShown) {
        Show_Letter('A');
        return;
    }
    // Step(-1) from A gives ((0 - 1) % 36 + 36) % 36 = 35, so 9; adding 36 corrects C++'s negative
    // remainder.
    myLetter = PAD_LETTERS[((Pad_Index(myLetter) + step) % NUM_PAD_LETTERS + NUM_PAD_LETTERS) % NUM_PAD_LETTERS];
}

void TextEntryTYPE::Next()
{
    if (!myLetterShown) {
        Show_Letter('A');
        return;
    }
    // With length 3, a commit is allowed only while at most one character is typed, leaving room
    // for the next letter.
    if (myTyped.length() + 2 > myLength) return;  // the name is full with the letter shown
    myTyped += myLetter;
    Show_Letter('A');
}

void TextEntryTYPE::Back()
{
    const int typed = myTyped.length();
    if (typed == 0) {
        Show_Letter('A');
        return;
    }
    const char before = myTyped[typed - 1];
    myTyped = myTyped.substr(0, typed - 1);
    Show_Letter(before);
}

apstring TextEntryTYPE::Shown() const
{
    apstring shown = myTyped;
    if (myLetterShown) shown += myLetter;
    return shown;
}
