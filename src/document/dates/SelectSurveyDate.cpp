/*
 * Shows a list of date texts in a combo box and returns the date that the chosen text names.
 * ShowForm resets the result, fills the box and runs the dialog; only an accepted OK changes the
 * result and the selected date.
 */
#include "document/dates/SelectSurveyDate.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SelectSurveyDate::SelectSurveyDate(QWidget* parent)
    : QDialog(parent)
    , DateCombo(new QComboBox(this))
    , OkButton(new QPushButton(QStringLiteral("選択"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("観測日の選択"));
    setModal(true);
    DateCombo->setObjectName(QStringLiteral("DateCombo"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    DateCombo->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00:00")) + 40);
    OkButton->setDefault(true);
    CancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DateCombo);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(DateCombo, &QComboBox::currentIndexChanged, this, &SelectSurveyDate::ShowOkState);
    connect(OkButton, &QPushButton::clicked, this, &SelectSurveyDate::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int32_t SelectSurveyDate::ShowForm(const QStringList& aDateList, double aSelectedDate)
{
    // Cancel and closing the window leave this value alone, so it must be reset before the dialog
    // runs.
    result_ = ResultCancel;
    selectedDate_ = aSelectedDate;
    dateList_ = aDateList;
    FillDateList();
    FormModule::CenterForm(this);
    exec();
    return result_;
}

void SelectSurveyDate::FillDateList()
{
    DateCombo->clear();
    int preselected = -1;
    for (int i = 0; i < dateList_.size(); ++i) {
        DateCombo->addItem(dateList_[i]);
        // The comparison is exact, so a date with seconds is not found by a text without them. Of
        // several equal dates the last is preselected.
        if (TypeModule::TextToDateOr(dateList_[i], NoDate) == selectedDate_)
            preselected = i;
    }
    // Qt makes the first item added to an empty box current, so -1 has to be set to show no
    // choice.
    DateCombo->setCurrentIndex(preselected);
    // Called directly because setting an index that is already current sends no signal.
    ShowOkState();
}

void SelectSurveyDate::ShowOkState()
{
    // Without an entry, or with one that names no date, there is nothing to return.
    OkButton->setEnabled(DateCombo->currentIndex() >= 0
                         && TypeModule::TextToDateOr(DateCombo->currentText(), NoDate) != NoDate);
}

void SelectSurveyDate::OkButtonClick()
{
    const double chosen = TypeModule::TextToDateOr(DateCombo->currentText(), NoDate);
    // Repeats the condition of ShowOkState, so that NoDate is never returned as a choice.
    if (DateCombo->currentIndex() < 0 || chosen == NoDate)
        return;
    result_ = ResultOK;
    selectedDate_ = chosen;
    accept();
}
