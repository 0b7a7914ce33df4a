#include "instruments/inclinometer/correction/InclinoCorrection.h"

#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/detail/CorrectionDateIndex.h"

#include <algorithm>

namespace InclinoCorrection {

bool IsUnavailable(int32_t status)
{
    return status > 100;
}

std::vector<int> BaseRows(const CHoseiInfoTable& table)
{
    // The first row of each date, as the table's own date look-up finds it.
    CorrectionDateIndex firstOfDate;
    firstOfDate.Reserve(size_t(table.count()));
    for (int i = 1; i <= table.count(); ++i)
        firstOfDate.Add(table.Items(i).Info.SurveyDate, i);
    firstOfDate.Seal();
    std::vector<int> bases(size_t(table.count()) + 1, 0);
    for (int i = 1; i <= table.count(); ++i)
        bases[size_t(i)] = firstOfDate.Find(table.Items(i).Info.BaseSurveyDate, 0);
    return bases;
}

std::vector<BaseFirstVisit> BaseFirstOrder(const CHoseiInfoTable& table)
{
    return BaseFirstOrder(BaseRows(table));
}

std::vector<BaseFirstVisit> BaseFirstOrder(const std::vector<int>& bases)
{
    // A pass takes a survey after its base when it lies below the base in the
    // table, and the pass after its base's when it lies above; a self-based
    // survey in the first. So each survey's pass follows from its base's,
    // found once along the chain of bases, without a walk of the table per pass.
    constexpr int Unresolved = 0, OnChain = -1, Unreached = -2;
    const int n = std::max(int(bases.size()) - 1, 0);
    std::vector<int> passOf(size_t(n) + 1, Unresolved);
    std::vector<int> chain;
    for (int i = 1; i <= n; ++i) {
        chain.clear();
        for (int row = i; passOf[size_t(row)] == Unresolved;) {
            const int base = bases[size_t(row)];
            if (base == row) {
                passOf[size_t(row)] = 1;
                break;
            }
            if (base < 1 || base > n) {
                passOf[size_t(row)] = Unreached;
                break;
            }
            passOf[size_t(row)] = OnChain;
            chain.push_back(row);
            row = base;
        }
        // Back down the chain; a chain that runs into itself is a loop.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const int base = bases[size_t(*it)];
            const int basePass = passOf[size_t(base)];
            passOf[size_t(*it)] = basePass > 0 ? basePass + (base > *it ? 1 : 0) : Unreached;
        }
    }
    std::vector<int> inPass;
    for (int i = 1; i <= n; ++i) {
        if (passOf[size_t(i)] > 0)
            inPass.push_back(i);
    }
    // Table order within each pass, as a pass walks the table.
    std::stable_sort(inPass.begin(), inPass.end(),
                     [&passOf](int a, int b) { return passOf[size_t(a)] < passOf[size_t(b)]; });
    std::vector<BaseFirstVisit> order;
    order.reserve(inPass.size());
    for (int row : inPass)
        order.push_back({row, bases[size_t(row)], passOf[size_t(row)]});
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
