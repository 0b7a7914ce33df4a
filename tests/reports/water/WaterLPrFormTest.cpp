// The list dialog of all water-level gauges, driven as a user drives it.

#include "WaterReportFixture.h"

#include "WindowDriving.h"

#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PaperPageLimitModule.h"
#include "print/PreviewDlg.h"
#include "reports/water/WaterLPrForm.h"
#include "reports/water/WaterLRptModule.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// The tests drive the gauge list dialog through its widgets and check what it shows, what it
// refuses and whether a print preview opens. Each one first fills the shared gauge records,
// because the form reads them while it is constructed; gauges added later would miss that step.
// Typing and clicking then change the form, and Command2 asks for the output. Refusals arrive in
// the fixture's `messages`, which a test clears just before the step it judges, so that a count of
// one belongs to that step.
class WaterLPrFormTest : public WaterReportFixture {
protected:
    void SetUp() override
    {
        WaterReportFixture::SetUp();
        // The page limit gets its reading dates through this hook. It looks the records up at each
        // call, so tests that clear and refill them need not install it again. An index out of
        // range gives no value, while a gauge without readings gives an empty vector.
        PaperPageLimitModule::WaterReadingDates = [](int32_t i) -> std::optional<std::vector<double>> {
            if (i < 0 || size_t(i) >= WaterModule::WaterRecords.size())
                return std::nullopt;
            std::vector<double> dates;
            for (const ObservationPoint& p : WaterModule::WaterRecords[size_t(i)].Points)
                dates.push_back(p.date);
            return dates;
        };
    }
    void TearDown() override
    {
        // The hook outlives the test object, so it is emptied here lest a later test in the same
        // process inherit it.
        PaperPageLimitModule::WaterReadingDates = {};
        WaterReportFixture::TearDown();
    }
    // Reads column 1 from row 1 down; row 0 is the heading row and is left out.
    static QStringList Ticks(SpreadGrid& grid)
    {
        QStringList ticks;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            QString text;
            grid.GetText(1, r, text);
            ticks << text;
        }
        return ticks;
    }
};

TEST_F(WaterLPrFormTest, OpensWithEveryGaugeTickedAndTheFirstGaugesPeriod)
{
    // B-1 is empty, so the period has to come from B-2: offsets 5 and 9 from 2024/04/01 give 04/06
    // and 04/10. B-3 reaches from 04/01 to 04/21 and would show if the gauges' periods were
    // merged.
    AddWater(QStringLiteral("B-1"), {});
    AddWater(QStringLiteral("B-2"), {{5, 1.0}, {9, 2.0}});
    AddWater(QStringLiteral("B-3"), {{0, 1.0}, {20, 2.0}});
    OpenGenba.Name = QStringLiteral("北斜面");
    WaterLPrForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("孔内水位一覧表の印刷"));
    EXPECT_EQ(form.Text1->text(), QStringLiteral("北斜面"));
    SpreadGrid& grid = *form.vaSpread1;
    EXPECT_EQ(Ticks(grid), QStringList({"1", "1", "1"}));
    QString text;
    grid.GetText(2, 0, text);
    EXPECT_EQ(text, QStringLiteral("孔番号"));
    grid.GetText(3, 2, text);
    EXPECT_EQ(text, QStringLiteral("2024/04/06"));
    EXPECT_EQ(form.Text8[0]->text(), QStringLiteral("2024/04/06")) << "the first gauge in site order with readings";
    EXPECT_EQ(form.Text8[1]->text(), QStringLiteral("2024/04/10"));
    EXPECT_TRUE(form.Option1[0]->isChecked());
    EXPECT_TRUE(form.Option2[0]->isChecked());
    EXPECT_TRUE(form.Option4[0]->isChecked());
    form.Option3[1]->click();
    EXPECT_EQ(form.Check1->text(), QStringLiteral("各孔ごとの最高・最低・平均水位のみ出力する"));
    form.Option3[0]->click();
    EXPECT_EQ(form.Check1->text(), QStringLiteral("各孔ごとの最高・平均水位のみ出力する"));
    // Column 1, row 0 is the head of the tick column. The signal is emitted directly, without a
    // mouse event.
    emit grid.Click(1, 0);
    EXPECT_EQ(Ticks(grid), QStringList({"0", "0", "0"})) << "the first head click clears";
    emit grid.Click(1, 0);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "1", "1"}));
    form.show();
    SaveShot(form, QStringLiteral("WaterLPrForm"));
}

TEST_F(WaterLPrFormTest, RefusedOutputsSayWhy)
{
    AddWater(QStringLiteral("B-1"), {{0, 1.0}, {3, 2.0}}, 1);
    WaterLPrForm form;
    form.show();
    struct Case {
        const char* start;
        const char* end;
        bool tick;
        const char16_t* message;
    };
    // The first period lies within one day, so the times must be compared too. The last one is
    // valid and fails only for want of a tick.
    const Case cases[] = {
        {"2024/04/05 10:00", "2024/04/05 09:00", true, u"開始日を終了日より以前にしてください"},
        {"", "2024/04/05", true, u"日時の指定方法が違います。"},
        {"2024/04/01", "2024/04/05", false, u"印刷にチェックがついていません。"},
    };
    for (const Case& c : cases) {
        messages.clear();
        TypeInto(form.Text8[0], QString::fromLatin1(c.start));
        ClickInto(form.Text8[1]);
        TypeInto(form.Text8[1], QString::fromLatin1(c.end));
        ClickInto(form.Text1);
        // Leaving the fields raises nothing, even for an empty start or a reversed period; those
        // are refused only at the print click.
        EXPECT_TRUE(messages.isEmpty()) << c.start;
        QTest::mouseClick(c.tick ? form.CommandCheckOn : form.CommandCheckOff, Qt::LeftButton);
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1) << c.start;
        EXPECT_EQ(messages[0], QString::fromUtf16(c.message)) << c.start;
    }
    // The last case's start stays in the field and is the value that the unreadable "abc" must
    // fall back to.
    EXPECT_EQ(form.Text8[0]->text(), QStringLiteral("2024/04/01"));
    messages.clear();
    TypeInto(form.Text8[0], QStringLiteral("abc"));
    ClickInto(form.Text1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("日時の指定方法が違います。"));
    EXPECT_EQ(form.Text8[0]->text(), QStringLiteral("2024/04/01")) << "the last accepted date again";
    messages.clear();
    // A full-width character counts as two half-width ones: 31 make 62, just over the 60 allowed.
    TypeInto(form.Text1, QString(31, QChar(0x5730)));
    ClickInto(form.Text8[0]);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)"));
}

TEST_F(WaterLPrFormTest, TheDayListCountsThePagesItPrints)
{
    // 1,001 data days: within the limit for one gauge group, over it for two.
    for (int gauges : {1, 5}) {
        ClearWater();
        // With 42 rows on the first page and 50 on each later one, 500 pages hold 24,992 days, so
        // 25,001 days take 501. Five gauges need a second group of columns, which makes 1,002
        // pages. The other gauges' single day adds no further row.
        for (int g = 0; g < gauges; ++g)
            AddWater(QStringLiteral("B-%1").arg(g + 1), Daily(g == 0 ? 25001 : 1));
        WaterLPrForm form;
        messages.clear();
        // 501 pages take longer than a one-shot hook waits.
        const ModalRejecter<PreviewDlg> previews;
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        EXPECT_EQ(previews.Count(), gauges == 1 ? 1 : 0);
        if (gauges == 1) {
            EXPECT_TRUE(messages.isEmpty());
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0], PaperPageLimitModule::OverLimitMessage) << "two groups of 501 pages";
        }
    }
}

// The first page holds 42 day rows (40 with the lowest level): one day more
// than 1,000 pages hold is refused before anything is built, also when the
// period starts at a time of its first day.
TEST_F(WaterLPrFormTest, TheFirstPagesRowsCountInThePageLimit)
{
    struct Case {
        int days;
        bool withLowest, startAtTen;
    };
    // A thousand pages hold 42 + 999 x 50 = 49,992 days, or 49,990 with the lowest level; the
    // cases have 49,993 and 49,991.
    for (const Case c : {Case{42 + 999 * 50 + 1, false, false}, Case{40 + 999 * 50 + 1, true, false},
                         Case{42 + 999 * 50 + 1, false, true}}) {
        SCOPED_TRACE(std::to_string(c.days) + (c.startAtTen ? " from 10:00" : ""));
        ClearWater();
        std::vector<std::pair<double, double>> readings;
        // From 1901 on, within the dates the program takes.
        for (int d = 0; d < c.days; ++d)
            readings.emplace_back(d - 45000.0, 1.5);
        AddWater(QStringLiteral("B-1"), readings);
        WaterLPrForm form;
        form.show();
        form.Option3[c.withLowest ? 1 : 0]->click();
        if (c.startAtTen) {
            TypeInto(form.Text8[0], TypeModule::FormatDateOrBlank(ChartRecordingView::Day0 - 45000, NoDate, 1) +
                                        QStringLiteral(" 10:00"));
            ClickInto(form.Text1);
        }
        messages.clear();
        // Has to be in place before the click, since a modal preview opened by mistake would
        // otherwise hold the test inside it.
        const ModalRejecter<PreviewDlg> previews;
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        EXPECT_EQ(previews.Count(), 0);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], PaperPageLimitModule::OverLimitMessage);
    }
}

TEST_F(WaterLPrFormTest, ASiteWithoutReadingsOffersNoList)
{
    AddWater(QStringLiteral("B-1"), {});
    WaterLPrForm form;
    // The message comes from constructing the form; it is never shown here.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("孔内水位データに日付が入っていないため、一覧表印刷はできません"));
    EXPECT_FALSE(form.Command2->isEnabled());
    EXPECT_FALSE(form.Command5[0]->isEnabled());
    EXPECT_FALSE(form.Text1->isEnabled());
    EXPECT_FALSE(form.vaSpread1->isEnabled());
    EXPECT_TRUE(form.Command3->isEnabled());
    EXPECT_TRUE(form.CommandCheckOn->isEnabled());
}

TEST_F(WaterLPrFormTest, AGaugeThatCannotBeReadIsNamedAndItsRecordLeftAlone)
{
    AddWater(QStringLiteral("B-1"), {{0, 1.0}});
    const int32_t bad = AddWater(QStringLiteral("B-2"), {});
    Gauge(bad).DataPath = QStringLiteral("/nonexistent/B-2.dat");
    Gauge(bad).Loaded = false;
    // The record claims seven points while its list is empty and its file does not exist, so a
    // failed load that reset the count would be noticed.
    Gauge(bad).PointCount = 7;
    FileModule::LoadDynaActive = true;
    WaterLPrForm form;
    EXPECT_EQ(Gauge(bad).PointCount, 7) << "a later save must not write it empty";
    // Drops anything reported while the form opened; only the print click's answer counts, and it
    // names B-2 alone although B-1 is ticked too.
    messages.clear();
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("次の孔内水位データを読み込めませんでした。\nB-2"));
}

} // namespace
