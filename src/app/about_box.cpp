/*
 * Builds the modal about dialog: a painted shield emblem beside a column holding the product name,
 * a version line and a short description, with a centred OK button below. The constructor creates
 * the labels and the button as public members, nests them in layouts and fixes the dialog to its
 * layout's size. The version text is set in showEvent, so it is written again each time the box is
 * shown. ShieldEmblem is a fixed-size widget that redraws its picture with QPainter on every paint
 * event.
 */
#include "app/about_box.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box's emblem: a heater shield, azure, a bend or.
class ShieldEmblem : public QWidget {
public:
    // The fixed 96 by 116 pixels keep the layout from stretching the emblem, so the shield's
    // proportions never change.
    explicit ShieldEmblem(QWidget* parent) : QWidget(parent) { setFixedSize(96, 116); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 4-pixel inset keeps the 2.5-pixel outline inside the widget; for 96 by 116 the box
        // is 88 wide and 108 high.
        const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
        const qreal left = box.left();
        const qreal right = box.right();
        const qreal top = box.top();
        const qreal bottom = box.bottom();
        const qreal middle = box.center().x();
        // The straight sides end here, 45% of the way down: with top 4 and height 108, at about
        // 52.6.
        const qreal shoulder = top + box.height() * 0.45;

        QPainterPath shield;
        shield.moveTo(left, top);
        shield.lineTo(right, top);
        shield.lineTo(right, shoulder);
        shield.quadTo(right, bottom - box.height() * 0.12, middle, bottom);
        shield.quadTo(left, bottom - box.height() * 0.12, left, shoulder);
        shield.closeSubpath();

        // The field is filled first so that the bend lies over it.
        painter.fillPath(shield, QColor(0x1F, 0x3F, 0x9F));
        painter.save();
        // The bend is a wide line that runs past the box; the clip keeps it inside the shield, and
        // restore drops the clip again before the outline is drawn.
        painter.setClipPath(shield);
        // The bend is 26% of the box width: 0.26 times 88 is about 22.9 pixels.
        const qreal bend = box.width() * 0.26;
        painter.setPen(QPen(QColor(0xE8, 0xB8, 0x20), bend, Qt::SolidLine, Qt::FlatCap));
        // Both ends lie outside the shield, so the clipped band crosses it from the top-left down
        // to the bottom-right.
        painter.drawLine(QPointF(left - bend, top - bend), QPointF(right + bend, bottom + bend * 0.4));
        painter.restore();
        // The outline is drawn last, over both the field and the bend.
        painter.setPen(QPen(Qt::black, 2.5));
        painter.drawPath(shield);
    }
};

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About VORDALE! 95"));
    setModal(true);

    ProductName = new QLabel(QStringLiteral("VORDALE! 95"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    // The style hint lets a different serif face stand in when the named family is not installed.
    QFont title(QStringLiteral("Times New Roman"));
    title.setStyleHint(QFont::Serif);
    title.setPointSize(20);
    title.setBold(true);
    ProductName->setFont(title);

    // Created empty; showEvent fills it in.
    Version = new QLabel(this);
    Version->setObjectName(QStringLiteral("Version"));

    Comments = new QLabel(QStringLiteral("Coats of arms painted from their blazon.\n"
                                         "Keeps surnames with the blazon of their arms,\n"
                                         "draws the shield with its supporters,\n"
                                         "and prints and saves the picture."),
                          this);
    Comments->setObjectName(QStringLiteral("Comments"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // As the default button, OK answers the Enter key; it closes the dialog as accepted.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(ProductName);
    text->addWidget(Version);
    text->addSpacing(8);
    text->addWidget(Comments);
    text->addStretch();
    auto* top = new QHBoxLayout;
    // The emblem keeps its size and sits at the top; the text column takes the stretch factor of
    // 1.
    top->addWidget(new ShieldEmblem(this), 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    // Stretches on both sides centre the button.
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    Version->setText(QStringLiteral("version 2.1a"));
    QDialog::showEvent(event);
}
