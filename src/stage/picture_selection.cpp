/*
 * Tracks one left-click selection and right-click marks. Selecting clears every mark, and a right
 * click toggles a mark and reports what the window should redraw.
 */
#include "stage/picture_selection.h"

MarkStep RightClickPicture(PictureSelection& sel, int i, Box rect)
{
    const auto slot = std::size_t(i);
    MarkStep step;
    step.toggleFrame = i != sel.selectedPicture;
    // An unmarked picture, or the selected one, opens the menu. The selected picture never gets
    // the marked flag.
    if (!sel.pictureMarked[slot] || i == sel.selectedPicture) {
        if (sel.hasSelection() && i != sel.selectedPicture)
            ++sel.markedCount;
        step.openMenu = true;
        if (i != sel.selectedPicture)
            sel.pictureMarked[slot] = true;
        sel.markRects[slot] = rect;
    } else {
        // Unmarking opens the menu again only while other marks remain.
        sel.pictureMarked[slot] = false;
        if (sel.markedCount > 0)
            --sel.markedCount;
        step.openMenu = sel.markedCount != 0;
    }
    return step;
}

void SelectPicture(PictureSelection& sel, int i, Box rect)
{
    ClearMarks(sel);
    sel.selectedPicture = i;
    sel.selectionRect = rect;
    sel.selectionOrigin = rect;
    sel.dragState = 0;
}

void ClearMarks(PictureSelection& sel)
{
    sel.markedCount = 0;
    sel.pictureMarked.fill(false);
}
