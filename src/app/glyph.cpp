/*
 * Turns a glyph strip into an icon: the first cell becomes the normal look and the second, when
 * present, the disabled look, each with its bottom-left colour made transparent.
 */
#include "app/glyph.h"

#include <QImage>
#include <QPixmap>

static QPixmap Transparent(const QImage& glyph)
{
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    // Every pixel with exactly the bottom-left colour becomes fully transparent.
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == key)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
}

QIcon LoadGlyph(const QString& path, int numGlyphs)
{
    const QImage file(path);
    if (file.isNull() || numGlyphs < 1)
        return {};
    // A 50-pixel strip of 2 glyphs gives 25-pixel cells; a strip narrower than the glyph count
    // gives a null icon.
    const int width = file.width() / numGlyphs;
    if (width < 1)
        return {};
    QIcon icon;
    icon.addPixmap(Transparent(file.copy(0, 0, width, file.height())), QIcon::Normal);
    if (numGlyphs > 1)
        icon.addPixmap(Transparent(file.copy(width, 0, width, file.height())), QIcon::Disabled);
    return icon;
}
