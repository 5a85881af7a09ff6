// The build mode of quartered and impaled arms in the window: the panel, the menu checks, the
// blazon box making room, the quarter buttons and "Show".
#include "app/vdl_main_form.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/main_form_fixture.h"
#include "draw/drawing_state.h"
#include "raster/tinctures.h"

namespace {

using MainFormBuild = MainFormFixture;

// Quarter and impale are two checkable actions that exclude each other. Choosing the checked one
// again leaves build mode.
TEST_F(MainFormBuild, QuarterArmsOpensThePanelAndImpaleArmsSwitchesToTwoButtons)
{
    Start();
    form->Quarterarms1->trigger();
    EXPECT_TRUE(form->Quarterarms1->isChecked());
    EXPECT_FALSE(form->Panel2->isHidden());
    EXPECT_EQ(form->Panel2->toolTip().toStdString(), "Build quartered blazon");
    // The panel takes 48 pixels on the left: the box moves from x 8 to 56 and shrinks from 596 to
    // 548, so its right edge stays at 604.
    EXPECT_EQ(form->GroupBox2->geometry(), QRect(56, 51, 548, 97));
    // The blazon box loses the same 48 pixels: 584 becomes 536.
    EXPECT_EQ(form->Memo1->width(), 536);
    EXPECT_EQ(form->State().marshalMode, 1);
    EXPECT_FALSE(form->Button3->isHidden());

    // Impaling needs two halves, so the third and fourth buttons hide.
    form->Impalearms1->trigger();
    EXPECT_FALSE(form->Quarterarms1->isChecked());
    EXPECT_TRUE(form->Impalearms1->isChecked());
    EXPECT_TRUE(form->Button3->isHidden());
    EXPECT_TRUE(form->Button4->isHidden());
    EXPECT_EQ(form->Panel2->toolTip().toStdString(), "Build impaled blazon");

    // Choosing the open kind again closes the build mode.
    form->Impalearms1->trigger();
    EXPECT_FALSE(form->Impalearms1->isChecked());
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_EQ(form->GroupBox2->geometry(), QRect(8, 51, 596, 97));
    EXPECT_EQ(form->Memo1->width(), 584);
    EXPECT_EQ(form->State().marshalMode, 0);
}

TEST_F(MainFormBuild, NewClosesTheBuildMode)
{
    Start();
    form->Quarterarms1->trigger();
    form->NewBtnClick();
    EXPECT_FALSE(form->Quarterarms1->isChecked());
    EXPECT_TRUE(form->Panel2->isHidden());
}

TEST_F(MainFormBuild, TheQuarterButtonsFillTheSlotsAndShowAssemblesTheArms)
{
    Start();
    form->Quarterarms1->trigger();
    // Edit makes later draws read the boxes instead of the current record.
    form->EditBtnClick();  // draws take the boxes' texts
    const char* quarters[] = {"Azure", "Gules", "Gules", "Azure"};
    QPushButton* buttons[] = {form->Button1, form->Button2, form->Button3, form->Button4};
    EXPECT_EQ(form->Button5->toolTip().toStdString(), "Assemble the arms (draw all four quarters first)");
    // Each quarter is drawn first, then stored in its slot by its button. Show stays off until all
    // four slots hold a drawing.
    for (int n = 0; n < 4; ++n) {
        EXPECT_FALSE(form->Button5->isEnabled()) << n;
        form->SetMemoText(quarters[n]);
        form->DrawBtnClick();
        QTest::mouseClick(buttons[n], Qt::LeftButton);
    }
    EXPECT_TRUE(form->Button5->isEnabled());
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    // Equal quarters are grouped, so 1 and 4 (Azure) and 2 and 3 (Gules) give a two-part blazon.
    EXPECT_EQ(Memo(), "1&4: Azure 2&3: Gules");
    const Bitmap& shield = form->State().shieldBitmap;
    // Point (100,100) lies in the first quarter and (300,100) in the second. The test expects
    // black at x = 206, between them.
    EXPECT_EQ(shield.pixel(100, 100), tinctureColors[kAzure]);
    EXPECT_EQ(shield.pixel(300, 100), tinctureColors[kGules]);
    EXPECT_EQ(shield.pixel(206, 100), kBlack);
}

}  // namespace
