// The entry grids of the composed program, opened from the site tree: where
// Enter takes the GPS window's cursor, and a range deletion in the other-series
// window that finds no reading in its range.

#include "GridTyping.h"
#include "SeriesChartReadings.h"
#include "SheetSiteFixture.h"

#include "common/ProgramSettings.h"
#include "document/dates/DateRangeForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class EntryGridRoadTest : public SheetSiteFixture, protected SeriesChartReadings {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSite({QStringLiteral("W-1")}, [] {
            // G-0 to G-3: daily, hourly, by the minute, by the second.
            for (int16_t interval = 0; interval <= 3; ++interval)
                AddGps(QStringLiteral("G-%1").arg(interval), {{0, 1, 2, 3}}, interval);
            AddOther(QStringLiteral("O-1"), {{0, 1.5}, {1, 2.5}, {9, 3.5}});
        });
        ASSERT_NE(Open(), nullptr);
    }
};

// The cell Enter reaches from row 2 of the GPS grid, as the window's table has
// it: columns 1-6 the date to the second, 7-9 X, Y, Z, 10 the comment.
QPoint GpsCellAfterEnter(int16_t direction, int32_t col, int16_t interval)
{
    const int32_t finest = 3 + interval; // the day, hour, minute or second column
    const QPoint right(col + 1, 2);
    if (direction == 0) // down the columns once the date is complete
        return col <= 2 || (col <= 5 && col != finest) ? right : QPoint(col, 3);
    if (col <= 5 && col == finest)
        return {7, 2}; // the date is complete: on to X
    if (col <= 8)
        return right;
    return {finest, 3}; // from Z or the comment to the next row's date
}

TEST_F(EntryGridRoadTest, EnterInTheGpsGridMovesAsTheWindowsTableSays)
{
    // Typed to the second and ended with Enter, down the columns.
    EntryForm* form = OpenEntryWindow(KindGps, QStringLiteral("G-3"));
    ASSERT_NE(form, nullptr);
    ProgramSettings.EnterDirection[8] = 0;
    GridTyping::TypeEnter(form->Grid(), 2, 6, QStringLiteral("30"));
    EXPECT_EQ(form->Grid().ActiveRow(), 3);
    EXPECT_EQ(form->Grid().ActiveCol(), 6);
    GridTyping::TypeEnter(form->Grid(), 2, 7, QStringLiteral("4.5"));
    EXPECT_EQ(form->Grid().ActiveRow(), 3);
    EXPECT_EQ(form->Grid().ActiveCol(), 7);

    // Every cell, both directions, every interval; the second column too where
    // the interval locks it.
    for (int16_t interval = 0; interval <= 3; ++interval) {
        form = OpenEntryWindow(KindGps, QStringLiteral("G-%1").arg(interval));
        ASSERT_NE(form, nullptr);
        for (int16_t direction = 0; direction <= 1; ++direction) {
            for (int32_t col = 1; col <= 10; ++col) {
                SCOPED_TRACE(testing::Message() << "interval " << interval << " direction " << direction << " column "
                                                << col);
                GridTyping::Activate(form->Grid(), 2, col);
                form->Sheet().MoveAfterEnter(direction);
                const QPoint expected = GpsCellAfterEnter(direction, col, interval);
                EXPECT_EQ(form->Grid().ActiveCol(), expected.x());
                EXPECT_EQ(form->Grid().ActiveRow(), expected.y());
            }
        }
    }
}

// The range lies between the second and the third reading: nothing is
// removed, the cursor stays and the gauge is not marked changed.
TEST_F(EntryGridRoadTest, ARangeDeletionThatFindsNoReadingChangesNothing)
{
    EntryForm* form = OpenEntryWindow(KindOther, QStringLiteral("O-1"));
    ASSERT_NE(form, nullptr);
    GridTyping::Activate(form->Grid(), 1, 7);
    OpenGenba.Changed = false;
    answer = QMessageBox::Yes;
    bool asked = false;
    OnNextModal<DateRangeForm>([&asked](DateRangeForm& dialog) {
        asked = true;
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("OptType_1")), Qt::LeftButton);
        TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateStart")), QStringLiteral("2024/04/04"));
        ClickInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateEnd")));
        TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateEnd")), QStringLiteral("2024/04/06"));
        ClickInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateStart")));
        Press(dialog, QStringLiteral("CmdDelete"));
    });
    QTest::mouseClick(Child<QPushButton>(*form, QStringLiteral("ComDeleteRange")), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(asked);
    const OtherGaugeRecord& gauge = OtherGauges[size_t(OtherModule::FindOtherGauge(QStringLiteral("O-1"), true))];
    EXPECT_EQ(gauge.PointCount, 3);
    EXPECT_FALSE(gauge.UnsavedFlg) << "nothing was removed";
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(form->Grid().ActiveRow(), 1);
    EXPECT_EQ(form->Grid().ActiveCol(), 7);
}

} // namespace
