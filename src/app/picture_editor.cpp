/*
 * Edits placed pictures with the mouse through event filters on the stage and on three small
 * handle widgets. A press inside the image area selects a picture or marks one. Handle press, move
 * and release drive dragState from 1 to 2 and back to 0, and the release places the picture. The
 * selection, marks and drag state live in sel_, which the overlay reads when it paints. Menu
 * actions flip or line up the marked pictures and then call Refresh, which copies shieldBitmap
 * into the stage's image and repositions the overlay and handles.
 */
#include "app/picture_editor.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "app/stage_widget.h"
#include "draw/drawing_state.h"

namespace {

QRect ToQRect(Box r) { return QRect(r.left, r.top, r.width(), r.height()); }

// The selection frame, its three squares and the marks, above the image area; mouse events
// pass through to the stage below.
class MarkOverlay : public QWidget {
public:
    MarkOverlay(const PictureSelection& sel, QWidget* parent) : QWidget(parent), sel_(&sel)
    {
        // The overlay covers the image area, so without this it would swallow the clicks the
        // stage's filter needs.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        // Shrinking by one pixel keeps the one-pixel outline inside r, the same size as the
        // picture's box.
        const auto frame = [&](Box r) { painter.drawRect(ToQRect(r).adjusted(0, 0, -1, -1)); };
        for (std::size_t i = 0; i < sel_->pictureMarked.size(); ++i)
            if (sel_->pictureMarked[i] && int(i) != sel_->selectedPicture)
                frame(sel_->markRects[i]);
        if (!sel_->hasSelection())
            return;
        // dragState is non-zero from the handle press until its release.
        if (sel_->dragState != 0) {
            // The old place stays outlined in magenta while the handle is dragged.
            painter.setPen(QPen(QColor(255, 0, 255), 1));
            frame(sel_->selectionOrigin);
            painter.setPen(dotted);
        }
        frame(sel_->selectionRect);
    }

private:
    const PictureSelection* sel_;
};

// The three squares along the top edge of r, left to right.
QPoint HandleCorner(Box r, int n)
{
    // Handles are 8×8, so subtracting 4 centres each one on its point. For example, left 10, right
    // 50 and top 20 put the corners at (6,16), (26,16) and (46,16).
    const int x = n == 0 ? r.left : n == 1 ? r.left + r.width() / 2 : r.right;
    return QPoint(x - 4, r.top - 4);
}

}  // namespace

TPictureEditor::TPictureEditor(DrawingState& state, TStageWidget* stage)
    : QObject(stage), state_(&state), stage_(stage)
{
    // The overlay and the handles are children of the stage, so they move with it and are
    // positioned in stage coordinates.
    overlay_ = new MarkOverlay(sel_, stage);
    overlay_->show();
    const char* hints[] = {"Resize", "Move", "Proportional resize"};
    const Qt::CursorShape cursors[] = {Qt::SizeFDiagCursor, Qt::DragMoveCursor, Qt::SizeBDiagCursor};
    for (int n = 0; n < 3; ++n) {
        QWidget* handle = new QWidget(stage);
        handle->setObjectName(QString("Handle%1").arg(n + 1));
        handle->resize(8, 8);
        handle->setAutoFillBackground(true);
        handle->setPalette(QPalette(Qt::black));
        handle->setToolTip(hints[n]);
        handle->setCursor(cursors[n]);
        handle->setEnabled(false);
        handle->hide();
        // Handle events come to eventFilter, which tells them apart from stage events by the
        // watched object.
        handle->installEventFilter(this);
        handles_[std::size_t(n)] = handle;
    }
    stage->installEventFilter(this);

    PopupMenu1 = new QMenu(stage);
    FlipHorizontal1 = PopupMenu1->addAction("Flip horizontal", this, [this] { Flip(true); });
    Flipvertical1 = PopupMenu1->addAction("Flip vertical", this, [this] { Flip(false); });
    Matchsize1 = PopupMenu1->addAction("Match size", this, [this] { MoveMarked(Lineup::MatchSize); });
    Alignhorizontal1 =
        PopupMenu1->addAction("Align horizontal", this, [this] { MoveMarked(Lineup::AlignHorizontal); });
    Alignvertical1 = PopupMenu1->addAction("Align vertical", this, [this] { MoveMarked(Lineup::AlignVertical); });
}

bool TPictureEditor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only the three mouse event types are handled; every other event passes on unchanged.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Image coordinates come from where the image area really lies on the stage.
    const QPoint origin(state_->imageLeft, state_->imageTop);
    if (watched == stage_) {
        // On the stage only presses count, and only once the stage shows an image.
        if (type != QEvent::MouseButtonPress || state_->stage.image1.isEmpty())
            return false;
        const QPoint p = mouse->position().toPoint() - origin;
        // A press outside the image area is left to the stage.
        if (p.x() < 0 || p.y() < 0 || p.x() >= state_->imageWidth || p.y() >= state_->imageHeight)
            return false;
        // The overlay is fitted to the image area before the click changes what it draws.
        overlay_->setGeometry(origin.x(), origin.y(), state_->imageWidth, state_->imageHeight);
        Image1MouseDown(mouse->button(), p.x(), p.y());
        // The press is consumed so the stage does not act on it as well.
        return true;
    }
    for (int n = 0; n < 3; ++n) {
        if (watched != handles_[std::size_t(n)])
            continue;
        const auto handle = PictureHandle(n);
        // The handle-local position is mapped into the stage, then shifted into image coordinates,
        // the same space as selectionRect.
        const QPoint p = handles_[std::size_t(n)]->mapTo(stage_, mouse->position().toPoint()) - origin;
        if (type == QEvent::MouseButtonPress)
            Handle1MouseDown();
        else if (type == QEvent::MouseMove && sel_.dragState != 0)
            Handle1MouseMove(handle, p.x(), p.y());
        else if (type == QEvent::MouseButtonRelease && sel_.dragState != 0)
            Handle1MouseUp(handle, p.x(), p.y());
        return true;
    }
    return false;
}

void TPictureEditor::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    const std::optional<int> hit = PictureAt(*state_, x, y);
    // A press on no picture clears the selection and the marks.
    if (!hit) {
        Deselect();
        Refresh();
        return;
    }
    const int i = *hit;
    const Box rect = DisplayedRect(state_->placedPictures[std::size_t(i)]);
    if (button == Qt::RightButton) {
        // A right click only marks pictures and may open the menu; the handles are not changed.
        const MarkStep step = RightClickPicture(sel_, i, rect);
        EnableLowerItems(sel_.lowerItemsEnabled());
        overlay_->update();
        if (step.openMenu)
            OpenMenu();
        return;
    }
    SelectPicture(sel_, i, rect);
    ShowHandles(true);
    // After a plain selection nothing is marked, so the items that line up marked pictures are
    // disabled.
    EnableLowerItems(false);
    Refresh();
}

void TPictureEditor::Handle1MouseDown() { sel_.dragState = 1; overlay_->update(); }

void TPictureEditor::Handle1MouseMove(PictureHandle handle, int mx, int my)
{
    sel_.dragState = 2;
    // Only the frame follows the mouse during the drag; the picture itself is placed on release.
    sel_.selectionRect = DragSelection(handle, sel_.selectionRect, mx, my);
    overlay_->update();
}

void TPictureEditor::Handle1MouseUp(PictureHandle handle, int mx, int my)
{
    sel_.selectionRect = ReleaseSelection(handle, sel_.selectionRect, mx, my);
    PlacePicture(*state_, sel_.selectedPicture, sel_.selectionRect);
    // The frame is read back from the placed picture, since PlacePicture may have put it
    // elsewhere. The origin is then reset to the new place.
    sel_.selectionRect = DisplayedRect(state_->placedPictures[std::size_t(sel_.selectedPicture)]);
    sel_.selectionOrigin = sel_.selectionRect;
    sel_.dragState = 0;
    Refresh();
}

void TPictureEditor::Flip(bool horizontal)
{
    // The loop is clamped to the slot array so a pictureCount out of range cannot index past it.
    // The selected picture is flipped as well as the marked ones.
    for (int i = 0; i < std::clamp(state_->pictureCount, 0, kPlacedPictureSlots); ++i)
        if (sel_.pictureMarked[std::size_t(i)] || i == sel_.selectedPicture)
            FlipPicture(*state_, i, horizontal);
    ClearMarks(sel_);
    Refresh();
}

void TPictureEditor::MoveMarked(Lineup lineup)
{
    // The selected picture is the reference for every lineup, so without a selection nothing
    // moves.
    if (!sel_.hasSelection())
        return;
    const PlacedPicture& selected = state_->placedPictures[std::size_t(sel_.selectedPicture)];
    for (int i = 0; i < std::clamp(state_->pictureCount, 0, kPlacedPictureSlots); ++i) {
        if (!sel_.pictureMarked[std::size_t(i)] || i == sel_.selectedPicture)
            continue;
        const PlacedPicture& marked = state_->placedPictures[std::size_t(i)];
        // Match size takes the selection frame as it is shown, while the alignments take the
        // selected picture's placement.
        const Box to = lineup == Lineup::MatchSize         ? MatchSizeRect(marked, sel_.selectionRect)
                               : lineup == Lineup::AlignHorizontal ? AlignHorizontalRect(marked, selected)
                                                                   : AlignVerticalRect(marked, selected);
        PlacePicture(*state_, i, to);
    }
    ClearMarks(sel_);
    Refresh();
}

void TPictureEditor::Deselect()
{
    ClearMarks(sel_);
    // -1 stands for no selection, which hasSelection tests.
    sel_.selectedPicture = -1;
    sel_.dragState = 0;
    ShowHandles(false);
    overlay_->update();
}

void TPictureEditor::ShowHandles(bool shown)
{
    for (int n = 0; n < 3; ++n) {
        QWidget* handle = handles_[std::size_t(n)];
        if (shown) {
            // The selection is in image coordinates, but the handles are placed on the stage, so
            // the image origin is added.
            handle->move(HandleCorner(sel_.selectionRect, n) + QPoint(state_->imageLeft, state_->imageTop));
            // Raised above the overlay and stage siblings so the handle stays clickable.
            handle->raise();
        }
        handle->setVisible(shown);
        handle->setEnabled(shown);
    }
}

void TPictureEditor::EnableLowerItems(bool enabled)
{
    Matchsize1->setEnabled(enabled);
    Alignhorizontal1->setEnabled(enabled);
    Alignvertical1->setEnabled(enabled);
}

// The menu opens where the window's layout puts it, beside the image area.
void TPictureEditor::OpenMenu() { PopupMenu1->popup(QPoint(730, 225)); }

void TPictureEditor::Refresh()
{
    DrawingState& s = *state_;
    // The stage shows the edited shield from shieldBitmap.
    s.stage.image1 = s.shieldBitmap;
    // The overlay follows the image area, which may have moved since the last refresh.
    overlay_->setGeometry(s.imageLeft, s.imageTop, s.imageWidth, s.imageHeight);
    if (sel_.hasSelection())
        ShowHandles(true);
    overlay_->update();
    stage_->update();
}
