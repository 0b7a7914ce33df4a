#pragma once

#include "common/Values.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QPushButton;

// Picks one survey date from a list of date texts. Created anew for each use.
class SelectSurveyDate : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t ResultOK = 1;
    static constexpr int32_t ResultCancel = 2;

    explicit SelectSurveyDate(QWidget* parent = nullptr);

    // Shows the picker modally with `aSelectedDate` preselected where a text
    // names exactly that date: ResultOK when a date was chosen, else ResultCancel.
    int32_t ShowForm(const QStringList& aDateList, double aSelectedDate);

    // After OK the date chosen; otherwise the date handed to ShowForm.
    double SelectedDate() const { return selectedDate_; }

private:
    void FillDateList();
    void ShowOkState();
    void OkButtonClick();

    QStringList dateList_;
    double selectedDate_ = NoDate;
    int32_t result_ = ResultCancel;

    QComboBox* DateCombo;
    QPushButton* OkButton;
    QPushButton* CancelButton;
};
