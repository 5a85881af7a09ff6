/*
 * Sizes the painted frame of a charge picture and maps each painted pixel back to a palette index
 * of the picture. FramePicture is called once per copy to fix the scale, the turned size and, on a
 * bend, the sampling angle. SourceIndex then reads that frame for every painted pixel, so both
 * calls must be given the same picture.
 */
#include "charges/picture_frame.h"

#include <cmath>
#include <numbers>

#include "charges/picture_colours.h"

namespace {

struct Corner {
    int x;
    int y;
};

// A corner (dx, dy) away from the centre, turned about it by `angle`, truncated.
Corner Turned(int centreX, int centreY, int dx, int dy, double angle)
{
    // The offset is rotated and added to the centre; int() truncates towards zero, which is how
    // the centre can shift the frame's size by a pixel.
    return {int(centreX + dx * std::cos(angle) - dy * std::sin(angle)),
            int(centreY + dx * std::sin(angle) + dy * std::cos(angle))};
}

constexpr double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

PictureFrame FramePicture(const GifPicture& picture, double factor, bool bendwise, int centreX, int centreY)
{
    PictureFrame frame;
    frame.factor = factor;
    frame.bendwise = bendwise;
    frame.turnedWidth = picture.pictureWidth;
    frame.turnedHeight = picture.pictureHeight;
    if (bendwise) {
        const bool upward = picture.header[kBendHintByte] != 0;
        // pi/4 turns the picture one way and 7pi/4, which is minus 45 degrees, the other way.
        const double angle = upward ? std::numbers::pi / 4 : 7 * std::numbers::pi / 4;
        const int halfWidth = picture.pictureWidth / 2;
        const int halfHeight = picture.pictureHeight / 2;
        const Corner topLeft = Turned(centreX, centreY, -halfWidth, -halfHeight, angle);
        const Corner topRight = Turned(centreX, centreY, halfWidth, -halfHeight, angle);
        const Corner bottomLeft = Turned(centreX, centreY, -halfWidth, halfHeight, angle);
        const Corner bottomRight = Turned(centreX, centreY, halfWidth, halfHeight, angle);
        // The corners that lie outermost after the turn span the frame.
        frame.turnedWidth = upward ? topRight.x - bottomLeft.x : bottomRight.x - topLeft.x;
        frame.turnedHeight = upward ? bottomRight.y - topLeft.y : bottomLeft.y - topRight.y;
        // The sampling angle is stored as its cosine and sine, so SourceIndex does not recompute
        // them for each pixel.
        const double sampling = Radians(upward ? 311.0 : 39.0);
        frame.sampleCos = std::cos(sampling);
        frame.sampleSin = std::sin(sampling);
    }
    // The painted size truncates: a picture 100 pixels wide gives 50 at factor 0.5 and 33 at
    // factor 0.33.
    frame.paintedWidth = int(frame.turnedWidth * factor);
    frame.paintedHeight = int(frame.turnedHeight * factor);
    return frame;
}

std::uint8_t SourceIndex(const GifPicture& picture, const PictureFrame& frame, int column, int row)
{
    // Scaling back divides by the factor, so painted row 10 at factor 0.5 reads source row 20.
    const int sourceRow = int(row / frame.factor);
    if (!frame.bendwise)
        return picture.At(SourceColumn(frame, column), sourceRow);
    // For a turned picture, the scaled-back position is taken relative to the frame's centre,
    // rotated by the sampling angle, and then moved to the picture's centre.
    const int u = SourceColumn(frame, column) - frame.turnedWidth / 2;
    const int w = sourceRow - frame.turnedHeight / 2;
    const int sx = int(u * frame.sampleCos - w * frame.sampleSin + picture.pictureWidth / 2);
    const int sy = int(u * frame.sampleSin + w * frame.sampleCos + picture.pictureHeight / 2);
    // The first and last columns and the first row are left out of the turned picture.
    if (sx < 1 || sx >= picture.pictureWidth - 1 || sy < 1 || sy >= picture.pictureHeight)
        return kNoIndex;
    return picture.At(sx, sy);
}
