// The flow-meter chart's settings dialog as a user drives it: the automatic
// scale proposed from the chosen flow meters, the value boxes' checks and
// formatting, OK's scale check, the mark size, the month lines, the unit, the
// shared chart, and Cancel leaving the chart untouched.
#include "instruments/flowmeter/chart/FlowMeterCtlForm.h"

#include "FlowMeterChartTestSupport.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "document/dates/MonthLineOption.h"
#include "document/timechart/TimeChartSeriesList.h"
#include "drawing/FontStyleForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Serialises the whole figure with fixed arguments, so two calls differ only if something FileSave
// writes has changed. The Cancel test compares the bytes from before and after the dialog, which
// covers every saved field without listing them.
QByteArray ChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

// Each test stores flow meters through the base fixture, sets up a chart, and hands Open a
// function that plays the user. That function runs while the dialog is up, so working values are
// checked inside it and the chart itself after Open has returned.
class FlowMeterCtlFormTest : public FlowMeterChartTest {
protected:
    // Opens the chart's dialog and plays the user's actions in it; the result of ShowInDirect.
    bool Open(const std::function<void(FlowMeterCtlForm&)>& user, CFigFlowMeter* edited = nullptr)
    {
        // Registered before ShowInDirect, because the modal call does not return until the dialog
        // closes. The user function must therefore end by pressing OK or Cancel, or the test stays
        // inside the dialog.
        OnNextModal<FlowMeterCtlForm>(user);
        FlowMeterCtlForm form;
        return form.ShowInDirect(edited ? *edited : chart);
    }
    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    // Trims because the scale boxes pad numbers to ten characters. Tests that check the padding
    // itself read text() directly.
    static QString Shown(QWidget& form, const QString& name) { return Box(form, name)->text().trimmed(); }
    static void Click(QWidget& form, const QString& name)
    {
        // Clicks near the top left corner and not in the centre, because a check box or radio
        // button reacts only on its indicator and caption, and a wide one with a short caption can
        // have empty space in the middle.
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    static void ToWholePage(QWidget& form) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(1); }
    static QStringList ScaleTexts(QWidget& form)
    {
        // The order is that of ProposalCase::shown, and the texts are left untrimmed so that the
        // padding is compared as well.
        QStringList texts;
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"})
            texts << Box(form, QLatin1String(name))->text();
        return texts;
    }

    CFigFlowMeter chart; // 50 mm high, every Auto flag set
};

// One run of the automatic scale: flows become the readings of F-1 at positions 0, 1, 2 and so on,
// and shown holds the exact padded texts expected in the four boxes.
struct ProposalCase {
    std::vector<double> flows;
    QStringList shown; // maximum, minimum, tick and sub-tick interval
};

TEST_F(FlowMeterCtlFormTest, ChoosingAFlowMeterProposesTheAutomaticScale)
{
    // The limits lie on the next tick strictly beyond the readings: with a tick of 10, 0 to 37
    // gives -10 to 40, and 0 to 30 also gives 40 because 30 is itself a tick. The sub-tick is a
    // fifth of the tick, so 1000 goes with 200.
    const ProposalCase cases[] = {
        {{0.0, 12.5, 37.0},
         {QStringLiteral("    40.000"), QStringLiteral("   -10.000"), QStringLiteral("    10.000"),
          QStringLiteral("     2.000")}},
        {{0.0, 30.0}, {QStringLiteral("    40.000"), QStringLiteral("   -10.000"), QStringLiteral("    10.000"),
                       QStringLiteral("     2.000")}},
        // Flows all above the range's starting values keep their own bottom.
        {{12000.0, 15000.0}, {QStringLiteral(" 16000.000"), QStringLiteral(" 11000.000"), QStringLiteral("  1000.000"),
                              QStringLiteral("   200.000")}},
        // No valid reading: the starting values stand, and OK takes them.
        {{MissingValue}, {QStringLiteral("     0.000"), QStringLiteral("-10000.000"), QStringLiteral(" 10000.000"),
                          QStringLiteral("  2000.000")}},
    };
    for (const ProposalCase& c : cases) {
        SCOPED_TRACE(c.flows.back());
        // All cases run in one test body, so both the readings and the names are emptied first.
        // Otherwise flow meters would pile up and the list would no longer hold three entries.
        FlowMeterModule::ResizeFlowMeterTable(0);
        OpenGenba.NameList[KindFlowMeter].clear();
        // F-0 is never chosen. Its reading of 5.0 would pull the minimum of the 12000 to 15000
        // case far below 11000 if the scale looked at flow meters outside the chart.
        AddFlowMeter(QStringLiteral("F-0"), {{0, 5.0}});
        std::vector<std::pair<double, double>> readings;
        for (size_t i = 0; i < c.flows.size(); ++i)
            readings.emplace_back(double(i), c.flows[i]);
        AddFlowMeter(QStringLiteral("F-1"), readings);
        // A new chart for each case, so that the choice and scale written back by the previous OK
        // do not carry over.
        CFigFlowMeter fresh;
        ASSERT_TRUE(Open([&](FlowMeterCtlForm& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("流量計の詳細設定"));
            for (const char* name : {"Text6", "Text7", "Text8", "Text9", "Check1", "Command5"})
                EXPECT_FALSE(Child<QWidget>(f, QLatin1String(name))->isEnabled()) << name;
            EXPECT_EQ(ScaleTexts(f), QStringList(4, QString())) << "empty until a flow meter is chosen";
            auto* row = Child<QComboBox>(f, QStringLiteral("ExCombo3_0"));
            EXPECT_EQ(row->count(), 3) << "F-0, F-1, なし";
            EXPECT_EQ(row->itemText(2), QStringLiteral("なし"));
            ChooseEntry(row, 1);
            EXPECT_EQ(f.Series().SeriesName[0], QStringLiteral("F-1"));
            EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->isEnabled());
            EXPECT_EQ(ScaleTexts(f), c.shown);
            Press(f, QStringLiteral("OKButton"));
        }, &fresh));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(fresh.Data(0), QStringLiteral("F-1"));
        // Formats the stored maximum as the box does, ten wide with three decimals, to show that
        // OK stored the proposed value and not just displayed it.
        EXPECT_EQ(QStringLiteral("%1").arg(fresh.DataYMax, 10, 'f', 3), c.shown[0]);
    }
}

TEST_F(FlowMeterCtlFormTest, ValueBoxesRefuseWithTheRangeMessageAndTakeWhatTheyAccept)
{
    AddFlowMeter(QStringLiteral("F-1"), {{0, 0.0}, {1, 37.0}});
    chart.SetData(0, QStringLiteral("F-1"));
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    const QString values = QStringLiteral("\r入力範囲(-99999.999～99999.999)");
    const QString pitches = QStringLiteral("\r入力範囲(0.0～99999.999)");
    // Each refusal has its own first line: not a number, out of range, or too many decimals
    // (1.2345 has four, the limits three). An empty box gives the range line alone. -1 would fit
    // the range of Text6 but not that of the intervals, which starts at 0.
    const Case cases[] = {
        {"Text6", QStringLiteral("abc"), QStringLiteral("値が有効ではありません。") + values},
        {"Text6", QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text6", QStringLiteral("1.2345"), QStringLiteral("値の精度が有効ではありません。") + values},
        {"Text7", QString(), values},
        {"Text8", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。") + pitches},
    };
    // The result is not checked, since this run ends with Cancel and is about the boxes alone.
    Open([&](FlowMeterCtlForm& f) {
        ToWholePage(f);
        for (const Case& c : cases) {
            messages.clear();
            QLineEdit* box = Box(f, QLatin1String(c.box));
            const QString shown = box->text();
            TypeInto(box, c.typed);
            // Leaves the box the hard way, by changing page and then clicking a box there. The
            // refusal has to bring page 1 back, and the exact list comparison below shows that the
            // two moves together raise one message, not two.
            Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
            ClickInto(Box(f, QStringLiteral("Text1")));
            ASSERT_EQ(messages, QStringList{c.message}) << c.box << " " << c.typed.toStdString();
            EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
            EXPECT_EQ(box->text().trimmed(), shown.trimmed()) << "its own value again, the box focused";
        }
        messages.clear();
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("12"));
        ClickInto(Box(f, QStringLiteral("Text8")));
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("    12.000"));
        // Typing a value of one's own switches the automatic scale off and reaches the form's
        // working copy at once, before OK.
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        EXPECT_DOUBLE_EQ(f.DataYMax, 12.0);
        // A tick interval of 0 is taken; ticking the box again gives the automatic value back.
        TypeInto(Box(f, QStringLiteral("Text9")), QStringLiteral("0"));
        ClickInto(Box(f, QStringLiteral("Text8")));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        Click(f, QStringLiteral("Check1"));
        // The maximum is worked out again from the readings 0 and 37, so the typed 12 gives way to
        // 40.
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("    40.000"));
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(FlowMeterCtlFormTest, OkRefusesAMaximumNotAboveTheMinimum)
{
    AddFlowMeter(QStringLiteral("F-1"), {{0, 10.0}});
    chart.SetData(0, QStringLiteral("F-1"));
    // With the Auto flags off, 20 and 20 stand as the user's own limits, and equal limits are
    // enough for OK to refuse.
    chart.AutoDataYMax = chart.AutoDataYMin = false;
    chart.DataYMax = chart.DataYMin = 20.0;
    ASSERT_TRUE(Open([this](FlowMeterCtlForm& f) {
        Press(f, QStringLiteral("OKButton"));
        // A refused OK leaves the dialog open on the scale page with the maximum focused, so the
        // same user function can type 30 and press OK again.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。")});
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->hasFocus());
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("30"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.DataYMax, 30.0);

    // Nothing to scale, or a chart whose scale is not its own: no check.
    for (const bool shared : {false, true}) {
        messages.clear();
        // The first pass has no flow meter but its own scale, the second has a flow meter but a
        // shared scale. Either condition alone must switch the check off.
        chart.SetData(0, shared ? QStringLiteral("F-1") : QString());
        chart.IsSharedByT = shared;
        // Restores the equal limits refused above, so an empty message list means that the check
        // was skipped and not that it passed.
        chart.DataYMax = chart.DataYMin;
        ASSERT_TRUE(Open([shared](FlowMeterCtlForm& f) {
            EXPECT_EQ(Child<QRadioButton>(f, QStringLiteral("Option1_0"))->isEnabled(), !shared);
            EXPECT_FALSE(Box(f, QStringLiteral("Text6"))->isEnabled());
            EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().isEmpty());
            Press(f, QStringLiteral("OKButton"));
        }));
        EXPECT_TRUE(messages.isEmpty()) << shared;
        EXPECT_EQ(chart.IsSharedByT, shared) << "read only";
    }
}

TEST_F(FlowMeterCtlFormTest, OkWritesTheEditsBackAsTheBoxesShowThem)
{
    AddFlowMeter(QStringLiteral("F-1"), {{0, 10.0}});
    // Series 12 lies beyond the first page of rows. ComNext moves the rows on by five, so the
    // first label goes from 1 to 6 and row 7 shows series 5 + 7 = 12.
    chart.SetData(12, QStringLiteral("F-1"));
    // The box shows one decimal, and OK stores what it shows: 0.27 comes back as 0.3 although the
    // user never touches the box.
    chart.LSize = 0.27;
    chart.LPitchG2 = 3;
    chart.LStartG2 = 4;
    ASSERT_TRUE(Open([](FlowMeterCtlForm& f) {
        EXPECT_EQ(Shown(f, QStringLiteral("TextMarkSize")), QStringLiteral("0.3"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_0"))->text(), QStringLiteral("1"));
        Press(f, QStringLiteral("ComNext"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_0"))->text(), QStringLiteral("6"));
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo3_7"))->currentText(), QStringLiteral("F-1"));
        Press(f, QStringLiteral("ComBefore"));
        // One step forward was taken, so the second step back has nowhere to go and must stay at
        // the first row.
        Press(f, QStringLiteral("ComBefore"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_0"))->text(), QStringLiteral("1"));
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("排水量"));
        Click(f, QStringLiteral("chkIsDrawFrameRange"));
        ToWholePage(f);
        auto* months = Child<MonthLineOption>(f, QStringLiteral("MonthLineOption1"));
        // The other charts caption this group "区切り線".
        EXPECT_EQ(qobject_cast<QGroupBox*>(months->parentWidget())->title(), QStringLiteral("月末の区切り線"));
        // The picture goes to the working directory, which must be writable or this expectation
        // fails.
        EXPECT_TRUE(f.grab().save(QDir::currentPath() + QStringLiteral("/FlowMeterCtlFormWhole.png")));
        QString chosen;
        for (QRadioButton* option : months->findChildren<QRadioButton*>())
            if (option->isChecked())
                chosen = option->text();
        EXPECT_EQ(chosen, QStringLiteral("1年(4月～)"));
        TypeInto(Box(f, QStringLiteral("txtFlowMeterUnit")), QStringLiteral("  m3/h "));
        Click(f, QStringLiteral("OptKessokuType_1"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.Title, QStringLiteral("排水量"));
    EXPECT_EQ(chart.LSize, 0.3);
    // The chart came in with a pitch of 3, but the dialog showed the yearly option, and OK stores
    // that option's 12 with the start month 4 kept.
    EXPECT_EQ(chart.LPitchG2, 12);
    EXPECT_EQ(chart.LStartG2, 4);
    EXPECT_TRUE(chart.PBLnDrawFrameRange);
    // The unit was typed with spaces on both sides, which are dropped when it is stored.
    EXPECT_EQ(chart.PSTrInstUnit, QStringLiteral("m3/h"));
    EXPECT_EQ(chart.LineKessokuType, 1);
    // Paging reuses the same combo boxes for other series, so this confirms that moving away from
    // series 12 did not lose its name.
    EXPECT_EQ(chart.Data(12), QStringLiteral("F-1"));
}

TEST_F(FlowMeterCtlFormTest, CancelAfterAFontChangeLeavesTheChartAsItWas)
{
    AddFlowMeter(QStringLiteral("F-1"), {{0, 10.0}});
    chart.SetData(0, QStringLiteral("F-1"));
    const QByteArray before = ChartBytes(chart);
    const bool ok = Open([](FlowMeterCtlForm& f) {
        // The handler for the inner dialog has to be in place before Command1 is pressed, because
        // that press returns only after the font dialog has closed.
        OnNextModal<FontStyleForm>([](FontStyleForm& font) {
            auto* colour = Child<QComboBox>(font, QStringLiteral("ExCombo1"));
            colour->setFocus();
            QTest::keyClick(colour, Qt::Key_Down);
            Click(font, QStringLiteral("CommandOK"));
        });
        Press(f, QStringLiteral("Command1"));
        EXPECT_NE(f.TiFont.Color, 0) << "the working copy changed";
        // With a single flow meter stored, entry 1 is the empty choice that follows it.
        ChooseEntry(Child<QComboBox>(f, QStringLiteral("ExCombo3_0")), 1); // なし
        EXPECT_TRUE(f.Series().SeriesName[0].isEmpty());
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(ChartBytes(chart), before);
}

TEST_F(FlowMeterCtlFormTest, ShowPropertyOpensTheDialog)
{
    // ShowProperty creates the dialog itself, so the handler is registered here directly and Open
    // is not used.
    OnNextModal<FlowMeterCtlForm>([](FlowMeterCtlForm& f) {
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label8"))->text(), QStringLiteral("孔番号"));
        EXPECT_FALSE(Child<QPushButton>(f, QStringLiteral("HELPButton"))->isVisible());
        SaveShot(f, QStringLiteral("FlowMeterCtlForm"));
        ToWholePage(f);
        SaveShot(f, QStringLiteral("FlowMeterCtlForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
}

} // namespace
