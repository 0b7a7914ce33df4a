#pragma once

#include "common/Values.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

// A start and an end date-time, each picked on the calendar. The caller calls
// SetDate, SetFormPos and SetInputType, may set the caption, shows it modally,
// reads DialogOK and then the period from StartDateString and FinishDateString
// (or StartDate and FinishDate).
class TermRangeForm : public QDialog {
    Q_OBJECT
public:
    explicit TermRangeForm(QWidget* parent = nullptr);

    void SetDate(double dateS, double dateE);
    // The top left corner on opening, in twips from the screen's top left.
    void SetFormPos(int32_t left, int32_t top);
    void SetInputType(int16_t inp);

    double StartDate = NoDate;
    double FinishDate = NoDate;
    // The instrument's input interval: above 0 the texts carry the time to the minute.
    int16_t inptype = 0;
    int32_t FormLeft = 0;
    int32_t FormTop = 0;
    QString StartDateString;
    QString FinishDateString;
    bool DialogOK = false;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString DateText(double date) const;
    void CommandDateClick(int index);
    void CommandOKClick();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    std::array<QLabel*, 2> LabelDate;
    std::array<QPushButton*, 2> CommandDate;
    QLabel* LabelErrorMes;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};
