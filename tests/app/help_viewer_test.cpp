/*
 * Exercises the help window over a three-topic file that the fixture writes into a temporary
 * folder, which becomes the current folder for each test. The window opens modeless on a numbered
 * topic and follows topic: links. It keeps a history that Back walks, and later calls reuse the
 * same window. A missing file yields an error naming it and no window.
 */
#include "app/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each topic starts with an @topic line holding its context number and title, and the bodies link
// onward with topic: URLs.
constexpr const char* kHelp =
    "@topic 1 Contents\n<p><a href=\"topic:2\">Drawing</a></p>\n"
    "@topic 2 Drawing\n<p>Press Draw. <a href=\"topic:3\">Colours</a></p>\n"
    "@topic 3 Colours\n<p>Or and argent.</p>\n";

// Runs a test inside a folder holding a help file, as the program runs in its run folder.
class HelpViewerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        QFile file(folder_.filePath(kHelpFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kHelp);
        file.close();
        previous_ = QDir::currentPath();
        // The help file is given only by name, so the test moves into the folder, and TearDown
        // restores the previous current folder.
        QDir::setCurrent(folder_.path());
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(HelpViewerTest, OpensAtAContextAndFollowsLinksAndBack)
{
    QWidget window;
    THelpViewer* viewer = ShowHelp(&window, 1);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->CurrentContext(), 1);
    EXPECT_TRUE(viewer->Browser->toPlainText().startsWith("Contents"));
    EXPECT_FALSE(viewer->BackBtn->isEnabled());

    emit viewer->Browser->anchorClicked(QUrl("topic:2"));
    EXPECT_EQ(viewer->CurrentContext(), 2);
    EXPECT_TRUE(viewer->Browser->toPlainText().contains("Press Draw."));
    emit viewer->Browser->anchorClicked(QUrl("topic:3"));
    // No topic 99 exists, so that link changes nothing and the viewer stays on topic 3.
    emit viewer->Browser->anchorClicked(QUrl("topic:99"));
    EXPECT_EQ(viewer->CurrentContext(), 3);
    EXPECT_TRUE(viewer->windowTitle().endsWith("Colours"));

    // Back returns from 3 to 2, then Contents goes to 1 and is recorded as well. Back therefore
    // leads to 2, then to 1, the start, where Back is disabled.
    viewer->BackBtn->click();
    EXPECT_EQ(viewer->CurrentContext(), 2);
    viewer->ContentsBtn->click();
    EXPECT_EQ(viewer->CurrentContext(), 1);
    viewer->BackBtn->click();
    EXPECT_EQ(viewer->CurrentContext(), 2);
    viewer->BackBtn->click();
    EXPECT_EQ(viewer->CurrentContext(), 1);
    EXPECT_FALSE(viewer->BackBtn->isEnabled());

    // The same window is reused, at the asked context; an unknown one shows the first topic.
    EXPECT_EQ(ShowHelp(&window, 3), viewer);
    EXPECT_EQ(viewer->CurrentContext(), 3);
    EXPECT_EQ(ShowHelp(&window, 42), viewer);
    EXPECT_EQ(viewer->CurrentContext(), 1);
}

TEST_F(HelpViewerTest, MissingHelpFileIsAnError)
{
    QFile::remove(folder_.filePath(kHelpFileName));
    QWidget window;
    QString error;
    EXPECT_EQ(ShowHelp(&window, 1, &error), nullptr);
    EXPECT_TRUE(error.contains(kHelpFileName)) << error.toStdString();
    EXPECT_EQ(window.findChild<THelpViewer*>(), nullptr);
}

TEST(HelpViewer, DeliveredHelpOpensAtContents)
{
    THelpViewer viewer;
    // Uses the help file shipped in the run folder: VORDALE_RUN_DIR when it is set, otherwise the
    // current folder.
    ASSERT_TRUE(viewer.LoadFile(qEnvironmentVariable("VORDALE_RUN_DIR", ".") + "/" + kHelpFileName));
    ASSERT_TRUE(viewer.ShowContext(1));
    EXPECT_TRUE(viewer.Browser->toPlainText().startsWith("Contents"));
}

}  // namespace
