/*
 * Exercises the dialog that edits the print header kept in static PrintModule variables. The
 * fixture fills those variables and a small date grid, a test then types, clicks and moves the
 * focus while the dialog runs modally, and the checks read the header, the ticks and the recorded
 * message boxes. Inputs are checked when the focus leaves them, but nothing reaches PrintModule
 * until Command3 accepts the whole dialog; Command4 leaves it as it was.
 */
#include "print/DetailPrintForm.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "document/dates/DateForm.h"
#include "platform/grid/SpreadGrid.h"
#include "print/PrintModule.h"

#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Stands in column 2 of grid row 2, the row that belongs to the NoDate entry at index 1 of
// PrintDates.
const QString Undated = QStringLiteral("(日付なし)");

// The print header as a print dialog fills it: dates 2005/01/10 13:30,
// (no date), 2005/01/20, 2005/01/30, the whole list chosen.
class DetailPrintFormTest : public ::testing::Test {
protected:
    // The header is static and outlives a test, so it is filled anew for each one; otherwise names
    // stored by an accepted dialog would show up in the next test.
    void SetUp() override
    {
        PrintModule::PrintGenbaName = QStringLiteral("北山地区");
        PrintModule::PrintKeikiName = QStringLiteral("T-1");
        PrintModule::PrintSokusen = QStringLiteral("A測線");
        PrintModule::PrintBlockName = QStringLiteral("Bブロック");
        PrintModule::PrintBikou = QString();
        PrintModule::PrintSetPosition = QStringLiteral("法面");
        PrintModule::PrintHyoukou = 123.4;
        // Index i here belongs to grid row i + 1. Only the first date is given a time of day,
        // which the label test looks for.
        PrintModule::PrintDates = {*OleDate::FromParts(2005, 1, 10, 13, 30), NoDate, Day(2005, 1, 20), Day(2005, 1, 30)};
        PrintModule::PrintDateCount = 4;
        // Start and end are zero-based and both inclusive: 0 to 3 covers the four dates.
        PrintModule::PrintStartIndex = 0;
        PrintModule::PrintEndIndex = 3;
        grid.SetMaxCols(2);
        grid.SetMaxRows(4);
        for (int r = 1; r <= 4; ++r) {
            grid.SetText(1, r, QStringLiteral("0"));
            grid.SetText(2, r, r == 2 ? Undated : QStringLiteral("date"));
        }
        // Whatever kind is asked for, the dialog gets this one grid.
        PrintModule::DateGridOfKind = [this](int32_t) { return &grid; };
    }
    // The function holds a pointer to this fixture, so it must be gone before the fixture is.
    void TearDown() override { PrintModule::DateGridOfKind = {}; }

    // Joins column 1 from top to bottom, so "1010" means rows 1 and 3 are ticked.
    QString Ticks()
    {
        QString ticks, t;
        for (int r = 1; r <= 4; ++r) {
            grid.GetText(1, r, t);
            ticks += t;
        }
        return ticks;
    }

    SpreadGrid grid;
    RecordedMessageBoxes boxes;
};

TEST_F(DetailPrintFormTest, LabelsAndBoxesFollowTheInstrumentKind)
{
    struct Case {
        int32_t kind;
        int16_t instType, datetype;
        const char16_t *caption, *name, *elevation;
        bool position;
    };
    // The position box shows for kind 4 and is hidden for 3 and 9; kind 9 has no caption of its
    // own and gets the plain one. A datetype above 0 adds the time to the date labels.
    const Case cases[] = {
        {4, 1, 1, u"印刷の設定(地盤傾斜計)", u"計器名", u"計器標高", true},
        {3, 2, 0, u"印刷の設定(多層移動量計)", u"孔番号", u"孔口標高", false},
        {9, 0, 0, u"印刷の設定", u"孔番号", u"孔口標高", false},
    };
    for (const Case& c : cases) {
        DetailPrintForm form;
        form.Kind = c.kind;
        form.InstType = c.instType;
        form.datetype = c.datetype;
        ExecWith(form, [&] {
            EXPECT_EQ(form.windowTitle(), QString::fromUtf16(c.caption));
            EXPECT_EQ(form.Label2->text(), QString::fromUtf16(c.name));
            EXPECT_EQ(form.Label5->text(), QString::fromUtf16(c.elevation));
            EXPECT_EQ(form.Text8->isVisible(), c.position);
            EXPECT_EQ(form.Text1->text(), QStringLiteral("北山地区"));
            // The integer part is padded to nine characters: six blanks and "123", then three
            // decimals.
            EXPECT_EQ(form.Text4->text(), QStringLiteral("      123.400")) << "the load format";
            EXPECT_EQ(form.LabelDate[0]->text().endsWith(QStringLiteral(" 13:30")), c.datetype > 0);
            EXPECT_FALSE(form.LabelDate[1]->text().isEmpty());
            if (c.kind == 4)
                SaveShot(form, QStringLiteral("DetailPrintForm"));
            // Command4 closes the dialog without storing, so the next case starts from the same
            // header.
            QTest::mouseClick(form.Command4, Qt::LeftButton);
        });
    }
}

TEST_F(DetailPrintFormTest, OverLongTextsAndBadElevationsAreRefusedAndPutBack)
{
    DetailPrintForm form;
    form.Kind = 4;
    form.InstType = 1;
    ExecWith(form, [&] {
        // The limit is counted in half-width characters and a full-width one counts as two: 30 of
        // them make exactly 60 and pass, 31 make 62 and are refused.
        TypeInto(form.Text1, QString(30, QChar(0x5C71)));
        ClickInto(form.Text2);
        EXPECT_TRUE(boxes.boxes.empty());
        TypeInto(form.Text1, QString(31, QChar(0x5C71)));
        ClickInto(form.Text2);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字")));
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        // The last accepted text comes back, not the one the dialog opened with.
        EXPECT_EQ(form.Text1->text(), QString(30, QChar(0x5C71)));
        // The focus is looked at after pending events have run, as its return to the refused box
        // may still be waiting there.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), form.Text1);

        // This box takes 30 half-width characters, so 16 full-width ones (32) are too many.
        TypeInto(form.Text8, QString(16, QChar(0x5C71)));
        ClickInto(form.Text2);
        ASSERT_EQ(boxes.boxes.size(), 2u);
        EXPECT_EQ(boxes.boxes[1].text, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角30文字")));
        EXPECT_EQ(form.Text8->text(), QStringLiteral("法面"));

        struct Case {
            const char* typed;
            int16_t result;
        };
        // The result number selects the message: 2 for a value outside the range, 3 for more than
        // three decimals, 1 for text that is no number.
        for (const Case& c : {Case{"10000", 2}, Case{"1.2345", 3}, Case{"abc", 1}}) {
            boxes.boxes.clear();
            TypeInto(form.Text4, QString::fromLatin1(c.typed));
            ClickInto(form.Text2);
            ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(boxes.boxes[0].text, TypeModule::GetInputRangeMessage(c.result, QStringLiteral("-999.999～9999.999")));
            EXPECT_EQ(form.Text4->text(), QStringLiteral("      123.400"));
        }
        // A refusal on the way to OK keeps the dialog open.
        boxes.boxes.clear();
        TypeInto(form.Text2, QString(31, QChar(0x5C71)));
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), form.Text2);
        // The refused OK has stored nothing, not even the site name accepted earlier.
        EXPECT_EQ(PrintModule::PrintKeikiName, QStringLiteral("T-1"));
        boxes.boxes.clear();
        // An empty elevation is allowed and is stored as MissingValue.
        TypeInto(form.Text4, QString());
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(PrintModule::PrintHyoukou, MissingValue);
    EXPECT_EQ(PrintModule::PrintGenbaName, QString(30, QChar(0x5C71)));
    EXPECT_EQ(PrintModule::PrintSetPosition, QStringLiteral("法面"));
}

// An accepted elevation is shown again in the load format: the minus sign at
// column 4 of the nine-wide integer part.
TEST_F(DetailPrintFormTest, AnAcceptedElevationIsRewrittenInTheLoadFormat)
{
    DetailPrintForm form;
    form.Kind = 4;
    form.InstType = 1;
    ExecWith(form, [&] {
        struct Case {
            const char *typed, *shown;
        };
        // With the sign the integer part is still nine wide: four blanks, the minus, then the
        // digits set to the right, as in "-  12". An empty box stays empty.
        for (const Case c : {Case{"-999.999", "    - 999.999"}, Case{"-12.5", "    -  12.500"},
                             Case{"12.5", "       12.500"}, Case{"", ""}}) {
            TypeInto(form.Text4, QString::fromLatin1(c.typed));
            ClickInto(form.Text2);
            EXPECT_EQ(form.Text4->text(), QString::fromLatin1(c.shown)) << c.typed;
        }
        EXPECT_TRUE(boxes.boxes.empty());
        TypeInto(form.Text4, QStringLiteral("-999.999"));
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    // The gap between the minus and the digits belongs to the display; the stored number is
    // exactly the one typed.
    EXPECT_EQ(PrintModule::PrintHyoukou, -999.999);
}

TEST_F(DetailPrintFormTest, PeriodLabelsFindTheirPrintDates)
{
    DetailPrintForm form;
    struct Case {
        const char* text;
        bool last;
        int32_t index;
    };
    // With last set, the result is the last print date on or before the day, otherwise the first
    // on or after it: 01/15 lies between index 0 and index 2. The undated index 1 is passed over,
    // and -1 means no date fits or the text is no date.
    const Case cases[] = {
        {"2005/01/15", true, 0},  {"2005/01/15", false, 2}, {"2005/01/20", true, 2}, {"2005/01/20", false, 2},
        {"2005/01/01", true, -1}, {"2005/02/01", false, -1}, {"", false, -1},          {"abc", true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form.FindPrintDateIndex(QString::fromLatin1(c.text), c.last), c.index) << c.text << c.last;
    EXPECT_EQ(form.FormatPrintDate(1), QString());
    EXPECT_EQ(form.FormatPrintDate(4), QString());
    // -1 is what a failed search returns, so its result can be formatted without a check.
    EXPECT_EQ(form.FormatPrintDate(-1), QString());
}

TEST_F(DetailPrintFormTest, OkStoresTheHeaderAndTicksEveryDatedRowOfThePeriod)
{
    DetailPrintForm form;
    form.Kind = 5;
    form.InstType = 1;
    form.ValueType = 0;
    ExecWith(form, [&] {
        // The start 01/05 finds index 0 (01/10) and the end 01/25 finds index 2 (01/20). That
        // makes rows 1 to 3, of which row 2 has no date; row 4 (01/30) is outside.
        form.LabelDate[0]->setText(QStringLiteral("2005/01/05"));
        form.LabelDate[1]->setText(QStringLiteral("2005/01/25"));
        TypeInto(form.Text5, QStringLiteral("B測線"));
        QTest::keyClick(form.Text5, Qt::Key_Return); // on to the block box
        EXPECT_EQ(QApplication::focusWidget(), form.Text6);
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    EXPECT_EQ(PrintModule::PrintStartIndex, 0);
    EXPECT_EQ(PrintModule::PrintEndIndex, 2);
    EXPECT_EQ(PrintModule::PrintSokusen, QStringLiteral("B測線"));
    EXPECT_EQ(Ticks(), QStringLiteral("1010")); // the undated row inside stays unticked
    // Lock() takes no cell, so the column and row of the first ticked cell are set beforehand.
    grid.SetCol(1);
    grid.SetRow(1);
    EXPECT_TRUE(grid.Lock());
}

TEST_F(DetailPrintFormTest, AWrongPeriodIsRefusedAndCancelChangesNothing)
{
    DetailPrintForm form;
    form.Kind = 4;
    form.InstType = 1;
    ExecWith(form, [&] {
        // The start would find index 3 (01/30) and the end index 0 (01/10), a period that runs
        // backwards.
        form.LabelDate[0]->setText(QStringLiteral("2005/01/25"));
        form.LabelDate[1]->setText(QStringLiteral("2005/01/15"));
        TypeInto(form.Text2, QStringLiteral("T-2"));
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("設定期間が不正です。"));
        EXPECT_TRUE(form.isVisible());
        // Must be set up before the click below, which does not return until the calendar is
        // closed.
        OnNextModal<DateForm>([](DateForm& calendar) {
            EXPECT_EQ(calendar.windowTitle(), QStringLiteral("印刷期間の設定"));
            EXPECT_EQ(calendar.InpMode, 0);
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(form.CommandDate[0], Qt::LeftButton);
        // The calendar was the active window; the dialog is made active again before the test goes
        // on with it.
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.LabelDate[0]->text(), QStringLiteral("2005/01/25"));
        QTest::mouseClick(form.Command4, Qt::LeftButton);
    });
    // "T-2" was typed and OK pressed once, yet the refusal and then the cancel leave name, period
    // and ticks untouched.
    EXPECT_EQ(PrintModule::PrintKeikiName, QStringLiteral("T-1"));
    EXPECT_EQ(PrintModule::PrintEndIndex, 3);
    EXPECT_EQ(Ticks(), QStringLiteral("0000"));
}

} // namespace
