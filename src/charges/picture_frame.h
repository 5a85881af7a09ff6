// Where the pixels of a painted charge picture come from. A picture is painted at a factor of
// its own size; on a bend it is turned: its frame becomes the frame of the picture turned by
// 45 degrees, and each painted pixel samples the picture along the turned axes. Pixels that
// sample outside the picture are transparent.
#pragma once

#include <cstdint>

#include "raster/gif_picture.h"

struct PictureFrame {
    double factor = 1.0;
    bool bendwise = false;
    int turnedWidth = 0;   // the unscaled frame: the picture's size, or its turned frame's
    int turnedHeight = 0;
    int paintedWidth = 0;
    int paintedHeight = 0;
    double sampleCos = 1.0;  // the sampling angle of a turned picture
    double sampleSin = 0.0;
};

// The frame of `picture` painted at `factor`, centred on (centreX, centreY); the centre matters
// only through the truncation of the turned corners. A picture on a bend turns one way when its
// header byte 9 is non-zero and the other way when it is 0.
PictureFrame FramePicture(const GifPicture& picture, double factor, bool bendwise, int centreX, int centreY);

// The palette index that painted pixel (column, row) of the frame shows; kNoIndex where it
// samples outside the picture.
std::uint8_t SourceIndex(const GifPicture& picture, const PictureFrame& frame, int column, int row);

// The source column of a painted column when the picture is not turned.
inline int SourceColumn(const PictureFrame& frame, int column)
{
    return int(column / frame.factor);
}
