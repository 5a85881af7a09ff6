/*
 * Draws quartered and impaled arms. The text is split into the blazons of its quarters or halves,
 * and each is put into the blazon box and drawn as whole arms. Each drawn shield is stretched into
 * its preview on the canvas, and its text is kept in quarterTexts. The Compose functions stretch
 * the previews back into Image1, rule the border and dividing lines, and copy the result into
 * shieldBitmap. marshalMode is 1 between BeginMarshalling and EndMarshalling.
 */
#include "draw/marshalling.h"

#include <algorithm>

#include "draw/draw_arms.h"
#include "draw/drawing_state.h"
#include "draw/marshal_text.h"
#include "draw/prepare_stage.h"
#include "raster/bitmap_stretch.h"
#include "raster/host.h"

namespace {

void BeginMarshalling(DrawingState& s, BuildKind kind)
{
    // Timer1 stays stopped while the quarters are drawn one after another, so the automatic
    // display does not move on part way through.
    s.host->StopTimer1();
    s.marshalMode = 1;
    if (s.autoDisplay)
        s.host->EnableEditBoxes(true);
    else
        s.host->SetBuildMenuCheck(kind, true);
}

void EndMarshalling(DrawingState& s, BuildKind kind)
{
    // Undoes BeginMarshalling; marshalMode returns to 0 only after the timer or menu check is
    // reset.
    if (s.autoDisplay) {
        s.host->EnableEditBoxes(false);
        s.host->RestartTimer1();
    } else {
        s.host->SetBuildMenuCheck(kind, false);
    }
    s.marshalMode = 0;
}

void Refuse(DrawingState& s, const std::string& message)
{
    // Used before BeginMarshalling, so marshalMode, the timer and the menu check are left as they
    // were.
    s.host->ShowMessage(message);
    s.host->SetBusyCursor(false);
}

// Draws the blazon box's arms when asked (n above 10) and returns the quarter or half number,
// or 0 when the blazon box is empty.
int DrawForPreview(DrawingState& s, int n)
{
    // The return value drives the caller: n = 13 draws the arms and returns 3, n = 3 returns 3
    // without drawing, and an empty blazon box returns 0, which the callers reject.
    s.host->FocusNameBox();
    s.useEditBoxes = true;
    if (s.host->MemoText().empty())
        return 0;
    if (s.host->NameBoxText().empty())
        s.host->SetNameBoxText("Unknown");
    const int marshalledHeight = s.imageHeight - 40;
    // A shield bitmap of any other height is resized and drawn once here, so a preview is never
    // stretched from a shield of the wrong shape.
    if (s.shieldBitmap.height() != marshalledHeight) {
        s.shieldBitmap.resize(s.shieldBitmap.width(), marshalledHeight, kTeal);
        DrawArms(s);
    }
    if (n > 10) {
        DrawArms(s);
        n -= 10;
    }
    return n;
}

PixelRect WholeOf(const Bitmap& bitmap)
{
    return {0, 0, bitmap.width(), bitmap.height()};
}

void DrawBorder(DrawingState& s)
{
    // Outlines the shield from (1, 1) to (shieldWidth - 1, shieldHeight), then draws the vertical
    // line at halfWidth; quartered arms add their horizontal line afterwards.
    Bitmap& image = s.stage.image1;
    const int right = s.shieldWidth - 1;
    const int bottom = s.shieldHeight;
    DrawPenLine2(image, 1, 1, right, 1, kBlack);
    DrawPenLine2(image, right, 1, right, bottom, kBlack);
    DrawPenLine2(image, right, bottom, 1, bottom, kBlack);
    DrawPenLine2(image, 1, bottom, 1, 1, kBlack);
    DrawPenLine2(image, s.halfWidth, 0, s.halfWidth, s.shieldHeight, kBlack);
}

// The assembled picture becomes the shield bitmap, and the previews beside the image give way
// to the supporters. The draw that started the marshalling framed a whole shield on the window.
void FinishComposition(DrawingState& s)
{
    const int height = s.imageHeight - 40;
    s.shieldBitmap = Bitmap(s.imageWidth, height, kTeal);
    // Image1ForAssembly made Image1 at least imageWidth by imageHeight - 40, so this copy stays
    // inside it.
    s.shieldBitmap.copyFrom(s.stage.image1, 0, 0, s.imageWidth, height, 0, 0);
    ClearImageArea(s);
    PrepareStage(s, StageClear::SidesAndSupporters);
}

// Image1 holds the shield of the last quarter drawn; the assembly paints over it.
Bitmap& Image1ForAssembly(DrawingState& s)
{
    Bitmap& image = s.stage.image1;
    // Image1 only grows here; a larger Image1 keeps its size.
    if (image.width() < s.imageWidth || image.height() < s.imageHeight - 40)
        image.resize(std::max(image.width(), s.imageWidth), std::max(image.height(), s.imageHeight - 40), kTeal);
    return image;
}

}  // namespace

void DrawQuartered(DrawingState& s, const std::string& text)
{
    // A refused text returns before BeginMarshalling, so no mode or timer state needs undoing.
    const MarshalSplit split = SplitQuarteredText(text);
    if (!split.ok())
        return Refuse(s, split.message);
    BeginMarshalling(s, BuildKind::Quartered);
    // n + 10 makes DrawQuarter draw the arms first; a part repeated for 1&4 or 2&3 is drawn once
    // for each quarter.
    for (int n = 1; n <= 4; ++n) {
        s.host->SetMemoText(split.parts[std::size_t(n - 1)]);
        DrawQuarter(s, n + 10);
    }
    // ComposeQuartered replaces this with the text rebuilt from quarterTexts.
    s.host->SetMemoText(text);
    ComposeQuartered(s);
    EndMarshalling(s, BuildKind::Quartered);
}

void DrawImpaled(DrawingState& s, const std::string& text)
{
    const MarshalSplit split = SplitImpaledText(text);
    if (!split.ok())
        return Refuse(s, split.message);
    BeginMarshalling(s, BuildKind::Impaled);
    s.host->SetMemoText(split.parts[0]);
    DrawHalf(s, 11);
    s.host->SetMemoText(split.parts[1]);
    DrawHalf(s, 12);
    s.host->SetMemoText(text);
    ComposeImpaled(s);
    EndMarshalling(s, BuildKind::Impaled);
}

void DrawQuarter(DrawingState& s, int n)
{
    n = DrawForPreview(s, n);
    // Out-of-range n, including the 0 returned for an empty blazon box, leaves the previews and
    // quarterTexts untouched.
    if (n < 1 || n > 4)
        return;
    const std::size_t q = std::size_t(n - 1);
    // The whole shield is squeezed into the 205 by 234 preview of quarter q.
    StretchCopy(s.stage.canvas, {kPreviewLeft[q], kPreviewTop[q], kPreviewWidth, kPreviewHeight}, s.shieldBitmap,
                WholeOf(s.shieldBitmap));
    s.quarterTexts[q] = s.host->MemoText();
    bool allFilled = true;
    for (const std::string& quarter : s.quarterTexts)
        allFilled = allFilled && !quarter.empty();
    // The Show button is enabled only once all four quarters hold a text.
    s.host->EnableShowButton(allFilled);
}

void DrawHalf(DrawingState& s, int n)
{
    n = DrawForPreview(s, n);
    if (n < 1 || n > 2)
        return;
    // Whole arms squeezed to half width, not cut, at the corner of the top preview of its side.
    const std::size_t side = std::size_t(n - 1);
    StretchCopy(s.stage.canvas, {kPreviewLeft[side], kPreviewTop[side], s.imageWidth / 2, s.imageHeight - 40},
                s.shieldBitmap, WholeOf(s.shieldBitmap));
    s.quarterTexts[side] = s.host->MemoText();
    // Only the first two texts count for halves.
    s.host->EnableShowButton(!s.quarterTexts[0].empty() && !s.quarterTexts[1].empty());
}

void ComposeQuartered(DrawingState& s)
{
    s.host->SetMemoText(ComposeQuarteredText(s.quarterTexts));
    const int w = kPreviewWidth;
    const int h = kPreviewHeight;
    // m is the first row of the lower quarters: half of the marshalled height, for example 260
    // when imageHeight is 560.
    const int m = (s.imageHeight - 40) / 2;
    const Bitmap& canvas = s.stage.canvas;
    Bitmap& image = Image1ForAssembly(s);
    // Each preview is stretched back into its quarter of Image1: the top row starts at y = 2, the
    // bottom row at y = m, and the right column starts near x = w.
    StretchCopy(image, {2, 2, w - 1, h}, canvas, {kPreviewLeft[0], kPreviewTop[0], w, h});
    StretchCopy(image, {w + 1, 2, w + 1, h}, canvas, {kPreviewLeft[1], kPreviewTop[1], w, h});
    StretchCopy(image, {2, m, w, h + 2}, canvas, {kPreviewLeft[2], kPreviewTop[2], w, h});
    StretchCopy(image, {w, m, w + 1, h + 4}, canvas, {kPreviewLeft[3] + 2, kPreviewTop[3], w, h + 2});
    DrawBorder(s);
    // The horizontal line at halfHeight completes the cross that DrawBorder's vertical line
    // starts.
    DrawPenLine2(image, 0, s.halfHeight, s.shieldWidth, s.halfHeight, kBlack);
    // The lines are drawn before FinishComposition, so the saved shield bitmap includes them.
    FinishComposition(s);
}

void ComposeImpaled(DrawingState& s)
{
    s.host->SetMemoText(ComposeImpaledText(s.quarterTexts[0], s.quarterTexts[1]));
    const int hw = s.imageWidth / 2;
    const int h = s.shieldHeight;
    const Bitmap& canvas = s.stage.canvas;
    Bitmap& image = Image1ForAssembly(s);
    StretchCopy(image, {2, 0, hw, h}, canvas, {kPreviewLeft[0], kPreviewTop[0], hw, h});
    // The sinister half runs from hw to imageWidth + 2, over the pale line that DrawBorder then
    // draws at halfWidth.
    StretchCopy(image, {hw, 0, s.imageWidth + 2 - hw, h + 2}, canvas, {kPreviewLeft[1], kPreviewTop[1], hw, h});
    DrawBorder(s);
    FinishComposition(s);
}
