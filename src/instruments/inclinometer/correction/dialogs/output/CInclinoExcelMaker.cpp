/*
 * Fills workbook templates with twist tables, drift-corrected readings, displacement analyses and
 * verification results. OpenPage adds a template sheet and keeps it in sheet_; single values then
 * go to cells found by key, and column tables are attached to keyed cells before their rows are
 * filled. Row counters start one past the block size so that the first row opens the first block,
 * and an empty drift, analysis or verification table opens no page. Only
 * MakeVerificationExcelTable writes the workbook out itself; the other Make methods leave the
 * filled writer to the caller.
 */
#include "instruments/inclinometer/correction/dialogs/output/CInclinoExcelMaker.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/output/CorrectionWorkbookOutput.h"
#include "instruments/inclinometer/correction/dialogs/output/InclinoVerificationPrintout.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "xlswriter/QvExcel7.h"

#include <QString>

namespace {

constexpr QvXlsColor CorrectionRed = 255;
constexpr int32_t DriftBlockRows = 50;
constexpr int32_t AnalysisBlockRows = 30;
constexpr int32_t VerifyBlockRows = 40;
// Value columns stand five spreadsheet columns apart in the templates.
constexpr int16_t ValueColumnStep = 5;

// Null for an index outside the records, which GaugeName turns into an empty name. The pointer
// refers to the record itself, so do not keep it across a change of InclinoRecords.
const InclinoGaugeRecord* CorrectionGauge(int16_t index)
{
    if (index < 0 || size_t(index) >= InclinoModule::InclinoRecords.size())
        return nullptr;
    return &InclinoModule::InclinoRecords[size_t(index)];
}

QString GaugeName(int16_t index)
{
    const InclinoGaugeRecord* gauge = CorrectionGauge(index);
    return gauge ? gauge->Header.Name : QString();
}

QString SurveyDateText(int16_t index, double date)
{
    const InclinoGaugeRecord* gauge = CorrectionGauge(index);
    // Groups as (gauge && interval != 0) ? 2 : 0, so an unknown inclinometer gets the same date
    // format as one whose InputInterval is 0.
    return TypeModule::FormatSurveyDateTime(date, gauge && gauge->InputInterval != 0 ? 2 : 0);
}

QString Number(double value, int16_t decimals)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 0, decimals);
}

// A key the template lacks stops the output with an error instead of silently losing a value. A
// null sheet ends the same way, as when no page has been opened yet.
std::shared_ptr<QvXlsCell> KeyedCell(const std::shared_ptr<QvXlsSheet>& sheet, const QString& key)
{
    std::shared_ptr<QvXlsCell> cell = sheet ? sheet->Cells()->Item(key) : nullptr;
    if (!cell)
        throw QvXlsError(xeInvalidArgument, QStringLiteral("テンプレートにキー %1 がありません。").arg(key));
    return cell;
}

// For dates, amounts and fixed wording; names go through PutName, which sets the literal flag that
// is left unset here.
void PutText(const std::shared_ptr<QvXlsSheet>& sheet, const QString& key, const QString& text)
{
    KeyedCell(sheet, key)->SetCellValue(QvXlsLib_::Own().NewXlsCellTextValue(text, 0));
}

// A name stays a text in its cell whatever it looks like: an inclinometer
// called "012" keeps its zero, one called "=A1" is no formula.
void PutName(const std::shared_ptr<QvXlsSheet>& sheet, const QString& key, const QString& text)
{
    const std::shared_ptr<QvXlsCellText> value = QvXlsLib_::Own().NewXlsCellTextValue(text, 0);
    value->SetLiteral(true);
    KeyedCell(sheet, key)->SetCellValue(value);
}

// Attaches the table while it is still empty and returns it for the caller to fill. It has the
// size of a full block even when fewer rows follow, and the unused rows stay unset.
std::shared_ptr<QvXlsCellTable> PutColumn(const std::shared_ptr<QvXlsSheet>& sheet, const QString& key, int32_t rows)
{
    auto table = std::make_shared<QvXlsCellTable>();
    table->SetSize(1, int16_t(rows));
    KeyedCell(sheet, key)->SetCellValue(table);
    return table;
}

std::shared_ptr<QvXlsColorCellTable> PutValues(const std::shared_ptr<QvXlsSheet>& sheet, const QString& key,
                                               int32_t cols, int32_t rows)
{
    auto table = std::make_shared<QvXlsColorCellTable>();
    // Callers number the table's columns from 1 without gaps; the step spreads them out, so column
    // 3 lands ten spreadsheet columns to the right of column 1.
    table->SetIncreaseColCount(ValueColumnStep);
    table->SetSize(int16_t(cols), int16_t(rows));
    KeyedCell(sheet, key)->SetCellValue(table);
    return table;
}

// A missing value leaves its cell empty.
void SetNumberText(QvXlsTableValues& table, int32_t col, int32_t row, double value, int16_t decimals)
{
    const QString text = Number(value, decimals);
    if (!text.isEmpty())
        table.SetValue(int16_t(col), int16_t(row), text);
}

// Twist rows in blocks of 55, the block numbers from `firstBlock` on.
void FillNejireBlocks(const std::shared_ptr<QvXlsSheet>& sheet, const CNejireHoseiTable& rows, int firstBlock)
{
    std::shared_ptr<QvXlsCellTable> depths, angles;
    // One past the limit, so row 1 opens the first block at once. With `firstBlock` 1, row 56
    // finds the counter at 56 and opens Depth2 and Angle2, and row 111 opens Depth3 and Angle3.
    int32_t counter = CInclinoExcelMaker::NejireBlockRows + 1;
    int block = firstBlock - 1;
    for (int i = 1; i <= rows.count(); ++i, ++counter) {
        if (counter > CInclinoExcelMaker::NejireBlockRows) {
            ++block;
            depths = PutColumn(sheet, QStringLiteral("Depth%1").arg(block), CInclinoExcelMaker::NejireBlockRows);
            angles = PutColumn(sheet, QStringLiteral("Angle%1").arg(block), CInclinoExcelMaker::NejireBlockRows);
            counter = 1;
        }
        const CNejireHoseiRow& row = rows.Items(i);
        SetNumberText(*depths, 1, counter, row.Depth, 2);
        SetNumberText(*angles, 1, counter, row.Angle, 2);
    }
}

// Whatever is not Within reads as abnormal, so a result code added later would do so too unless it
// is handled here.
QString VerifyResultText(int32_t result)
{
    return result == VerifyResult::Within ? QStringLiteral("正常値") : QStringLiteral("異常値あり");
}

} // namespace

void CInclinoExcelMaker::OpenPage(QvXlsWriter& writer, const char* sheetName)
{
    writer.AddTemplateSheet(1, QString::fromLatin1(sheetName));
    // The new sheet is taken to be the last one in the collection. From here on all keys are
    // looked up on it, so this has to come before the page's first Put call.
    sheet_ = writer.Sheets()->IndexTo(writer.Sheets()->Count());
}

// Picks the smallest layout that holds both tables: with 100 measured and 200 calculated rows
// Page1 is too small (110 each) and Page2 fits (110 and 275). With 111 measured rows each table
// gets its own sheet, however few calculated ones there are. Above NejireMaxRows the result is
// false and no sheet has been added.
bool CInclinoExcelMaker::MakeNejireExcelTable(int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings,
                                              QvXlsWriter& writer)
{
    const int32_t n = settings.NejireHoseiValues.count();
    const int32_t m = settings.NejireHoseiCalcValues.count();
    if (n <= 2 * NejireBlockRows && m <= 2 * NejireBlockRows)
        MakeNejireSinglePage(inclinoIndex, settings, writer, "Page1");
    else if (n <= 2 * NejireBlockRows && m <= 5 * NejireBlockRows)
        MakeNejireSinglePage(inclinoIndex, settings, writer, "Page2");
    else if (n <= NejireMaxRows && m <= NejireMaxRows)
        MakeNejireTwoPages(inclinoIndex, settings, writer);
    else
        return false;
    return true;
}

void CInclinoExcelMaker::MakeNejireSinglePage(int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings,
                                              QvXlsWriter& writer, const char* sheetName)
{
    OpenPage(writer, sheetName);
    PutName(sheet_, QStringLiteral("FileName"), GaugeName(inclinoIndex));
    FillNejireBlocks(sheet_, settings.NejireHoseiValues, 1);
    // The measured rows own blocks 1 and 2, which is why a single page takes at most 110 of them;
    // row 111 would open block 3 and collide with the calculated rows.
    FillNejireBlocks(sheet_, settings.NejireHoseiCalcValues, 3);
}

// Both sheets come from the same template and differ by their heading. Block numbers start again
// at 1 because keys are looked up on the current sheet. An empty table still gets its sheet.
void CInclinoExcelMaker::MakeNejireTwoPages(int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings,
                                            QvXlsWriter& writer)
{
    const std::pair<const CNejireHoseiTable*, QString> pages[] = {
        {&settings.NejireHoseiValues, QStringLiteral("ねじれ測定値")},
        {&settings.NejireHoseiCalcValues, QStringLiteral("ねじれ測定値の深度別補正値")},
    };
    for (const auto& [rows, header] : pages) {
        OpenPage(writer, "Page3");
        PutName(sheet_, QStringLiteral("FileName"), GaugeName(inclinoIndex));
        PutText(sheet_, QStringLiteral("RowHeader"), header);
        FillNejireBlocks(sheet_, *rows, 1);
    }
}

// Two blocks share a page, and `blockCounter` lives in the caller so that a page can be shared by
// two surveys. An even count opens a page and fills its keys ending in 1; an odd count fills those
// ending in 2. A survey of 40 rows takes block 0, so the next survey starts beside it as block 1.
// A new workbook therefore needs an even count, and an odd one needs this same object, whose
// sheet_ still holds the half-filled page.
void CInclinoExcelMaker::MakeDriftExcelTable(int16_t inclinoIndex, int32_t& blockCounter, const CHoseiInfoRow& survey,
                                             QvXlsWriter& writer)
{
    const CInclinoCorrectionTable& info = survey.Info;
    std::shared_ptr<QvXlsCellTable> depths;
    std::shared_ptr<QvXlsColorCellTable> values;
    int32_t counter = DriftBlockRows + 1;
    for (int i = 1; i <= info.count(); ++i, ++counter) {
        if (counter > DriftBlockRows) {
            QString suffix = QStringLiteral("2");
            if (blockCounter % 2 == 0) {
                OpenPage(writer, "Page");
                PutName(sheet_, QStringLiteral("FileName"), GaugeName(inclinoIndex));
                suffix = QStringLiteral("1");
            }
            PutText(sheet_, QStringLiteral("SurveyDate") + suffix, SurveyDateText(inclinoIndex, info.SurveyDate));
            // An axis without a requested drift correction says so in words, which keeps it
            // distinct from a requested amount of zero.
            PutText(sheet_, QStringLiteral("ShiftAmountX") + suffix,
                    info.RequestDriftX ? Number(info.ShiftAmountX, 2) : QStringLiteral("補正無し"));
            PutText(sheet_, QStringLiteral("ShiftAmountY") + suffix,
                    info.RequestDriftY ? Number(info.ShiftAmountY, 2) : QStringLiteral("補正無し"));
            ++blockCounter;
            depths = PutColumn(sheet_, QStringLiteral("Depth") + suffix, DriftBlockRows);
            values = PutValues(sheet_, QStringLiteral("Values") + suffix, 8, DriftBlockRows);
            counter = 1;
        }
        const CInclinoCorrectedReadings row = info.Corrected(i);
        SetNumberText(*depths, 1, counter, info.Items(i).Depth, 2);
        const double readings[] = {row.DriftedX0, row.DriftedX180, row.DriftedY0, row.DriftedY180};
        for (int c = 0; c < 4; ++c)
            SetNumberText(*values, c + 1, counter, readings[c], 2);
    }
}

void CInclinoExcelMaker::MakeAnalysisExcelTable(int16_t inclinoIndex, const CHoseiInfoRow& survey,
                                                const CInclinoCorrectionTable& base, QvXlsWriter& writer)
{
    const CInclinoCorrectionTable& info = survey.Info;
    // Both are computed once for the whole survey, before the rows are split into pages, so a page
    // break has no influence on them.
    const std::vector<CInclinoDirectionValues> bases = info.BaseReadings(base);
    const std::vector<CInclinoDisplacements> heni = info.Displacements(base);
    std::shared_ptr<QvXlsCellTable> depths;
    std::shared_ptr<QvXlsColorCellTable> values;
    int32_t counter = AnalysisBlockRows + 1;
    for (int i = 1; i <= info.count(); ++i, ++counter) {
        if (counter > AnalysisBlockRows) {
            OpenPage(writer, "Page");
            PutName(sheet_, QStringLiteral("FileName"), GaugeName(inclinoIndex));
            PutText(sheet_, QStringLiteral("TargetSurveyDate"), SurveyDateText(inclinoIndex, info.SurveyDate));
            PutText(sheet_, QStringLiteral("BaseSurveyDate"), SurveyDateText(inclinoIndex, info.BaseSurveyDate));
            depths = PutColumn(sheet_, QStringLiteral("Depth"), AnalysisBlockRows);
            values = PutValues(sheet_, QStringLiteral("Values"), 12, AnalysisBlockRows);
            counter = 1;
        }
        const CInclinoCorrectedReadings row = info.Corrected(i);
        // The table counts from 1 and these vectors from 0. Nothing checks their length here: each
        // needs an entry for every row of `info`.
        const CInclinoDisplacements& h = heni[size_t(i - 1)];
        const CInclinoDirectionValues& b = bases[size_t(i - 1)];
        SetNumberText(*depths, 1, counter, info.Items(i).Depth, 2);
        // Six columns for X, then the same six for Y. The place in the array decides the table
        // column: the base X180 goes to column 4 and KukanHeniY to column 11, so a change of order
        // must match the template.
        const double columns[] = {row.GetCurrentX0(), row.GetCurrentX180(), b.X0,               b.X180,
                                  h.KukanHeniX,     h.RuisekiHeniX,     row.GetCurrentY0(), row.GetCurrentY180(),
                                  b.Y0,               b.Y180,               h.KukanHeniY,     h.RuisekiHeniY};
        for (int c = 0; c < 12; ++c)
            SetNumberText(*values, c + 1, counter, columns[c], 3);
    }
}

void CInclinoExcelMaker::PrintOutVerification(QWidget* owner, int16_t inclinoIndex,
                                              const CTaoreNejireHoseiInfo& settings, const std::vector<bool>& ticks)
{
    InclinoVerificationPrintout::PrintOutVerification(owner, inclinoIndex, settings, ticks);
}

// The caller must pass a `verification` made from this same `survey` and `settings`: the date,
// standard name, method and pipe length are read from those two, the rows and judgements from the
// first. The heading values are repeated on every page of 40 rows.
void CInclinoExcelMaker::MakeVerificationExcelTable(QWidget* owner, int16_t inclinoIndex,
                                                    const CInclinoVerificationTable& verification,
                                                    const CTaoreNejireHoseiInfo& settings,
                                                    const CHoseiInfoRow& survey, QvXlsWriter& writer)
{
    const CDeviationStdSetting& standard = settings.DeviationStdSetting;
    std::shared_ptr<QvXlsCellTable> depths;
    std::shared_ptr<QvXlsColorCellTable> values;
    int32_t counter = VerifyBlockRows + 1;
    for (int i = 1; i <= verification.count(); ++i, ++counter) {
        if (counter > VerifyBlockRows) {
            OpenPage(writer, "Page");
            PutName(sheet_, QStringLiteral("FileName"), GaugeName(inclinoIndex));
            PutText(sheet_, QStringLiteral("SurveyDate"), SurveyDateText(inclinoIndex, survey.Info.SurveyDate));
            PutName(sheet_, QStringLiteral("KeikiName"), standard.registName);
            PutText(sheet_, QStringLiteral("DepthRange"), Number(settings.ExtraPipeLength, 2) + QStringLiteral("m 以深"));
            PutText(sheet_, QStringLiteral("StdValue"), Number(verification.AllowanceValue, 2));
            // Type 0 is the method with the single allowance, the same test StoreGrids uses to
            // choose its grid.
            PutText(sheet_, QStringLiteral("VerifyMethod"), standard.ErrorVerifyType == 0
                                                                ? QStringLiteral("固有偏差")
                                                                : QStringLiteral("固有誤差の標準偏差"));
            PutText(sheet_, QStringLiteral("StdValueX"), Number(verification.IndividualErrorSdX, 3));
            PutText(sheet_, QStringLiteral("StdValueY"), Number(verification.IndividualErrorSdY, 3));
            PutText(sheet_, QStringLiteral("VerifyResultX"), VerifyResultText(verification.VerifyResultX));
            PutText(sheet_, QStringLiteral("VerifyResultY"), VerifyResultText(verification.VerifyResultY));
            depths = PutColumn(sheet_, QStringLiteral("Depth"), VerifyBlockRows);
            values = PutValues(sheet_, QStringLiteral("Values"), 8, VerifyBlockRows);
            counter = 1;
        }
        const CInclinoVerificationRow& row = verification.Items(i);
        // The depth is passed as a number instead of formatted text, so the check for a missing
        // value that SetNumberText makes has to be done here.
        if (row.Depth != MissingValue)
            depths->SetValue(1, int16_t(counter), row.Depth);
        const double columns[] = {row.X0, row.X180, row.XIndividualError, row.XIndividualDeviation,
                                  row.y0, row.Y180, row.YIndividualError, row.YIndividualDeviation};
        for (int c = 0; c < 8; ++c)
            SetNumberText(*values, c + 1, counter, columns[c], 3);
        // Columns 4 and 8 are the individual deviations of X and Y, the last of each group of four
        // in `columns`. Only that cell turns red, not the whole row, and the two axes are marked
        // independently.
        if (row.XVerifyResult == VerifyResult::Over)
            values->SetColor(4, counter, CorrectionRed);
        if (row.YVerifyResult == VerifyResult::Over)
            values->SetColor(8, counter, CorrectionRed);
    }
    // Comes once, after the last page has been filled, and also runs when there were no rows.
    CorrectionWorkbookOutput::WriteOut(writer, owner, GaugeName(inclinoIndex) + QStringLiteral("_検定表"));
}
