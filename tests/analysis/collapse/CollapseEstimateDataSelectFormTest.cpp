// The creep start picker: the grid rows of each input interval and date
// format, the choice by button and double click, undated readings, and an
// instrument without readings.
#include "CollapseFigureFixture.h"

#include "analysis/collapse/CollapseEstimateDataSelectForm.h"
#include "common/OleDate.h"
#include "platform/grid/SpreadGrid.h"
#include "GridTyping.h"
#include "RecordedMessageBoxes.h"

#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace CollapseFigureFixture;

namespace {

// The result of FromParts is dereferenced unchecked, so callers must pass a real calendar date.
// Equal parts give the same double, which lets the tests compare dates with plain equality.
double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, second);
}

class CollapseEstimateDataSelectFormTest : public SiteTest {
protected:
    // Reads one grid row as seven texts: year, month, day, hour, minute, value and comment. Grid
    // columns count from 1 but the list from 0, so the value in column 6 is cell 5. GetText takes
    // the column before the row.
    static QStringList RowCells(const CollapseEstimateDataSelectForm& form, int32_t row)
    {
        auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("DataSpread"));
        QStringList cells;
        for (int32_t col = 1; col <= 7; ++col) {
            QString text;
            grid->GetText(col, row, text);
            cells << text;
        }
        return cells;
    }
    // The grid and the buttons are looked up by object name and dereferenced at once, so renaming
    // a widget in the form means renaming it here too.
    static SpreadGrid& Grid(CollapseEstimateDataSelectForm& form)
    {
        return *form.findChild<SpreadGrid*>(QStringLiteral("DataSpread"));
    }
    static QPushButton& Button(CollapseEstimateDataSelectForm& form, const char* name)
    {
        return *form.findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(CollapseEstimateDataSelectFormTest, RowsShowTheDateToTheIntervalTheValueToOneDecimalAndTheComment)
{
    // Interval 1 shows dates to the hour: the reading at 12:30 must show hour 12 and an empty
    // minute. The second reading has no value, so its value cell must stay empty.
    ExpandGaugeRecord& hourly = AddExpand(QStringLiteral("E-1"),
                                          {{At(2008, 6, 1, 12, 30), 12.34}, {At(2008, 6, 1, 13), MissingValue}}, 1);
    // The helper gives each reading an empty remark, so a comment has to be set through the
    // returned reference, before the form is filled.
    hourly.Points[1].remark = QStringLiteral("欠測");
    // Interval 3 carries seconds, but the grid has no column for them: 12:30:45 shows as 12 and
    // 30, and -3.06 rounds to -3.1.
    AddOther(QStringLiteral("O-1"), {{At(2008, 6, 1, 12, 30, 45), -3.06}}, 3);
    // Interval 0 leaves both hour and minute empty. The value 0.0 must show as "0.0", since only a
    // missing value leaves the cell blank.
    AddOther(QStringLiteral("O-2"), {{At(2008, 6, 1), 0.0}}, 0);

    CollapseEstimateDataSelectForm form;
    // Kind 5 looks the name up among the extensometers, kind 6 among the other series. FillFrom
    // loads the rows without running the dialog.
    form.FillFrom(5, QStringLiteral("E-1"));
    EXPECT_EQ(form.ReadingInterval(), 1);
    EXPECT_EQ(RowCells(form, 1), (QStringList{"2008", "06", "01", "12", "", "12.3", ""}));
    EXPECT_EQ(RowCells(form, 2), (QStringList{"2008", "06", "01", "13", "", "", "欠測"}));

    CollapseEstimateDataSelectForm seconds;
    seconds.FillFrom(6, QStringLiteral("O-1"));
    EXPECT_EQ(RowCells(seconds, 1), (QStringList{"2008", "06", "01", "12", "30", "-3.1", ""}));
    CollapseEstimateDataSelectForm daily;
    daily.FillFrom(6, QStringLiteral("O-2"));
    EXPECT_EQ(RowCells(daily, 1), (QStringList{"2008", "06", "01", "", "", "0.0", ""}));
}

// The value column rounds halves away from zero on the decimal form, as every
// "0.0" text of the program does: 12.35 is stored a hair below its decimal
// form and still shows "12.4".
TEST_F(CollapseEstimateDataSelectFormTest, TheValueColumnRoundsHalvesAwayFromZero)
{
    struct Case {
        double value;
        const char* shown;
    };
    // 1.15 is also stored slightly low, so rounding the binary value would give 1.1. The negative
    // case shows that halves move away from zero rather than upwards, and 12.34 that lower digits
    // still round down.
    const Case cases[] = {{12.35, "12.4"}, {1.15, "1.2"}, {-1.15, "-1.2"}, {0.05, "0.1"}, {12.34, "12.3"}};
    std::vector<Reading> readings;
    // Each case gets its own day, June 1 to 5, so case i stands in grid row i + 1.
    for (size_t i = 0; i < std::size(cases); ++i)
        readings.push_back({At(2008, 6, int(i) + 1), cases[i].value});
    AddOther(QStringLiteral("O-1"), readings, 0);
    CollapseEstimateDataSelectForm form;
    form.FillFrom(6, QStringLiteral("O-1"));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(RowCells(form, int(i) + 1).value(5), QString::fromLatin1(cases[i].shown)) << cases[i].value;
}

TEST_F(CollapseEstimateDataSelectFormTest, TheEraFormatsWriteEraYears)
{
    // 2008 is Heisei 20 and 2020 is Reiwa 2. The Heisei check looks only at the ending "20",
    // because it has to hold for both formats whatever stands before the year.
    AddExpand(QStringLiteral("E-1"), {{At(2008, 6, 1), 1.0}, {At(2020, 6, 1), 2.0}}, 0);
    for (const int16_t format : {int16_t(3), int16_t(4)}) {
        // The format belongs to the global open site, so it is set before the form is filled. The
        // fixture's Reset puts the default back after the test.
        OpenGenba.DateFormat = format;
        CollapseEstimateDataSelectForm form;
        form.FillFrom(5, QStringLiteral("E-1"));
        const QString heisei = RowCells(form, 1).front();
        const QString reiwa = RowCells(form, 2).front();
        EXPECT_NE(heisei, QStringLiteral("2008")) << format;
        EXPECT_TRUE(heisei.endsWith(QStringLiteral("20"))) << heisei.toStdString();
        EXPECT_TRUE(reiwa.startsWith(QLatin1Char('R'))) << reiwa.toStdString();
    }
}

TEST_F(CollapseEstimateDataSelectFormTest, AnUndatedReadingIsShownButCannotBeChosen)
{
    ExpandGaugeRecord& gauge =
        AddExpand(QStringLiteral("E-1"), {{NoDate, 5.0}, {At(2008, 6, 1, 12, 30), 7.0}, {At(2008, 6, 2), 8.0}});
    gauge.Points[0].remark = QStringLiteral("日付なし");
    // Collects the message boxes raised while it is in scope, so the refusal can be checked by
    // text, count and icon.
    RecordedMessageBoxes boxes;
    CollapseEstimateDataSelectForm form;
    form.FillFrom(5, QStringLiteral("E-1"));
    form.show();
    // The clicks below go to real widget positions, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(RowCells(form, 1), (QStringList{"", "", "", "", "", "5.0", "日付なし"}));

    // ClickCell takes the row first, then the column, the reverse of GetText. This marks row 1,
    // the undated reading.
    GridTyping::ClickCell(Grid(form), 1, 6);
    QTest::mouseClick(&Button(form, "SelectButton"), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("正しいデータではありません。")});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    // A refusal leaves the form open with nothing stored, so the user can pick another row.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.SelectedDataIndex(), CollapseEstimateDataSelectForm::NoIndex);
    EXPECT_EQ(form.DlgResult(), CollapseEstimateDataSelectForm::NotChosen);

    // The index counts the undated reading before the chosen one.
    GridTyping::ClickCell(Grid(form), 3, 2);
    QTest::mouseClick(&Button(form, "SelectButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // Row 3 gives index 2: the index is the row less one, a position among all readings and not
    // just the dated ones.
    EXPECT_EQ(form.SelectedDataIndex(), 2);
    EXPECT_EQ(form.SelectedDate(), At(2008, 6, 2));
    EXPECT_EQ(form.DlgResult(), CollapseEstimateDataSelectForm::Chosen);
}

TEST_F(CollapseEstimateDataSelectFormTest, ADoubleClickOnAnyCellChoosesItsRowLikeTheButton)
{
    AddExpand(QStringLiteral("E-1"), {{At(2008, 6, 1, 12, 30), 7.0}, {At(2008, 6, 1, 12, 40), 8.0}}, 2);
    CollapseEstimateDataSelectForm form;
    // ShowForm does not return until the dialog is closed, so the clicks are queued beforehand and
    // run inside its event loop.
    QTimer::singleShot(0, &form, [&form] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto* view = Grid(form).findChild<QTableView*>();
        // Model indexes count from 0, so this is grid row 2, column 7, the comment cell of the
        // second reading.
        const QModelIndex cell = view->model()->index(1, 6);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        EXPECT_TRUE(form.grab().save(QDir::currentPath() + QStringLiteral("/CollapseEstimateDataSelectForm.png")));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    });
    EXPECT_EQ(form.ShowForm(5, QStringLiteral("E-1")), CollapseEstimateDataSelectForm::Chosen);
    EXPECT_EQ(form.SelectedDataIndex(), 1);
    EXPECT_EQ(form.SelectedDate(), At(2008, 6, 1, 12, 40));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("計算開始日時の選択"));
}

TEST_F(CollapseEstimateDataSelectFormTest, WithoutReadingsChoosingDoesNothingAndCancelAnswersTwo)
{
    AddExpand(QStringLiteral("空"), {});
    // The first name has a record with no readings, the second has no record at all; the form must
    // treat both alike.
    for (const char* name : {"空", "ない"}) {
        RecordedMessageBoxes boxes;
        CollapseEstimateDataSelectForm form;
        QTimer::singleShot(0, &form, [&form] {
            QTest::mouseClick(&Button(form, "SelectButton"), Qt::LeftButton);
            EXPECT_TRUE(form.isVisible());
            // There is no row to hit with the mouse, so the grid's double click is raised
            // directly.
            Grid(form).DblClick(1, 1);
            EXPECT_TRUE(form.isVisible());
            // Cancel closes the dialog; without it ShowForm would never return.
            QTest::mouseClick(&Button(form, "CancelButton"), Qt::LeftButton);
        });
        EXPECT_EQ(form.ShowForm(5, QString::fromUtf8(name)), CollapseEstimateDataSelectForm::NotChosen) << name;
        EXPECT_EQ(form.SelectedDataIndex(), CollapseEstimateDataSelectForm::NoIndex);
        // Unlike an undated reading, an empty grid raises no warning.
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_TRUE(form.Readings().empty());
    }
}

TEST_F(CollapseEstimateDataSelectFormTest, WithReadingsButNoActiveRowChoosingDoesNothing)
{
    AddExpand(QStringLiteral("E-1"), {{At(2008, 6, 1, 12, 30), 7.0}, {At(2008, 6, 1, 12, 40), 8.0}});
    RecordedMessageBoxes boxes;
    CollapseEstimateDataSelectForm form;
    form.FillFrom(5, QStringLiteral("E-1"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Grid(form).ClearActiveCell();
    QTest::mouseClick(&Button(form, "SelectButton"), Qt::LeftButton);
    // Raised directly, the double click marks no cell. The form must go by the active row, not by
    // the coordinates passed here, so nothing is chosen although row 1 holds a valid reading.
    Grid(form).DblClick(1, 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.SelectedDataIndex(), CollapseEstimateDataSelectForm::NoIndex);
    EXPECT_EQ(form.SelectedDate(), NoDate);
    EXPECT_EQ(form.DlgResult(), CollapseEstimateDataSelectForm::NotChosen);
    EXPECT_TRUE(boxes.boxes.empty());

    // Once the user marks a row it can be chosen.
    GridTyping::ClickCell(Grid(form), 2, 1);
    QTest::mouseClick(&Button(form, "SelectButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.SelectedDataIndex(), 1);
}

} // namespace
