/*
 * Exercises the readme window, which loads an RTF file into a read-only browser with the scroll
 * bar always on. It keeps centring, bold, tabs, spaces and one block per paragraph. A missing file
 * is reported by name, and the text prints through a printer the caller supplies. The shipped
 * readme is read from the run folder.
 */
#include "app/readme_form.h"

#include "docs/rtf_reader.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The run folder is VORDALE_RUN_DIR when it is set, otherwise the current folder.
QString RunFolderFile(const char* name) { return qEnvironmentVariable("VORDALE_RUN_DIR", ".") + "/" + name; }

TEST(Readme, ShowsTheReadmeReadOnlyWithItsStyles)
{
    Treadme readme;
    ASSERT_TRUE(readme.LoadFile(RunFolderFile("readme.rtf")));
    QTextBrowser* text = readme.RichEdit1;
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    const QString plain = text->toPlainText();
    EXPECT_TRUE(plain.startsWith("VORDALE! 95\n")) << plain.left(40).toStdString();
    EXPECT_TRUE(plain.contains("What it does")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("Azure a bend or"));
    // A backslash in the shown text would mean RTF control words appeared as text instead of being
    // applied.
    EXPECT_FALSE(plain.contains("\\")) << "markup shown as text";

    const QTextBlock title = text->document()->firstBlock();
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_GE(title.begin().fragment().charFormat().fontWeight(), QFont::Bold);

    // One block a paragraph: empty paragraphs stay as empty lines, no more, no fewer.
    QFile file(RunFolderFile("readme.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    // The same file is parsed with ReadRtf, and the browser must hold exactly as many blocks as
    // its paragraph list.
    const RtfDocument document = ReadRtf(std::string_view(rtf.constData(), rtf.size()));
    EXPECT_EQ(text->document()->blockCount(), int(document.paragraphs.size()));
    int block = 0;
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next(), ++block) {
        // A paragraph with no runs must become an empty block, so the readme's blank lines are
        // neither dropped nor filled.
        if (block < int(document.paragraphs.size()) && document.paragraphs[block].runs.empty()) {
            EXPECT_TRUE(b.text().isEmpty()) << "block " << block << ": " << b.text().toStdString();
        }
    }
}

TEST(Readme, KeepsTabsAndSpacesAndCentresParagraphs)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("readme.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // \qc centres the first paragraph. The two spaces and \tab must survive, \line breaks inside a
    // paragraph, and \par\par leaves an empty paragraph, which gives the expected text below.
    file.write(R"({\rtf1{\qc Centred\par}a  b\tab c\line d\par\par e})");
    file.close();

    Treadme readme;
    ASSERT_TRUE(readme.LoadFile(path));
    EXPECT_EQ(readme.RichEdit1->toPlainText(), QString("Centred\na  b\tc\nd\n\ne"));
    EXPECT_EQ(readme.RichEdit1->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST(Readme, MissingFileIsAnError)
{
    Treadme readme;
    QString error;
    EXPECT_FALSE(readme.LoadFile("no-such-readme.rtf", &error));
    EXPECT_TRUE(error.contains("no-such-readme.rtf")) << error.toStdString();
}

TEST(Readme, PrintFormPrintsTheText)
{
    Treadme readme;
    ASSERT_TRUE(readme.LoadFile(RunFolderFile("readme.rtf")));
    const QList<QAction*> actions = readme.MainMenu1->findChildren<QAction*>();
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->text() == "Print form"; }));

    QTemporaryDir folder;
    const QString pdf = folder.filePath("readme.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Print writes through the given printer. Set to PDF output, the file must begin with the PDF
    // header and be larger than 1000 bytes.
    readme.Print(printer);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5) == "%PDF-");
    EXPECT_GT(printed.size(), 1000);
}

}  // namespace
