/*
 * Turns the working correction settings into a new gauge record or into printed and Excel tables.
 * PrintOutputs shows the form, then hands the ticks to one of the output functions; those that
 * make workbooks share ExportWorkbook, which starts the writer, runs a callback that adds the
 * pages and writes them out. Ticks are matched to surveys by position: checks[0] belongs to row 1
 * of the per-survey table, so both must keep the same order. MakeCorrectedData takes another path,
 * building a full record from the settings before it puts it in the site's list.
 */
#include "instruments/inclinometer/correction/dialogs/output/InclinoCorrectionOutputs.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/WaitCursor.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/output/CInclinoExcelMaker.h"
#include "instruments/inclinometer/correction/dialogs/output/CorrectionWorkbookOutput.h"
#include "instruments/inclinometer/correction/dialogs/output/InclinoHoseiPrintForm.h"
#include "instruments/inclinometer/store/InclinoCorrectionLink.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "site/InputBox.h"
#include "site/MainFrameHooks.h"
#include "xlswriter/QvExcel7.h"

#include <functional>

namespace InclinoCorrectionOutputs {

namespace {

void TellUnexpected(QWidget* owner, const QString& description)
{
    MessageBoxes::Show(owner, QStringLiteral("予期せぬエラーが発生しました。( ") + description + QStringLiteral(" )"),
                       MessageBoxes::Icon::Critical);
}

QString CorrectionGaugeName(int16_t fileIndex)
{
    return fileIndex >= 0 && size_t(fileIndex) < InclinoModule::InclinoRecords.size()
               ? InclinoModule::InclinoRecords[size_t(fileIndex)].Header.Name
               : QString();
}

// The member pointer lets one loop test either status: the verification output passes
// VerifyDataStatus, the zero-point output DriftDataStatus. Unticked rows are passed over, so with
// checks {true, false, true} only rows 1 and 3 can make the result true. Rows past the end of
// checks count as unticked.
bool AnyTickedWithout(const CTaoreNejireHoseiInfo& working, const std::vector<bool>& checks,
                      int32_t CHoseiInfoRow::*status)
{
    const CHoseiInfoTable& table = working.HoseiInfoTable;
    for (int i = 1; i <= table.count() && size_t(i) <= checks.size(); ++i)
        if (checks[size_t(i - 1)] && table.Items(i).*status != InclinoDataStatus::Available)
            return true;
    return false;
}

bool AskToLeaveOut(QWidget* owner, const QString& question)
{
    return MessageBoxes::Show(owner, question, MessageBoxes::Icon::Question, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

// Starts the writer on the template, lets `fill` add the pages and writes
// them out. A failure on the way discards the workbook and is reported.
void ExportWorkbook(QWidget* owner, int16_t fileIndex, const QString& templateName, const QString& title,
                    const std::function<bool(CInclinoExcelMaker&, QvXlsWriter&)>& fill)
{
    QvXlsWriter writer;
    // Start has already told the user and quit the writer when it returns false.
    if (!CorrectionWorkbookOutput::Start(writer, templateName, owner))
        return;
    try {
        CInclinoExcelMaker maker;
        // False from fill drops the workbook with no message here; the reason has to be told
        // elsewhere, as ExportNejireTable does before it starts.
        if (!fill(maker, writer)) {
            writer.Quit();
            return;
        }
        // For a gauge named A the analysis output suggests A_解析表, to which WriteOut adds .xlsx.
        CorrectionWorkbookOutput::WriteOut(writer, owner, CorrectionGaugeName(fileIndex) + u'_' + title);
    } catch (const QvXlsError& error) {
        // Only QvXlsError is handled here; other exceptions derived from std::exception reach the
        // handler in PrintOutputs.
        writer.Quit();
        TellUnexpected(owner, error.Description());
    }
}

} // namespace

InclinoGaugeRecord BuildCorrectedRecord(const InclinoGaugeRecord& source, const CTaoreNejireHoseiInfo& working)
{
    InclinoGaugeRecord record = source;
    record.Header.WaterObserve = 0;
    record.CorrectionSettings = InclinoCorrectionLink::NewSettings();
    record.Surveys.clear();
    const CHoseiInfoTable& table = working.HoseiInfoTable;
    record.Surveys.reserve(size_t(table.count()));
    for (int i = 1; i <= table.count(); ++i) {
        const CInclinoCorrectionTable& info = table.Items(i).Info;
        InclinoSurvey survey;
        survey.SurveyDate = info.SurveyDate;
        // The arrays must have their rows before the loop below writes to them by index.
        InclinoModule::ResizeSurveyRows(survey, info.count());
        for (int r = 1; r <= info.count(); ++r) {
            const CInclinoCorrectedReadings row = info.Corrected(r);
            const size_t k = size_t(r - 1);
            survey.Depth[k] = info.Items(r).Depth;
            survey.X0[k] = row.GetCurrentX0();
            survey.X180[k] = row.GetCurrentX180();
            survey.Y0[k] = row.GetCurrentY0();
            survey.Y180[k] = row.GetCurrentY180();
        }
        // The first source survey of the same date wins, and the search stops there. With no match
        // the coefficient and texts keep the values of a fresh InclinoSurvey.
        for (const InclinoSurvey& old : source.Surveys)
            if (old.SurveyDate == info.SurveyDate) {
                survey.Coefficient = old.Coefficient;
                survey.Remark1 = old.Remark1;
                survey.Remark2 = old.Remark2;
                survey.Note = old.Note;
                break;
            }
        survey.CorrectionDepth = MissingValue;
        record.Surveys.push_back(std::move(survey));
    }
    // The count is stored apart from the vector and has to be set again, as the copy still holds
    // the source's.
    record.SurveyCount = int32_t(record.Surveys.size());
    return record;
}

void MakeCorrectedData(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working)
{
    if (fileIndex < 0 || size_t(fileIndex) >= InclinoModule::InclinoRecords.size())
        return;
    QString typed = InclinoModule::InclinoRecords[size_t(fileIndex)].Header.Name;
    if (!InputBox(owner, QStringLiteral("新しい計器名を入力して下さい。"), MessageBoxes::ProgramTitle(), typed))
        return;
    // Blanks at either end would make a name that looks like another.
    const QString name = FileModule::TrimBlanks(typed);
    if (name.isEmpty())
        return;
    if (!FileModule::IsValidFileName(name)) {
        MessageBoxes::Show(owner, QStringLiteral("ファイル名が不正です。"), MessageBoxes::Icon::None);
        return;
    }
    if (InclinoModule::CheckInclinoNameUnique(name, -1))
        return;
    {
        WaitCursor wait;
        // Built before NewInclinoGauge is called, so the source record is read while the list is
        // still unchanged and no reference into it is kept.
        InclinoGaugeRecord record = BuildCorrectedRecord(InclinoModule::InclinoRecords[size_t(fileIndex)], working);
        const int32_t slot = InclinoModule::NewInclinoGauge(name);
        if (slot < 0 || size_t(slot) >= InclinoModule::InclinoRecords.size())
            return;
        // A record of its own: no data file yet, nothing left to load.
        record.Header.Name = name;
        // The copy still carries the source's path; without this the new gauge would refer to the
        // other gauge's data file.
        record.DataPath.clear();
        record.Loaded = true;
        record.Unsaved = true;
        record.Changed = false;
        InclinoModule::InclinoRecords[size_t(slot)] = std::move(record);
        GenbaModule::SetGenbaChanged();
        if (MainFrameHooks::SetGenbaTree)
            MainFrameHooks::SetGenbaTree();
    }
    MessageBoxes::Show(owner, QStringLiteral("補正データ 「") + name + QStringLiteral("」 を作成しました。"),
                       MessageBoxes::Icon::None);
}

void PrintOutputs(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working, int16_t dateFormatCode,
                  bool twistOn)
{
    const CHoseiInfoTable& table = working.HoseiInfoTable;
    QStringList dates;
    // Each row adds a text, blank when it has no date, so that position i in dates and checks
    // stays row i + 1 of the table.
    for (int i = 1; i <= table.count(); ++i)
        dates << TypeModule::FormatDateOrBlank(table.Items(i).Info.SurveyDate, NoDate, dateFormatCode);
    std::vector<bool> checks(size_t(dates.size()), false);
    QString printType;
    {
        // The form is destroyed at the end of this block, before the output opens a wait window or
        // a dialog of its own.
        InclinoHoseiPrintForm form(owner);
        if (form.ShowForm(dates, checks, printType, twistOn) != 1)
            return;
    }
    try {
        WaitCursor wait;
        if (printType == u"Verify")
            PrintVerificationTables(owner, fileIndex, working, checks);
        else if (printType == u"Drift")
            ExportDriftTables(owner, fileIndex, working, checks);
        else if (printType == u"Analysis")
            ExportAnalysisTables(owner, fileIndex, working, checks);
        else if (printType == u"Nejire")
            ExportNejireTable(owner, fileIndex, working);
    } catch (const std::exception& error) {
        TellUnexpected(owner, QString::fromLocal8Bit(error.what()));
    }
}

void PrintVerificationTables(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working,
                             const std::vector<bool>& checks)
{
    if (AnyTickedWithout(working, checks, &CHoseiInfoRow::VerifyDataStatus) &&
        !AskToLeaveOut(owner, QStringLiteral("検定が出来ない観測日は出力に含まれませんが、よろしいですか？")))
        return;
    CInclinoExcelMaker().PrintOutVerification(owner, fileIndex, working, checks);
}

void ExportDriftTables(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working,
                       const std::vector<bool>& checks)
{
    if (AnyTickedWithout(working, checks, &CHoseiInfoRow::DriftDataStatus) &&
        !AskToLeaveOut(owner, QStringLiteral("０点補正が出来ない観測日は出力に含まれませんが、よろしいですか？")))
        return;
    ExportWorkbook(owner, fileIndex, QStringLiteral("Drift.xlsx"), QStringLiteral("０点補正表"),
                   [&](CInclinoExcelMaker& maker, QvXlsWriter& writer) {
                       const CHoseiInfoTable& table = working.HoseiInfoTable;
                       // One counter runs through all the surveys, so a short survey leaves the
                       // second half of its page to the next. A survey of 40 depths takes one half
                       // and moves the counter from 0 to 1, and the next one continues on that
                       // page; a survey of 80 depths takes two, 0 to 2, and the next one opens a
                       // new page.
                       int32_t blocks = 0;
                       for (int i = 1; i <= table.count() && size_t(i) <= checks.size(); ++i)
                           if (checks[size_t(i - 1)] && table.Items(i).DriftDataStatus == InclinoDataStatus::Available)
                               maker.MakeDriftExcelTable(fileIndex, blocks, table.Items(i), writer);
                       return true;
                   });
}

void ExportAnalysisTables(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working,
                          const std::vector<bool>& checks)
{
    ExportWorkbook(owner, fileIndex, QStringLiteral("IncAnalysis.xlsx"), QStringLiteral("解析表"),
                   [&](CInclinoExcelMaker& maker, QvXlsWriter& writer) {
                       const CHoseiInfoTable& table = working.HoseiInfoTable;
                       // Unlike the zero-point output, no status is tested here: each ticked
                       // survey is passed on, together with the table BaseTableOf returns for it.
                       for (int i = 1; i <= table.count() && size_t(i) <= checks.size(); ++i)
                           if (checks[size_t(i - 1)])
                               maker.MakeAnalysisExcelTable(fileIndex, table.Items(i),
                                                            table.BaseTableOf(table.Items(i).Info), writer);
                       return true;
                   });
}

void ExportNejireTable(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working)
{
    // Said before anything is started: no workbook of empty pages.
    if (working.NejireHoseiValues.count() > CInclinoExcelMaker::NejireMaxRows ||
        working.NejireHoseiCalcValues.count() > CInclinoExcelMaker::NejireMaxRows) {
        // Either table alone is enough to refuse: 440 rows pass, 441 do not.
        MessageBoxes::Show(owner,
                           QStringLiteral("ねじれ測定値または補間後方位角が %1 行を超えるので、Excel出力できません。")
                               .arg(CInclinoExcelMaker::NejireMaxRows),
                           MessageBoxes::Icon::Warning);
        return;
    }
    ExportWorkbook(owner, fileIndex, QStringLiteral("Nejire.xlsx"), QStringLiteral("ねじれ測定値"),
                   [&](CInclinoExcelMaker& maker, QvXlsWriter& writer) {
                       // The test above keeps both tables within the 440 rows the maker accepts,
                       // so its false result is only a second guard.
                       return maker.MakeNejireExcelTable(fileIndex, working, writer);
                   });
}

} // namespace InclinoCorrectionOutputs
