/*
 * Sets the drawing fields back to the starting values their initialisers give, so one instance can
 * be drawn with again.
 */
#include "raster/raster_state.h"

void RasterState::ResetForDraw()
{
    namedTinctures = {};
    namedTinctureCount = 0;

    partition = -1;
    partitionLine = -1;
    cotiseLine = -1;
    fieldDivision = -1;
    lastDrawn = -1;
    fieldTinctures = {};
    pieceCount = 8;
    fillMode = 0;
    groupIndex = 0;
    groupTincture = {};

    rowEdges.clear();
    fillLeftOfLine = false;
    ordinaryModifier = 0;
    crossModifier = 0;
    cotiseCount = 0;
    cotiseTincture = 0;
    groupCount = {};
    groupLine = FilledGroupTable(-1);
    groupSecondTincture = FilledGroupTable(-1);

    imageLeft = kImageLeft;
    imageTop = kImageTop;
    imageWidth = kImageWidth;
    imageHeight = kImageHeight;
    shieldWidth = shieldHeight = chiefDepth = 0;
    halfWidth = thirdWidth = quarterWidth = fifthWidth = sixthWidth = 0;
    halfHeight = thirdHeight = quarterHeight = fifthHeight = sixthHeight = 0;
    curveTop = 0;
    baseLine = 0;
    marshalMode = 0;

    shieldBitmap = Bitmap();
    // assign zeroes every cell and sets the size back to kColorbufSize whatever a draw left,
    // keeping the vector's memory; colorbufSize is kept equal to it.
    colorbuf.assign(std::size_t(kColorbufSize), 0);
    colorbufSize = kColorbufSize;
    counterBits.clear();
    shieldRegionScreen = Region();
    shieldRegionBitmap = Region();

    stage.image1 = Bitmap();
    stage.lionList = {};
    stage.mantlingBitmap = Bitmap();
    mantlingShown = false;

    // -1 with a null target keeps PaintSpan from painting into any picture.
    pictureCount = -1;
    captureTarget = nullptr;
    captureX = captureY = 0;
    captureMirrored = false;
    captureMirrorWidth = 0;
    placedPictures = {};
}
