/*
 * Wraps the bitmap's pixels in a QImage with the bitmap's own row stride, as 32-bit RGB, and saves
 * them as PNG.
 */
#include "app/png_file.h"

#include <QImage>
#include <QString>

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& path)
{
    const QImage image(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                       bitmap.bytesPerLine(), QImage::Format_RGB32);
    return image.save(QString::fromStdString(path.string()), "PNG");
}
