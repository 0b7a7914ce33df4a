/*
 * Types into the extensometer and GPS entry windows as a user would, then checks the cursor, the
 * messages and the stored readings. Each test adds a gauge, opens its window by name and sets the
 * Enter direction before typing. Entries go through the grid into the gauge tables; two of the
 * tests also save and reopen the site, so their final values come from the files. The fixture puts
 * the Enter directions back afterwards.
 */
#include "EntryWindowTestSupport.h"

#include "instruments/timeseries/entry/ExpandForm.h"
#include "instruments/timeseries/entry/GpsForm.h"

#include <QLabel>
#include <QPushButton>

namespace {

using ExpandGpsFormTest = EntryWindowTest;

TEST_F(ExpandGpsFormTest, AnExtensometerTakesOneValueADecimalAndShowsItsNotice)
{
    const int32_t index = ExpandModule::NewExpandGauge(QStringLiteral("E-1"));
    // The record is filled before the window opens, so the window already finds it complete.
    ExpandGauges[size_t(index)].Header.Position.Elevation = 10;
    auto* form = qobject_cast<ExpandForm*>(OpenWindow(EditFormKind::Expand, KindExpand, QStringLiteral("E-1")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("地盤伸縮計 - E-1"));
    EXPECT_FALSE(Child<QPushButton>(*form, "ComCoef")->isVisibleTo(form));
    EXPECT_EQ(form->Grid().MaxCols(), 7);
    SaveShot(*form, QStringLiteral("ExpandForm"));

    // 1 makes Enter run along the row, and 0, used in the last test, down the column.
    ProgramSettings.EnterDirection[5] = 1;
    Activate(*form, 1, 1);
    TypeEnter(QStringLiteral("2024"));
    Activate(*form, 1, 6);
    // Just over the limit of 9999.9. The refused text leaves the cell active, so the -3.2 typed
    // next lands in the same cell.
    TypeEnter(QStringLiteral("10000"));
    EXPECT_EQ(messages.value(0), QStringLiteral("値が有効範囲にありません。\r入力範囲(-9999.9～9999.9)"));
    TypeEnter(QStringLiteral("-3.2"));
    // From the value back to the next row's day.
    EXPECT_EQ(form->Grid().ActiveRow(), 2);
    EXPECT_EQ(form->Grid().ActiveCol(), 3);
    // Only the day is typed; year and month are completed, which gives 2 January 2024.
    TypeEnter(QStringLiteral("2"));
    // The tables are emptied and loaded again here, so references to records taken earlier would
    // no longer be valid.
    SaveAndReopen();
    ASSERT_EQ(ExpandModule::FindExpandGauge(QStringLiteral("E-1"), true), 0);
    ASSERT_EQ(ExpandGauges[0].PointCount, 2);
    EXPECT_EQ(ExpandGauges[0].Points[0].value, -3.2);
    EXPECT_EQ(ExpandGauges[0].Points[1].date, D(2024, 1, 2));
}

TEST_F(ExpandGpsFormTest, AGpsPointTakesCoordinatesToTheSecond)
{
    const int32_t index = GpsModule::NewGpsGauge(QStringLiteral("G-1"));
    // 3 makes this a series with seconds. It is set before opening because the window's date
    // heading and columns depend on it: six date columns, then X, Y, Z and the remark.
    GpsGauges[size_t(index)].InpType = 3;
    GpsGauges[size_t(index)].ValueName = QStringLiteral("移動量");
    OpenGenba.JpCoordNo = 9;
    auto* form = qobject_cast<GpsForm*>(OpenWindow(EditFormKind::Gps, KindGps, QStringLiteral("G-1")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ＧＰＳ - G-1"));
    EXPECT_EQ(Child<QLabel>(*form, "Label2")->text(), QStringLiteral("移動量"));
    EXPECT_EQ(Child<QLabel>(*form, "Label3")->text(), QStringLiteral("年月日時分秒"));
    EXPECT_EQ(Child<QLabel>(*form, "lblJpCoordNo")->text(), QStringLiteral("平面直角座標系番号：IX(9)"));
    EXPECT_EQ(Child<QPushButton>(*form, "ComDeleteRange")->text(), QStringLiteral("削除(範囲指定)"));
    EXPECT_EQ(form->Grid().MaxCols(), 10);
    SaveShot(*form, QStringLiteral("GpsForm"));

    ProgramSettings.EnterDirection[8] = 1;
    Activate(*form, 1, 1);
    TypeEnter(QStringLiteral("2024"));
    Activate(*form, 1, 6);
    TypeEnter(QStringLiteral("15"));
    EXPECT_EQ(form->Grid().ActiveCol(), 7); // the second goes on to X
    // The limit itself is accepted in X; the next entry, 1000000, is over it and refused in Y,
    // which stays active for -5.5.
    TypeEnter(QStringLiteral("999999.999"));
    TypeEnter(QStringLiteral("1000000"));
    EXPECT_EQ(messages.value(0), QStringLiteral("値が有効範囲にありません。\r入力範囲(-999999.999～999999.999)"));
    TypeEnter(QStringLiteral("-5.5"));
    TypeEnter(QStringLiteral("12.25"));
    // Return in Z of a seconds series goes to the second of the next row.
    EXPECT_EQ(form->Grid().ActiveRow(), 2);
    EXPECT_EQ(form->Grid().ActiveCol(), 6);
    // Coordinates are shown with three decimals, whatever was typed.
    EXPECT_EQ(Cell(*form, 1, 9), "12.250");

    QGuiApplication::clipboard()->setText(QStringLiteral("2024\t01\t02\t03\t04\t05\t1.5\t2.5\t3.5\tok\r\n"));
    // The cursor stands on the second of row 2, so the selection is moved to that row's first
    // column; otherwise the ten pasted fields would start in the wrong one.
    form->Grid().SetSelection(1, 2, 1, 2);
    form->SpreadPaste();
    SaveAndReopen();
    ASSERT_EQ(GpsModule::FindGpsGauge(QStringLiteral("G-1"), true), 0);
    const GpsGaugeRecord& record = GpsGauges[0];
    ASSERT_EQ(record.PointCount, 2);
    // Only the year and the second were typed in this row; month and day became 1, hour and minute
    // 0.
    EXPECT_EQ(record.Points[0].Date, D(2024, 1, 1, 0, 0, 15));
    EXPECT_EQ(record.Points[0].X, 999999.999);
    EXPECT_EQ(record.Points[0].Y, -5.5);
    EXPECT_EQ(record.Points[1].Date, D(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(record.Points[1].Z, 3.5);
    EXPECT_EQ(record.Points[1].Comment, QStringLiteral("ok"));
}

// The first row has no date yet, so Enter walks through its date columns even in the downward
// direction. From the second on it stays in column 6 and moves down, which lets a user type
// seconds one below the other.
TEST_F(ExpandGpsFormTest, DownTheColumnsEnterRunsAlongTheDateToTheSecondAndThenDown)
{
    const int32_t index = GpsModule::NewGpsGauge(QStringLiteral("G-2"));
    GpsGauges[size_t(index)].InpType = 3;
    auto* form = qobject_cast<GpsForm*>(OpenWindow(EditFormKind::Gps, KindGps, QStringLiteral("G-2")));
    ASSERT_NE(form, nullptr);
    ProgramSettings.EnterDirection[8] = 0;
    Activate(*form, 1, 1);
    for (const QString& text : QStringList{"2024", "5", "1", "10", "20"})
        TypeEnter(text);
    EXPECT_EQ(form->Grid().ActiveRow(), 1);
    EXPECT_EQ(form->Grid().ActiveCol(), 6);
    TypeEnter(QStringLiteral("30"));
    EXPECT_EQ(form->Grid().ActiveRow(), 2);
    EXPECT_EQ(form->Grid().ActiveCol(), 6);
    TypeEnter(QStringLiteral("45"));
    EXPECT_EQ(form->Grid().ActiveRow(), 3);
    EXPECT_EQ(form->Grid().ActiveCol(), 6);
    // Read straight from the table without saving, since entries are stored as they are typed. The
    // cursor is already on row 3, but an empty row does not count.
    ASSERT_EQ(GpsGauges[0].PointCount, 2);
    EXPECT_EQ(GpsGauges[0].Points[0].Date, D(2024, 5, 1, 10, 20, 30));
    // The second alone completes the date from the reading above.
    EXPECT_EQ(GpsGauges[0].Points[1].Date, D(2024, 5, 1, 10, 20, 45));
}

} // namespace
