/*
 * Builds the modal "Save picture" dialog and keeps its picture, proposed file name and preview in
 * step. FormActivate, run at each opening, takes as its source either the framed arms or, when
 * mantling is shown, the mantled view. The layout buttons rebuild the saved picture from that
 * source with the surname laid out, and each rebuild redraws the preview. The format box picks the
 * extension, and with it a new free name. OK writes the recoloured picture into the data folder;
 * OK and every other way of closing re-enable the layouts that the mantled view disabled.
 */
#include "app/save_dlg.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <filesystem>

#include "app/bitmap_image.h"
#include "app/black_letter.h"
#include "app/heraldic_setting.h"
#include "cli/png_file.h"
#include "draw/drawing_state.h"
#include "raster/bmp_file.h"
#include "raster/data_file.h"
#include "raster/host.h"
#include "stage/heraldic_colours.h"
#include "stage/picture_drawing.h"
#include "stage/save_file_name.h"
#include "stage/spaced_name.h"

namespace {

constexpr int kPreviewWidth = 241;
constexpr int kPreviewHeight = 289;
constexpr int kPreviewMargin = 5;

// Indexed by the format box: item 0 is BMP, item 1 is PNG.
constexpr const char* kExtensions[] = {".bmp", ".png"};

}  // namespace

TSaveDlg::TSaveDlg(DrawingState& s, QWidget* parent) : QDialog(parent), state_(&s)
{
    setWindowTitle(QStringLiteral("Save picture"));
    setModal(true);
    setFixedSize(609, 341);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setGeometry(40, 8, 249, 33);
    auto* caption = new QLabel(QStringLiteral("   Filename :  "), Panel1);
    caption->setGeometry(2, 2, 78, 29);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(80, 2, 108, 29);
    // BMP first, as the program always wrote; PNG is what people share today.
    FormatBox = new QComboBox(Panel1);
    FormatBox->setObjectName(QStringLiteral("FormatBox"));
    FormatBox->addItems({QStringLiteral("BMP"), QStringLiteral("PNG")});
    FormatBox->setGeometry(190, 4, 56, 25);
    FormatBox->setToolTip(QStringLiteral("Format of the picture file"));

    GroupBox1 = new QGroupBox(QStringLiteral("Layout"), this);
    GroupBox1->setGeometry(40, 56, 249, 193);
    RadioButton1 = new QRadioButton(QStringLiteral("No name"), GroupBox1);
    RadioButton2 = new QRadioButton(QStringLiteral("Name Above"), GroupBox1);
    RadioButton3 = new QRadioButton(QStringLiteral("Name below"), GroupBox1);
    RadioButton4 = new QRadioButton(QStringLiteral("Name below w/ scroll"), GroupBox1);
    int top = 32;
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        button->setGeometry(24, top, 200, 24);
        top += 38;
    }
    RadioButton1->setChecked(true);

    Label2 = new QLabel(QStringLiteral("Preview"), this);
    Label2->move(424, 8);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(336, 40, kPreviewWidth, kPreviewHeight);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(57, 282, 77, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(185, 282, 77, 27);

    // A layout is built when its button becomes checked, not when it is pressed again.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton3Click(); });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton4Click(); });
    // A new extension can make a different name free, so the name is chosen again.
    connect(FormatBox, &QComboBox::currentIndexChanged, this, [this] { ChooseFreeName(); });
    connect(OKBtn, &QPushButton::clicked, this, &TSaveDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSaveDlg::CancelBtnClick);
    // Starts as a no-op so that a call made before the owner assigns a handler does not invoke an
    // empty std::function, which would throw.
    showError = [](const QString&) {};
}

void TSaveDlg::ChooseFreeName()
{
    DrawingState& s = *state_;
    const char* extension = kExtensions[FormatBox->currentIndex() == 1 ? 1 : 0];
    // The callback counts a candidate as taken when it has no data-folder path or a file of that
    // name already exists.
    const auto name = FreeSaveFileName(s.host->NameBoxText(), extension, [&s](const std::string& candidate) {
        const auto path = DataFile(s, candidate);
        return !path || std::filesystem::exists(*path);
    });
    saveFileName_ = name.value_or(std::string());
    // When every name from 00 to 99 is taken there is nothing to propose.
    Label1->setText(name ? QString::fromStdString(*name) : QStringLiteral("all 00 to 99 taken"));
    // OK needs both a name and a picture. The picture is empty, for example, when the mantled view
    // could not be loaded.
    OKBtn->setEnabled(name.has_value() && !savePicture_.isEmpty());
}

void TSaveDlg::FormActivate()
{
    DrawingState& s = *state_;
    const Bitmap armsOnWhite = FramedArmsOnWhite(s);
    // Buttons 1 and 4 are checked below with their signals blocked, so their toggled handlers do
    // not run ShowLayout before the source picture is set.
    const QSignalBlocker block1(RadioButton1);
    const QSignalBlocker block4(RadioButton4);
    // In the mantled view only the scroll layout applies. The other three buttons stay disabled
    // until OK or closing re-enables them.
    if (s.mantlingShown) {
        for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3})
            button->setEnabled(false);
        RadioButton4->setChecked(true);
        savePicture_ = MantledViewForSaving(s);
        if (savePicture_.isEmpty())
            showError(QStringLiteral("Unable to load 'mantsave.bmp'."));
        saveLayout_ = SaveLayout::NameBelowWithScroll;
    } else {
        RadioButton1->setChecked(true);
        savePicture_ = armsOnWhite;
        saveLayout_ = SaveLayout::NoName;
    }
    // Layouts are always built from this untouched copy, so switching layouts never adds a name to
    // a picture that already has one.
    savePreviewSource_ = savePicture_;
    // Runs after savePicture_ is set, because the OK button's state depends on that picture.
    ChooseFreeName();
    ShowPreview();
}

void TSaveDlg::ShowLayout(SaveLayout layout)
{
    saveLayout_ = layout;
    const FontLettering face(SavePictureFont());
    savePicture_ = LayOutSavePicture(savePreviewSource_, layout, SpacedName(state_->host->NameBoxText()), face,
                                     state_->stage.scrollList);
    ShowPreview();
}

void TSaveDlg::ShowPreview()
{
    Bitmap preview(kPreviewWidth, kPreviewHeight, kWhite);
    StretchDraw(preview,
                {kPreviewMargin, kPreviewMargin, kPreviewWidth - kPreviewMargin, kPreviewHeight - kPreviewMargin},
                savePicture_);
    Image1->setPixmap(QPixmap::fromImage(ImageOf(preview).copy()));
}

void TSaveDlg::RadioButton1Click() { ShowLayout(SaveLayout::NoName); }
void TSaveDlg::RadioButton2Click() { ShowLayout(SaveLayout::NameAbove); }
void TSaveDlg::RadioButton3Click() { ShowLayout(SaveLayout::NameBelow); }
void TSaveDlg::RadioButton4Click() { ShowLayout(SaveLayout::NameBelowWithScroll); }

void TSaveDlg::EnableNameLayouts()
{
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3})
        button->setEnabled(true);
}

void TSaveDlg::OKBtnClick()
{
    if (saveFileName_.empty() || savePicture_.isEmpty())
        return;
    const auto path = DataFile(*state_, saveFileName_);
    const bool png = FormatBox->currentIndex() == 1;
    // The written file gets heraldic shades when heraldic colours are chosen and pure ones
    // otherwise; savePicture_ itself is not changed.
    const Bitmap picture = InShades(savePicture_, HeraldicColoursChosen() ? Shades::Heraldic : Shades::Pure);
    // A missing data-folder path counts as a failed write.
    const bool written = path && (png ? WritePng(picture, *path) : WriteBmp(picture, *path));
    if (!written) {
        showError(QStringLiteral("Cannot create file \"%1\".").arg(QString::fromStdString(saveFileName_)));
        return;
    }
    // Re-enables the layouts disabled for the mantled view before closing, as reject does.
    EnableNameLayouts();
    accept();
}

void TSaveDlg::CancelBtnClick()
{
    reject();
}

// Escape and the title-bar close button also call reject, so every way out except OK re-enables
// the layouts.
void TSaveDlg::reject()
{
    EnableNameLayouts();
    QDialog::reject();
}
