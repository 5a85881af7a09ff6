/*
 * Tests the picture viewer's loading and placement. LoadPicture sizes Image1 to the picture and
 * keeps it centred when the viewer is resized. A missing file returns false, puts an error naming
 * the file into the optional out-string and leaves PictureSize empty. The static Placement maps a
 * window size and a picture size to the viewer's rectangle over the main window.
 */
#include "app/view_form.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ViewForm, ImageTakesThePictureSizeAndStaysCentred)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("arms.bmp");
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file, "BMP"));

    TViewForm viewer;
    ASSERT_TRUE(viewer.LoadPicture(file));
    EXPECT_EQ(viewer.PictureSize(), QSize(120, 80));
    EXPECT_EQ(viewer.Image1->size(), QSize(120, 80));

    viewer.resize(300, 200);
    viewer.show();
    // The picture is centred in the 300 x 200 viewer: (300 - 120) / 2 = 90 and (200 - 80) / 2 =
    // 60.
    EXPECT_EQ(viewer.Image1->geometry(), QRect(90, 60, 120, 80));
    EXPECT_EQ(viewer.Image1->pixmap().toImage().pixel(60, 40), QColor(Qt::red).rgb());
}

TEST(ViewForm, MissingPictureIsAnErrorAndKeepsThePicture)
{
    TViewForm viewer;
    QString error;
    EXPECT_FALSE(viewer.LoadPicture("no-such-picture.bmp", &error));
    EXPECT_TRUE(error.contains("no-such-picture.bmp")) << error.toStdString();
    EXPECT_EQ(viewer.PictureSize(), QSize());
}

TEST(ViewForm, PlacementOverTheMainWindow)
{
    struct Case {
        QSize window;
        QSize picture;
        QRect expected;
    };
    // In every case the width is the picture's plus 17 and the height is the picture's plus 35.
    // The top is the window height less 50 less the picture height, as in 768 - 50 - 100 = 618.
    const Case cases[] = {
        {{1024, 768}, {200, 100}, {403, 618, 217, 135}},
        // (1024 - 1024 - 8) / 2 - 5: the left edge goes negative.
        {{1024, 768}, {1024, 300}, {-9, 418, 1041, 335}},
        // Odd sums truncate toward zero: (1024 - 1031 - 8) / 2 = -7.
        {{1024, 768}, {1031, 900}, {-12, -182, 1048, 935}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TViewForm::Placement(c.window, c.picture), c.expected);
}

}  // namespace
