#include "interpret/interpret_blazon.h"

#include "raster/drawing_state.h"
#include "raster/host.h"
#include "raster/region_paint.h"
#include "raster/stage_view.h"

// The words of the text are not read yet: the shield is left empty, framed and shown.
void InterpretBlazon(DrawingState& s, std::string)
{
    const int height = s.marshalMode == 1 ? s.imageHeight - 40 : 521;
    s.shieldBitmap.resize(415, height, kTeal);

    FrameRegion(s.stage.canvas, s.shieldRegionScreen, 3, 3, kBlack);
    FrameRegion(s.shieldBitmap, s.shieldRegionBitmap, 3, 3, kBlack);
    ShowShieldInImage1(s);

    s.host->SetBusyCursor(false);
    if (s.autoDisplay)
        s.host->RestartTimer1();
}
