#include "app/stage_widget.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

#include "app/bitmap_image.h"
#include "draw/drawing_state.h"
#include "stage/heraldic_colours.h"

TStageWidget::TStageWidget(const DrawingState& state, QWidget* parent) : QWidget(parent), state_(&state)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStageWidget::paintEvent(QPaintEvent* event)
{
    const DrawingState& s = *state_;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // On a screen of twice or three times the pixels, each pixel of the arms becomes a square
    // block, as sharp as the design; at a fractional ratio blocks of unequal size would show as
    // stair steps, so the picture is smoothed instead.
    const qreal ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != qreal(int(ratio)));
    painter.fillRect(rect(), QColor::fromRgb(kTeal));
    const auto shown = [this](const Bitmap& bitmap) {
        return heraldicColours ? ImageOf(WithHeraldicColours(bitmap)).copy() : ImageOf(bitmap);
    };
    if (!s.stage.canvas.isEmpty())
        painter.drawImage(0, 0, shown(s.stage.canvas));
    const Bitmap& picture = s.stage.image1;
    // The mantled view is painted over the image area.
    if (!picture.isEmpty() && !s.mantlingShown) {
        const int w = std::min(s.imageWidth, picture.width());
        const int h = std::min(s.imageHeight, picture.height());
        painter.drawImage(QPoint(s.imageLeft, s.imageTop), shown(picture), QRect(0, 0, w, h));
    }
}
