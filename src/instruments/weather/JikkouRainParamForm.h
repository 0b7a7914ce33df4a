#pragma once

#include "common/Values.h"

#include <QDialog>

#include <cstdint>

class FieldLeaveChecks;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The parameters of one effective-rainfall series: the decay coefficient α,
// the accumulated days n and whether the same day's rain is left out. The
// caller sets the public values, shows the dialog modally and reads them back
// when `IsDialogOK` is true; they always hold the last accepted entries.
class JikkouRainParamForm : public QDialog {
    Q_OBJECT
public:
    explicit JikkouRainParamForm(QWidget* parent = nullptr);
    ~JikkouRainParamForm() override;

    // α; MissingValue shows an empty box.
    double rAlpha = MissingValue;
    // n, the days of the daily window.
    int32_t rRDays = 0;
    // True: the same day's rain is not added (effective-rainfall kind 1).
    bool bIsTodayDataNoadd = false;
    // The caption's axis: 0 the X axis, 1 the Y axis, any other value none.
    int32_t TextOption = -1;
    // True when this showing was closed by OK.
    bool IsDialogOK = false;

    // n and the same-day choice apply to daily gauges only.
    void setDayParamControlEnable(bool enable);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool LeaveAlpha();
    bool LeaveDays();
    void OkClick();

    QString AlphaText() const;
    QString DaysText() const;

    QLabel* LabelJ1;
    QLineEdit* TextJ1;
    QPushButton* CommandPracticalFormula;
    QGroupBox* FrameDay;
    QLabel* LabelJ2;
    QLineEdit* TextJ2;
    QCheckBox* CheckPracticalFormula;
    QPushButton* OKButton;
    QPushButton* CANCELButton;
    FieldLeaveChecks* checks_;
};
