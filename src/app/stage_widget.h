// TStageWidget: shows the stage: the window canvas the program paints, with the picture of the
// image area Image1 laid over it. It only composites what the drawing state holds, so covering
// the window with another never loses the picture; the window asks for a repaint after every
// command that painted.
#pragma once

#include <QWidget>

struct DrawingState;

class TStageWidget : public QWidget {
    Q_OBJECT
public:
    TStageWidget(const DrawingState& state, QWidget* parent = nullptr);

    // Shows the tinctures in their heraldic shades (Options, "Heraldic colours").
    bool heraldicColours = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DrawingState* state_;
};
