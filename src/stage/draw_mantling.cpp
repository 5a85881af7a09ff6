/*
 * Builds the mantled view. The shield is shrunk into a box on the cleared stage, and the mantle
 * template is recoloured after the two named tinctures. The scroll, with the spaced name on it, is
 * laid below. The stage from the display origin down is then cut out, saved and returned.
 * FileOpenBtnClick switches between this view and the shield with supporters.
 */
#include "stage/draw_mantling.h"

#include <algorithm>
#include <string>

#include "raster/bmp_file.h"
#include "raster/data_file.h"
#include "raster/display_origin.h"
#include "draw/drawing_state.h"
#include "raster/fill_span.h"
#include "raster/host.h"
#include "draw/prepare_stage.h"
#include "stage/stage_view.h"
#include "draw/supporters.h"
#include "raster/tinctures.h"
#include "stage/lettering.h"
#include "stage/mantle_colours.h"
#include "stage/spaced_name.h"

namespace {

constexpr int kShieldBoxWidth = 240;
constexpr int kShieldBoxDrop = 175;     // below the top of the image area
constexpr double kShieldBoxScale = 0.62;
constexpr int kMarshalledScrollDrop = 30;
constexpr int kScrollNameTop = kScrollHeight - 58;
constexpr int kScrollNameShift = 10;
constexpr int kViewBelowScrollBase = 45;
void ReportUnwritten(DrawingState& s, const char* name)
{
    s.host->ShowMessage("Cannot create file \"" + std::string(name) + "\".");
}

// Reports the file and returns false both when no data file path is found and when writing fails.
bool WriteWorkingPicture(DrawingState& s, const Bitmap& picture, const char* name)
{
    const auto path = DataFile(s, name);
    if (path && WriteBmp(picture, *path))
        return true;
    ReportUnwritten(s, name);
    return false;
}

// Paints the template recoloured after the arms at the mantle origin, on the window and into
// mantlingBitmap (which has the template's size); see-through parts stay teal there.
void RecolourMantle(DrawingState& s, const Bitmap& mantle)
{
    const Point origin = DisplayOrigin(s);
    Bitmap& recoloured = s.stage.mantlingBitmap;
    for (int y = 0; y < mantle.height(); ++y) {
        for (int x = 0; x < mantle.width(); ++x) {
            const auto code = MantleTincture(mantle.pixel(x, y), s.namedTinctures[0], s.namedTinctures[1]);
            if (!code)
                continue;
            // Plain codes go into both bitmaps, clipped to the canvas on the window. Pattern codes
            // are painted through FillSpan one pixel at a time, with the group's tincture set to
            // the code, and are skipped when no group is valid.
            switch (MantlePaintOf(*code)) {
            case MantlePaint::Plain: {
                const Rgb32 colour = tinctureColors[std::size_t(*code)];
                recoloured.setPixel(x, y, colour);
                if (s.stage.canvas.contains(origin.x + x, origin.y + y))
                    s.stage.canvas.setPixel(origin.x + x, origin.y + y, colour);
                break;
            }
            case MantlePaint::Pattern:
                if (s.groupIndex >= 0 && s.groupIndex < int(s.groupTincture.size())) {
                    // This leaves the current group's tincture at the last pattern code painted.
                    s.groupTincture[std::size_t(s.groupIndex)] = *code;
                    FillSpan(s, x, y, x + 1);
                }
                break;
            case MantlePaint::Nothing:
                break;
            }
        }
    }
}

}  // namespace

Box ShieldBox(int canvasWidth, int imageTop, int shieldHeight)
{
    // Centres the 240-wide box, shifted 2 pixels left; canvas 1034 gives left 395, right 635. With
    // shield height 400 and imageTop 100, top is 275 and bottom 248 + 275 − 15 = 508.
    const int left = (canvasWidth - kShieldBoxWidth) / 2 - 2;
    const int top = imageTop + kShieldBoxDrop;
    return {left, top, left + kShieldBoxWidth, int(shieldHeight * kShieldBoxScale + top - 15)};
}

void LoadScroll(DrawingState& s)
{
    const auto path = DataFile(s, kScrollFile);
    s.stage.scrollList = path ? ReadBmp(*path).value_or(Bitmap()) : Bitmap();
}

Bitmap DrawMantling(DrawingState& s, const Lettering& scrollFace)
{
    Stage& stage = s.stage;
    s.mantlingShown = true;
    // What the image area shows, placed pictures included, is what goes into the mantle.
    s.shieldBitmap.copyFrom(stage.image1, 0, 0, s.shieldBitmap.width(), s.shieldBitmap.height(), 0, 0);
    PrepareStage(s, StageClear::WholeStage);
    const Box box = ShieldBox(stage.canvas.width(), s.imageTop, s.shieldBitmap.height());
    StretchDraw(stage.canvas, box, s.shieldBitmap);

    const auto templatePath = DataFile(s, kMantleTemplateFile);
    const auto mantle = templatePath ? ReadBmp(*templatePath) : std::nullopt;
    if (!mantle) {
        s.host->ShowMessage("Cannot open file \"" + std::string(kMantleTemplateFile) + "\".");
        // Without the template nothing more is drawn and an empty bitmap is returned, with
        // mantlingShown still true.
        return {};
    }
    const int w = mantle->width();
    const int h = mantle->height();
    stage.mantlingBitmap = Bitmap(w, h, kTeal);
    const Point origin = DisplayOrigin(s);
    RecolourMantle(s, *mantle);
    s.mantlingShown = false;
    WriteWorkingPicture(s, stage.mantlingBitmap, kRecolouredMantleFile);

    // The scroll of marshalled arms sits 30 pixels lower.
    const int base = box.bottom + (s.marshalMode != 0 ? kMarshalledScrollDrop : 0);
    const std::string name = SpacedName(s.host->NameBoxText());
    const int nameWidth = scrollFace.TextWidth(name);
    // The scroll is built on the corner of the recoloured mantle, which is see-through there.
    stage.mantlingBitmap.resize(kScrollWidth, kScrollHeight, kTeal);
    DrawTransparent(stage.mantlingBitmap, stage.scrollList, 0, 0, kScrollSeeThrough);
    scrollFace.WriteText(stage.mantlingBitmap, (kScrollWidth - nameWidth) / 2 + kScrollNameShift, kScrollNameTop,
                         name);
    // Kept to the stage: a last row of the scroll below it would outlast the return to the
    // shield view, which clears the stage only.
    const int scrollTop = base + 60 - 96;
    // The scroll top is 36 rows above base, so base 508 puts it at 472. A scroll top of 700 cuts
    // the scroll to 30 rows, and a top at or below the stage bottom leaves it no rows.
    if (scrollTop + kScrollHeight > kStageBottom)
        stage.mantlingBitmap.resize(kScrollWidth, std::max(kStageBottom - scrollTop, 0), kTeal);
    DrawTransparent(stage.canvas, stage.mantlingBitmap, (stage.canvas.width() - kScrollWidth) / 2, scrollTop, kTeal);

    // The view runs from the display origin to 45 rows below the base; base 508 with origin y 163
    // gives 390 rows.
    const int viewHeight = base + kViewBelowScrollBase - origin.y;
    stage.mantlingBitmap = Bitmap(w, viewHeight, kTeal);
    stage.mantlingBitmap.copyFrom(stage.canvas, origin.x, origin.y, w, viewHeight, 0, 0);
    WriteWorkingPicture(s, stage.mantlingBitmap, kMantledViewFile);
    // The picture is moved out and the stage's copy emptied, so the stage keeps no working bitmap.
    Bitmap view = std::move(stage.mantlingBitmap);
    stage.mantlingBitmap = Bitmap();
    s.mantlingShown = true;
    return view;
}

void FileOpenBtnClick(DrawingState& s, const Lettering& scrollFace)
{
    // The first press shows the mantled view; the next restores the shield view, with supporters
    // and the image area taken from shieldBitmap.
    if (!s.mantlingShown) {
        s.host->SetMantlingToggle(true);
        DrawMantling(s, scrollFace);
        return;
    }
    PrepareStage(s, StageClear::WholeStage);
    s.mantlingShown = false;
    LoadSupporters(s, false);
    PaintSupporters(s);
    s.stage.image1 = s.shieldBitmap;
    s.host->SetMantlingToggle(false);
}
