/*
 * Checks that the about box is modal and shows the product name, and that once running it shows
 * the version and OK closes it as accepted.
 */
#include "app/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(AboutBox, ShowingItSetsTheVersion)
{
    TAboutBox about;
    EXPECT_TRUE(about.isModal());
    EXPECT_EQ(about.ProductName->text(), "VORDALE! 95");

    QString shownVersion;
    QTimer::singleShot(0, &about, [&] {
        shownVersion = about.Version->text();
        about.OKButton->click();
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_EQ(shownVersion, "version 2.1a");
}

}  // namespace
