#pragma once

#include "common/Values.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class AnnotationDateFrame;
class CFigBar;
class CFigText2;
class DoubleInput;
class FieldLeaveChecks;
class QComboBox;
class QLineEdit;
class QPushButton;

// "バーの追加": makes a new bar after its two corners were clicked, with its
// upper and lower text, their font, the bar's height, outline, colour and
// hatch, and whether its ends follow dates on the time axis. The dialog does
// not place the bar; the caller places rFigBar between the clicked points.
class AddBarForm : public QDialog {
    Q_OBJECT
public:
    explicit AddBarForm(QWidget* parent = nullptr);
    ~AddBarForm() override;

    // The new bar, created by ShowInDirect and filled in only on OK.
    std::unique_ptr<CFigBar> rFigBar;
    // Set at OK: whether the ends follow dates, and those dates (NoDate both
    // when they do not).
    bool rSpecifyDate = false;
    double rDateStart = NoDate;
    double rDateEnd = NoDate;

    // Runs the dialog modally on the model text's text and font, the dates under
    // the clicked points and their height apart; true after OK.
    bool ShowInDirect(CFigText2& textBox, double& clickDateS, double& clickDateE, double& barheight);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetControls(const CFigText2& textBox, double barheight);
    void CommandOkClick();
    void FillBar();

    // What OK took, written into the bar once the dialog has closed.
    QString upperText_;
    QString lowerText_;
    QString face_;
    double fontSize_ = 0.0;
    int16_t fontColor_ = 0;
    double height_ = 0.0;
    int16_t barColor_ = 0;
    int16_t lineStyle_ = -1;
    int16_t hatch_ = 0;
    // -1 after OK, 0 otherwise.
    int16_t result_ = 0;

    FieldLeaveChecks* checks_;
    QLineEdit* Text[2];
    QComboBox* ComboFont;
    QComboBox* ComboFontColor;
    DoubleInput* SizeInput;
    QComboBox* ComboBarLine;
    QComboBox* ComboBarColor;
    QComboBox* ComboBarHatch;
    DoubleInput* HeightInput;
    AnnotationDateFrame* FrameSpecifyDate;
    QPushButton* CommandOk;
    QPushButton* CommandCancel;
};
