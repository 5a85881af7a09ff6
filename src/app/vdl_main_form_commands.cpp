// The window's own commands: View picture, the help and readme, the about box, the clipboard
// commands on the blazon box, the stage snapshot and Exit.
#include "app/vdl_main_form.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/about_box.h"
#include "app/help_viewer.h"
#include "app/readme_form.h"
#include "app/stage_widget.h"
#include "app/view_form.h"
#include "draw/supporters.h"
#include "stage/save_stage.h"

// Passes the window width to the global ::SaveStage; the :: prefix is what calls the free function
// instead of this member.
void TVdlMainForm::SaveStage()
{
    ::SaveStage(*state_, width());
}

void TVdlMainForm::RestoreStage()
{
    ::RestoreStage(*state_);
    // Needed after ::RestoreStage so the widget shows the restored canvas.
    RefreshStage();
}

void TVdlMainForm::Open1Click()
{
    // The automatic display stops and the snapshot is saved before the file dialog opens. A
    // cancelled dialog returns an empty text, and the method then leaves without changing the
    // stage.
    StopAutoDisplay();
    SaveStage();
    const QString file = prompts.openFile(QStringLiteral("Open a file"), QStringLiteral("BMP files (*.bmp)"), QString());
    if (file.isEmpty())
        return;
    QString error;
    // On a load failure the viewer's own error text is shown, and nothing is placed or covered.
    if (!ViewForm->LoadPicture(file, &error)) {
        prompts.message(MessageKind::Error, windowTitle(), error);
        return;
    }
    // Placement works in stage coordinates; only the viewer's window geometry is mapped to global
    // screen coordinates.
    const QRect place = TViewForm::Placement(Stage->size(), ViewForm->PictureSize());
    ViewForm->setGeometry(QRect(Stage->mapToGlobal(place.topLeft()), place.size()));
    // What the viewer covers is put back afterwards, as it was.
    Bitmap covered(place.width(), place.height(), kTeal);
    covered.copyFrom(state_->stage.canvas, place.left(), place.top(), place.width(), place.height(), 0, 0);
    ViewForm->setWindowTitle(QFileInfo(file).fileName());
    prompts.runModal(*ViewForm);
    // After the modal viewer closes, the saved patch is written back at the same place, and
    // RefreshStage then shows it.
    state_->stage.canvas.copyFrom(covered, 0, 0, covered.width(), covered.height(), place.left(), place.top());
    RefreshStage();
}

void TVdlMainForm::About1Click()
{
    StopAutoDisplay();
    prompts.runModal(*AboutBox);
    // After the box closes, the supporters are redrawn unless the mantled view is showing.
    if (!state_->mantlingShown) {
        DrawSupporters(*state_);
        RefreshStage();
    }
}

void TVdlMainForm::readerClick()
{
    StopAutoDisplay();
    QString error;
    if (!readme->LoadFile(DataPath("readme.rtf"), &error)) {
        prompts.message(MessageKind::Error, windowTitle(), error);
        return;
    }
    prompts.runModal(*readme);
    if (!state_->mantlingShown) {
        DrawSupporters(*state_);
        RefreshStage();
    }
}

void TVdlMainForm::Contents1Click()
{
    // repaintSides is set before the help opens. A null return from ShowHelp means it failed and
    // filled the error text.
    state_->repaintSides = true;
    QString error;
    if (ShowHelp(this, 1, &error) == nullptr)
        prompts.message(MessageKind::Error, windowTitle(), error);
}

void TVdlMainForm::Cut1Click()
{
    Memo1->cut();
}

void TVdlMainForm::Copy1Click()
{
    Memo1->copy();
}

void TVdlMainForm::Paste1Click()
{
    Memo1->paste();
}

void TVdlMainForm::Exit1Click()
{
    StopAutoDisplay();
    // The saved stage snapshot is removed before the window closes. quit() then ends the event
    // loop even if other windows are still open.
    RemoveSavedStage(*state_);
    close();
    QApplication::quit();
}
