/*
 * Drives the settings dialog of the anchor load chart and checks what it shows, what it refuses
 * and what it writes to the chart. The fixture holds one chart with meter A1 in series 0. A test
 * arms a handler for the next modal dialog, opens the dialog, works its widgets inside the handler
 * and looks at the chart once the dialog has closed. Edits belong to the dialog until OK, so the
 * checks on the chart come after that call returns. Series, rows of the dialog and reference loads
 * count from 0, but rows of the reference load choice count from 1.
 */
#include "instruments/timeseries/charts/AnchorLdmCtlForm.h"

#include "ChartTestSupport.h"
#include "WindowDriving.h"
#include "dates/PlotDateTestSupport.h"

#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/timeseries/charts/AnchorLdmRefValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Turns the chart into the bytes it would be saved as, so one comparison covers each setting that
// is saved. A setting that isn't written to the file would escape it.
QByteArray AnchorChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

const QString ScaleMessage = QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。");

class AnchorLdmCtlFormTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // The hook records the topic numbers in this fixture. It holds a pointer to the fixture,
        // so TearDown must take it out before the fixture is destroyed.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        AnchorLdmGaugeRecord& a1 = AddAnchor(QStringLiteral("A1"), {{0, 100.0}, {1, 150.0}, {2, 120.0}});
        a1.RefLoads.Loads[0] = 200.0; // Td
        a1.RefLoads.Loads[5] = 80.0;  // Pt
        AddAnchor(QStringLiteral("A2"), {{0, -30.0}, {1, -10.0}});
        PlaceInView(chart);
        // A1 is the meter of series 0 unless a test changes it; A2, with loads below zero, is on
        // offer but not used.
        chart.SetData(0, QStringLiteral("A1"));
    }
    void TearDown() override
    {
        HelpTopics::ShowTopic = nullptr;
        ChartTest::TearDown();
    }

    // Runs the dialog on the chart with the given user actions and returns true for OK, false for
    // Cancel or the close box. The handler must end by closing the dialog, because ShowInDirect
    // returns only then.
    bool Open(const std::function<void(AnchorLdmCtlForm&)>& user)
    {
        OnNextModal<AnchorLdmCtlForm>(user);
        AnchorLdmCtlForm form;
        return form.ShowInDirect(chart);
    }

    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    static void Tick(QWidget& form, const QString& name)
    {
        // The click lands over the tick square at the left, since the middle of a wide check box
        // can lie outside the part that reacts.
        QTest::mouseClick(Child<QCheckBox>(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    static void WholeTab(QWidget& form) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(1); }
    // The caption ends in a circle when at least one reference load of the row's series is
    // switched on, and in blanks when there is none.
    static QString Caption(QWidget& form, int row)
    {
        return Child<QPushButton>(form, QStringLiteral("cmdRefValue_%1").arg(row))->text();
    }
    // Moves down from the row's present choice. From an empty row one step gives A1 and two give
    // A2.
    static void ChooseInstrument(QWidget& form, int row, int downs)
    {
        auto* combo = Child<QComboBox>(form, QStringLiteral("ExCombo3_%1").arg(row));
        combo->setFocus();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    // Presses the row's "設定" and ticks or unticks the rows of the choice, then OK or Cancel.
    static void ChooseRefLoads(QWidget& form, int row, std::vector<int> clicks, bool ok)
    {
        // Armed before the press below, which does not return until the choice has closed. A click
        // flips a row's tick, so the same row clicked in a later call is switched off again.
        OnNextModal<AnchorLdmRefValue>([clicks, ok](AnchorLdmRefValue& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("アンカー荷重計の詳細設定"));
            for (int r : clicks)
                ClickCell(GridView(d, QStringLiteral("sprRefValue")), r, 4);
            Press(d, ok ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"));
        });
        Press(form, QStringLiteral("cmdRefValue_%1").arg(row));
    }

    CFigAnchorLdm chart;
    std::vector<int32_t> helpTopics;
};

} // namespace

TEST_F(AnchorLdmCtlFormTest, ShowPropertyWritesEveryEditOnOk)
{
    const bool ok = [&] {
        // Doesn't use Open, because here the chart's own ShowProperty has to create the dialog and
        // pass its result on.
        OnNextModal<AnchorLdmCtlForm>([](AnchorLdmCtlForm& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("アンカー荷重計の詳細設定"));
            EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label8"))->text(), QStringLiteral("孔番号"));
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("荷重"));
            ChooseInstrument(f, 1, 2); // A2
            // Rows 1 and 6 of the choice stand for the loads at indexes 0 and 5, the two that
            // SetUp gave to A1.
            ChooseRefLoads(f, 0, {1, 6}, true);
            EXPECT_EQ(Caption(f, 0), QStringLiteral("設定 ○"));
            EXPECT_EQ(Caption(f, 1), QStringLiteral("設定   "));
            Tick(f, QStringLiteral("chkIsDrawFrameRange"));
            Tick(f, QStringLiteral("chkShowRefValueLegend"));
            Tick(f, QStringLiteral("chkShowLegendMark"));
            SaveShot(f, QStringLiteral("AnchorLdmCtlForm_Data"));
            WholeTab(f);
            Tick(f, QStringLiteral("Check5"));
            SaveShot(f, QStringLiteral("AnchorLdmCtlForm_Whole"));
            Press(f, QStringLiteral("HELPButton"));
            Press(f, QStringLiteral("OKButton"));
        });
        return chart.ShowProperty();
    }();
    ASSERT_TRUE(ok);
    // The whole list is compared, so the help button must have asked for one topic, once.
    EXPECT_EQ(helpTopics, std::vector<int32_t>{40201});
    EXPECT_EQ(chart.Title, QStringLiteral("荷重"));
    EXPECT_EQ(chart.Data(1), QStringLiteral("A2"));
    EXPECT_TRUE(chart.PBLnDsgAnchorPwr(0));
    EXPECT_TRUE(chart.PBLnFixingTnslFrc(0));
    // A row that wasn't clicked stays off, as does the legend's name box below, which wasn't
    // ticked.
    EXPECT_FALSE(chart.PBLnPermAnchorPwr(0));
    EXPECT_TRUE(chart.PBLnDrawFrameRange());
    EXPECT_TRUE(chart.BLnAncLdm_IsShowRefLegend);
    EXPECT_TRUE(chart.BLnAncLdm_IsShowMark);
    EXPECT_FALSE(chart.BLnAncLdm_IsShowName);
    EXPECT_TRUE(chart.DrawG1);
}

TEST_F(AnchorLdmCtlFormTest, CancelDropsEveryChoiceMadeInTheDialog)
{
    // These settings are given before the snapshot is taken, so a dialog that altered them on the
    // way would show up in the bytes.
    chart.DateStd = Day0;
    chart.SetLThick(0, 1); // no thickness rank of its own
    chart.LThickG0 = 1;
    const QByteArray before = AnchorChartBytes(chart);
    // Both ways out are tried on the same chart and against the same snapshot, so anything left
    // behind by the first pass would fail the second too.
    for (bool closeBox : {false, true}) {
        const bool ok = Open([closeBox](AnchorLdmCtlForm& f) {
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            ChooseRefLoads(f, 0, {1, 2, 3}, true);
            ChooseInstrument(f, 2, 1);
            Tick(f, QStringLiteral("chkShowRefValueLegend"));
            Tick(f, QStringLiteral("chkIsDrawFrameRange"));
            WholeTab(f);
            TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("500"));
            // Moving to the next box makes the dialog take the 500, so an accepted scale value is
            // among the edits to be dropped.
            ClickInto(Box(f, QStringLiteral("Text7")));
            if (closeBox)
                f.close();
            else
                Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(AnchorChartBytes(chart), before) << "close box " << closeBox;
    }
}

TEST_F(AnchorLdmCtlFormTest, OkLeavesTheReferenceDateAndZeroLineAsStored)
{
    chart.DateStd = Day0;
    chart.DrawG0 = true;
    chart.LThickG0 = 1;
    chart.LStyleG0 = 2;
    chart.LColorG0 = 7;
    // OK with nothing edited still writes the settings back, and these five must come out as they
    // went in.
    ASSERT_TRUE(Open([](AnchorLdmCtlForm& f) { Press(f, QStringLiteral("OKButton")); }));
    EXPECT_EQ(chart.DateStd, Day0);
    EXPECT_TRUE(chart.DrawG0);
    EXPECT_EQ(chart.LThickG0, 1);
    EXPECT_EQ(chart.LStyleG0, 2);
    EXPECT_EQ(chart.LColorG0, 7);
}

TEST_F(AnchorLdmCtlFormTest, PreviewFollowsTheReadingsAndTheShownReferenceLoads)
{
    // The load is switched on but the legend isn't, so 200 does not count yet and the highest
    // value stays 150.
    chart.SetPBLnDsgAnchorPwr(0, true); // Td 200, above every reading
    // Readings 100 to 150 over 100 mm.
    Open([](AnchorLdmCtlForm& f) {
        EXPECT_TRUE(f.ScaleActive);
        EXPECT_DOUBLE_EQ(f.DataMax, 150.0);
        EXPECT_DOUBLE_EQ(f.DataMin, 100.0);
        // A span of 50 over 100 mm ticks every 20; a non-negative end moves a full pitch out.
        EXPECT_DOUBLE_EQ(f.MePitch, 20.0);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 4.0);
        // 150 lies between the ticks 140 and 160, so the top is 160. The lowest value 100 is
        // itself on a tick and still moves one pitch out, to 80. The sub pitch is a fifth of the
        // pitch.
        EXPECT_DOUBLE_EQ(f.DataYMax, 160.0);
        EXPECT_DOUBLE_EQ(f.DataYMin, 80.0);
        WholeTab(f);
        // The boxes show three decimals, padded on the left to ten characters.
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("   160.000"));
        EXPECT_EQ(Box(f, QStringLiteral("Text9"))->text(), QStringLiteral("     4.000"));
        Press(f, QStringLiteral("CANCELButton"));
    });
    // With the legend on, the reference load of 200 joins the readings and raises the top of the
    // scale above it.
    chart.BLnAncLdm_IsShowRefLegend = true;
    Open([](AnchorLdmCtlForm& f) {
        EXPECT_DOUBLE_EQ(f.DataMax, 200.0);
        EXPECT_GT(f.DataYMax, 200.0);
        // Unticking the legend counts from the next instrument change.
        Tick(f, QStringLiteral("chkShowRefValueLegend"));
        EXPECT_DOUBLE_EQ(f.DataMax, 200.0);
        // Setting series 3 to A1 adds no new values, but it makes the dialog work out the range
        // again, now without the reference load.
        ChooseInstrument(f, 3, 1);
        EXPECT_DOUBLE_EQ(f.DataMax, 150.0);
        Press(f, QStringLiteral("CANCELButton"));
    });
    // Loads all at or below 0: the top stays at 0.
    chart.SetData(0, QStringLiteral("A2"));
    Open([](AnchorLdmCtlForm& f) {
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.0);
        EXPECT_LE(f.DataYMin, -30.0);
        // The bottom lies at most one pitch below the lowest load. The 1e-9 allows for rounding in
        // the division by the pitch.
        EXPECT_GT(f.DataYMin, -30.0 - f.MePitch - 1e-9);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(AnchorLdmCtlFormTest, ASeriesBeyondTheFirstRowsCountsForTheScale)
{
    // Series 0 is emptied, so the meter at 42 is the one source of a scale. The range must be
    // looked for in series that the opening page does not show.
    chart.SetData(0, QString());
    chart.SetData(42, QStringLiteral("A2"));
    Open([](AnchorLdmCtlForm& f) {
        WholeTab(f);
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->isEnabled());
        EXPECT_DOUBLE_EQ(f.DataMax, -10.0);
        EXPECT_DOUBLE_EQ(f.DataMin, -30.0);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(AnchorLdmCtlFormTest, WithoutAMeterTheScaleIsIdleAndOkTakesTheEmptyRangeValues)
{
    chart.SetData(0, QString());
    // The stored maximum is fixed by hand and lies under the stored minimum, which is automatic.
    // OK therefore keeps 1.0 and replaces the 5.0.
    chart.DataYMax = 1.0;
    chart.DataYMin = 5.0;
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = true;
    const bool ok = Open([this](AnchorLdmCtlForm& f) {
        EXPECT_FALSE(f.ScaleActive);
        WholeTab(f);
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"}) {
            EXPECT_FALSE(Box(f, QLatin1String(name))->isEnabled());
            EXPECT_TRUE(Box(f, QLatin1String(name))->text().isEmpty());
        }
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isEnabled());
        // The row names no meter: its "設定" opens nothing.
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        Press(f, QStringLiteral("cmdRefValue_0"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("孔番号が未選択です。")});
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // The one message is that of the unselected row, so OK itself raised no complaint.
    EXPECT_EQ(messages.size(), 1);
    // The values of an empty range: a pitch of 0.001, no sub pitch, and a bottom one pitch below
    // zero.
    EXPECT_DOUBLE_EQ(chart.MePitch, 0.001);
    EXPECT_DOUBLE_EQ(chart.MeSubPitch, 0.0);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 1.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -0.001);
}

TEST_F(AnchorLdmCtlFormTest, AMeterWithoutLoadsNeverGivesAnInvertedScale)
{
    AddAnchor(QStringLiteral("A3"), {});
    chart.SetData(0, QStringLiteral("A3"));
    const bool ok = Open([](AnchorLdmCtlForm& f) {
        // A chosen meter makes the scale active even when it has no loads. The range then runs
        // from -0.001 to 0, so the maximum is above the minimum and OK passes without a message.
        EXPECT_TRUE(f.ScaleActive);
        EXPECT_GT(f.DataYMax, f.DataYMin);
        EXPECT_DOUBLE_EQ(f.MePitch, 0.001);
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.0);
        EXPECT_DOUBLE_EQ(f.DataYMin, -0.001);
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AnchorLdmCtlFormTest, LoadsFarBelowZeroSetTheRange)
{
    AddAnchor(QStringLiteral("A3"), {{0, -20000.0}, {1, -15000.0}});
    chart.SetData(0, QStringLiteral("A3"));
    Open([](AnchorLdmCtlForm& f) {
        // The highest value must be the highest reading, -15000, and not zero, although the top of
        // the scale is held at 0.
        EXPECT_DOUBLE_EQ(f.DataMax, -15000.0);
        EXPECT_DOUBLE_EQ(f.DataMin, -20000.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 0.0);
        EXPECT_LE(f.DataYMin, -20000.0);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(AnchorLdmCtlFormTest, ASharedScaleIsLockedAndNeverChecked)
{
    chart.IsSharedByT = true;
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    // Maximum 1 under minimum 5, both set by hand, would be refused on a scale of the chart's own.
    // As the scale is shared, OK accepts it and leaves the values alone.
    chart.DataYMax = 1.0;
    chart.DataYMin = 5.0;
    const bool ok = Open([](AnchorLdmCtlForm& f) {
        WholeTab(f);
        EXPECT_FALSE(Box(f, QStringLiteral("Text6"))->isEnabled());
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().isEmpty());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check5"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option1_1"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option2_1"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option3_1"))->isEnabled());
        // The month lines aren't part of the shared scale, so their box stays open.
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("CheckMonthLine"))->isEnabled());
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(chart.IsSharedByT);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 1.0);
}

TEST_F(AnchorLdmCtlFormTest, ScaleBoxesRefuseWithTheirRanges)
{
    // One refused entry: the box, what is typed, and the full message expected.
    struct Case {
        const char* box;
        QString text;
        QString message;
    };
    const QString valueRange = QStringLiteral("\r入力範囲(-99999.999～99999.999)");
    const QString pitchRange = QStringLiteral("\r入力範囲(0.0～99999.999)");
    // In turn: beyond the range, four decimals where three are allowed, not a number, below the
    // pitch's lower end of 0, and empty. An empty box is answered with the range alone.
    const std::vector<Case> cases{
        {"Text6", QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。") + valueRange},
        {"Text7", QStringLiteral("1.2345"), QStringLiteral("値の精度が有効ではありません。") + valueRange},
        {"Text7", QStringLiteral("abc"), QStringLiteral("値が有効ではありません。") + valueRange},
        {"Text8", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。") + pitchRange},
        {"Text9", QString(), pitchRange},
    };
    for (const Case& c : cases) {
        messages.clear();
        Open([this, &c](AnchorLdmCtlForm& f) {
            WholeTab(f);
            QLineEdit* box = Box(f, QLatin1String(c.box));
            const QString kept = box->text();
            TypeInto(box, c.text);
            // The entry is checked when the focus leaves the box. A refusal gives one message and
            // puts the former text back.
            ClickInto(Box(f, QStringLiteral("Text1")));
            EXPECT_EQ(messages, QStringList{c.message}) << c.box;
            EXPECT_EQ(box->text(), kept) << c.box;
            // The fifth character of the box name gives the number of its automatic box: for
            // Text6, '6' - '5' = 1, so Check1, and for Text9 Check4. A refused value must not
            // switch it off.
            EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check%1").arg(c.box[4] - '5'))->isChecked());
            Press(f, QStringLiteral("CANCELButton"));
        });
    }
}

TEST_F(AnchorLdmCtlFormTest, AnAcceptedValueUntiksItsBoxAndOkNeedsMaxAboveMin)
{
    const bool ok = Open([this](AnchorLdmCtlForm& f) {
        WholeTab(f);
        // Maximum and minimum are both 1. Equal ends are refused as well, because the maximum has
        // to be strictly larger.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("1"));
        TypeInto(Box(f, QStringLiteral("Text7")), QStringLiteral("1.0"));
        ClickInto(Box(f, QStringLiteral("Text8")));
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("     1.000"));
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check2"))->isChecked());
        // The first OK shows the message and leaves the dialog open, so the maximum can be
        // corrected and OK pressed again within the same call.
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{ScaleMessage});
        EXPECT_TRUE(f.isVisible());
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("250.5"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // Typing the value has turned the automatic maximum off in the chart as well.
    EXPECT_FALSE(chart.AutoDataYMax);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 250.5);
    EXPECT_DOUBLE_EQ(chart.DataYMin, 1.0);
}

TEST_F(AnchorLdmCtlFormTest, TheSecondPageEditsItsOwnSeries)
{
    chart.SetData(5, QStringLiteral("A2"));
    // Series 0 has a load switched on from the start, so a page that mixed up its series would
    // show in the captions.
    chart.SetPBLnTendonUltLd(0, true);
    const bool ok = Open([](AnchorLdmCtlForm& f) {
        EXPECT_EQ(Caption(f, 0), QStringLiteral("設定 ○"));
        Press(f, QStringLiteral("ComNext"));
        // The next page starts at series 5, so its row 0 edits series 5, numbered 6 on the label.
        EXPECT_EQ(f.Series().TopRow(), 5);
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_0"))->text(), QStringLiteral("6"));
        EXPECT_EQ(Caption(f, 0), QStringLiteral("設定   "));
        ChooseRefLoads(f, 0, {4}, true);
        EXPECT_EQ(Caption(f, 0), QStringLiteral("設定 ○"));
        // Cancel in the choice keeps the flags and the caption.
        ChooseRefLoads(f, 0, {4}, false);
        EXPECT_EQ(Caption(f, 0), QStringLiteral("設定 ○"));
        // The cancelled click did not count, so row 4 is still ticked and this click unticks it.
        // That leaves nothing switched on until row 2 is ticked below.
        ChooseRefLoads(f, 0, {4}, true);
        EXPECT_EQ(Caption(f, 0), QStringLiteral("設定   "));
        ChooseRefLoads(f, 0, {2}, true);
        Press(f, QStringLiteral("ComBefore"));
        EXPECT_EQ(Caption(f, 0), QStringLiteral("設定 ○"));
        // The first page also reaches series 5, as its row 5, and must show the choice made on the
        // second page.
        EXPECT_EQ(Caption(f, 5), QStringLiteral("設定 ○"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(chart.PBLnTendonUltLd(0));
    EXPECT_TRUE(chart.PBLnPermAnchorPwr(5));
    EXPECT_FALSE(chart.PBLnTendonYieldLd(5));
}

TEST_F(AnchorLdmCtlFormTest, TheLegendBoxEnablesItsPartsAndKeepsTheirTicks)
{
    chart.BLnAncLdm_IsShowRefLegend = false;
    chart.BLnAncLdm_IsShowName = true;
    const bool ok = Open([](AnchorLdmCtlForm& f) {
        // At opening the parts are enabled whatever the legend box holds.
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("chkShowLegendName"))->isEnabled());
        // This part can be ticked while the legend is off, because the parts are open when the
        // dialog appears.
        Tick(f, QStringLiteral("chkShowLegendLoadMtr"));
        // Ticking and unticking ends with the legend off again, and it is this change that
        // disables the parts.
        Tick(f, QStringLiteral("chkShowRefValueLegend"));
        Tick(f, QStringLiteral("chkShowRefValueLegend"));
        for (const char* name : {"chkShowLegendName", "chkShowLegendMark", "chkShowLegendLoadMtr"})
            EXPECT_FALSE(Child<QCheckBox>(f, QLatin1String(name))->isEnabled()) << name;
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(chart.BLnAncLdm_IsShowRefLegend);
    // The disabled parts still keep their ticks and OK writes them: name and load meter on, mark
    // off.
    EXPECT_TRUE(chart.BLnAncLdm_IsShowName);
    EXPECT_FALSE(chart.BLnAncLdm_IsShowMark);
    EXPECT_TRUE(chart.BLnAncLdm_IsShowLoadMtr);
}
