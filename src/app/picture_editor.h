// TPictureEditor: the mouse side of editing the placed pictures on the stage. A left click on
// the image area selects the picture under it (dotted frame, three handles), right clicks mark
// others and open the pop-up menu; the handles move and resize the selection. The frame and
// the marks are drawn by an overlay above the image area, so they never touch the shield's
// pixels; every change of the pictures themselves goes through stage/picture_editing.h.
#pragma once

#include <QObject>

#include <array>

#include "stage/picture_selection.h"

class QAction;
class QMenu;
class QWidget;
class TStageWidget;
struct DrawingState;

class TPictureEditor : public QObject {
    Q_OBJECT
public:
    TPictureEditor(DrawingState& state, TStageWidget* stage);

    // Ends the selection and forgets the marks; the window calls it before it uses the picture
    // (saving, printing, the mantled view) and after every draw.
    void Deselect();

    const PictureSelection& Selection() const { return sel_; }
    QWidget* Handle(PictureHandle h) const { return handles_[std::size_t(h)]; }

    QMenu* PopupMenu1;
    QAction* FlipHorizontal1;
    QAction* Flipvertical1;
    QAction* Matchsize1;
    QAction* Alignhorizontal1;
    QAction* Alignvertical1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Handle1MouseDown();
    void Handle1MouseMove(PictureHandle handle, int mx, int my);
    void Handle1MouseUp(PictureHandle handle, int mx, int my);
    void Flip(bool horizontal);
    enum class Lineup { MatchSize, AlignHorizontal, AlignVertical };
    void MoveMarked(Lineup lineup);
    void ShowHandles(bool shown);
    void EnableLowerItems(bool enabled);
    void OpenMenu();
    // Shows the edited shield and the marks, with the shield's frame drawn again.
    void Refresh();

    DrawingState* state_;
    TStageWidget* stage_;
    QWidget* overlay_;
    std::array<QWidget*, 3> handles_{};
    PictureSelection sel_;
};
