/*
 * Prepares the pictures that are saved to file. FramedArmsOnWhite refreshes the shield bitmap from
 * the image area and frames it. MantledViewForSaving reads back the mantled view written earlier.
 * LayOutSavePicture sets the arms on white, with the surname above them, below them or on the
 * scroll.
 */
#include "stage/save_layout.h"

#include "raster/bmp_file.h"
#include "raster/data_file.h"
#include "draw/drawing_state.h"
#include "raster/region_paint.h"
#include "stage/draw_mantling.h"
#include "stage/lettering.h"
#include "stage/picture_drawing.h"

namespace {

constexpr int kMargin = 5;
constexpr int kNameGap = 10;
constexpr int kScrollBand = 95;
constexpr int kScrollOverhang = 3;
constexpr int kScrollNameRise = 68;
constexpr int kFrameWidth = 3;

}  // namespace

Bitmap FramedArmsOnWhite(DrawingState& s)
{
    Bitmap& shield = s.shieldBitmap;
    const int w = shield.width();
    const int h = shield.height();
    // The image area is three pixels narrower than the shield picture; it is stretched to fill it.
    Bitmap shown(w - kFrameWidth, h, kTeal);
    shown.copyFrom(s.stage.image1, 0, 0, w - kFrameWidth, h, 0, 0);
    StretchDraw(shield, {0, 0, w, h}, shown);
    // The frame is drawn on the shield in the state too, not only on the returned copy.
    FrameRegion(shield, s.shieldRegionBitmap, kFrameWidth, kFrameWidth, kBlack);
    Bitmap onWhite = shield;
    // Only the copy turns white; shieldBitmap keeps its teal background.
    ReplaceColour(onWhite, kTeal, kWhite);
    return onWhite;
}

Bitmap MantledViewForSaving(const DrawingState& s)
{
    const auto path = DataFile(s, kMantledViewFile);
    const auto view = path ? ReadBmp(*path) : std::nullopt;
    // Without a path or a readable file the result is an empty bitmap.
    if (!view)
        return {};
    // One extra white column and row: a 400 by 300 view gives 401 by 301.
    Bitmap picture(view->width() + 1, view->height() + 1, kWhite);
    picture.copyFrom(*view, 0, 0, view->width(), view->height(), 0, 0);
    return picture;
}

Bitmap LayOutSavePicture(const Bitmap& arms, SaveLayout layout, const std::string& name, const Lettering& face,
                         const Bitmap& scroll)
{
    const int p = arms.width();
    const int a = arms.height();
    const int t = face.TextHeight(name);
    // Centred on the arms' width; it goes negative when the name is wider.
    const int nameLeft = (p - face.TextWidth(name)) / 2;
    Bitmap picture;
    switch (layout) {
    case SaveLayout::NoName:
        picture = Bitmap(p, a, kWhite);
        // Example: 300 by 400 arms fill {5,5,295,395}, a 290 by 390 box.
        StretchDraw(picture, {kMargin, kMargin, p - kMargin, a - kMargin}, arms);
        break;
    case SaveLayout::NameAbove:
        // The name sits in the top t rows, 10 pixels above the arms, and the arms keep a 5-pixel
        // margin at the bottom.
        picture = Bitmap(p, t + a + kNameGap, kWhite);
        face.WriteText(picture, nameLeft, 0, name);
        StretchDraw(picture, {kMargin, t + kNameGap, p - kMargin, picture.height() - kMargin}, arms);
        break;
    case SaveLayout::NameBelow:
        picture = Bitmap(p, t + a + kNameGap, kWhite);
        // The arms run down to row a with no bottom margin; the name takes the last t rows.
        StretchDraw(picture, {kMargin, kMargin, p - kMargin, a}, arms);
        face.WriteText(picture, nameLeft, picture.height() - t, name);
        break;
    case SaveLayout::NameBelowWithScroll: {
        picture = Bitmap(p, a + kScrollBand, kWhite);
        StretchDraw(picture, {kMargin, kMargin, p - kMargin, a}, arms);
        Bitmap scrollOnWhite = scroll;
        ReplaceColour(scrollOnWhite, kScrollSeeThrough, kWhite);
        // The scroll box runs 3 rows past the bottom, where the drawing is clipped. With a of 400
        // the picture is 495 high, the scroll spans 400 to 498 and the name's top is at 427.
        StretchDraw(picture, {kMargin, a, p - kMargin, picture.height() + kScrollOverhang}, scrollOnWhite);
        face.WriteText(picture, nameLeft, picture.height() - kScrollNameRise, name);
        break;
    }
    }
    return picture;
}
