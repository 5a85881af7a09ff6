/*
 * Builds the fixed-size modal "Set timer" dialog: a centred prompt, a spin box limited to 1 to 10
 * seconds that starts at 4, and OK and Cancel buttons.
 */
#include "app/set_timer_form.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

TSetTimerForm::TSetTimerForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set timer"));
    setModal(true);
    setFixedSize(399, 255);

    Label1 = new QLabel(QStringLiteral("Choose number of seconds for Auto-display."), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, 56, 399, 24);

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(1, 10);
    SpinEdit1->setValue(4);
    SpinEdit1->setGeometry(160, 96, 80, 28);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(104, 176, 88, 30);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(208, 176, 88, 30);
    // Both buttons only close the dialog; the chosen value stays in SpinEdit1 either way.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}
