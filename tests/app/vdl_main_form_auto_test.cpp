// The automatic display: the switch, the ticks through the table and through the matches of a
// word, the seconds per slide, and the commands that stop it. Ticks are called directly; no test
// waits for real seconds.
#include "app/vdl_main_form.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "app/main_form_fixture.h"
#include "app/set_timer_form.h"
#include "draw/drawing_state.h"

namespace {

using AutoDisplay = MainFormFixture;

TEST_F(AutoDisplay, TheSwitchRestsTheControlsAndGivesThemBack)
{
    Start();
    form->AutoBtnClick();
    EXPECT_EQ(form->AutoBtn->text().toStdString(), "On");
    EXPECT_TRUE(form->State().autoDisplay);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_FALSE(form->Memo1->isEnabled());
    EXPECT_FALSE(form->NameBox1->isEnabled());
    EXPECT_FALSE(form->File1->menuAction()->isEnabled());
    EXPECT_FALSE(form->Options1->menuAction()->isEnabled());
    EXPECT_TRUE(form->AutoBtn->isEnabled());

    form->AutoBtnClick();
    EXPECT_EQ(form->AutoBtn->text().toStdString(), "Off");
    EXPECT_FALSE(form->State().autoDisplay);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->Memo1->isEnabled());
    EXPECT_TRUE(form->Help1->menuAction()->isEnabled());
}

TEST_F(AutoDisplay, TheShowRunsToTheLastRecordTurnsOnTheNextTickAndRunsBack)
{
    Start();
    form->BottomBtnClick();
    form->PrevBtnClick();  // Clark, one before the last
    form->AutoBtnClick();
    std::vector<std::string> shown;
    for (int tick = 0; tick < 4; ++tick) {
        form->Timer1Timer();
        // Each slide's drawing starts the timer again for the next tick.
        EXPECT_TRUE(form->Timer1->isActive()) << tick;
        shown.push_back(NameBox());
    }
    // Dyer; the failed move past the end redraws Dyer; turned: Clark, Brown.
    EXPECT_EQ(shown, (std::vector<std::string>{"Dyer", "Dyer", "Clark", "Brown"}));
    EXPECT_TRUE(form->SearchUp->isChecked());
    EXPECT_FALSE(form->SearchDown->isChecked());
}

TEST_F(AutoDisplay, ASearchTextMakesEveryTickJumpToTheNextMatch)
{
    Start();
    form->TopBtnClick();  // Adams
    form->Edit2->setText(QStringLiteral("bend"));
    form->AutoBtnClick();
    form->Timer1Timer();
    EXPECT_EQ(NameBox(), "Clark");
    EXPECT_TRUE(form->State().autoDisplay);
    form->Timer1Timer();  // no match after Clark: the search turns at the end of the table
    EXPECT_EQ(NameBox(), "Clark");
    EXPECT_TRUE(form->SearchUp->isChecked());
    form->Timer1Timer();
    EXPECT_EQ(NameBox(), "Adams");
}

TEST_F(AutoDisplay, APausedShowDoesNotMove)
{
    Start();
    form->TopBtnClick();
    form->AutoBtnClick();
    form->FormKeyPress(' ');
    EXPECT_TRUE(form->autoPaused);
    form->Timer1Timer();
    EXPECT_EQ(NameBox(), "Adams");
}

TEST_F(AutoDisplay, SetAutoTimerTakesTheSecondsOnOkAndKeepsThemOnCancel)
{
    Start();
    struct Case {
        int chosen;
        bool ok;
        int seconds;
    };
    for (const Case c : {Case{10, true, 10}, Case{2, false, 10}, Case{1, true, 1}}) {
        int shownValue = 0;
        modal = [&](QDialog& dialog) {
            auto& timer = static_cast<TSetTimerForm&>(dialog);
            shownValue = timer.SpinEdit1->value();
            timer.SpinEdit1->setValue(c.chosen);
            return c.ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        const int before = form->autoSeconds;
        form->SetAutotimer1->trigger();
        EXPECT_EQ(shownValue, before);
        EXPECT_EQ(form->autoSeconds, c.seconds);
        EXPECT_EQ(form->Timer1->interval(), c.seconds * 1000);
    }
    EXPECT_EQ(dialogs.back(), "Set timer");
}

TEST_F(AutoDisplay, TheTimerDialogOffersOneToTenSeconds)
{
    TSetTimerForm dialog;
    EXPECT_EQ(dialog.SpinEdit1->minimum(), 1);
    EXPECT_EQ(dialog.SpinEdit1->maximum(), 10);
    EXPECT_EQ(dialog.SpinEdit1->value(), 4);
}

TEST_F(AutoDisplay, ACommandThatOpensADialogStopsTheShowAndGivesTheControlsBack)
{
    Start();
    form->AutoBtnClick();
    form->About1Click();
    EXPECT_FALSE(form->State().autoDisplay);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->AutoBtn->text().toStdString(), "Off");
    EXPECT_TRUE(form->Memo1->isEnabled());
}

}  // namespace
