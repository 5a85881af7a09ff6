// The black-letter face of the surname on the scroll, on saved pictures and on the printed
// page, and the Lettering the stage writes with. The face is asked for by its name and falls
// back to Blankenburg, a free black-letter face of the same engraved kind.
#pragma once

#include <QFont>

#include "stage/lettering.h"

// The face at 32 pixels, as on the scroll of the mantled view.
QFont ScrollFont();
// The face at 28 points on a screen of 96 dots an inch, as on saved pictures.
QFont SavePictureFont();
// The face at 28 points, for the printer.
QFont PrintFont();

// Writes with a font onto bitmaps, antialiased, in black.
class FontLettering : public Lettering {
public:
    explicit FontLettering(QFont font) : font_(std::move(font)) {}
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;
    void WriteText(Bitmap& target, int x, int y, std::string_view text) const override;

private:
    QFont font_;
};
