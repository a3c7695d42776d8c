#include "frontend/highlight.h"

void HighlightTYPE::Update(int pointer_item, int pointer_x, int pointer_y, int step)
{
    const bool pointer_moved = myPointerSeen && (pointer_x != myPointerX || pointer_y != myPointerY);
    myPointerSeen = true;
    myPointerX = pointer_x;
    myPointerY = pointer_y;
    myPointerItem = pointer_item;
    if (pointer_item != 0) myStartItem = 0;
    if (pointer_moved) myKeyed = false;
    if (step == 0 || myItems <= 0) return;
    // One item on or back, round at either end; from nothing lit, on reaches the first
    // item and back the last.
    myItem = Lit() + (step > 0 ? 1 : -1);
    myStartItem = 0;
    if (myItem < 1) myItem = myItems;
    else if (myItem > myItems) myItem = 1;
    myKeyed = true;
}

int HighlightTYPE::Choose()
{
    if (Lit() != 0) return Lit();
    if (myItems > 0) {
        myItem = 1;
        myKeyed = true;
    }
    return 0;
}

void HighlightTYPE::Set_Items(int items)
{
    myItems = items;
    if (myItem > items) {
        myItem = 0;
        myKeyed = false;
    }
}
