// Import user file: merges a user text file of "Surname blazon" lines into the surname table.
#include "app/vdl_main_form.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/import_dlg.h"
#include "tables/user_import.h"

// The noun takes an "s" unless the count is 1: (1, "record") gives "1 record", and (0, "line")
// gives "0 lines".
static QString Counted(std::size_t count, const char* thing)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QString::fromLatin1(thing), count == 1 ? "" : "s");
}

void TVdlMainForm::Userfile1Click()
{
    SaveStage();
    if (!TableAvailable())
        return;
    // Errors from current_path and absolute are ignored. An empty dataFolder means the current
    // directory, and the folder is printed to standard output.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(
        state_->dataFolder.empty() ? std::filesystem::current_path(ignored) : state_->dataFolder, ignored);
    std::printf("The current directory is: %s\n", folder.string().c_str());
    std::fflush(stdout);

    // The import dialog must be accepted before the file choice, which starts at uvordale.txt in
    // the data folder.
    if (prompts.runModal(*ImportDlg) != QDialog::Accepted)
        return;
    const QString file = prompts.openFile(QStringLiteral("Import User Blazon file"), QStringLiteral("TXT (*.txt)"),
                                          DataPath("uvordale.txt"));
    if (file.isEmpty())
        return;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        ShowMessage("Unable to open chosen file!");
        return;
    }
    const QFileInfo chosen(file);
    prompts.message(MessageKind::Information, QStringLiteral("Import file"), chosen.fileName());
    prompts.message(MessageKind::Information, QStringLiteral("Import folder"), chosen.absolutePath());
    const QByteArray bytes = input.readAll();
    input.close();

    const UserImport parsed = ParseUserFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Notification is suspended so the added records are not drawn one by one. It is resumed
    // before the result is checked, so an error also leaves it on.
    table1_->SuspendNotification();
    const TableResult<std::size_t> added = AddImportedRecords(*table1_, parsed.records);
    table1_->ResumeNotification();
    if (!Report(added))
        return;
    // The summary reads, for example, "3 records added, 1 line skipped (kinds)." The parenthesis
    // appears only when SkippedByKind returns text.
    const std::string kinds = SkippedByKind(parsed.skipped);
    prompts.message(MessageKind::Information, windowTitle(),
                    QStringLiteral("%1 added, %2 skipped%3.")
                        .arg(Counted(added.value(), "record"), Counted(parsed.skipped.size(), "line"),
                             kinds.empty() ? QString() : QStringLiteral(" (%1)").arg(QString::fromStdString(kinds))));
}
