// TSetTimerForm: the timer dialog "Set timer": the seconds per slide of the automatic display.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

class TSetTimerForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetTimerForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QSpinBox* SpinEdit1;  // 1 to 10 seconds
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
