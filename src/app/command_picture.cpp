/*
 * Draws the picture for the current edit boxes: either the whole stage, with sides and supporters
 * cleared first, or the shield image alone.
 */
#include "app/command_picture.h"

#include "interpret/draw_commands.h"
#include "raster/drawing_state.h"
#include "raster/prepare_stage.h"
#include "raster/stage_view.h"

Bitmap DrawCommandPicture(DrawingState& s, bool wholeStage)
{
    s.useEditBoxes = true;
    if (wholeStage)
        PrepareStage(s, StageClear::SidesAndSupporters);
    DrawBtnClick(s);
    return wholeStage ? StageView(s) : ImageView(s);
}
