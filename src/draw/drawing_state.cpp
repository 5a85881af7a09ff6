/*
 * Resets the charge state, then this level's fields to their declared starting values.
 */
#include "draw/drawing_state.h"

void DrawingState::ResetForDraw()
{
    ChargeState::ResetForDraw();
    surname.clear();
    quarterTexts = {};
    useEditBoxes = false;
    showOnDataChange = true;
    autoDisplay = false;
    repaintSides = false;
    notUnderstood.clear();
}
