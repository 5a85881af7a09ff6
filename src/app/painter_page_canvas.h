// The printed page on a QPainter: a printer's page or a PDF file's.
#pragma once

#include <QFont>

#include "stage/page_canvas.h"

class QPainter;

class PainterPageCanvas : public PageCanvas {
public:
    // The painter is active on the page's device; text is written in `font`.
    PainterPageCanvas(QPainter& painter, const QFont& font);
    void DrawPicture(const Box& box, const Bitmap& picture, Rgb32 transparent) override;
    int TextWidth(std::string_view text) override;
    void WriteText(int x, int y, std::string_view text) override;

private:
    QPainter* painter_;
};
