#include "print/PaperPageLimitModule.h"

#include "common/Values.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace PaperPageLimitModule {

namespace {

bool IsTicked(const SpreadGrid& grid, int32_t row)
{
    QString text;
    grid.GetText(1, row, text);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value != 0;
}

int64_t WholeDays(double days)
{
    return static_cast<int64_t>(std::nearbyint(days));
}

} // namespace

int32_t CountSelectedRows(const SpreadGrid& grid, int32_t items)
{
    PageItemCount = items;
    int32_t count = 0;
    for (int32_t row = 1; row <= grid.MaxRows(); ++row)
        count += IsTicked(grid, row) ? 1 : 0;
    PageRowCount = count;
    return count;
}

void CountDaysInRange(double from, double to)
{
    const double days = std::nearbyint(to - from);
    PageRowCount = std::isfinite(days) ? static_cast<int32_t>(std::clamp(days, -2147483648.0, 2147483647.0)) : 0;
    PageItemCount = 0;
}

int32_t CountWaterDataDays(const SpreadGrid& grid, double from, double to)
{
    // Distinct days rather than a flag per day: a period of any length costs
    // only the days that hold readings.
    std::set<int64_t> days;
    int32_t ticked = 0;
    for (int32_t row = 1; row <= grid.MaxRows(); ++row) {
        if (!IsTicked(grid, row))
            continue;
        ++ticked;
        const auto dates = WaterReadingDates ? WaterReadingDates(row - 1) : std::nullopt;
        if (!dates)
            continue;
        for (const double date : *dates) {
            if (date == NoDate)
                continue;
            const double d = std::trunc(date);
            if (from <= d && d <= to)
                days.insert(WholeDays(d - from));
        }
    }
    PageRowCount = static_cast<int32_t>(days.size());
    PageItemCount = 0;
    return ticked;
}

int64_t FillPages(int64_t n, int64_t k)
{
    if (n <= 0 || k <= 0)
        return 0;
    return (n - 1) / k + 1;
}

int64_t PagesOfRows(int64_t n, int64_t first, int64_t other)
{
    if (n <= 0 || first <= 0 || other <= 0)
        return 0;
    return n <= first ? 1 : 1 + FillPages(n - first, other);
}

int64_t PagesOfTitle(const QString& title)
{
    // Rows as the page builders lay them out: a sheet whose head takes room on
    // the first page prints fewer rows there, and the count must say so, or a
    // sheet allowed at the limit would print one page past it.
    struct Rows {
        const char16_t* title;
        int firstPageRows;
        int rowsPerPage;
        bool perSurvey; // each survey prints its depth rows on its own pages
    };
    static constexpr Rows table[] = {
        {u"孔内水位測定表", 40, 50, false},
        {u"孔内傾斜計計算書", 30, 30, true},
        {u"区間合成変位量", 40, 50, false},
        {u"パイプ式歪計計算書 (1方向2ゲージ)", 50, 50, true},
        {u"パイプ式歪計計算書 (2方向4ゲージ)", 30, 30, true},
        {u"多層移動量計計算書", 48, 48, true},
        {u"孔内水位一覧表", 50, 50, false},
        {u"地盤伸縮計計算書", 40, 50, false},
        {u"地盤傾斜計計算書", 18, 33, false},
        {u"気象情報計算書", 40, 50, false},
        {u"実効雨量計算書", 35, 50, false},
        {u"時系列データ計算書", 40, 50, false},
        {u"クリノポールデータ一覧表", 40, 50, false},
        {u"アンカー荷重計データ一覧表", 40, 50, false},
        {u"流量計データ一覧表", 40, 50, false},
    };
    for (const Rows& r : table) {
        if (title != QStringView(r.title))
            continue;
        if (r.perSurvey)
            return int64_t(PageRowCount) * FillPages(PageItemCount, r.rowsPerPage);
        return PagesOfRows(PageRowCount, r.firstPageRows, r.rowsPerPage);
    }
    return 1;
}

bool IsWithinPageLimit(const QString& title)
{
    return PagesOfTitle(title) <= PageLimit;
}

bool CheckPageLimit(QWidget* parent, const QString& title)
{
    if (IsWithinPageLimit(title))
        return true;
    MessageBoxes::Show(parent, OverLimitMessage, MessageBoxes::Icon::Warning);
    return false;
}

} // namespace PaperPageLimitModule
