// TViewForm: the picture viewer of View picture. Its image takes the size of the picture and
// stands in the middle of the window.
#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

class QLabel;

class TViewForm : public QDialog {
    Q_OBJECT
public:
    explicit TViewForm(QWidget* parent = nullptr);

    // Shows the picture file. On failure the viewer keeps what it had and error (when given)
    // says why, in words for the user.
    bool LoadPicture(const QString& fileName, QString* error = nullptr);

    QSize PictureSize() const;

    // Where View picture puts the viewer over a main window of the given size: centred
    // across, its bottom 15 pixels above the window's, with room for the frame around the
    // picture. A picture wider than the window gives a negative left edge.
    static QRect Placement(QSize mainWindow, QSize picture);

    QLabel* Image1;
};
