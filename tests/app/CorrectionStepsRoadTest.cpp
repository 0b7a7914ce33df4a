// The conditions of 検定・補正... reached from the real inclinometer entry
// window: the checks before the results, the twist angles typed and
// interpolated, the manual's page, and the conditions saved with the site.

#include "GridTyping.h"
#include "InclinoEntryWindows.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace {

// Drives the correction dialog of one inclinometer from the site tree to the saved file.
// MakeStepsSite writes a gauge with known readings, the test opens its entry window, and a
// callback set beforehand works through the dialog while the button press that opened it is still
// waiting. What the user typed is checked first in the dialog's working settings, then in the
// record after the site has been saved and opened again. StepsRecord looks the gauge up by name on
// each call, so it also serves after the reopen.
class CorrectionStepsRoadTest : public SaveFrameFixture {
protected:
    // Inclinometer T-4: three surveys of ten rows every 0.5 m.
    void MakeStepsSite()
    {
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("T-4"));
            ASSERT_GE(index, 0);
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            record.Header.DrillDepth = 5;
            record.Header.DecimalDigits = 3;
            for (int s = 0; s < 3; ++s) {
                InclinoSurvey survey;
                survey.SurveyDate = Day(2024, 5, 1 + 10 * s);
                InclinoModule::ResizeSurveyRows(survey, 10);
                for (int r = 0; r < 10; ++r) {
                    // The lean is added to both readings of a pair, so X0 - X180 stays 3.0 and Y0
                    // - Y180 stays 1.6 in all three surveys, while the sums move. Survey 0 and the
                    // bottom row have no lean; survey 2 at the top row has 2 * 9 * 0.03 = 0.54,
                    // giving X0 = 2.04 and X180 = -0.96.
                    const double lean = s * (9 - r) * 0.03;
                    survey.Depth[size_t(r)] = 0.5 * (r + 1);
                    survey.X0[size_t(r)] = 1.5 + lean;
                    survey.X180[size_t(r)] = -1.5 + lean;
                    survey.Y0[size_t(r)] = 0.8 - lean;
                    survey.Y180[size_t(r)] = -0.8 - lean;
                }
                record.Surveys.push_back(survey);
            }
            record.SurveyCount = 3;
            record.Loaded = true;
        });
    }

    static InclinoGaugeRecord& StepsRecord()
    {
        const int32_t index = InclinoModule::FindInclinoGauge(QStringLiteral("T-4"), true);
        EXPECT_GE(index, 0);
        // EXPECT_GE does not stop the helper, so a missing gauge (a negative index) is reported
        // and the index is then raised to 0 rather than turned into a huge size_t.
        return InclinoModule::InclinoRecords[size_t(std::max(index, 0))];
    }

    static void StepsTab(QWidget& dialog, int tab)
    {
        auto* tabs = Child<QTabBar>(dialog, QStringLiteral("MainTabStrip"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QApplication::processEvents();
    }
};

TEST_F(CorrectionStepsRoadTest, TheConditionsAreCheckedWorkedOutAndSavedWithTheSite)
{
    MakeStepsSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenInclinoFromTree(*frame, QStringLiteral("T-4"));
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form->window());
    QStringList links;
    // Links are collected in a list instead of being opened, so that the test can count them at
    // the end.
    HtmlHelpModule::OpenUrl = [&links](const QUrl& url) { links << url.toString(); };

    bool opened = false;
    // The callback has to be set before the button is pressed, because the press does not come
    // back until the modal dialog has closed.
    OnNextModal<TaoreNejireHoseiForm>([&](TaoreNejireHoseiForm& dialog) {
        opened = true;
        auto* upper = Child<QLineEdit>(dialog, QStringLiteral("UpperImmovableLayerTextBox"));
        auto* lower = Child<QLineEdit>(dialog, QStringLiteral("LowerImmovableLayerTextBox"));
        auto* extra = Child<QLineEdit>(dialog, QStringLiteral("ExtraPipeLengthTextBox"));
        // The upper layer below the lower one is sent back to.
        TypeInto(upper, QStringLiteral("4.5"));
        TypeInto(lower, QStringLiteral("4.0"));
        // Focus leaves the layer fields here, so the upper field having it again after the tab
        // click shows that the failed check put it there.
        ClickInto(extra);
        StepsTab(dialog, 1);
        EXPECT_EQ(messages, QStringList{QStringLiteral(
                                "不動層(上)の深度が、不動層(下)の深度より上になるように入力して下さい。")});
        EXPECT_TRUE(upper->hasFocus());
        EXPECT_FALSE(Child<QWidget>(dialog, QStringLiteral("OutputFrame"))->isVisible());
        // Cleared so that the empty list expected after the dialog closes speaks for the corrected
        // input alone.
        messages.clear();
        TypeInto(upper, QStringLiteral("3.0"));
        ClickInto(extra);

        auto& measured = *Child<SpreadGrid>(dialog, QStringLiteral("NejireSpread"));
        // The deeper row is typed first on purpose: the stored values are later expected in depth
        // order, 2.0 before 4.0.
        GridTyping::TypeEnter(measured, 1, 1, QStringLiteral("4.0"));
        GridTyping::TypeEnter(measured, 1, 2, QStringLiteral("20"));
        GridTyping::TypeEnter(measured, 2, 1, QStringLiteral("2.0"));
        GridTyping::TypeEnter(measured, 2, 2, QStringLiteral("10"));
        Press(dialog, QStringLiteral("CalcNejireButton"));
        auto& interpolated = *Child<SpreadGrid>(dialog, QStringLiteral("NejireCalcSpread"));
        // Row 6 lies at 0.5 * 6 = 3.0 m, halfway between the typed 2.0 m (10) and 4.0 m (20), so
        // the angle is 10 + 10 * 1.0 / 2.0 = 15.
        EXPECT_EQ(GridTyping::CellText(interpolated, 6, 2), QStringLiteral("15"));
        auto* twist = Child<QCheckBox>(dialog, QStringLiteral("CanNejireHoseiCheckbox"));
        // The click goes near the left edge, where the box itself is drawn; the centre of a wide
        // check box can lie outside the part that reacts.
        QTest::mouseClick(twist, Qt::LeftButton, {}, QPoint(8, twist->height() / 2));
        QTest::mouseClick(Child<QLabel>(dialog, QStringLiteral("DokenLabel")), Qt::LeftButton);
        SaveShot(dialog, QStringLiteral("TaoreNejireHoseiFormStepsRoad"));

        StepsTab(dialog, 1);
        EXPECT_TRUE(Child<QWidget>(dialog, QStringLiteral("OutputFrame"))->isVisible());
        const CHoseiInfoTable& table = dialog.WorkingSettings()->HoseiInfoTable;
        ASSERT_EQ(table.count(), 3);
        for (int i = 1; i <= 3; ++i) {
            // One entry for each of the ten depth rows; Items counts from 1.
            EXPECT_EQ(table.Items(i).VerifyInfo.count(), 10) << i;
            EXPECT_EQ(table.Items(i).AnalisisDataStatus, InclinoDataStatus::Available) << i;
        }
        Press(dialog, QStringLiteral("OkButton"));
    });
    Press(*form, QStringLiteral("ComTaoreNejireHosei"));
    // Without this check a dialog that never appeared would skip the expectations inside the
    // callback and go unnoticed.
    ASSERT_TRUE(opened);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(StepsRecord().Unsaved);

    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    // Opening again replaces the frame pointer, and the values below come from what the save
    // wrote, not from the dialog's memory.
    frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(StepsRecord().CorrectionSettings, nullptr);
    const CTaoreNejireHoseiInfo& stored = *StepsRecord().CorrectionSettings;
    EXPECT_DOUBLE_EQ(stored.UpperImmovableLayer, 3.0);
    EXPECT_DOUBLE_EQ(stored.LowerImmovableLayer, 4.0);
    EXPECT_EQ(stored.CanNejireHosei, 1);
    ASSERT_EQ(stored.NejireHoseiValues.count(), 2);
    EXPECT_EQ(stored.NejireHoseiValues.Items(1).Depth, 2.0) << "the measured rows in depth order";
    ASSERT_EQ(stored.NejireHoseiCalcValues.count(), 10);
    EXPECT_DOUBLE_EQ(stored.NejireHoseiCalcValues.Items(6).Angle, 15.0);
}

} // namespace
