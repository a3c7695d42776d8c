#ifndef STRATOFIRE_FRONTEND_HIGHLIGHT_H
#define STRATOFIRE_FRONTEND_HIGHLIGHT_H

// Which of a screen's items (counted from 1) is lit. The pointer lights the item under it,
// as it always has; the keys and the pad move a highlight of their own, from the item lit
// and round from the last to the first, which shows until the pointer moves again. A screen
// may light an item at the start: it stays lit, wherever the pointer moves, until the
// pointer comes over an item or the keys move.
class HighlightTYPE
{
public:
    explicit HighlightTYPE(int items) : myItems(items) {}

    // Lights `item` from the start, so that choosing at once takes it.
    void Light_At_Start(int item) { myStartItem = item; }

    // The screen now has this many items (one more may come and go); a keyed highlight
    // beyond them goes.
    void Set_Items(int items);

    // Once a pass: the item under the pointer (0: none), where the pointer is, and the
    // step of the keys or the pad (MenuStepsTYPE).
    void Update(int pointer_item, int pointer_x, int pointer_y, int step);

    // The item lit, or 0 for none.
    int Lit() const { return myKeyed ? myItem : myPointerItem ? myPointerItem : myStartItem; }

    // What choosing (Enter, the pad's button) takes: the item lit. With none lit it takes
    // none and lights the first instead, so that no item is chosen unseen.
    int Choose();

private:
    int myItems;
    int myItem = 0;
    int myPointerItem = 0;
    int myStartItem = 0;  // lit until the pointer is over an item or the keys move
    bool myKeyed = false;
    bool myPointerSeen = false;
    int myPointerX = 0, myPointerY = 0;
};

#endif
