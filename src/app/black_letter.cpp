/*
 * Builds the black-letter fonts used on the scroll, on saved pictures and in print, and a
 * Lettering that writes with one of them onto a Bitmap. Each font asks for several families in
 * order, with a decorative hint for the fallback. FontLettering measures through QFontMetrics and
 * draws by painting on a QImage that wraps the bitmap's own pixels.
 */
#include "app/black_letter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "app/bitmap_image.h"

namespace {

constexpr int kScrollPixels = 32;
constexpr int kPicturePoints = 28;
constexpr int kScreenDotsPerInch = 96;

QFont BlackLetter()
{
    QFont font;
    font.setFamilies({QStringLiteral("EngrvrsOldEng Bd BT"), QStringLiteral("Blankenburg_UNZ1A"),
                      QStringLiteral("Blankenburg")});
    font.setStyleHint(QFont::Decorative);
    return font;
}

QString TextOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

QFont ScrollFont()
{
    QFont font = BlackLetter();
    font.setPixelSize(kScrollPixels);
    return font;
}

QFont SavePictureFont()
{
    QFont font = BlackLetter();
    // 28 points at 96 dots an inch: 28 times 96 divided by 72 is 37 pixels after integer division.
    font.setPixelSize(kPicturePoints * kScreenDotsPerInch / 72);
    return font;
}

QFont PrintFont()
{
    QFont font = BlackLetter();
    font.setPointSize(kPicturePoints);
    return font;
}

int FontLettering::TextWidth(std::string_view text) const
{
    return QFontMetrics(font_).horizontalAdvance(TextOf(text));
}

int FontLettering::TextHeight(std::string_view) const
{
    return QFontMetrics(font_).height();
}

void FontLettering::WriteText(Bitmap& target, int x, int y, std::string_view text) const
{
    QImage image = WritableImageOf(target);
    QPainter painter(&image);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    // The caller's y is the top of the text, while drawText takes the baseline, so the ascent is
    // added.
    painter.drawText(x, y + QFontMetrics(font_).ascent(), TextOf(text));
}
