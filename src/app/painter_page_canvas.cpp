/*
 * Carries the printed page's drawing calls to a QPainter. Pictures are scaled into their box with
 * one colour made transparent, and text is measured and written in the painter's font.
 */
#include "app/painter_page_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "app/bitmap_image.h"

static QString TextOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

PainterPageCanvas::PainterPageCanvas(QPainter& painter, const QFont& font) : painter_(&painter)
{
    painter_->setFont(font);
    painter_->setPen(Qt::black);
    painter_->setBackgroundMode(Qt::TransparentMode);
}

void PainterPageCanvas::DrawPicture(const Box& box, const Bitmap& picture, Rgb32 transparent)
{
    if (picture.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return;
    QImage masked = ImageOf(picture).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((row[x] | 0xFF000000u) == transparent)
                row[x] = qRgba(0, 0, 0, 0);
    }
    painter_->drawImage(QRect(box.left, box.top, box.width(), box.height()), masked);
}

int PainterPageCanvas::TextWidth(std::string_view text)
{
    return painter_->fontMetrics().horizontalAdvance(TextOf(text));
}

void PainterPageCanvas::WriteText(int x, int y, std::string_view text)
{
    // y is the top of the text. Adding the ascent gives the baseline that drawText expects.
    painter_->drawText(x, y + painter_->fontMetrics().ascent(), TextOf(text));
}
