/*
 * Drives the clinopole chart's settings dialog as a user would and checks what reaches the chart.
 * Each test prepares the chart, and Open queues a callback that operates the modal form and closes
 * it. The result of ShowInDirect and the chart's fields, or its saved bytes, are compared
 * afterwards. The form's own range and pitch fields are read while it is open, since the chart
 * does not take them before OK. Refusals are read from the messages list the fixture collects.
 */
#include "instruments/timeseries/charts/ClinoPoleCtlAForm.h"

#include "ChartTestSupport.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "document/timechart/TimeChartSeriesList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Saves the chart to memory so that two states can be compared whole, including fields no test
// names. The arguments are fixed, so a difference between two results comes from the chart.
QByteArray ClinoChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, QStringLiteral("7.03.000"));
    return writer.TakeData();
}

class ClinoPoleCtlAFormTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // The hook is global and captures this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        // X 5 to 10, Y -1 to 2, temperature 20 to 24.
        AddClino(QStringLiteral("C1"), {{0, 5.0, -1.0, 20.0}, {1, 7.0, 2.0, 22.0}, {2, 10.0, 0.0, 24.0}});
        AddClino(QStringLiteral("C2"), {{0, 1.0, 1.0, 1.0}, {1, 1.0, 1.0, 1.0}});
        PlaceInView(chart);
        chart.SetData(0, QStringLiteral("C1"));
    }
    void TearDown() override
    {
        HelpTopics::ShowTopic = nullptr;
        ChartTest::TearDown();
    }

    // The callback must be queued before ShowInDirect, which does not return until the dialog
    // closes. The callback therefore has to end by closing the form, or the test hangs. The result
    // is true after OK and false after Cancel or the close box. A new form is built on each call,
    // so nothing carries over except through the chart.
    bool Open(const std::function<void(ClinoPoleCtlAForm&)>& user)
    {
        OnNextModal<ClinoPoleCtlAForm>(user);
        ClinoPoleCtlAForm form;
        return form.ShowInDirect(chart);
    }

    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    static void Click(QWidget& form, const QString& name)
    {
        // Clicks near the top left corner, where the indicator is. A check box reacts only on its
        // indicator and text, so a click in the middle of a wide one could miss.
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton, {}, QPoint(6, 6));
    }
    // Controls on the page that is not current are hidden and cannot take the focus, so tests
    // change the page before working on them.
    static void ShowWhole(QWidget& form) { Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(1); }

    CFigClinoPoleA chart;
    std::vector<int32_t> helpTopics;
};

} // namespace

TEST_F(ClinoPoleCtlAFormTest, OkWritesTheEditsIntoTheChart)
{
    chart.DrawStyle = CFigClinoPoleA::StyleY;
    // A shared scale would lock Check5 and the Option2 buttons that are clicked below.
    chart.IsSharedByT = false;
    const bool ok = Open([](ClinoPoleCtlAForm& f) {
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("孔内傾斜"));
        Click(f, QStringLiteral("chkIsDrawFrameRange"));
        auto* mark = Child<QComboBox>(f, QStringLiteral("ExCombo6_0"));
        mark->setFocus();
        QTest::keyClick(mark, Qt::Key_Down);
        // Typed with one decimal more than the box keeps, so the check on LSize tells the shown
        // 0.8 from the typed 0.84.
        TypeInto(Box(f, QStringLiteral("TextMarkSize")), QStringLiteral("0.84"));
        ShowWhole(f);
        Click(f, QStringLiteral("Check5"));
        Click(f, QStringLiteral("Option2_3"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.Title, QStringLiteral("孔内傾斜"));
    EXPECT_TRUE(chart.PBLnDrawFrameRange());
    EXPECT_EQ(chart.LMark(0), 1);
    EXPECT_TRUE(chart.DrawG1);
    EXPECT_EQ(chart.MeSubStyle, 3);
    // The dialog works for the style it was opened with and hands it back unchanged.
    EXPECT_EQ(chart.DrawStyle, CFigClinoPoleA::StyleY);
    // The mark size as the box shows it.
    EXPECT_DOUBLE_EQ(chart.LSize, 0.8);
    // Y from -1 to 2 over 100 mm, each end one pitch out.
    EXPECT_DOUBLE_EQ(chart.MePitch, 0.5);
    // The pitch is 0.5, so 2 + 0.5 gives 2.5 and -1 - 0.5 gives -1.5.
    EXPECT_DOUBLE_EQ(chart.DataYMax, 2.5);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -1.5);
}

TEST_F(ClinoPoleCtlAFormTest, CancelAndTheCloseBoxLeaveTheChartByteIdentical)
{
    // Taken once for both rounds, so a change left by Cancel would also show in the close box
    // round.
    const QByteArray before = ClinoChartBytes(chart);
    for (bool closeBox : {false, true}) {
        const bool ok = Open([closeBox](ClinoPoleCtlAForm& f) {
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            Click(f, QStringLiteral("chkIsDrawFrameRange"));
            auto* instrument = Child<QComboBox>(f, QStringLiteral("ExCombo3_1"));
            instrument->setFocus();
            QTest::keyClick(instrument, Qt::Key_Down);
            ShowWhole(f);
            Click(f, QStringLiteral("CheckMonthLine"));
            TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("50"));
            // Moving the focus makes the form accept the 50 in Text6, so the edit is in the form's
            // own state and not just in the box when the dialog closes.
            ClickInto(Box(f, QStringLiteral("Text7")));
            if (closeBox)
                f.close();
            else
                Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(ClinoChartBytes(chart), before) << "close box " << closeBox;
    }
}

TEST_F(ClinoPoleCtlAFormTest, DrawStyleNamesTheDialogAndChoosesTheRange)
{
    // The dataMax and dataMin fields are the plain range of the readings; max and min are the ends
    // of the scale built around it.
    struct Case {
        int16_t style;
        QString caption;
        QString unit;
        double dataMax;
        double dataMin;
        double max;
        double min;
    };
    // For X with pitch 2, 5 goes down to the multiple 4 and one pitch further to 2, while 10 goes
    // up to 12. The temperatures 20 to 24 get the ends 19 and 25, one degree out.
    const Case cases[] = {
        // 5 to 10: the range does not start at 0; pitch 2, each end one pitch out.
        {CFigClinoPoleA::StyleX, QStringLiteral("クリノポール(X軸)の詳細設定"), QStringLiteral("°"), 10.0, 5.0, 12.0, 2.0},
        {CFigClinoPoleA::StyleY, QStringLiteral("クリノポール(Y軸)の詳細設定"), QStringLiteral("°"), 2.0, -1.0, 2.5, -1.5},
        {CFigClinoPoleA::StyleTemperature, QStringLiteral("クリノポール(温度)の詳細設定"), QStringLiteral("℃"), 24.0, 20.0, 25.0, 19.0},
        {CFigClinoPoleA::StyleAngularVelocity, QStringLiteral("クリノポール(角速度)の詳細設定"), QStringLiteral("°/h"), 0.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        chart.DrawStyle = c.style;
        Open([&](ClinoPoleCtlAForm& f) {
            EXPECT_EQ(f.windowTitle(), c.caption);
            for (int i = 13; i <= 16; ++i)
                EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label%1").arg(i))->text(), c.unit);
            // The zeros in the angular velocity row are placeholders and are not compared; for
            // that style just the order of the values is checked.
            if (c.style != CFigClinoPoleA::StyleAngularVelocity) {
                EXPECT_DOUBLE_EQ(f.DataMax, c.dataMax) << c.style;
                EXPECT_DOUBLE_EQ(f.DataMin, c.dataMin) << c.style;
                EXPECT_DOUBLE_EQ(f.DataYMax, c.max) << c.style;
                EXPECT_DOUBLE_EQ(f.DataYMin, c.min) << c.style;
            } else {
                // The velocities of the current readings, computed afresh.
                EXPECT_GE(f.DataMax, f.DataMin);
                EXPECT_GT(f.DataYMax, f.DataYMin);
            }
            // Cancelling keeps the chart as it was, so the cases differ in DrawStyle alone.
            Press(f, QStringLiteral("CANCELButton"));
        });
    }
}

TEST_F(ClinoPoleCtlAFormTest, AutomaticPreviewOfEqualValuesAndOfValuesBeyondTheChartsOwnSeeds)
{
    // All values 1.0: pitch 0.001 and the ends one pitch out.
    chart.SetData(0, QStringLiteral("C2"));
    // A range of zero width cannot yield a pitch by division. The smallest step that three
    // decimals can show is used instead, giving 1 + 0.001 and 1 - 0.001.
    Open([](ClinoPoleCtlAForm& f) {
        EXPECT_DOUBLE_EQ(f.MePitch, 0.001);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.0);
        EXPECT_NEAR(f.DataYMax, 1.001, 1e-9);
        EXPECT_NEAR(f.DataYMin, 0.999, 1e-9);
        // The boxes pad their numbers on the left to ten characters: five spaces and the five
        // characters of 1.001.
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("     1.001"));
        Press(f, QStringLiteral("CANCELButton"));
    });
    // Values below -9999.999 count: the range is seeded at the boxes' limits.
    AddClino(QStringLiteral("C3"), {{0, -20000.0, 0.0, 0.0}, {1, -15000.0, 0.0, 0.0}});
    chart.SetData(0, QStringLiteral("C3"));
    Open([](ClinoPoleCtlAForm& f) {
        // A maximum that began at -9999.999 would stay there, because -15000 is lower and could
        // not replace it.
        EXPECT_DOUBLE_EQ(f.DataMax, -15000.0);
        EXPECT_DOUBLE_EQ(f.DataMin, -20000.0);
        // One pitch of 2000 below -20000.
        EXPECT_DOUBLE_EQ(f.DataYMin, -22000.0);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ClinoPoleCtlAFormTest, NoValueOfTheDrawnQuantityGivesAScaleTheRightWayUp)
{
    // The single reading is missing in all of its quantities, so no value ever replaces the
    // starting limits of the range. Used as they stand, those limits would put the maximum below
    // the minimum.
    AddClino(QStringLiteral("C0"), {{0, MissingValue, MissingValue, MissingValue}});
    chart.SetData(0, QStringLiteral("C0"));
    chart.SetHeight(50.0);
    const bool ok = Open([](ClinoPoleCtlAForm& f) {
        // The boxes open because a clinopole is chosen, even though it has no value to draw.
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->isEnabled());
        EXPECT_GT(f.DataYMax, f.DataYMin);
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // The empty range is treated as 0 to 0, so the pitch is 0.001 and the ends lie one pitch
    // either side of zero.
    EXPECT_DOUBLE_EQ(chart.MePitch, 0.001);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 0.001);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -0.001);
}

TEST_F(ClinoPoleCtlAFormTest, WithoutAClinoPoleOkTakesWhateverTheScaleHolds)
{
    // No clinopole of this name exists, so the chart has a data name but nothing behind it.
    chart.SetData(0, QStringLiteral("gone"));
    // The ends are set by hand and equal, which is an invalid scale. The pitches stay automatic
    // and are therefore computed while the form loads.
    chart.AutoDataYMax = chart.AutoDataYMin = false;
    chart.DataYMax = 1.0;
    chart.DataYMin = 1.0;
    const bool ok = Open([](ClinoPoleCtlAForm& f) {
        EXPECT_FALSE(f.ScaleActive);
        EXPECT_FALSE(Box(f, QStringLiteral("Text6"))->isEnabled());
        EXPECT_TRUE(Box(f, QStringLiteral("Text8"))->text().isEmpty());
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(messages.isEmpty());
    // Loading's automatic boxes computed the pitches from the empty range.
    EXPECT_DOUBLE_EQ(chart.MePitch, 0.001);
    EXPECT_DOUBLE_EQ(chart.MeSubPitch, 0.0);
    // The fixed end came through OK untouched, although it equals the minimum.
    EXPECT_DOUBLE_EQ(chart.DataYMax, 1.0);

    // With a clinopole chosen the same scale is refused.
    chart.SetData(0, QStringLiteral("C1"));
    // The automatic flags of the ends are still off, so the form loads 1.0 and 1.0 again and this
    // time checks them.
    const bool refused = Open([this](ClinoPoleCtlAForm& f) {
        EXPECT_TRUE(f.ScaleActive);
        Press(f, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。")});
        // The refusal leaves the form open and brings the page with the scale to the front, so the
        // callback still has to cancel.
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
        Press(f, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(refused);
}

TEST_F(ClinoPoleCtlAFormTest, AScaleSharedFromAnotherChartIsLocked)
{
    // The ends are upside down on purpose. A chart with its own scale would have OK refused, so
    // acceptance without a message shows that a shared scale is not checked.
    chart.IsSharedByT = true;
    chart.AutoDataYMax = chart.AutoDataYMin = false;
    chart.DataYMax = 1.0;
    chart.DataYMin = 2.0;
    const bool ok = Open([](ClinoPoleCtlAForm& f) {
        ShowWhole(f);
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"}) {
            EXPECT_FALSE(Box(f, QLatin1String(name))->isEnabled()) << name;
            EXPECT_TRUE(Box(f, QLatin1String(name))->text().isEmpty()) << name;
        }
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option1_1"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option2_1"))->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option3_1"))->isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check5"))->isEnabled());
        // The month line is no part of the shared scale and stays open to change.
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("CheckMonthLine"))->isEnabled());
        // Choosing another clinopole keeps the lock.
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        auto* instrument = Child<QComboBox>(f, QStringLiteral("ExCombo3_1"));
        instrument->setFocus();
        QTest::keyClick(instrument, Qt::Key_Down);
        // Choosing a clinopole normally opens the scale and fills its boxes, so the lock has to be
        // applied again after each choice.
        EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option1_1"))->isEnabled());
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().isEmpty());
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(chart.IsSharedByT);
    // The boxes were empty when OK was pressed, yet the ends keep their values: nothing is read
    // back from a locked scale.
    EXPECT_DOUBLE_EQ(chart.DataYMax, 1.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, 2.0);
}

TEST_F(ClinoPoleCtlAFormTest, ASeriesBeyondTheFirstRowsStillOpensTheScale)
{
    // Slot 0 is emptied, so slot 57 is the one that names a clinopole. A check limited to the
    // first slots would leave the scale closed.
    chart.SetData(0, QString());
    chart.SetData(57, QStringLiteral("C1"));
    Open([](ClinoPoleCtlAForm& f) {
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->isEnabled());
        // The same 12 as for X in the style test, so the readings of slot 57 did enter the range.
        EXPECT_DOUBLE_EQ(f.DataYMax, 12.0);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ClinoPoleCtlAFormTest, ScaleBoxesTakeThreeDecimals)
{
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    // The message is a reason followed by the limits of the box on a new line. The ends accept
    // negative numbers, the pitches start at 0.
    const QString values = QStringLiteral("\r入力範囲(-99999.999～99999.999)");
    const QString pitches = QStringLiteral("\r入力範囲(0.0～99999.999)");
    // The reason depends on the fault: too many decimals, a number outside the limits, or text
    // that is no number.
    const std::vector<Case> cases = {
        {"Text6", QStringLiteral("12.3456"), QStringLiteral("値の精度が有効ではありません。") + values},
        {"Text8", QStringLiteral("-1"), QStringLiteral("値が有効範囲にありません。") + pitches},
        {"Text7", QStringLiteral("x"), QStringLiteral("値が有効ではありません。") + values},
        {"Text9", QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。") + pitches},
    };
    Open([&](ClinoPoleCtlAForm& f) {
        ShowWhole(f);
        for (const Case& c : cases) {
            messages.clear();
            QLineEdit* box = Box(f, QLatin1String(c.box));
            const QString shown = box->text();
            // The box that receives the focus must not be the one being tested, since the check
            // runs when a box is left.
            QLineEdit* other = Box(f, QLatin1String(c.box) == QLatin1String("Text6") ? QStringLiteral("Text7")
                                                                                     : QStringLiteral("Text6"));
            TypeInto(box, c.typed);
            ClickInto(other);
            EXPECT_EQ(messages, QStringList{c.message}) << c.box;
            EXPECT_EQ(box->text(), shown) << c.box;
            // Leaving the restored box again changes nothing.
            messages.clear();
            ClickInto(box);
            ClickInto(other);
            EXPECT_TRUE(messages.isEmpty()) << c.box;
            // Maps the box to its automatic check: Text6 gives 6 - 5 = 1, so Check1, and Text9
            // gives Check4. A refused entry must not switch the automatic off.
            EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check%1").arg(QString(QLatin1String(c.box)).mid(4).toInt() - 5))->isChecked()) << c.box;
        }
        // Exactly three decimals are accepted. The entry now counts as set by hand, which clears
        // Check1.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("12.345"));
        ClickInto(Box(f, QStringLiteral("Text7")));
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("    12.345"));
        EXPECT_DOUBLE_EQ(f.DataYMax, 12.345);
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ClinoPoleCtlAFormTest, ShowPropertyOpensTheDialogAndHelpItsTopic)
{
    chart.DrawStyle = CFigClinoPoleA::StyleAngularVelocity;
    // ShowProperty creates the form itself, so the callback is queued directly and not through
    // Open.
    OnNextModal<ClinoPoleCtlAForm>([](ClinoPoleCtlAForm& f) {
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label8"))->text(), QStringLiteral("センサ名"));
        // Check8 does not exist in this form at all, whereas Check6 exists but is hidden, hence
        // the two kinds of check.
        EXPECT_EQ(f.findChild<QCheckBox*>(QStringLiteral("Check8")), nullptr);
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check6"))->isVisibleTo(&f));
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("ClinoPoleCtlAForm"));
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        SaveShot(f, QStringLiteral("ClinoPoleCtlAForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    // Comparing the whole list also shows that help was requested once and not twice.
    EXPECT_EQ(helpTopics, std::vector<int32_t>{ClinoPoleCtlAForm::HelpTopic});
}
