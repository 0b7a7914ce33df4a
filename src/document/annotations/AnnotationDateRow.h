#pragma once

#include <QFrame>

class FieldLeaveChecks;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One date row of the annotation add dialogs: the point's name, a date box, a
// calendar button and hour and minute lists. The row keeps a date of its own
// (the clicked date, then the calendar's choices), from which the calendar
// opens; typing into the box changes only what OK reads. Index 0 is the start
// row "FrameStart", 1 the end row "FrameEnd"; every control is named after its
// role with the index appended ("DateText0", "CmbHStart1", ...).
class AnnotationDateRow : public QFrame {
    Q_OBJECT
public:
    AnnotationDateRow(int index, FieldLeaveChecks& checks, QWidget* parent);

    // Stores the date and shows it: the day in the box (NoDate shows as the
    // first day of the year 100), its hour and minute in the lists.
    void SetDate(double date);
    double Date() const { return date_; }

    void SetRowEnabled(bool enabled);
    void SetPointNameShown(bool shown);
    void SetCalendarShown(bool shown);

    // Whether the box holds a date and time between 1900 and 2100.
    bool HoldsValidDate() const;
    // Warns and puts the focus back into the box unless it holds a valid date;
    // for a command that reads the row without the box being left.
    bool ConfirmDate();
    // The day of the box at the hour and minute of the lists; NoDate when the
    // box names no date.
    double EnteredDate() const;

    QLineEdit* DateBox() const { return DateText; }
    // The row's controls that take the focus, in tab order.
    QList<QWidget*> TabControls() const;

signals:
    // A date was chosen in the calendar; the row holds it as its own already.
    void Picked(double date);

private:
    bool LeaveDateText();
    void CmdCalendarStartClick();
    void WarnBadDate();

    double date_;

    QLabel* LabelPoint;
    QLineEdit* DateText;
    QPushButton* CmdCalendarStart;
    QComboBox* CmbHStart;
    QLabel* LblHStart;
    QComboBox* CmbMStart;
    QLabel* LblMStart;
};
