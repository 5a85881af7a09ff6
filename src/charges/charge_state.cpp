/*
 * Resets a ChargeState before each draw: first the interpreter's fields, then each of its own
 * fields to the value it is declared with, and the pictures through ResetPicturesForDraw.
 */
#include "charges/charge_state.h"

void ChargeState::ResetForDraw()
{
    InterpretState::ResetForDraw();
    groups = {};
    onOrdinary = 0;
    thirdTincture = -1;
    pictureLoaded = 0;
    placeX = placeY = 0;
    placeScale = 0;
    mirrorCharge = false;
    bendwise = false;
    pictureX = {};
    pictureY = {};
    pictureScale = {};
    placedCount = 0;
    placedGroup = {};
    committedGroups.clear();
    paintedCopies.clear();
    ResetPicturesForDraw(pictures);
}
