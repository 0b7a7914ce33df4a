/*
 * Checks that a date list becomes one comma-separated text in the list's ascending order, with a
 * time only for dates that have one.
 */
#include "common/ColDate.h"
#include "common/OleDate.h"
#include "common/basCommonLists.h"

#include <gtest/gtest.h>

namespace {
double DateListTestDay(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    // FromParts gives an optional, so the parts passed here must form a real date.
    return *OleDate::FromParts(y, m, d, h, mi, s);
}
} // namespace

TEST(DateListText, JoinsDatesByCommaWithoutBlank)
{
    struct Case {
        std::vector<double> dates;
        QString expected;
    };
    // March 2024 is added before December 2023 and still comes out second. Hours have no leading
    // zero: 9:05:00.
    const Case cases[] = {
        {{}, QString()},
        {{DateListTestDay(2024, 1, 15)}, QStringLiteral("2024/01/15")},
        {{DateListTestDay(2024, 3, 1), DateListTestDay(2023, 12, 31)},
         QStringLiteral("2023/12/31,2024/03/01")},
        {{DateListTestDay(2024, 1, 15, 9, 5, 0), DateListTestDay(2024, 1, 16)},
         QStringLiteral("2024/01/15 9:05:00,2024/01/16")},
    };
    for (const Case& c : cases) {
        ColDate list;
        for (double d : c.dates)
            list.Add(d);
        EXPECT_EQ(basCommon::DateListText(list), c.expected) << c.expected.toStdString();
    }
}
