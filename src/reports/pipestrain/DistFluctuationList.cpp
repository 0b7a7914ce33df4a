// The page model of the depth-wise fluctuation list, filled from the work
// table: header texts, the depth option of every base-survey row, and the
// pages of each group of six ticked surveys and direction.

#include "reports/pipestrain/DistFluctuationList.h"

#include "common/OleDate.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "instruments/pipestrain/DistModule.h"
#include "print/PrintModule.h"
#include "reports/DepthSheetFrame.h"
#include "reports/pipestrain/DistRptModule.h"

#include <QProgressBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace DistRptModule {

namespace {

// An index outside the gauge's surveys gives NoDate, so callers can pass a start, end or base
// index unchecked.
double SurveyDateOf(const DistGaugeRecord& gauge, int32_t survey)
{
    return survey >= 0 && size_t(survey) < gauge.Surveys.size() ? gauge.Surveys[size_t(survey)].SurveyDate : NoDate;
}

// Runs before the base index is checked, so `base` may be out of range here; SurveyDateOf then
// supplies NoDate for the base date text.
void SetFluctuationHeader(CDistFluctuationReport& report, const DistGaugeRecord& gauge, int32_t base)
{
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    report.Gemba = h.GenbaName;
    report.Sokusen = h.Sokusen;
    report.BlockName = gauge.Header.BlockName;
    report.Kouban = gauge.Header.Name;
    report.Hyoukou = DepthSheetFrame::NumberText(h.Hyoukou, 4, 3);
    report.KouteiSindo = DepthSheetFrame::NumberText(gauge.Header.DrillDepth, 4, 2);
    const auto date = [&](int32_t survey) {
        return DepthSheetFrame::SheetDateText(SurveyDateOf(gauge, survey), gauge.InputInterval);
    };
    report.Kikan = date(h.StartIndex) + QStringLiteral(" ～ ") + date(h.EndIndex);
    report.Kijyunbi = date(base);
}

// The first option within 0.005 m of the depth, in the table's order.
CDistDepthOptionItem OptionAt(const CDistDepthOptionTable* table, double depth)
{
    // Items are numbered from 1. The limit is strict and the first hit wins: a depth of 1.50 takes
    // an option at 1.504 but not one at 1.51, even if a later option lies closer.
    if (table && depth != MissingValue)
        for (int32_t i = 1; i <= table->count(); ++i)
            if (const CDistDepthOptionItem* item = table->Item(i); item && std::abs(depth - item->Depth()) < 0.005)
                return *item;
    // Without a match the caller still gets an item, marked by the missing depth, so its list
    // keeps one entry per row.
    CDistDepthOptionItem none;
    none.SetDepth(MissingValue);
    return none;
}

// The pages of one group of dates in one direction (1 and 2 the X changes, 3 the Y).
void AddFluctuationPages(CDistFluctuationReport& report, int32_t index, const DistSheetTable& table,
                         const std::vector<int32_t>& dates, int32_t direction, bool firstGroup)
{
    // Needs a valid gauge index and a base index inside both the gauge's surveys and table.Dates;
    // MakeFluctuationReport checks these before calling.
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    const int32_t base = table.BaseIndex;
    const DistSurvey& baseSurvey = gauge.Surveys[size_t(base)];
    const int32_t rows = table.Dates[size_t(base)].RowCount;
    int32_t placed = 0;
    // Rows are cut into pages until all are placed; no rows means no page. With quotas of, say, 40
    // and 50, 120 rows would give pages of 40, 50 and 30. Both quotas must be positive or the loop
    // would not end.
    while (placed < rows) {
        // The Y pages never open the list.
        const int32_t quota = firstGroup && placed == 0 && direction != 3 ? FluctuationFirstRows : FluctuationOtherRows;
        const int32_t onPage = std::min(quota, rows - placed);
        auto page = std::make_unique<CDistFluctuationRptPage>();
        for (int32_t r = 0; r < onPage; ++r) {
            const int32_t d = placed + r;
            const double depth = size_t(d) < baseSurvey.Depth.size() ? baseSurvey.Depth[size_t(d)] : MissingValue;
            auto row = std::make_unique<CDistFluctuationRptRow>();
            row->SetDepth(DepthSheetFrame::NumberText(depth, 3, 2));
            // The row's position in the base survey, counted from 0 across pages. It is also the
            // position of its entry in the options list that MakeFluctuationReport fills.
            row->Setdepthindex(int16_t(d));
            for (const int32_t survey : dates) {
                QString text;
                // Surveys are matched by depth, not by row number, because the same depth may
                // stand at another row in another survey. The base survey is skipped, so its
                // column stays blank.
                const int32_t at = survey == base ? -1 : DistModule::FindDepthRow(depth, index, survey);
                if (at >= 0) {
                    const DistSheetDate& entry = table.Dates[size_t(survey)];
                    const std::vector<double>& change = direction == 3 ? entry.ChangeY : entry.ChangeX;
                    if (size_t(at) < change.size())
                        text = DepthSheetFrame::NumberText(change[size_t(at)], 6, 0);
                }
                // Added even when empty: a blank cell holds the place of its survey, and without
                // it later values would slide under the wrong date.
                row->AddFluctuation(text);
            }
            page->AddRow(std::move(row));
        }
        // Same order as the values in each row, which ties value k to date k.
        for (const int32_t survey : dates)
            page->AddDate(SurveyDateOf(gauge, survey));
        page->SetGuageDirection(direction);
        report.AddPage(std::move(page));
        placed += onPage;
    }
}

// Two digits, zero-padded.
QString Two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

// The year is cut to two digits, so 5 March 2024 becomes 24/03/05. NoDate, or a value ToParts
// cannot split, gives an empty text.
QString FluctuationDateText(double date)
{
    const auto parts = date == NoDate ? std::nullopt : OleDate::ToParts(date);
    return parts ? Two(parts->year % 100) + u'/' + Two(parts->month) + u'/' + Two(parts->day) : QString();
}

QString FluctuationTimeText(double date)
{
    const auto parts = date == NoDate ? std::nullopt : OleDate::ToParts(date);
    return parts ? Two(parts->hour) + u':' + Two(parts->minute) : QString();
}

// Appends to `options` and `report` without clearing them, so both should arrive empty. An unknown
// gauge leaves them untouched.
void MakeFluctuationReport(CDistFluctuationReport& report, std::vector<CDistDepthOptionItem>& options)
{
    ComputeSheetValues();
    const int32_t index = DistModule::FindDistGauge(PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= DistModule::DistGauges.size())
        return;
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    DistSheetTable table;
    GetSheetValues(table, true);
    ClearSheetValues();
    // The smallest of the four counts bounds the survey indexes used below, so one index is valid
    // in both table.Dates and gauge.Surveys: 12 dates against 10 surveys gives 10.
    const int32_t surveys = std::min<int32_t>({table.DateCount, int32_t(table.Dates.size()),
                                               int32_t(gauge.Surveys.size()), gauge.SurveyCount});
    SetFluctuationHeader(report, gauge, table.BaseIndex);
    // With no usable base survey there are no depths to list: the header is filled but options and
    // pages stay empty.
    if (table.BaseIndex < 0 || table.BaseIndex >= surveys)
        return;

    const DistSurvey& baseSurvey = gauge.Surveys[size_t(table.BaseIndex)];
    // One option per base row, matched or not, so that options[i] belongs to row i.
    for (int32_t i = 0; i < table.Dates[size_t(table.BaseIndex)].RowCount; ++i)
        options.push_back(OptionAt(gauge.DepthOptions.get(),
                                   size_t(i) < baseSurvey.Depth.size() ? baseSurvey.Depth[size_t(i)] : MissingValue));

    std::vector<int32_t> ticked;
    for (int32_t i = 0; i < surveys; ++i)
        if (table.Dates[size_t(i)].PrintFlag != 0)
            ticked.push_back(i);
    std::vector<std::vector<int32_t>> groups;
    // Groups keep survey order and the last may be short: 14 ticked surveys at six per page give
    // 6, 6 and 2. Nothing ticked gives no groups and so no pages.
    for (size_t g = 0; g < ticked.size(); g += FluctuationDatesPerPage)
        groups.emplace_back(ticked.begin() + ptrdiff_t(g),
                            ticked.begin() + ptrdiff_t(std::min(ticked.size(), g + FluctuationDatesPerPage)));
    // Direction is the outer loop, so the X pages of all groups come before the first Y page.
    // Layout 0 has one direction, printed without a caption.
    const std::vector<int32_t> directions = gauge.GaugeLayout != 0 ? std::vector<int32_t>{2, 3} : std::vector<int32_t>{1};
    for (const int32_t direction : directions)
        for (size_t g = 0; g < groups.size(); ++g)
            AddFluctuationPages(report, index, table, groups[g], direction, g == 0);
}

void PrintFluctuationList(PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner)
{
    CDistFluctuationReport report;
    std::vector<CDistDepthOptionItem> options;
    QProgressBar* progress = owner ? owner->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")) : nullptr;
    MakeFluctuationReport(report, options);
    // The gauge is looked up again because MakeFluctuationReport does not return it. Without an
    // owner or a matching child, the progress bar passed on is null.
    const int32_t gauge = DistModule::FindDistGauge(PrintModule::PrintItemName, true);
    if (gauge >= 0)
        BuildFluctuationList(control, left, top, gauge, report, options, progress);
}

void FluctuationListExcel(QWidget* owner)
{
    // Same model as the printed list, so sheet and print agree in rows, dates and options.
    CDistFluctuationReport report;
    std::vector<CDistDepthOptionItem> options;
    MakeFluctuationReport(report, options);
    const int32_t gauge = DistModule::FindDistGauge(PrintModule::PrintItemName, true);
    if (gauge >= 0)
        BuildFluctuationListExcel(gauge, report, options, owner);
}

} // namespace DistRptModule
