// The status line at the foot of the window (where the user is in the table, which filter is in
// force, which words of the last blazon drawn the program did not understand) and the choice of
// palette the window shows the arms in.
#include "app/vdl_main_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>

#include "app/stage_widget.h"
#include "draw/drawing_state.h"
#include "draw/prepare_stage.h"
#include "interpret/unknown_words.h"

QString TVdlMainForm::RecordStatus()
{
    if (!table1_)
        return {};
    const TableResult<int> count = table1_->RecordCount();
    if (!count.ok())
        return {};
    if (count.value() == 0 && !Edit2->text().isEmpty())
        return QStringLiteral("No record contains '%1'").arg(Edit2->text());
    const TableResult<int> number = table1_->RecordNumber();
    QString status = number.ok() && number.value() > 0
                         ? QStringLiteral("Record %1 of %2").arg(number.value()).arg(count.value())
                         : QStringLiteral("%1 records").arg(count.value());
    if (Original2->isChecked())
        status += QStringLiteral(", original only");
    else if (Useradded2->isChecked())
        status += QStringLiteral(", user added only");
    if (!Edit2->text().isEmpty())
        status += QStringLiteral(", containing '%1'").arg(Edit2->text());
    return status;
}

void TVdlMainForm::UpdateStatusLine()
{
    QString status = RecordStatus();
    // Marshalled arms list the words of every quarter; in the build mode each part is drawn on
    // its own and the line tells about the part last drawn.
    const DrawingState& s = *state_;
    const std::string unknown = JoinWords(s.marshalMode == 0 ? s.notUnderstood : NotUnderstoodWords(s));
    if (!unknown.empty())
        status += QStringLiteral("   Not understood: %1").arg(QString::fromStdString(unknown));
    StatusLine->setText(status);
}

bool TVdlMainForm::ShowEmptyFilter()
{
    if (!table1_ || table1_->HasRecord())
        return false;
    // The filter leaves no record: say so and clear the shield, rather than draw the empty boxes
    // and blame the user for a blazon they never emptied.
    DrawingState& s = *state_;
    NameBox1->clear();
    Memo1->clear();
    PrepareStage(s, StageClear::ShieldBitmap);
    s.stage.image1 = s.shieldBitmap;
    const QString search = Edit2->text();
    StatusLine->setText(search.isEmpty() ? QStringLiteral("No record")
                                         : QStringLiteral("No record contains '%1'").arg(search));
    RefreshStage();
    return true;
}

static const QString kHeraldicColoursKey = QStringLiteral("options/heraldicColours");

void TVdlMainForm::Heraldiccolours1Click(bool checked)
{
    Heraldiccolours1->setChecked(checked);
    Stage->heraldicColours = checked;
    QSettings().setValue(kHeraldicColoursKey, checked);
    RefreshStage();
}

bool HeraldicColoursChosen()
{
    return QSettings().value(kHeraldicColoursKey, false).toBool();
}
