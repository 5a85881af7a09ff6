// Bitmap and QImage: the Bitmap's memory already has the layout of QImage::Format_RGB32, so the
// window shows and draws on it without copying.
#pragma once

#include <QImage>

#include "raster/bitmap.h"

// A QImage over the bitmap's pixels, valid while the bitmap lives and keeps its size.
inline QImage ImageOf(const Bitmap& bitmap)
{
    return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  bitmap.bytesPerLine(), QImage::Format_RGB32);
}

// The same, for painting into the bitmap.
inline QImage WritableImageOf(Bitmap& bitmap)
{
    return QImage(reinterpret_cast<uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  bitmap.bytesPerLine(), QImage::Format_RGB32);
}
