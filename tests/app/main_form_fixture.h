// A main window on fixture files in a temporary folder: a small surname table, a word
// dictionary of the words its blazons use, title and supporter pictures with marker colours.
// Modal boxes, file choices and dialogs are answered through the window's prompts and
// recorded; draws are counted.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/vdl_main_form.h"
#include "raster/bmp_file.h"
#include "tables/table_file.h"
#include "tables/table_test_support.h"

// Counts the finished draws: the draw driver enables the picture commands at the end of each.
class CountingForm : public TVdlMainForm {
public:
    using TVdlMainForm::TVdlMainForm;
    void EnablePictureCommands() override
    {
        ++draws;
        TVdlMainForm::EnablePictureCommands();
    }
    int draws = 0;
};

inline const Rgb32 kTitleColour = MakeRgb(10, 20, 200);
inline const Rgb32 kLeftLionColour = MakeRgb(200, 10, 10);
inline const Rgb32 kRightLionColour = MakeRgb(10, 200, 10);

struct Message {
    std::string title;
    std::string text;
    MessageKind kind = MessageKind::Information;
};

class MainFormFixture : public ::testing::Test {
protected:
    // Four records; the table's order is by surname.
    static std::vector<SurnameRow> DefaultRows()
    {
        return {
            {"Adams", 0, "Azure a bend Or", "T"},
            {"Brown", 0, "Gules", "T"},
            {"Clark", 0, "Or a bend Sable", "A"},
            {"Dyer", 0, "Vert", ""},
        };
    }

    void WritePictures()
    {
        ASSERT_TRUE(WriteBmp(Bitmap(412, 508, kTitleColour), folder.path() / "first.bmp"));
        Bitmap left(250, 500, kWhite);
        Bitmap right(250, 500, kWhite);
        for (int y = 100; y < 110; ++y)
            for (int x = 100; x < 110; ++x) {
                left.setPixel(x, y, kLeftLionColour);
                right.setPixel(x, y, kRightLionColour);
            }
        ASSERT_TRUE(WriteBmp(left, folder.path() / "lionl1.bmp"));
        ASSERT_TRUE(WriteBmp(right, folder.path() / "lionr1.bmp"));
    }

    // A word dictionary of the words the fixture's blazons are written in.
    void MakeWordTable()
    {
        const std::string path = folder.File("words1.db");
        ASSERT_TRUE(CreateTableFile(path, kWordTable).ok());
        Table table = OpenOrDie(path, kWordTable);
        const std::vector<std::vector<FieldValue>> words = {
            {"a", 0, 0, 0},     {"or", 1, 0, 0},   {"gules", 1, 2, 0}, {"azure", 1, 3, 0},
            {"sable", 1, 4, 0}, {"vert", 1, 5, 0}, {"bend", 2, 1, 0},
        };
        ASSERT_TRUE(table.AddRecords(words).ok());
    }

    // Makes the files and runs the start-up of a new window over them.
    void Start(const std::vector<SurnameRow>& rows = DefaultRows(), bool pictures = true)
    {
        MakeSurnameTable(folder.File("vordale1.db"), rows);
        MakeWordTable();
        if (pictures)
            WritePictures();
        if (damagedTable)
            std::ofstream(folder.File("vordale1.db"), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
        form = std::make_unique<CountingForm>(folder.path().string());
        form->prompts.message = [this](MessageKind kind, const QString& title, const QString& text) {
            messages.push_back({title.toStdString(), text.toStdString(), kind});
        };
        form->prompts.askYesNo = [this](const QString& title, const QString& text) {
            questions.push_back({title.toStdString(), text.toStdString()});
            const bool yes = answers.empty() || answers.front();
            if (!answers.empty())
                answers.pop_front();
            return yes;
        };
        form->prompts.openFile = [this](const QString& title, const QString&, const QString&) {
            fileDialogs.push_back(title.toStdString());
            return chosenFile;
        };
        form->prompts.runModal = [this](QDialog& dialog) {
            dialogs.push_back(dialog.windowTitle().toStdString());
            return modal ? modal(dialog) : int(QDialog::Rejected);
        };
        form->FormCreate();
    }

    Table& MainTable() { return *form->Table1(); }

    // Every record of the file as it is stored now, in index order.
    std::vector<SurnameRow> StoredRows()
    {
        Table table = OpenOrDie(folder.File("vordale1.db"));
        std::vector<SurnameRow> rows;
        while (table.HasRecord()) {
            rows.push_back({table.Text("Surname"), int(table.Integer("Id")), table.Text("Blazon"), table.Text("Origin")});
            const TableResult<int> moved = table.MoveBy(1);
            if (!moved.ok() || moved.value() == 0)
                break;
        }
        return rows;
    }

    std::string NameBox() const { return form->NameBoxText(); }
    std::string Memo() const { return form->MemoText(); }

    TempFolder folder;
    bool damagedTable = false;  // Start leaves a surname table that cannot be opened
    std::unique_ptr<CountingForm> form;
    std::vector<Message> messages;
    std::vector<Message> questions;
    std::deque<bool> answers;  // Yes when empty
    std::vector<std::string> fileDialogs;
    QString chosenFile;
    std::vector<std::string> dialogs;
    std::function<int(QDialog&)> modal;
};
