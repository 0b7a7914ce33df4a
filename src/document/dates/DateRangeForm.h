#pragma once

#include "common/Values.h"

#include <QDialog>

#include <array>
#include <cstdint>

class FieldLeaveChecks;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Asks for a range of survey dates within an instrument's data period and for
// the operation to apply to it: copy or delete. The caller performs it.
class DateRangeForm : public QDialog {
    Q_OBJECT
public:
    enum Operation : int16_t { OperationCopy = 0, OperationDelete = 1 };
    enum RangeCheck : int16_t { RangeValid = 0, RangeOutside = 1, RangeReversed = 2 };

    // `mode` is the instrument's input interval (0 day, 1 hour, 2 minute, 3
    // second, taken as 2). An `optype` of OperationDelete fixes the operation;
    // on return it holds the operation chosen. True when the range was accepted
    // (and a deletion confirmed); only then are the dates, cut to the minute,
    // written to `delstartDate` and `delendDate`.
    static bool ShowForm(QWidget* parent, int16_t mode, double dataStart, double dataEnd, double& delstartDate,
                         double& delendDate, int16_t& optype);

    // The reversed range first, then a date outside the data period (no date is outside).
    static int16_t CheckRange(double start, double end, double dataStart, double dataEnd);
    // "<first> ～ <second>", with the time to the minute unless `mode` is 0.
    static QString FormatRangeText(double first, double second, int16_t mode);

private:
    DateRangeForm(int16_t mode, double dataStart, double dataEnd, int16_t optype, QWidget* parent);

    void BuildLayout();
    void SetOperation(int16_t operation);
    void CalendarClick(int side);
    bool LeaveDateBox(int side);
    double DateOfBox(int side) const;
    void CmdDeleteClick();

    int16_t mode_;
    double dataStart_;
    double dataEnd_;
    std::array<double, 2> chosen_{NoDate, NoDate};
    int16_t operation_ = OperationCopy;
    QString operationWord_;
    bool result_ = false;

    QLabel* LblTitle;
    QGroupBox* FrameRange;
    std::array<QLabel*, 2> LabelDate;       // LabelStartDate, LabelEndDate
    std::array<QLineEdit*, 2> txtDate;      // txtDateStart, txtDateEnd
    std::array<QPushButton*, 2> CmdCalendar; // CmdCalendarStart, CmdCalendarEnd
    std::array<QComboBox*, 2> CmbHour;      // CmbHstart, CmbHEnd
    std::array<QLabel*, 2> LblHour;
    std::array<QComboBox*, 2> CmbMinute;    // CmbMStart, CmbMEnd
    std::array<QLabel*, 2> LblMinute;
    QGroupBox* FrameType;
    std::array<QRadioButton*, 2> OptType;
    QPushButton* CmdDelete;
    QPushButton* CmdCancel;
    FieldLeaveChecks* checks_;
};
