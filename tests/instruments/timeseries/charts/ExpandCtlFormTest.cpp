/*
 * Plays a user in the extensometer chart's settings dialog and checks the values it previews, the
 * input it refuses and what it writes to the chart. The fixture supplies two instruments and a
 * chart that shows E1 in its first series. Open registers a callback, runs the modal form on that
 * chart and returns whether it was confirmed. Inside the callback tests read the form's working
 * values; after it they read the chart, which is expected to change on OK and stay the same
 * otherwise. SetUp and TearDown reset the global help hook and graph period that the dialog uses.
 */
#include "instruments/timeseries/charts/ExpandCtlForm.h"

#include "ChartTestSupport.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/HelpTopics.h"
#include "document/dates/MonthLineOption.h"
#include "document/templates/CurrentGraphPeriod.h"
#include "document/timechart/TimeChartSeriesList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString Version = QStringLiteral("7.03.000");

// Serialises the chart as it would be saved, so that one comparison covers the whole stored state.
QByteArray ExpandChartBytes(const CFigure& chart)
{
    BinaryWriter writer;
    chart.FileSave(writer, 0, Version);
    return writer.TakeData();
}

class ExpandCtlFormTest : public ChartTest {
protected:
    void SetUp() override
    {
        // The base prepares the environment first and is torn down last, so the steps in between
        // can rely on it.
        ChartTest::SetUp();
        // Records the topic instead of showing help. The lambda holds `this`, so TearDown has to
        // clear the hook before the fixture is destroyed.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
        // A global that serves as the default reference date. It is emptied here and in TearDown
        // so that no test inherits a period from another.
        CurrentGraphPeriod = {};
        AddExpand(QStringLiteral("E1"), {{0, 10.0}, {1, 12.0}, {2, 15.0}});
        AddExpand(QStringLiteral("E2"), {{0, 1.0}, {1, 2.0}, {2, 3.0}}, 0);
        PlaceInView(chart);
        // Series 0 is row 1 of the dialog; the other series start without an instrument.
        chart.SetData(0, QStringLiteral("E1"));
    }
    void TearDown() override
    {
        HelpTopics::ShowTopic = nullptr;
        CurrentGraphPeriod = {};
        ChartTest::TearDown();
    }

    // Opens the chart's dialog and plays the user's actions in it; the result of ShowInDirect.
    bool Open(const std::function<void(ExpandCtlForm&)>& user)
    {
        // Registered first, because ShowInDirect blocks until the dialog closes. The callback has
        // to close it by OK, Cancel or the close box.
        OnNextModal<ExpandCtlForm>(user);
        ExpandCtlForm form;
        return form.ShowInDirect(chart);
    }

    static QLineEdit* Box(QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
    // Clicks near the left edge, on the tick mark, since the middle of a wide check box may lie
    // outside the area that reacts. It toggles, so the result depends on the state before.
    static void Tick(QWidget& form, const QString& name) { QTest::mouseClick(Child<QCheckBox>(form, name), Qt::LeftButton, {}, QPoint(6, 6)); }

    CFigExpand chart;
    std::vector<int32_t> helpTopics;
};

} // namespace

TEST_F(ExpandCtlFormTest, OkWritesTheEditsIntoTheChart)
{
    // Taken before the dialog so that the test checks a step of one colour and not a fixed colour
    // number.
    const int16_t colourBefore = chart.lColor(1);
    const bool ok = Open([](ExpandCtlForm& f) {
        TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("伸縮計"));
        // Row 2 takes the first extensometer by keyboard, its colour the next colour.
        auto* instrument = Child<QComboBox>(f, QStringLiteral("ExCombo3_1"));
        instrument->setFocus();
        // Selection by key goes through the same signals as a real user's choice. Widget names
        // count from 0, so ExCombo3_1 is row 2 and sets series 1.
        QTest::keyClick(instrument, Qt::Key_Down);
        QTest::keyClick(instrument, Qt::Key_Down);
        auto* colour = Child<QComboBox>(f, QStringLiteral("ExCombo4_1"));
        colour->setFocus();
        QTest::keyClick(colour, Qt::Key_Down);
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        QTest::mouseClick(Child<QRadioButton>(f, QStringLiteral("Option1_3")), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(f, QStringLiteral("OptKessokuType_1")), Qt::LeftButton);
        Tick(f, QStringLiteral("Check5"));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(chart.Title, QStringLiteral("伸縮計"));
    EXPECT_EQ(chart.Data(1), QStringLiteral("E2"));
    EXPECT_EQ(chart.lColor(1), colourBefore + 1);
    EXPECT_EQ(chart.MeStyle, 3);
    EXPECT_EQ(chart.LineKessokuType, 1);
    EXPECT_TRUE(chart.DrawG1);
    // The automatic scale of E1 and E2 from 0 to 15 over 100 mm: pitch 2.
    EXPECT_DOUBLE_EQ(chart.MePitch, 2.0);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 16.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -2.0);
}

TEST_F(ExpandCtlFormTest, CancelAndTheCloseBoxLeaveTheChartByteIdentical)
{
    // Gives the dialog a reference date, so that the ticks on CheckKijunZero and Check8 below
    // really change something in the form.
    chart.DateStd = Day0 + 1.0;
    const QByteArray before = ExpandChartBytes(chart);
    // Both passes compare with the same bytes taken before the first, so a change that slipped
    // through in either of them shows up.
    for (bool closeBox : {false, true}) {
        const bool ok = Open([closeBox](ExpandCtlForm& f) {
            TypeInto(Box(f, QStringLiteral("Text1")), QStringLiteral("変更"));
            auto* instrument = Child<QComboBox>(f, QStringLiteral("ExCombo3_0"));
            instrument->setFocus();
            QTest::keyClick(instrument, Qt::Key_Down);
            Tick(f, QStringLiteral("CheckKijunZero"));
            Tick(f, QStringLiteral("Check8"));
            TypeInto(Box(f, QStringLiteral("TextMarkSize")), QStringLiteral("1.5"));
            Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
            TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("50"));
            // Leaving Text6 makes the form take over the 50, so the dialog is abandoned with an
            // accepted edit and not just with unread text.
            ClickInto(Box(f, QStringLiteral("Text7")));
            if (closeBox)
                f.close();
            else
                Press(f, QStringLiteral("CANCELButton"));
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(ExpandChartBytes(chart), before) << "close box " << closeBox;
    }
}

TEST_F(ExpandCtlFormTest, AutomaticPreviewFollowsTheReferenceValue)
{
    // Cumulative 10, 12, 15 with the reference date on the second reading.
    chart.DateStd = Day0 + 1.0;
    Open([](ExpandCtlForm& f) {
        EXPECT_DOUBLE_EQ(f.DataMax, 15.0);
        EXPECT_DOUBLE_EQ(f.DataYMax, 16.0);
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("    16.0"));
        Tick(f, QStringLiteral("CheckKijunZero"));
        // The reading on the reference date is 12, so the largest value becomes 15 - 12 = 3. With
        // a pitch of 0.5 the scale ends one step above it at 3.5, not on the value itself.
        EXPECT_DOUBLE_EQ(f.DataMax, 3.0);
        EXPECT_DOUBLE_EQ(f.MePitch, 0.5);
        EXPECT_DOUBLE_EQ(f.MeSubPitch, 0.1);
        EXPECT_DOUBLE_EQ(f.DataYMax, 3.5);
        EXPECT_DOUBLE_EQ(f.DataYMin, -0.5);
        EXPECT_EQ(Box(f, QStringLiteral("Text9"))->text(), QStringLiteral("     0.1"));
        // Unticking only records the flag.
        Tick(f, QStringLiteral("CheckKijunZero"));
        EXPECT_DOUBLE_EQ(f.DataYMax, 3.5);
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ExpandCtlFormTest, ScaleBoxesRefuseWithTheRangeMessage)
{
    struct Case {
        const char* box;
        QString typed;
        QString message;
    };
    const QString values = QStringLiteral("\r入力範囲(-99999.9～99999.9)");
    const QString pitches = QStringLiteral("\r入力範囲(0.0～99999.9)");
    const std::vector<Case> cases = {
        {"Text6", QStringLiteral("12.34"), QStringLiteral("値の精度が有効ではありません。") + values},
        {"Text6", QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。") + values},
        {"Text7", QStringLiteral("abc"), QStringLiteral("値が有効ではありません。") + values},
        {"Text7", QString(), values},
        {"Text8", QStringLiteral("-5"), QStringLiteral("値が有効範囲にありません。") + pitches},
        {"Text9", QStringLiteral("1.25"), QStringLiteral("値の精度が有効ではありません。") + pitches},
    };
    // One dialog serves the whole list, so each refusal must leave the form as it was for the next
    // case.
    Open([&](ExpandCtlForm& f) {
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        for (const Case& c : cases) {
            messages.clear();
            boxes.clear();
            QLineEdit* box = Box(f, QLatin1String(c.box));
            // Remembered before typing, because a refusal has to bring this value back.
            const QString shown = box->text();
            TypeInto(box, c.typed);
            // The check runs on loss of focus, so the click must go to a box other than the one
            // under test.
            ClickInto(Box(f, QLatin1String(c.box) == QLatin1String("Text6") ? QStringLiteral("Text7") : QStringLiteral("Text6")));
            // Stops before boxes[0] is read if no message appeared, since that index would then be
            // out of range.
            ASSERT_EQ(messages, QStringList{c.message}) << c.box << " " << c.typed.toStdString();
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
            // Trimmed on both sides, because a box that has the focus shows its number without the
            // leading blanks.
            EXPECT_EQ(box->text().trimmed(), shown.trimmed()) << "the stored value comes back";
            // The digit of the box name minus 5 gives its automatic box: Text6 belongs to Check1
            // and Text9 to Check4. Refused input must not switch the automatic value off.
            EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check%1").arg(QString(QLatin1String(c.box)).mid(4).toInt() - 5))->isChecked());
        }
        // Accepted: one decimal with a trailing zero, the automatic box unticked.
        messages.clear();
            boxes.clear();
        // 20.50 has two typed decimals but needs just one, so unlike 12.34 it passes the precision
        // check.
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("20.50"));
        ClickInto(Box(f, QStringLiteral("Text7")));
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(Box(f, QStringLiteral("Text6"))->text(), QStringLiteral("    20.5"));
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check1"))->isChecked());
        EXPECT_DOUBLE_EQ(f.DataYMax, 20.5);
        // The value a box already holds leaves its automatic box ticked.
        TypeInto(Box(f, QStringLiteral("Text7")), QStringLiteral("-2"));
        ClickInto(Box(f, QStringLiteral("Text8")));
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("Check2"))->isChecked());
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ExpandCtlFormTest, OkRefusesAScaleWhoseMaximumIsNotAboveItsMinimum)
{
    // With the automatic ends on, the dialog would work out its own limits; switched off, it keeps
    // the equal pair 5 and 5.
    chart.AutoDataYMax = false;
    chart.AutoDataYMin = false;
    chart.DataYMax = 5.0;
    chart.DataYMin = 5.0;
    const bool ok = Open([this](ExpandCtlForm& f) {
        Press(f, QStringLiteral("OKButton"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages, QStringList{QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。")});
        // The refusal brings the tab with the scale boxes to the front, which is why Text6 can be
        // typed into without switching.
        EXPECT_EQ(Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->currentIndex(), 1);
        TypeInto(Box(f, QStringLiteral("Text6")), QStringLiteral("6"));
        // 6 is above the minimum of 5, so the same check now lets OK through.
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 6.0);
    EXPECT_FALSE(chart.AutoDataYMax);
}

TEST_F(ExpandCtlFormTest, AChartWithoutInstrumentsConfirmsWithItsAutomaticValues)
{
    // A name that matches no added instrument. The series is still set, but it has no readings to
    // scale.
    chart.SetData(0, QStringLiteral("gone"));
    const bool ok = Open([](ExpandCtlForm& f) {
        EXPECT_FALSE(Box(f, QStringLiteral("Text6"))->isEnabled());
        EXPECT_TRUE(Box(f, QStringLiteral("Text6"))->text().isEmpty());
        EXPECT_FALSE(Child<QCheckBox>(f, QStringLiteral("Check8"))->isEnabled());
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // The fallback scale runs one pitch of 0.1 to each side of zero, so the maximum still lies
    // above the minimum and OK is not refused.
    EXPECT_DOUBLE_EQ(chart.MePitch, 0.1);
    EXPECT_DOUBLE_EQ(chart.MeSubPitch, 0.0);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 0.1);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -0.1);
    // The unknown name is kept and not wiped by the confirmation.
    EXPECT_EQ(chart.Data(0), QStringLiteral("gone"));
}

TEST_F(ExpandCtlFormTest, TheReferenceDateBeforeAnyWizardRunIsAValidDate)
{
    // No wizard has shown a period: its start is day 0, which no date box accepts.
    const bool ok = Open([this](ExpandCtlForm& f) {
        Tick(f, QStringLiteral("Check8"));
        // The start of the empty period is 0, so today's date is used in its place.
        EXPECT_DOUBLE_EQ(f.DateStd, OleDate::Today());
        EXPECT_FALSE(Box(f, QStringLiteral("Text3"))->text().isEmpty());
        // Types the box's own text back, which shows that the date the form proposes also passes
        // its own check.
        TypeInto(Box(f, QStringLiteral("Text3")), Box(f, QStringLiteral("Text3"))->text());
        ClickInto(Box(f, QStringLiteral("Text4")));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_TRUE(Box(f, QStringLiteral("Text4"))->hasFocus());
        // A wrong date is refused and the stored one comes back.
        TypeInto(Box(f, QStringLiteral("Text3")), QStringLiteral("2024/13/45"));
        ClickInto(Box(f, QStringLiteral("Text4")));
        EXPECT_EQ(messages, QStringList{QStringLiteral("日付の指定方法が違います。")});
        TypeInto(Box(f, QStringLiteral("Text3")), QStringLiteral("2024/04/02"));
        TypeInto(Box(f, QStringLiteral("Text4")), QStringLiteral("12:00"));
        // Moves the focus out of Text4 so that the time is taken over before OK.
        ClickInto(Box(f, QStringLiteral("Text1")));
        Press(f, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(ok);
    // Day0 is 2024/04/01: the typed 2 April adds one day and 12:00 adds half a day.
    EXPECT_DOUBLE_EQ(chart.DateStd, Day0 + 1.5);

    // Unticking stores the no-reference value, not the no-date one.
    ASSERT_TRUE(Open([](ExpandCtlForm& f) {
        // The chart now has a reference date, so Check8 opens ticked and this click clears it. In
        // the next dialog the same click sets it again.
        Tick(f, QStringLiteral("Check8"));
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(chart.DateStd, -657403.0);

    CurrentGraphPeriod = {Day0 + 10.0, Day0 + 20.0};
    ASSERT_TRUE(Open([](ExpandCtlForm& f) {
        Tick(f, QStringLiteral("Check8"));
        Press(f, QStringLiteral("OKButton"));
    }));
    // With a period present, ticking takes its start, day 10, and no longer today's date.
    EXPECT_DOUBLE_EQ(chart.DateStd, Day0 + 10.0);
}

TEST_F(ExpandCtlFormTest, AMonthLineOptionLeftUnselectedGivesTheDefaultPitch)
{
    // Neither value is the expected 1, so the result shows that the dialog replaced them.
    chart.LPitchG2 = 6;
    chart.LStartG2 = 4;
    ASSERT_TRUE(Open([](ExpandCtlForm& f) {
        auto* unit = Child<MonthLineOption>(f, QStringLiteral("MonthLineOption1"));
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted on the groups and then on each button before clearing them.
        for (QButtonGroup* group : unit->findChildren<QButtonGroup*>())
            group->setExclusive(false);
        for (QRadioButton* option : unit->findChildren<QRadioButton*>()) {
            option->setAutoExclusive(false);
            option->setChecked(false);
        }
        Press(f, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(chart.LPitchG2, 1);
    EXPECT_EQ(chart.LStartG2, 1);
}

TEST_F(ExpandCtlFormTest, PagingMovesByHalfTheRows)
{
    // Series 21 is row 22, the second row on a page that starts at 21, and so appears in
    // ExCombo3_1.
    chart.SetData(21, QStringLiteral("E2"));
    Open([](ExpandCtlForm& f) {
        auto first = [&f] { return Child<QLabel>(f, QStringLiteral("Label6_0"))->text(); };
        // Already on the first page, so the press changes nothing.
        Press(f, QStringLiteral("ComBefore"));
        EXPECT_EQ(first(), QStringLiteral("1"));
        // A page has 10 rows and a press moves 5, so four presses lead from row 1 to row 21.
        for (int i = 0; i < 4; ++i)
            Press(f, QStringLiteral("ComNext"));
        EXPECT_EQ(first(), QStringLiteral("21"));
        EXPECT_EQ(Child<QComboBox>(f, QStringLiteral("ExCombo3_1"))->currentText(), QStringLiteral("E2"));
        // Twenty more steps would reach row 121; paging stops at 91, where the last line shows row
        // 100.
        for (int i = 0; i < 20; ++i)
            Press(f, QStringLiteral("ComNext"));
        EXPECT_EQ(first(), QStringLiteral("91"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label6_9"))->text(), QStringLiteral("100"));
        // "なし" empties the series and its row.
        for (int i = 0; i < 14; ++i)
            Press(f, QStringLiteral("ComBefore"));
        EXPECT_EQ(first(), QStringLiteral("21"));
        auto* row = Child<QComboBox>(f, QStringLiteral("ExCombo3_1"));
        row->setFocus();
        // End goes to the last entry, which empties the row, so the combo box falls back to index
        // -1 instead of staying on that entry.
        QTest::keyClick(row, Qt::Key_End);
        EXPECT_EQ(row->currentIndex(), -1);
        EXPECT_TRUE(f.Series().SeriesName[21].isEmpty());
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ExpandCtlFormTest, MarkSizeIsClampedNeverRefused)
{
    Open([](ExpandCtlForm& f) {
        QLineEdit* size = Box(f, QStringLiteral("TextMarkSize"));
        // Text that is no number ends at the lower limit 0.1 and 5 at the upper limit 2.0, while
        // 0.55 lies between them and is kept without rounding.
        const std::vector<std::pair<QString, double>> cases = {
            {QStringLiteral("abc"), 0.1}, {QStringLiteral("5"), 2.0}, {QStringLiteral("0.55"), 0.55}};
        for (const auto& [typed, expected] : cases) {
            TypeInto(size, typed);
            ClickInto(Box(f, QStringLiteral("Text1")));
            EXPECT_DOUBLE_EQ(f.LSize, expected) << typed.toStdString();
        }
        TypeInto(size, QStringLiteral("2.0"));
        ClickInto(Box(f, QStringLiteral("Text1")));
        // The up button stops at the limit, so 2.0 stays; the down button then takes off 0.1.
        QTest::mouseClick(Child<QToolButton>(f, QStringLiteral("UpDownMarkSizeUp")), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f.LSize, 2.0);
        QTest::mouseClick(Child<QToolButton>(f, QStringLiteral("UpDownMarkSizeDown")), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f.LSize, 1.9);
        EXPECT_EQ(size->text(), QStringLiteral("1.9"));
        Press(f, QStringLiteral("CANCELButton"));
    });
}

TEST_F(ExpandCtlFormTest, ShowPropertyOpensTheDialogAndHelpItsTopic)
{
    // Registered directly and not through Open, because here the chart itself creates the dialog.
    OnNextModal<ExpandCtlForm>([](ExpandCtlForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("地盤伸縮計の詳細設定"));
        // Help leaves the dialog open, so the remaining steps still work on it. The recorded list
        // must hold this one topic and nothing more.
        Press(f, QStringLiteral("HELPButton"));
        SaveShot(f, QStringLiteral("ExpandCtlForm"));
        Child<QTabWidget>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        SaveShot(f, QStringLiteral("ExpandCtlForm_全体"));
        Press(f, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(chart.ShowProperty());
    EXPECT_EQ(helpTopics, std::vector<int32_t>{ExpandCtlForm::HelpTopic});
}
