#include "common/OleDate.h"
#include "document/CDrawInfo.h"

#include <gtest/gtest.h>

namespace {

double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return *OleDate::FromParts(y, mo, d, h, mi, s);
}

// A sheet whose time axis runs from 50 to 350 mm over the period.
std::unique_ptr<CDrawInfo> SheetOver(double start, double end)
{
    auto sheet = std::make_unique<CDrawInfo>();
    CGraphInfo& frame = sheet->GraphInfo();
    frame.SetWidthTotal(400.0);
    frame.SetWidthTitle(50.0);
    frame.SetWidthLegend(50.0);
    frame.DateStart = start;
    frame.DateEnd = end;
    return sheet;
}

// The x of a date as the axis places it, in the same arithmetic.
double XOf(double start, double end, double date)
{
    const double length = std::nearbyint((end - start) * 86400.0);
    return 50.0 + (300.0 / length) * std::nearbyint((date - start) * 86400.0);
}

std::string Text(double date)
{
    const DateTimeParts p = *OleDate::ToParts(date);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return text;
}

} // namespace

TEST(CalcDateTest, TheLastWholeMinuteStrictlyLeftOfThePosition)
{
    const double start = At(2020, 1, 1);
    const double end = At(2021, 1, 1);
    const auto sheet = SheetOver(start, end);
    const double july = XOf(start, end, At(2020, 7, 1));
    struct Case {
        double x;
        const char* date;
    };
    const Case cases[] = {
        {50.0, "2020-01-01 00:00:00"},
        {10.0, "2020-01-01 00:00:00"},
        {350.0, "2021-01-01 00:00:00"},
        {399.0, "2021-01-01 00:00:00"},
        {july, "2020-06-30 23:59:00"}, // on a boundary: the earlier unit
        {july + 1e-9, "2020-07-01 00:00:00"},
        {XOf(start, end, At(2020, 3, 15, 13, 42, 30)), "2020-03-15 13:42:00"},
        {349.9999, "2020-12-31 23:59:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(sheet->calcDate(c.x)), c.date) << c.x;
}

TEST(CalcDateTest, ThePeriodStartBoundsEverySearch)
{
    // A start mid-morning: the hour and minute searches of a later day start at midnight.
    double start = At(2021, 5, 17, 9, 30);
    double end = At(2021, 6, 30);
    auto sheet = SheetOver(start, end);
    EXPECT_EQ(Text(sheet->calcDate(XOf(start, end, At(2021, 5, 20, 3, 10, 25)))), "2021-05-20 03:10:00");
    // Mid-month: the month search begins with the following month.
    EXPECT_EQ(Text(sheet->calcDate(XOf(start, end, At(2021, 6, 2, 0, 0, 5)))), "2021-06-02 00:00:00");

    // A start with seconds loses them just right of the axis start.
    start = At(2021, 5, 17, 10, 15, 40);
    sheet = SheetOver(start, end);
    EXPECT_EQ(Text(sheet->calcDate(50.000001)), "2021-05-17 10:15:00");
    EXPECT_EQ(sheet->calcDate(50.0), start);

    // A period of no length gives its start, never a division by zero.
    sheet = SheetOver(start, start);
    EXPECT_EQ(sheet->calcDate(200.0), start);
}
