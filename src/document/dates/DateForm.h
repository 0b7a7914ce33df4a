#pragma once

#include "common/Values.h"
#include "document/dates/CalendarMonth.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class SpreadGrid;

// The date handed to the calendar before it opens (NoDate: today) and, after it
// closes, the date chosen, or NoDate unless it closed by an accepted OK.
inline double DateDialogValue = NoDate;

// The calendar of the whole program: a day picked on a month calendar and, when
// the caller asks for it, an hour or an hour and a minute. A caller sets
// DateDialogValue, creates the dialog (which takes the date then), may set the
// caption, sets InpMode, shows it modally and reads DialogOK and DateDialogValue.
class DateForm : public QDialog {
    Q_OBJECT
public:
    explicit DateForm(QWidget* parent = nullptr);

    // The calling protocol in one call: the date chosen, or NoDate after a cancel.
    // An empty caption keeps the dialog's own.
    static double Pick(QWidget* owner, double start, int16_t inpMode, const QString& caption = QString());

    // The day chosen so far; it keeps the time handed in until a day is picked.
    double SysDate = NoDate;
    // 0 date only; 1 with the hour; 2 and above with the hour and minute.
    int16_t InpMode = 0;
    bool DialogOK = false;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum CellKind { ShownMonthDay = 1, OtherMonthDay = 2, ChosenDay = 3 };

    void BuildLayout();
    void ShowTimeLists();
    void FillCalendar(int year, int month);
    void PaintDayCell(int row, int col, CellKind kind);
    void MarkChosenDay(int day);
    void MakeActive(int row, int col);
    void PickCell(int row, int col);
    void ApplyYearMonth();
    void StepList(QComboBox* list, int step);
    void ShowYearMonth(int year, int month);
    void ShowChosenDate();
    void GridKeyDown(int& key);
    void ComOKClick();

    CalendarMonth shown_;
    int chosenRow_ = 0;
    int chosenCol_ = 0;
    bool suppressLists_ = false;
    bool activated_ = false;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
    QComboBox* Combo1;
    QPushButton* Command2;
    QPushButton* Command3;
    QComboBox* Combo2;
    QPushButton* Command4;
    SpreadGrid* DateSpread;
    QComboBox* Combo4;
    QLabel* Label4;
    QComboBox* Combo3;
    QLabel* Label5;
    QPushButton* ComOK;
    QPushButton* ComCancel;
};
