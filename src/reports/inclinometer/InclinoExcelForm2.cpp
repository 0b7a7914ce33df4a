/*
 * Offers the same export dialog with a correction table as the source of the dates, and lets the
 * user choose between observed and corrected readings. The base constructor builds the controls
 * and fills the lists first; this constructor then enables the second choice and the help button
 * and fills the lists anew. RunOutput of the base class drives the rest and reaches the Export
 * override here.
 */
#include "reports/inclinometer/InclinoExcelForm2.h"

#include "common/HelpTopics.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

InclinoExcelForm2::InclinoExcelForm2(int32_t fileIndex, const CHoseiInfoTable& table, QWidget* parent)
    : InclinoExcelForm(fileIndex, parent), table_(table)
{
    setObjectName(QStringLiteral("InclinoExcelForm2"));
    DataTypeOption[1]->setEnabled(true);
    CmdHelp->setEnabled(true);
    connect(CmdHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(90310); });
    // FillDateLists is not virtual, so the base constructor ran its own version; this call
    // replaces those entries.
    FillDateLists();
}

void InclinoExcelForm2::ShowForm(QWidget* owner, int32_t fileIndex, const CHoseiInfoTable& table)
{
    InclinoExcelForm2 form(fileIndex, table, owner);
    form.exec();
}

void InclinoExcelForm2::FillDateLists()
{
    // No fixed first entry is added here, so an index means the same survey in both lists.
    CmbDate1->clear();
    CmbDate2->clear();
    const bool timed = index_ >= 0 && size_t(index_) < InclinoModule::InclinoRecords.size() &&
                       InclinoModule::InclinoRecords[size_t(index_)].InputInterval != 0;
    // The table counts its items from 1.
    for (int i = 1; i <= table_.count(); ++i) {
        const double date = table_.Items(i).Info.SurveyDate;
        AddDate(TypeModule::FormatDateOrBlank(date, NoDate, timed ? 400 : 1), date);
    }
    CmbDate1->setCurrentIndex(CmbDate1->count() > 0 ? 0 : -1);
    CmbDate2->setCurrentIndex(CmbDate2->count() - 1);
    // A table without entries has no period to write.
    CmdExcel->setEnabled(table_.count() > 0);
}

InclinoRptModule::View3DOutcome InclinoExcelForm2::Export(const QString& path, double start, double end,
                                                          QWidget* owner)
{
    // The date range is passed on alike in both cases; the corrected export also takes the table.
    if (DataTypeOption[0]->isChecked())
        return InclinoRptModule::Export3DViewWorkbook(index_, path, start, end, owner);
    return InclinoRptModule::Export3DViewWorkbookCorrected(index_, table_, path, start, end, owner);
}
