// TSaveDlg: "Save picture". Writes the current arms into the data folder under a name made from
// the surname, with the surname in one of four layouts shown in a preview; in the mantled view
// the mantled view itself. The picture is written as a bitmap file or, for sharing, as PNG.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "raster/bitmap.h"
#include "stage/save_layout.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QFrame;
struct DrawingState;

class TSaveDlg : public QDialog {
    Q_OBJECT
public:
    // s is the main window's drawing state; the dialog lives as long as the window.
    explicit TSaveDlg(DrawingState& s, QWidget* parent = nullptr);

    // Builds the picture, the free file name and the default layout; run at every opening.
    void FormActivate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void OKBtnClick();
    void CancelBtnClick();
    // Closing the dialog any way but OK is Cancel.
    void reject() override;

    // Shows a file error; the dialog stays open.
    std::function<void(const QString& text)> showError;

    const Bitmap& SavePicture() const { return savePicture_; }
    // The proposed file name; empty when all hundred names are taken.
    const std::string& SaveFileName() const { return saveFileName_; }

    QFrame* Panel1;
    QLabel* Label1;
    QComboBox* FormatBox;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QLabel* Label2;
    QLabel* Image1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void ChooseFreeName();
    void ShowLayout(SaveLayout layout);
    void ShowPreview();
    void EnableNameLayouts();

    DrawingState* state_;
    std::string saveFileName_;
    Bitmap savePicture_;
    Bitmap savePreviewSource_;
    SaveLayout saveLayout_ = SaveLayout::NoName;
};
