// The selection of the placed pictures: the one picked with the left button and the ones
// marked with the right button for the pop-up menu's operations.
#pragma once

#include <array>

#include "raster/raster_state.h"
#include "stage/picture_editing.h"

struct PictureSelection {
    int selectedPicture = -1;
    Box selectionRect;    // the selected picture while it is edited
    Box selectionOrigin;  // the selected picture before the current edit
    std::array<bool, kPlacedPictureSlots> pictureMarked{};
    int markedCount = 0;  // marked pictures other than the selected one
    std::array<Box, kPlacedPictureSlots> markRects{};
    int dragState = 0;  // 0 idle, 1 a handle is pressed, 2 a handle is being dragged

    bool hasSelection() const { return selectedPicture != -1; }
    // Match size and the aligns need a selected picture to match and at least one marked one.
    bool lowerItemsEnabled() const { return hasSelection() && markedCount > 0; }
};

// What a right click on picture i asks of the window.
struct MarkStep {
    bool toggleFrame = false;  // draw (or remove) the mark's frame around the picture
    bool openMenu = false;
};

// Marks or unmarks picture i at rect; the selected picture is never marked.
MarkStep RightClickPicture(PictureSelection& sel, int i, Box rect);

// Selects picture i at rect: every mark is forgotten.
void SelectPicture(PictureSelection& sel, int i, Box rect);

// Forgets every mark.
void ClearMarks(PictureSelection& sel);
