#pragma once

#include <QFrame>

class AnnotationDateRow;
class FieldLeaveChecks;
class QCheckBox;

// The date part of the annotation add dialogs ("FrameSpecifyDate"): the check
// box that ties the figure to dates, over a start row and an end row that are
// enabled only while it is ticked. A figure with one date shows the start row
// alone, without its point name.
class AnnotationDateFrame : public QFrame {
    Q_OBJECT
public:
    AnnotationDateFrame(const QString& caption, FieldLeaveChecks& checks, QWidget* parent);

    void SetCaption(const QString& caption);
    void SetTwoRows(bool twoRows);
    // Ticks or clears the box and enables the rows to match.
    void SetTied(bool tied);
    bool Tied() const;

    // True when the figure is not tied, or every shown row holds a valid date;
    // otherwise the first bad row has warned and holds the focus.
    bool ConfirmDates();

    // The calendar's choice of a row becomes `start` or `end` at once; both
    // must outlive the frame.
    void KeepPickedDatesIn(double& start, double& end);

    AnnotationDateRow& Row(int index) const { return *Rows[index]; }
    // The controls that take the focus, in tab order.
    QList<QWidget*> TabControls() const;

private:
    void EnableRows();

    bool twoRows_ = true;
    QCheckBox* SpecifyDateCheck;
    AnnotationDateRow* Rows[2];
};
