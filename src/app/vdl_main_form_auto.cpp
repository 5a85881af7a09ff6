// The automatic display: a slide show over the surname table, or from one match of the word
// search to the next. Each tick stops Timer1 before it changes the record; the drawing of that
// record starts it again, so the next slide comes autoSeconds after the drawing has finished.
#include "app/vdl_main_form.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "app/set_timer_form.h"
#include "draw/drawing_state.h"

void TVdlMainForm::EnableAutoDisplayControls(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(SpeedBar), static_cast<QWidget*>(Panel4),
                             static_cast<QWidget*>(NameBox1), static_cast<QWidget*>(Memo1),
                             static_cast<QWidget*>(Panel3)})
        control->setEnabled(enabled);
    for (QMenu* menu : {File1, Edit1, Options1, Help1})
        menu->menuAction()->setEnabled(enabled);
}

void TVdlMainForm::AutoBtnClick()
{
    DrawingState& s = *state_;
    if (s.autoDisplay) {
        s.autoDisplay = false;
        Timer1->stop();
        AutoBtn->setText(QStringLiteral("Off"));
        EnableAutoDisplayControls(true);
    } else {
        s.autoDisplay = true;
        Timer1->start();
        AutoBtn->setText(QStringLiteral("On"));
        EnableAutoDisplayControls(false);
    }
}

void TVdlMainForm::Timer1Timer()
{
    if (autoPaused)
        return;
    if (!Edit2->text().isEmpty()) {
        SearchbtnClick(true);
        return;
    }
    if (!table1_)
        return;
    if (table1_->Eof()) {
        searchDirection = -1;
        SearchDown->setChecked(false);
        SearchUp->setChecked(true);
    }
    if (table1_->Bof()) {
        searchDirection = 1;
        SearchDown->setChecked(true);
        SearchUp->setChecked(false);
    }
    Timer1->stop();
    // A move that fails at an end still redraws the same record, which starts Timer1 again.
    Report(table1_->MoveBy(searchDirection));
}

void TVdlMainForm::SetAutotimer1Click()
{
    const bool wasRunning = state_->autoDisplay;
    StopAutoDisplay();
    SaveStage();
    SetTimerForm->SpinEdit1->setValue(autoSeconds);
    if (prompts.runModal(*SetTimerForm) == QDialog::Accepted) {
        autoSeconds = SetTimerForm->SpinEdit1->value();
        Timer1->setInterval(autoSeconds * 1000);
    }
    if (wasRunning) {
        Timer1->start();
        state_->autoDisplay = true;
    }
}
