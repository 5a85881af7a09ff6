/*
 * Draws the picture for the headless commands by running the same Draw button handler the window
 * uses. It then reads back the image area, the whole stage or the mantled view.
 */
#include "cli/command_picture.h"

#include "draw/draw_commands.h"
#include "draw/drawing_state.h"
#include "draw/prepare_stage.h"
#include "stage/stage_view.h"
#include "stage/draw_mantling.h"

Bitmap DrawCommandPicture(DrawingState& s, bool wholeStage)
{
    // Set in both functions before DrawBtnClick, so the drawing takes its surname and blazon from
    // the host's boxes.
    s.useEditBoxes = true;
    if (wholeStage)
        PrepareStage(s, StageClear::SidesAndSupporters);
    DrawBtnClick(s);
    return wholeStage ? StageView(s) : ImageView(s);
}

Bitmap DrawMantledPicture(DrawingState& s, const Lettering& scrollFace)
{
    s.useEditBoxes = true;
    DrawBtnClick(s);
    LoadScroll(s);
    return DrawMantling(s, scrollFace);
}
