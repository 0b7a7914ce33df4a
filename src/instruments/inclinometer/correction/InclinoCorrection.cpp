#include "instruments/inclinometer/correction/InclinoCorrection.h"

#include "instruments/inclinometer/correction/CHoseiInfoTable.h"

#include <algorithm>
#include <unordered_map>

namespace InclinoCorrection {

bool IsUnavailable(int32_t status)
{
    return status > 100;
}

std::vector<int> BaseRows(const CHoseiInfoTable& table)
{
    // The first row of each date, as the table's own date look-up finds it.
    std::unordered_map<double, int> firstOfDate;
    firstOfDate.reserve(size_t(table.count()));
    for (int i = 1; i <= table.count(); ++i)
        firstOfDate.try_emplace(table.Items(i).Info.SurveyDate, i);
    std::vector<int> bases(size_t(table.count()) + 1, 0);
    for (int i = 1; i <= table.count(); ++i) {
        const auto it = firstOfDate.find(table.Items(i).Info.BaseSurveyDate);
        bases[size_t(i)] = it == firstOfDate.end() ? 0 : it->second;
    }
    return bases;
}

std::vector<BaseFirstVisit> BaseFirstOrder(const CHoseiInfoTable& table)
{
    return BaseFirstOrder(BaseRows(table));
}

std::vector<BaseFirstVisit> BaseFirstOrder(const std::vector<int>& bases)
{
    const int n = std::max(int(bases.size()) - 1, 0);
    std::vector<char> taken(size_t(n) + 1, 0);
    std::vector<int> pending;
    pending.reserve(size_t(n));
    for (int i = 1; i <= n; ++i)
        pending.push_back(i);
    std::vector<BaseFirstVisit> order;
    order.reserve(size_t(n));
    // A pass that takes nothing ends the search: later passes would take
    // nothing either, so loops cost one pass and not one per survey.
    for (int pass = 1; pass <= n && !pending.empty(); ++pass) {
        std::vector<int> still;
        for (int row : pending) {
            const int base = bases[size_t(row)];
            const bool ownBase = base == row;
            if (base == 0 || (!ownBase && !taken[size_t(base)])) {
                still.push_back(row);
                continue;
            }
            taken[size_t(row)] = 1;
            order.push_back({row, base, pass});
        }
        if (still.size() == pending.size())
            break;
        pending = std::move(still);
    }
    return order;
}

void CheckAllAvailability(CHoseiInfoTable& table, double surveyPitch)
{
    const int n = table.count();
    for (int i = 1; i <= n; ++i)
        table.Items(i).DataCheckedMark = false;
    const std::vector<int> bases = BaseRows(table);
    for (const BaseFirstVisit& v : BaseFirstOrder(bases)) {
        CHoseiInfoRow& row = table.Items(v.row);
        row.CheckAvailableVerify();
        row.CheckAvailableDrift(&table.Items(v.base), table, surveyPitch);
        row.CheckAvailableNejire();
        row.CheckAvailableAnalysis();
        row.DataCheckedMark = true;
    }
    for (int i = 1; i <= n; ++i) {
        CHoseiInfoRow& row = table.Items(i);
        if (row.DataCheckedMark)
            continue;
        row.CheckAvailableVerify();
        row.DriftDataStatus = bases[size_t(i)] == 0 ? InclinoDataStatus::BaseMissing : InclinoDataStatus::BaseLoop;
        row.CheckAvailableNejire();
        row.CheckAvailableAnalysis();
        row.DataCheckedMark = true;
    }
}

} // namespace InclinoCorrection
