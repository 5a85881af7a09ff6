// The build mode of quartered and impaled arms: "Quarter arms" and "Impale arms" open a panel of
// buttons that draw the blazon box's arms as one quarter or half ("1st" to "4th") and assemble
// them ("Show"). The drawing and assembling live in draw/marshalling.h.
#include "app/vdl_main_form.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "draw/drawing_state.h"
#include "draw/marshalling.h"
#include "draw/prepare_stage.h"

// Where the blazon box and its group box stand with the build panel closed and open.
struct BlazonBoxPlace {
    int memoLeft, memoWidth, groupLeft, groupWidth;
};
static constexpr BlazonBoxPlace kBuildClosed{16, 584, 8, 596};
static constexpr BlazonBoxPlace kBuildOpen{64, 536, 56, 548};

void TVdlMainForm::PlaceBlazonBox(const BlazonBoxPlace& place)
{
    GroupBox2->setGeometry(place.groupLeft, GroupBox2->y(), place.groupWidth, GroupBox2->height());
    Memo1->setGeometry(place.memoLeft - place.groupLeft, Memo1->y(), place.memoWidth, Memo1->height());
}

void TVdlMainForm::SetBuildMode(int kind)
{
    const bool quartered = Quarterarms1->isChecked();
    const bool impaled = Impalearms1->isChecked();
    if (kind == 2 && !quartered && !impaled)
        return;
    PrepareStage(*state_, StageClear::Sides);
    if ((kind == 0 && quartered) || (kind == 1 && impaled) || kind == 2) {
        PlaceBlazonBox(kBuildClosed);
        Button3->setVisible(true);
        Button4->setVisible(true);
        Panel2->hide();
        PrepareStage(*state_, StageClear::SidesAndSupporters);
        if (quartered)
            Quarterarms1->setChecked(false);
        else
            Impalearms1->setChecked(false);
        state_->marshalMode = 0;
    } else {
        StopAutoDisplay();
        state_->marshalMode = 1;
        PlaceBlazonBox(kBuildOpen);
        Button3->setVisible(kind == 0);
        Button4->setVisible(kind == 0);
        Panel2->show();
        Quarterarms1->setChecked(kind == 0);
        Impalearms1->setChecked(kind == 1);
        EnableShowButton(Button5->isEnabled());  // its hint names the parts of this kind
    }
    RefreshStage();
}

void TVdlMainForm::Quarterarms1Click()
{
    Panel2->setToolTip(QStringLiteral("Build quartered blazon"));
    SetBuildMode(0);
}

void TVdlMainForm::Impalearms1Click()
{
    Quarterarms1->setChecked(false);
    Panel2->setToolTip(QStringLiteral("Build impaled blazon"));
    SetBuildMode(1);
}

void TVdlMainForm::BuildButtonClick(int n)
{
    if (n <= 2 && !Quarterarms1->isChecked())
        DrawHalf(*state_, n);
    else
        DrawQuarter(*state_, n);
    RefreshStage();
}

void TVdlMainForm::Button5Click()
{
    if (Quarterarms1->isChecked())
        ComposeQuartered(*state_);
    else
        ComposeImpaled(*state_);
    RefreshStage();
}

void TVdlMainForm::SetBuildMenuCheck(BuildKind kind, bool checked)
{
    (kind == BuildKind::Quartered ? Quarterarms1 : Impalearms1)->setChecked(checked);
}

void TVdlMainForm::EnableEditBoxes(bool enabled)
{
    NameBox1->setEnabled(enabled);
    Memo1->setEnabled(enabled);
}

void TVdlMainForm::FocusNameBox()
{
    NameBox1->setFocus();
}

void TVdlMainForm::EnableShowButton(bool enabled)
{
    Button5->setEnabled(enabled);
    const bool quartered = Quarterarms1->isChecked();
    Button5->setToolTip(enabled       ? QStringLiteral("Assemble the arms")
                        : quartered ? QStringLiteral("Assemble the arms (draw all four quarters first)")
                                    : QStringLiteral("Assemble the arms (draw both halves first)"));
}
