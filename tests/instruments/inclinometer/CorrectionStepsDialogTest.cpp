// The conditions page of the correction dialog as a user works it: the checks
// when turning to the results, the measured twist angles and their
// interpolation, what the results page works out, and the manual's link.

#include "CorrectionTestSupport.h"
#include "GridTyping.h"
#include "WindowDriving.h"

#include "common/HtmlHelpModule.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <stdexcept>

namespace {

// Plays a user on the real dialog. A test builds a gauge with MakeStepsGauge, queues its steps
// with WithDialog and then calls ShowForm, which runs them from its event loop and returns once
// the dialog is closed. Message boxes and opened web pages are caught in `messages` and `opened`,
// so neither holds a test up, and the steps check those lists along with the dialog's widgets and
// its working settings.
class CorrectionStepsDialogTest : public CorrectionStoreTest {
protected:
    void SetUp() override
    {
        CorrectionStoreTest::SetUp();
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok;
        });
        HtmlHelpModule::OpenUrl = [this](const QUrl& url) { opened << url.toString(); };
    }
    void TearDown() override
    {
        // Both hooks are global and hold lambdas that capture this fixture, so they have to go
        // before it is destroyed.
        HtmlHelpModule::OpenUrl = {};
        MessageBoxes::SetHandler({});
        CorrectionStoreTest::TearDown();
    }

    // S-3: three surveys on 0.5 m rows from 0.5 to 5.0 m; an undated survey
    // stands between the first and the second.
    int32_t MakeStepsGauge()
    {
        std::vector<InclinoSurvey> surveys;
        // The dialog's table has rows for the three dated surveys only, so its second row belongs
        // to place 2 here, not to place 1.
        const double dates[] = {Day(2022, 4, 1), NoDate, Day(2022, 4, 11), Day(2022, 4, 21)};
        for (int s = 0; s < 4; ++s) {
            SurveyColumns c;
            for (int r = 1; r <= 10; ++r) {
                // The lean grows with the survey and fades out towards the deepest row: for s = 2
                // it is 2 * 9 * 0.02 = 0.36 at 0.5 m and 0 at 5.0 m. The first survey has none.
                const double lean = s * (10 - r) * 0.02;
                c.depth.push_back(0.5 * r);
                c.x0.push_back(1.0 + lean);
                // The lean has the same sign in both directions, so it stays in their sum and
                // shows as an individual error. For s = 2 at 0.5 m the readings are 1.36 and
                // -0.62, and half their sum is 0.37, which no other survey has there.
                c.x180.push_back(-1.0 + lean + 0.01 * s);
                c.y0.push_back(0.5 + lean / 2);
                c.y180.push_back(-0.5 + lean / 2);
            }
            surveys.push_back(MakeCorrectionSurvey(dates[s], c));
        }
        const int32_t index = AddGauge(std::move(surveys));
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        record.Header.Name = QStringLiteral("S-3");
        record.Header.DrillDepth = 5;
        record.Header.DecimalDigits = 3;
        record.CorrectionSettings = std::make_shared<CTaoreNejireHoseiInfo>();
        return index;
    }

    // Tabs count from 0: 0 is the conditions page, 1 the results. The events are worked off so
    // that what the click left queued is done before the caller looks at the page.
    static void ClickTab(QWidget& form, int tab)
    {
        auto* tabs = Child<QTabBar>(form, QStringLiteral("MainTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QApplication::processEvents();
    }

    // Runs the user's steps on the open dialog, then cancels it unless the steps closed it.
    static void WithDialog(TaoreNejireHoseiForm& form, std::function<void()> steps)
    {
        // The timer fires only inside an event loop, which ShowForm provides, so WithDialog has to
        // be called before it. The steps are moved into the closure because this function returns
        // before they run. What they capture by reference is still alive then, as the test is
        // waiting in ShowForm.
        QTimer::singleShot(0, &form, [&form, steps = std::move(steps)] {
            QApplication::setActiveWindow(&form);
            steps();
            // A failed ASSERT leaves just the steps, not the test. Closing the dialog here lets
            // ShowForm return in that case too, instead of waiting for good.
            if (form.isVisible())
                Press(form, QStringLiteral("CancelButton"));
        });
    }

    // isVisible takes the parents into account, so this is false as well once the dialog is
    // closed.
    static bool OnResults(QWidget& form) { return Child<QWidget>(form, QStringLiteral("OutputFrame"))->isVisible(); }

    QStringList messages;
    QStringList opened;
};

} // namespace

// Goes through three refusals and then a turn that succeeds, mending one setting at a time so that
// each refusal has a single cause.
TEST_F(CorrectionStepsDialogTest, SettingsOutOfTheDepthsKeepTheConditionsPageWithTheFocusOnTheSetting)
{
    const int32_t index = MakeStepsGauge();
    TaoreNejireHoseiForm form;
    WithDialog(form, [&] {
        auto* upper = Child<QLineEdit>(form, QStringLiteral("UpperImmovableLayerTextBox"));
        auto* lower = Child<QLineEdit>(form, QStringLiteral("LowerImmovableLayerTextBox"));
        auto* pitch = Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox"));
        auto* extra = Child<QLineEdit>(form, QStringLiteral("ExtraPipeLengthTextBox"));

        // The deepest depth is too deep for the target depth, not for a layer.
        TypeInto(extra, QStringLiteral("5.0"));
        TypeInto(lower, QStringLiteral("5.0"));
        // Leaving the box takes its text over before the tab is clicked. It also puts the focus
        // elsewhere, so the focus found on the target depth afterwards must have been set by the
        // check.
        ClickInto(upper);
        ClickTab(form, 1);
        // The target depth may reach the second deepest row, 4.5 m here, while the layers may
        // reach 5.0 m; the lower layer at 5.0 therefore raises no message.
        EXPECT_EQ(messages, QStringList{QStringLiteral("対象深度 が有効範囲にありません。\r\n入力範囲(0.50～4.50)")});
        EXPECT_FALSE(OnResults(form));
        EXPECT_TRUE(extra->hasFocus());
        EXPECT_EQ(Child<QTabBar>(form, QStringLiteral("MainTabStrip"))->currentIndex(), 0);
        EXPECT_FALSE(form.Busy());

        messages.clear();
        TypeInto(extra, QStringLiteral("1.0"));
        TypeInto(upper, QStringLiteral("0.3"));
        ClickInto(lower);
        ClickTab(form, 1);
        EXPECT_EQ(messages, QStringList{QStringLiteral("不動層（上） が有効範囲にありません。\r\n入力範囲(0.50～5.00)")});
        EXPECT_TRUE(upper->hasFocus());

        // A cleared survey pitch is stored blank and refused here.
        messages.clear();
        // 4.0 lies above the lower layer at 5.0, so the layers are in order and the pitch is left
        // as the sole fault.
        TypeInto(upper, QStringLiteral("4.0"));
        TypeInto(pitch, QString());
        ClickInto(extra);
        // A blank is kept as a value of its own: the box stays empty and the setting becomes
        // MissingValue, whereas text that is no number brings the old pitch back.
        EXPECT_EQ(form.WorkingSettings()->SurveyPitch, MissingValue);
        EXPECT_TRUE(pitch->text().trimmed().isEmpty());
        ClickTab(form, 1);
        EXPECT_EQ(messages, QStringList{QStringLiteral("計測間隔 が有効範囲にありません。\r\n入力範囲(0.5～99)")});
        EXPECT_TRUE(pitch->hasFocus());
        EXPECT_FALSE(OnResults(form));

        messages.clear();
        TypeInto(pitch, QStringLiteral("0.5"));
        ClickInto(extra);
        ClickTab(form, 1);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_TRUE(OnResults(form));
        // Closes the dialog from the results page; WithDialog then finds it hidden and does not
        // press the button again.
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*InclinoModule::InclinoRecords[size_t(index)].CorrectionSettings, int16_t(index));
    // Cancel gives 2, OK gives 1.
    EXPECT_EQ(form.ResultCode(), 2);
}

TEST_F(CorrectionStepsDialogTest, MeasuredTwistAnglesAreInterpolatedOverEveryDepthInDepthOrder)
{
    const int32_t index = MakeStepsGauge();
    TaoreNejireHoseiForm form;
    WithDialog(form, [&] {
        auto& measured = *Child<SpreadGrid>(form, QStringLiteral("NejireSpread"));
        auto& interpolated = *Child<SpreadGrid>(form, QStringLiteral("NejireCalcSpread"));
        // Typed deepest first, with a half-typed row between.
        GridTyping::TypeEnter(measured, 1, 1, QStringLiteral("4.0"));
        GridTyping::TypeEnter(measured, 1, 2, QStringLiteral("20"));
        // Without an angle the row must not count. Were it taken as 0° at 3.0 m, the interpolated
        // angle there would be 0 and not 15.
        GridTyping::TypeEnter(measured, 2, 1, QStringLiteral("3.0"));
        GridTyping::TypeEnter(measured, 3, 1, QStringLiteral("2.0"));
        GridTyping::TypeEnter(measured, 3, 2, QStringLiteral("10"));
        Press(form, QStringLiteral("CalcNejireButton"));
        ASSERT_EQ(interpolated.MaxRows(), 10);
        EXPECT_EQ(GridTyping::CellText(interpolated, 1, 1), QStringLiteral("0.5"));
        // Above the first measured depth, 2.0 m, that depth's angle holds; below the last one, 4.0
        // m, its 20° holds in the same way.
        EXPECT_EQ(GridTyping::CellText(interpolated, 1, 2), QStringLiteral("10"));
        EXPECT_EQ(GridTyping::CellText(interpolated, 6, 1), QStringLiteral("3"));
        // Row 6 is 3.0 m, halfway between the measured depths: 10 + (20 - 10) * (3 - 2) / (4 - 2)
        // = 15.
        EXPECT_EQ(GridTyping::CellText(interpolated, 6, 2), QStringLiteral("15"));
        EXPECT_EQ(GridTyping::CellText(interpolated, 10, 2), QStringLiteral("20"));
        const CNejireHoseiTable& table = form.WorkingSettings()->NejireHoseiCalcValues;
        // Row 8 is 4.0 m. NejireAngle is counted from the topmost row's angle, so it is 20 - 10 =
        // 10, while the grid shows the angle itself, 20.
        EXPECT_EQ(table.Items(8).NejireAngle, 10.0) << "4.0 m turned 10° from the top";
        EXPECT_EQ(form.WorkingSettings()->NejireHoseiValues.count(), 2);
        SaveShot(form, QStringLiteral("TaoreNejireHoseiFormTwist"));

        // Delete empties the selected cells: the deeper row is no longer measured.
        GridTyping::Activate(measured, 1, 1);
        // The selection spans both columns of row 1, the 4.0 m pair. The key goes to the widget
        // that holds the focus, which is why the cell is activated first.
        measured.SetSelection(1, 1, 2, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_TRUE(GridTyping::CellText(measured, 1, 1).isEmpty());
        EXPECT_TRUE(GridTyping::CellText(measured, 1, 2).isEmpty());
        Press(form, QStringLiteral("CalcNejireButton"));
        // 2.0 m at 10° is the one complete row left, so its angle holds down to 5.0 m.
        EXPECT_EQ(GridTyping::CellText(interpolated, 10, 2), QStringLiteral("10"));

        // A twist depth out of the survey's depths sends the user to its row.
        GridTyping::TypeEnter(measured, 5, 1, QStringLiteral("7.5"));
        GridTyping::TypeEnter(measured, 5, 2, QStringLiteral("30"));
        ClickTab(form, 1);
        EXPECT_EQ(messages,
                  QStringList{QStringLiteral("測定方位角の深度 が有効範囲にありません。\r\n入力範囲(0.50～5.00)")});
        // 7.5 m is the second complete pair but stands in the fifth grid row, behind an incomplete
        // and an empty one, so the cell has to be found by its grid row and not by its place among
        // the measured values.
        EXPECT_EQ(measured.ActiveRow(), 5);
        EXPECT_EQ(measured.ActiveCol(), 1);
        EXPECT_FALSE(OnResults(form));
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*InclinoModule::InclinoRecords[size_t(index)].CorrectionSettings, int16_t(index));
}

TEST_F(CorrectionStepsDialogTest, TheResultsPageWorksOutTwistVerificationAndCorrectionsForEverySurvey)
{
    const int32_t index = MakeStepsGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    TaoreNejireHoseiForm form;
    WithDialog(form, [&] {
        auto& measured = *Child<SpreadGrid>(form, QStringLiteral("NejireSpread"));
        GridTyping::TypeEnter(measured, 1, 1, QStringLiteral("1.0"));
        GridTyping::TypeEnter(measured, 1, 2, QStringLiteral("0"));
        GridTyping::TypeEnter(measured, 2, 1, QStringLiteral("5.0"));
        GridTyping::TypeEnter(measured, 2, 2, QStringLiteral("8"));
        // On its box, as a user clicks it.
        auto* twist = Child<QCheckBox>(form, QStringLiteral("CanNejireHoseiCheckbox"));
        // The point lies on the check box's indicator; a click in the blank space beyond the label
        // would not toggle it.
        QTest::mouseClick(twist, Qt::LeftButton, {}, QPoint(8, twist->height() / 2));
        ASSERT_EQ(form.WorkingSettings()->CanNejireHosei, 1);
        // The undated survey has no row, so the four surveys give rows 1 to 3. The zero-point
        // correction in X is requested in the working settings directly, not through the dialog.
        for (int i = 1; i <= 3; ++i)
            form.WorkingSettings()->HoseiInfoTable.Items(i).Info.RequestDriftX = true;

        // A click on the conditions tab while the results are worked out starts nothing.
        QTimer::singleShot(0, &form, [&form] { ClickTab(form, 0); });
        ClickTab(form, 1);
        EXPECT_TRUE(OnResults(form));
        QApplication::processEvents();
        EXPECT_TRUE(OnResults(form));

        const CTaoreNejireHoseiInfo& working = *form.WorkingSettings();
        // The twist was interpolated without 補間方位角 更新.
        ASSERT_EQ(working.NejireHoseiCalcValues.count(), 10);
        // Item 10 is 5.0 m: its 8° less the topmost angle, 0°, held upwards from 1.0 m.
        EXPECT_DOUBLE_EQ(working.NejireHoseiCalcValues.Items(10).NejireAngle, 8.0);
        const CHoseiInfoTable& table = working.HoseiInfoTable;
        ASSERT_EQ(table.count(), 3);
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(table.Items(i).AnalisisDataStatus, InclinoDataStatus::Available);
            EXPECT_EQ(table.Items(i).VerifyInfo.count(), 10);
            EXPECT_NE(table.Items(i).Info.Corrected(10).NejireX0, MissingValue);
        }
        // The second row is the survey of 2022/04/11 ((1.36 - 0.62) / 2 at 0.5 m), not the undated one
        // before it ((1.18 - 0.81) / 2).
        EXPECT_NEAR(table.Items(2).VerifyInfo.Items(1).XIndividualError, 0.37, 1e-9);
        EXPECT_NE(table.Items(3).Info.Corrected(1).DriftedX0, MissingValue);
        SaveShot(form, QStringLiteral("TaoreNejireHoseiFormStepsResults"));
        Press(form, QStringLiteral("OkButton"));
    });
    form.ShowForm(*record.CorrectionSettings, int16_t(index));
    // After OK the working values are found in the record's own settings, and the record is marked
    // as unsaved.
    EXPECT_EQ(record.CorrectionSettings->NejireHoseiValues.count(), 2);
    EXPECT_EQ(record.CorrectionSettings->CanNejireHosei, 1);
    EXPECT_TRUE(record.Unsaved);
}

TEST_F(CorrectionStepsDialogTest, TheManualLinkOpensItsFixedWebPage)
{
    const int32_t index = MakeStepsGauge();
    TaoreNejireHoseiForm form;
    WithDialog(form, [&] {
        auto* link = Child<QLabel>(form, QStringLiteral("DokenLabel"));
        EXPECT_TRUE(link->isEnabled());
        QTest::mouseClick(link, Qt::LeftButton);
        Press(form, QStringLiteral("CancelButton"));
    });
    form.ShowForm(*InclinoModule::InclinoRecords[size_t(index)].CorrectionSettings, int16_t(index));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("https://"))) << opened[0].toStdString();
}

TEST_F(CorrectionStepsDialogTest, AnErrorInsideAStepIsToldAndTheDialogKeepsItsWork)
{
    const int32_t index = MakeStepsGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    // The first warning of the results step fails as an error deep inside a step would.
    bool failed = false;
    // Takes the place of the fixture's handler; TearDown removes it as well. It throws once, right
    // through the code that asked for the box. From then on a box has to be a critical one, so a
    // second warning fails the test.
    MessageBoxes::SetHandler([this, &failed](QWidget*, const MessageBoxes::Box& box) {
        messages << box.text;
        if (!failed && box.icon == MessageBoxes::Icon::Warning) {
            failed = true;
            throw std::runtime_error("list index out of range");
        }
        EXPECT_EQ(box.icon, MessageBoxes::Icon::Critical);
        return QMessageBox::Ok;
    });
    TaoreNejireHoseiForm form;
    WithDialog(form, [&] {
        auto* upper = Child<QLineEdit>(form, QStringLiteral("UpperImmovableLayerTextBox"));
        auto* lower = Child<QLineEdit>(form, QStringLiteral("LowerImmovableLayerTextBox"));
        TypeInto(lower, QStringLiteral("4.0"));
        // 4.5 and 4.0 both lie within 0.50 to 5.00, but the upper layer is now deeper than the
        // lower one, and that raises the warning.
        TypeInto(upper, QStringLiteral("4.5"));
        ClickInto(lower);
        ClickTab(form, 1);
        // The first entry is the warning that threw, the second the report of the exception with
        // its text in brackets.
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1], QStringLiteral("予期せぬエラーが発生しました。( list index out of range )"));
        EXPECT_TRUE(form.isVisible());
        // The exception cut the step short, so the busy state and the wait cursor must have been
        // given back on the way out.
        EXPECT_FALSE(form.Busy());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("InputFrame"))->isVisible());
        EXPECT_DOUBLE_EQ(form.WorkingSettings()->LowerImmovableLayer, 4.0);

        // The work goes on and OK keeps it.
        TypeInto(upper, QStringLiteral("3.5"));
        ClickInto(lower);
        ClickTab(form, 1);
        EXPECT_TRUE(OnResults(form));
        Press(form, QStringLiteral("OkButton"));
    });
    form.ShowForm(*record.CorrectionSettings, int16_t(index));
    EXPECT_EQ(form.ResultCode(), 1);
    // 3.5 was typed after the error and 4.0 before it; both reach the record.
    EXPECT_DOUBLE_EQ(record.CorrectionSettings->UpperImmovableLayer, 3.5);
    EXPECT_DOUBLE_EQ(record.CorrectionSettings->LowerImmovableLayer, 4.0);
}

TEST_F(CorrectionStepsDialogTest, ARejectedEntryKeepsTheOldValueAndOnlyThePitchSaysWhy)
{
    const int32_t index = MakeStepsGauge();
    TaoreNejireHoseiForm form;
    WithDialog(form, [&] {
        auto* upper = Child<QLineEdit>(form, QStringLiteral("UpperImmovableLayerTextBox"));
        auto* pitch = Child<QLineEdit>(form, QStringLiteral("SurveyPitchTextBox"));
        TypeInto(upper, QStringLiteral("abc"));
        ClickInto(pitch);
        // Lets a message that was merely queued come up, so that the empty list below proves
        // something.
        QApplication::processEvents();
        EXPECT_TRUE(messages.isEmpty());
        // The box is written anew from the kept value, with two decimals.
        EXPECT_EQ(upper->text().trimmed(), QStringLiteral("0.50"));
        EXPECT_DOUBLE_EQ(form.WorkingSettings()->UpperImmovableLayer, 0.5);

        TypeInto(pitch, QStringLiteral("abc"));
        ClickInto(upper);
        QApplication::processEvents();
        ASSERT_EQ(messages.size(), 1);
        // This text parts its lines with a lone \r, where the message on turning to the results
        // has \r\n, so the two can be told apart.
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("\r入力範囲(0.5～99)"))) << messages[0].toStdString();
        EXPECT_EQ(pitch->text().trimmed(), QStringLiteral("0.5"));
        EXPECT_DOUBLE_EQ(form.WorkingSettings()->SurveyPitch, 0.5);
    });
    form.ShowForm(*InclinoModule::InclinoRecords[size_t(index)].CorrectionSettings, int16_t(index));
}
