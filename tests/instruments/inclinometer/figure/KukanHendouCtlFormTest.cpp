// The interval chart's settings, driven as a user drives them: the depth lists
// of a borehole, the checks of the rows on OK and on a tab change, the options
// the chosen boreholes allow, and what OK and Cancel leave in the chart.

#include "EmptySiteTest.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "instruments/inclinometer/figure/CFigKukanHendou.h"
#include "instruments/inclinometer/figure/KukanHendouCtlForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The tests put boreholes straight into InclinoModule::InclinoRecords, hand a CFigKukanHendou to
// Edit, and act on the dialog in a lambda that runs while it is open. What the lambda checks is
// the dialog's state; what follows Edit is what reached the chart.
class KukanHendouCtlFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // The records are static and outlive a test, so they are emptied both before and after; a
        // leftover borehole would shift the entries of the borehole lists.
        InclinoModule::InclinoRecords.clear();
    }
    void TearDown() override
    {
        InclinoModule::InclinoRecords.clear();
        EmptySiteTest::TearDown();
    }

    // A borehole with three surveys ten days apart, rows at the depths, X0
    // growing with the survey and the row; elevation 120 m unless told.
    static int32_t AddBorehole(const QString& name, const std::vector<double>& depths, bool elevation = true)
    {
        const int32_t g = InclinoModule::NewInclinoGauge(name);
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
        // A borehole marked with MissingValue here makes the dialog disable Option4(1).
        record.Header.Position.Elevation = elevation ? 120.0 : MissingValue;
        for (int s = 0; s < 3; ++s) {
            InclinoSurvey survey;
            survey.SurveyDate = 45000 + 10 * s;
            InclinoModule::ResizeSurveyRows(survey, int32_t(depths.size()));
            for (size_t r = 0; r < depths.size(); ++r) {
                survey.Depth[r] = depths[r];
                // With four depths, survey 2 holds 8, 6, 4, 2 from the top row down, and survey 0
                // holds only zeros.
                survey.X0[r] = s * (depths.size() - r);
                survey.X180[r] = 0;
                survey.Y0[r] = s;
                survey.Y180[r] = 0;
            }
            record.Surveys.push_back(survey);
        }
        // SurveyCount is held apart from the vector and has to match the three surveys pushed
        // above.
        record.SurveyCount = 3;
        record.Loaded = true;
        return g;
    }

    // The row counts within the page shown, not over all series: once the page starts at series
    // 10, row 4 is series 14.
    static QComboBox* Borehole(KukanHendouCtlForm& d, int row)
    {
        return Child<QComboBox>(d, QStringLiteral("ExCombo3_%1").arg(row));
    }
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Saving the chart to bytes lets one comparison cover everything the chart writes, without
    // listing its members.
    static QByteArray Bytes(const CFigKukanHendou& f)
    {
        BinaryWriter out;
        f.FileSave(out, 0, QStringLiteral("7.03.000"));
        return out.TakeData();
    }
    // Runs the chart's settings with `user` acting in the dialog.
    static bool Edit(CFigKukanHendou& f, std::function<void(KukanHendouCtlForm&)> user)
    {
        // The action has to be queued before ShowProperty, which does not return until the dialog
        // closes. So `user` must end by pressing OK, which gives true, or Cancel, which gives
        // false.
        OnNextModal<KukanHendouCtlForm>(std::move(user));
        return f.ShowProperty();
    }
};

TEST_F(KukanHendouCtlFormTest, ChoosingABoreholeOffersItsDepthsAndTheRangeEntries)
{
    AddBorehole(QStringLiteral("B-1"), {0.5, 1.0, 10.0, 20.0});
    CFigKukanHendou f;
    const bool ok = Edit(f, [](KukanHendouCtlForm& d) {
        EXPECT_FALSE(d.OptionGraphStyle(0)->isEnabled()) << "no borehole: no component";
        EXPECT_TRUE(d.Option4(0)->isChecked());
        EXPECT_FALSE(d.Option4(1)->isEnabled());
        EXPECT_TRUE(Child<QLineEdit>(d, QStringLiteral("Text6"))->text().isEmpty());
        EXPECT_FALSE(Child<QLineEdit>(d, QStringLiteral("Text6"))->isEnabled());

        ChooseEntry(Borehole(d, 0), 0);
        EXPECT_EQ(Items(d.TopDepthCombo(0)),
                  (QStringList{"   0.50m", "   1.00m", "  10.00m", "  20.00m"}));
        // The lower list has two entries after the depths: with four depths, 4 is the hole bottom
        // and 5 the whole depth.
        EXPECT_EQ(Items(d.BottomDepthCombo(0)),
                  (QStringList{"   0.50m", "   1.00m", "  10.00m", "  20.00m", "(孔底)", "(全深度)"}));
        EXPECT_EQ(d.TopDepthCombo(0)->currentIndex(), 0);
        EXPECT_EQ(d.BottomDepthCombo(0)->currentIndex(), 3) << "the deepest depth";
        EXPECT_TRUE(d.OptionGraphStyle(0)->isEnabled());
        EXPECT_TRUE(d.Option4(1)->isEnabled());
        EXPECT_FALSE(Child<QLineEdit>(d, QStringLiteral("Text6"))->text().trimmed().isEmpty());

        ChooseEntry(d.BottomDepthCombo(0), 5);
        EXPECT_FALSE(d.TopDepthCombo(0)->isEnabled()) << "the whole hole needs no upper depth";
        // The hole bottom stays chosen from here on, so this is the entry that OK stores below.
        ChooseEntry(d.BottomDepthCombo(0), 4);
        EXPECT_TRUE(d.TopDepthCombo(0)->isEnabled());

        // "なし" empties the row.
        ChooseEntry(Borehole(d, 1), 0);
        // With one borehole in the site, entry 0 is B-1 and entry 1 is "なし". Choosing B-1 first
        // gives the row depths that can then be seen to go.
        ChooseEntry(Borehole(d, 1), 1);
        EXPECT_EQ(d.TopDepthCombo(1)->count(), 0);
        EXPECT_EQ(d.LTopDepthIndex[1], -1);
        EXPECT_EQ(d.LBottomDepthIndex[1], -1);
        // Tab goes from a row's mark to its depths, then to the next row.
        const auto nextStop = [](QWidget* w) {
            // The focus chain also holds widgets that Tab passes over, so the walk goes on until
            // one accepts Tab focus.
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        EXPECT_EQ(nextStop(Child<QComboBox>(d, QStringLiteral("ExCombo6_0"))), d.TopDepthCombo(0));
        EXPECT_EQ(nextStop(d.TopDepthCombo(0)), d.BottomDepthCombo(0));
        EXPECT_EQ(nextStop(d.BottomDepthCombo(0)), Borehole(d, 1));
        d.setFixedSize(d.sizeHint());
        SaveShot(d, QStringLiteral("KukanHendouCtlForm"));
        Press(d, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.Data(0), QStringLiteral("B-1"));
    EXPECT_EQ(f.LTopDepthIndex(0), 0);
    // Entry 4 lies past the four depths, 0 to 3, and reaches the chart as the constant for the
    // hole bottom.
    EXPECT_EQ(f.LBottomDepthIndex(0), CFigKukanHendou::DepthIndexHoleBottom);
    EXPECT_TRUE(f.Data(1).isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(KukanHendouCtlFormTest, OkAndTabChangesCheckTheIntervals)
{
    AddBorehole(QStringLiteral("B-1"), {1, 2, 3, 4, 5});
    CFigKukanHendou f;
    f.SetData(6, QStringLiteral("B-1"));
    // Upper and lower both point at 3 m, an interval of no length, which the check refuses.
    // Messages count series from 1, so series 6 is reported as 7.
    f.SetLTopDepthIndex(6, 2);
    f.SetLBottomDepthIndex(6, 2);
    // A hidden series with a borehole but no depths.
    f.SetData(14, QStringLiteral("B-1"));
    bool ok = Edit(f, [this](KukanHendouCtlForm& d) {
        Press(d, QStringLiteral("OKButton"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.last(), QStringLiteral("上深度は下深度より浅い値を選択してください。\r\n( Index = 7 )"));
        auto* tabs = Child<QTabWidget>(d, QStringLiteral("TabStrip1"));
        // Leaving the page runs the same check as OK, so a second message comes and the tab goes
        // back.
        tabs->setCurrentIndex(1);
        EXPECT_EQ(tabs->currentIndex(), 0) << "the page shown stays";
        EXPECT_EQ(messages.size(), 2);
        // Upper deeper than lower is exchanged without a word.
        ChooseEntry(d.TopDepthCombo(6), 4);
        Press(d, QStringLiteral("OKButton"));
        // Series 6 now has upper 4 and lower 2, which passes, so the check moves on to series 14
        // and reports it as 15.
        ASSERT_EQ(messages.size(), 3);
        EXPECT_EQ(messages.last(),
                  QStringLiteral("孔番号を選択している時は、上下深度のコンボボックスも選択してください。\r\n( Index = 15 )"));
        // The hidden row gets its depths after paging to it.
        Press(d, QStringLiteral("ComNext"));
        // Each press moves the page by five, so after two the top row is 10 and row 4 shows series
        // 14.
        Press(d, QStringLiteral("ComNext"));
        // Choosing the borehole fills both depths by itself, upper with the first and lower with
        // the deepest, which are the 0 and 4 checked below.
        ChooseEntry(Borehole(d, 4), 0);
        Press(d, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(messages.size(), 3);
    // The exchanged pair is stored in order: 4 and 2 chosen, 2 and 4 kept.
    EXPECT_EQ(f.LTopDepthIndex(6), 2);
    EXPECT_EQ(f.LBottomDepthIndex(6), 4);
    EXPECT_EQ(f.LTopDepthIndex(14), 0);
    EXPECT_EQ(f.LBottomDepthIndex(14), 4);

    // The rows page by five to series 91 to 100 and no further.
    ok = Edit(f, [](KukanHendouCtlForm& d) {
        // Twenty steps of five would reach 100; the top row stops at 90, where the last ten series
        // fill the page.
        for (int i = 0; i < 20; ++i)
            Press(d, QStringLiteral("ComNext"));
        EXPECT_EQ(d.Series().TopRow(), 90);
        Press(d, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
}

TEST_F(KukanHendouCtlFormTest, ABoreholeWithoutElevationAndTheScaleBoxes)
{
    AddBorehole(QStringLiteral("B-1"), {1, 2, 3});
    AddBorehole(QStringLiteral("B-2"), {1, 2, 3}, false);
    CFigKukanHendou f;
    f.SetData(0, QStringLiteral("B-1"));
    f.SetData(1, QStringLiteral("B-2"));
    // The chart starts with a style that B-2, having no elevation, does not allow. The dialog
    // shows the other option, but the chart keeps 1 until OK.
    f.DrawStyle = 1;
    const QByteArray before = Bytes(f);
    bool ok = Edit(f, [this](KukanHendouCtlForm& d) {
        EXPECT_FALSE(d.Option4(1)->isEnabled());
        EXPECT_TRUE(d.Option4(0)->isChecked());
        Child<QTabWidget>(d, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        SaveShot(d, QStringLiteral("KukanHendouCtlFormWhole"));
        auto* pitch = Child<QLineEdit>(d, QStringLiteral("Text8"));
        TypeInto(pitch, QStringLiteral("-1"));
        // The box is checked when it loses the focus, so a click into its neighbour is what brings
        // the message.
        ClickInto(Child<QLineEdit>(d, QStringLiteral("Text9")));
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last(), QStringLiteral("値が有効範囲にありません。\r入力範囲(0.0～99999.999)"));
        // Text9 follows from the value typed in Text8. 0.004 and 0.005 lie on either side of the
        // point where its three decimals go from 0.000 to 0.001.
        TypeInto(pitch, QStringLiteral("0.004"));
        ClickInto(Child<QLineEdit>(d, QStringLiteral("Text9")));
        EXPECT_EQ(Child<QLineEdit>(d, QStringLiteral("Text9"))->text().trimmed(), QStringLiteral("0.000"));
        EXPECT_FALSE(Child<QCheckBox>(d, QStringLiteral("Check3"))->isChecked());
        TypeInto(pitch, QStringLiteral("0.005"));
        ClickInto(Child<QLineEdit>(d, QStringLiteral("Text9")));
        EXPECT_EQ(Child<QLineEdit>(d, QStringLiteral("Text9"))->text().trimmed(), QStringLiteral("0.001"));
        // This change is made only to be dropped, so that the byte comparison after Cancel has
        // something to catch.
        ChooseEntry(d.TopDepthCombo(0), 1);
        Press(d, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Bytes(f), before) << "Cancel leaves the chart as it was";
    EXPECT_EQ(f.DrawStyle, 1);
    ok = Edit(f, [](KukanHendouCtlForm& d) {
        // A radio button takes clicks only on its mark and text, while the default click goes to
        // the widget's centre, which may lie beside both. The point near the left edge hits the
        // mark.
        QTest::mouseClick(d.OptionGraphStyle(0), Qt::LeftButton, {}, QPoint(6, 6));
        Press(d, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(ok);
    // The user never touched Option4 here; OK alone replaces the stored 1 with the option the
    // dialog had fallen back to.
    EXPECT_EQ(f.DrawStyle, 0) << "without elevation the depths below the surface";
    EXPECT_EQ(f.GraphStyle, 0);
}

} // namespace
