// The commands on the finished picture: the mantled view, saving and printing.
#include "app/vdl_main_form.h"

#include <QPrinter>

#include "app/black_letter.h"
#include "app/picture_editor.h"
#include "app/print_arms.h"
#include "app/save_dlg.h"
#include "draw/supporters.h"
#include "stage/draw_mantling.h"

void TVdlMainForm::FileOpenBtnClick()
{
    Editor->Deselect();
    ::FileOpenBtnClick(*state_, FontLettering(ScrollFont()));
    RefreshStage();
}

void TVdlMainForm::Save1Click()
{
    Editor->Deselect();
    SaveStage();
    SaveDlg->FormActivate();
    prompts.runModal(*SaveDlg);
}

void TVdlMainForm::SaveButtonClick()
{
    Editor->Deselect();
    SaveStage();
    SaveDlg->FormActivate();
    prompts.runModal(*SaveDlg);
    RestoreStage();
}

void TVdlMainForm::PrintBtnClick()
{
    Editor->Deselect();
    SaveStage();
    StopAutoDisplay();
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(kPrintDotsPerInch);
    if (!prompts.choosePrinter(printer)) {
        if (!state_->mantlingShown) {
            DrawSupporters(*state_);
            RefreshStage();
        }
        return;
    }
    SetBusyCursor(true);
    const auto error = PrintArms(*state_, printer, HeraldicColoursChosen() ? Shades::Heraldic : Shades::Pure);
    SetBusyCursor(false);
    // A page that could not be printed is said so, not passed over as printed.
    if (error)
        prompts.message(MessageKind::Error, windowTitle(), QString::fromStdString(*error));
}
