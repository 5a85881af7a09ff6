/*
 * Builds the modal picture viewer: a layout with no margins holds one centred label, LoadPicture
 * reads a file into that label and fixes the label to the picture's size, and PictureSize and
 * Placement let the caller size and place the dialog over the main window.
 */
#include "app/view_form.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TViewForm::TViewForm(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1, 0, Qt::AlignCenter);
}

bool TViewForm::LoadPicture(const QString& fileName, QString* error)
{
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("Cannot open picture \"%1\". %2").arg(fileName, reader.errorString());
        return false;
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->setFixedSize(picture.size());
    return true;
}

QSize TViewForm::PictureSize() const { return Image1->pixmap().isNull() ? QSize() : Image1->pixmap().size(); }

QRect TViewForm::Placement(QSize mainWindow, QSize picture)
{
    // C++ division truncates toward zero, as the layout asks.
    const int left = (mainWindow.width() - picture.width() - 8) / 2 - 5;
    // For a 1000×700 window and a 400×300 picture: left (1000−400−8)/2−5 = 291, top 700−300−50 =
    // 350, size 417×335, so the bottom lands at 685, 15 above the window's.
    const int top = mainWindow.height() - picture.height() - 50;
    return QRect(left, top, picture.width() + 17, picture.height() + 35);
}
