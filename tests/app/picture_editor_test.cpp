// Editing the placed pictures with the mouse on the stage.
#include "app/picture_editor.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include "app/main_form_fixture.h"
#include "app/stage_widget.h"
#include "draw/drawing_state.h"

namespace {

class PictureEditorTest : public MainFormFixture {
protected:
    // Draws arms and places w-by-h pictures of one colour on them, as the charges would.
    void StartWithPictures(const std::vector<std::array<int, 4>>& pictures)
    {
        Start();
        form->SetMemoText("Azure a bend Or");
        form->DrawBtnClick();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        DrawingState& s = form->State();
        // The pictures the drawing placed are dropped, and the shield as it is now is kept in
        // plain before the test's pictures are painted over it.
        s.pictureCount = 0;
        plain = s.shieldBitmap;
        // Each entry gives centre x, centre y, width and height. The slot first copies the shield
        // under its rectangle into pictureUnder, so a move can paint back what lay behind, and
        // then the magenta picture is rendered on top.
        for (const auto& [cx, cy, w, h] : pictures) {
            PlacedPicture& slot = s.placedPictures[std::size_t(s.pictureCount)];
            slot.pictureImage = Bitmap(w, h, MakeRgb(255, 0, 255));
            slot.pictureUnder = Bitmap(w, h);
            slot.pictureX = cx;
            slot.pictureY = cy;
            const Box r = DisplayedRect(slot);
            slot.pictureUnder.copyFrom(s.shieldBitmap, r.left, r.top, w, h, 0, 0);
            RenderPicture(s, r, s.pictureCount++);
        }
        s.stage.image1 = s.shieldBitmap;
    }

    // Turns shield coordinates into stage widget coordinates, where the image sits at imageLeft,
    // imageTop.
    QPoint OnStage(int x, int y) const
    {
        return QPoint(form->State().imageLeft + x, form->State().imageTop + y);
    }
    void Click(Qt::MouseButton button, int x, int y) { QTest::mouseClick(form->Stage, button, {}, OnStage(x, y)); }
    const PictureSelection& Sel() const { return form->Editor->Selection(); }

    Bitmap plain;  // the shield before the pictures were placed
};

TEST_F(PictureEditorTest, ClicksSelectTheTopPictureMarkOthersAndEnableTheMenu)
{
    StartWithPictures({{150, 150, 40, 40}, {170, 170, 40, 40}, {250, 300, 30, 30}});
    // The point (160, 160) lies in the first picture, 130 to 170, and in the second, 150 to 190,
    // and the later one, drawn on top, is selected.
    Click(Qt::LeftButton, 160, 160);
    EXPECT_EQ(Sel().selectedPicture, 1);
    for (PictureHandle h : {PictureHandle::Resize, PictureHandle::Move, PictureHandle::Proportional})
        EXPECT_TRUE(form->Editor->Handle(h)->isVisible());
    EXPECT_EQ(form->Editor->Handle(PictureHandle::Move)->toolTip(), "Move");
    // The resize handle sits 4 pixels up and left of the selected picture's top-left corner, which
    // is (150, 150) for the second picture.
    EXPECT_EQ(form->Editor->Handle(PictureHandle::Resize)->pos(), OnStage(150 - 4, 150 - 4));
    // A right click inside only the first picture marks it and opens the popup, which the test
    // closes by hand, and the click at (250, 300) marks the third.
    Click(Qt::RightButton, 135, 135);
    form->Editor->PopupMenu1->hide();
    Click(Qt::RightButton, 250, 300);
    EXPECT_EQ(Sel().markedCount, 2);
    EXPECT_TRUE(form->Editor->Matchsize1->isEnabled());
    EXPECT_TRUE(form->Editor->Alignvertical1->isEnabled());
    form->Editor->PopupMenu1->hide();
    // Unmarking both: the second time no mark is left and the menu stays shut.
    Click(Qt::RightButton, 250, 300);
    form->Editor->PopupMenu1->hide();
    Click(Qt::RightButton, 135, 135);
    EXPECT_FALSE(form->Editor->PopupMenu1->isVisible());
    EXPECT_EQ(Sel().markedCount, 0);
    // A click beside every picture ends the selection.
    Click(Qt::LeftButton, 5, 5);
    EXPECT_EQ(Sel().selectedPicture, -1);
    EXPECT_FALSE(form->Editor->Handle(PictureHandle::Move)->isVisible());
}

TEST_F(PictureEditorTest, AResizeDragTenPixelsLeftWidensTheSelectedPictureByTwenty)
{
    StartWithPictures({{150, 150, 40, 40}});
    Click(Qt::LeftButton, 150, 150);
    QWidget* handle = form->Editor->Handle(PictureHandle::Resize);
    // Pressing at (4, 4) in the handle and moving to (-6, 4) drags it 10 pixels left. The picture
    // stays centred on (150, 150), so its width grows by twice that, from 40 to 60, and the height
    // stays 40.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(handle, QPoint(-6, 4));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-6, 4));
    const PlacedPicture& slot = form->State().placedPictures[0];
    EXPECT_EQ(slot.pictureUnder.width(), 60);
    EXPECT_EQ(slot.pictureUnder.height(), 40);
    EXPECT_EQ(slot.pictureX, 150);
    EXPECT_EQ(slot.pictureY, 150);
    // After the drag the stage shows the shield as it now is.
    EXPECT_EQ(form->State().stage.image1, form->State().shieldBitmap);
}

TEST_F(PictureEditorTest, AMoveDragCarriesThePictureAndRestoresTheShieldBehind)
{
    StartWithPictures({{150, 150, 40, 40}});
    Click(Qt::LeftButton, 150, 150);
    QWidget* handle = form->Editor->Handle(PictureHandle::Move);
    // A 60-pixel drag right moves the centre from 150 to 210. The old rectangle, 130 to 170 each
    // way, must match plain again because pictureUnder was painted back, and the new centre shows
    // the picture's magenta.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(handle, QPoint(64, 4));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(64, 4));
    EXPECT_EQ(form->State().placedPictures[0].pictureX, 210);
    const Bitmap& shield = form->State().shieldBitmap;
    for (int y = 130; y < 170; ++y)
        for (int x = 130; x < 170; ++x)
            ASSERT_EQ(shield.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(shield.pixel(210, 150), MakeRgb(255, 0, 255));
}

}  // namespace
