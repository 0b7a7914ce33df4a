#pragma once

#include "drawing/CFontParam.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The settings of a survey-date scale: display form, tick interval, the fonts of
// titles and numbers and the era years. The caller sets the inputs (copies of
// the element's settings), shows the dialog modally and reads `ret` and the
// inputs afterwards. The font buttons change rFont and rMeFont in place.
class DateCtlForm : public QDialog {
    Q_OBJECT
public:
    explicit DateCtlForm(QWidget* parent = nullptr);

    int16_t rDateStyle = 2;
    double rMePitch = 10.0;
    CFontParam rFont;
    CFontParam rMeFont;
    bool rIsDispalyJpnYear = false;
    // True only after OK.
    bool ret = false;

    static constexpr int32_t HelpTopic = 40220;

    // The caption of the era check box on a day: the year and its era year, as
    // "2024(R06)" for a day in 2024.
    static QString EraCheckCaption(double today);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Option1_Click(int16_t index);
    void Text1_LostFocus();
    void ShowPitch();

    QGroupBox* Frame1;
    std::array<QRadioButton*, 7> Option1{};
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QPushButton* Command4;
    QPushButton* Command8;
    QCheckBox* IsDisplayJpnYearCheckbox;
    QPushButton* Command7;
    QPushButton* Command6;
    QPushButton* Command5;

    bool loading_ = false;
    bool loaded_ = false;
    // The warning of a refused interval gives the focus back to the box: no
    // second check while it is shown.
    bool checking_ = false;
};
