// The checks of the correction conditions before the results, the twist
// angles interpolated from the measured ones, the verification of every
// survey by its own date, and the guard that keeps an error of a step from
// losing the dialog's work.

#include "CorrectionTestSupport.h"

#include "common/forms/WaitCursor.h"
#include "instruments/inclinometer/correction/CDeviationStdSetting.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/HoseiWorkingSettings.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"
#include "instruments/inclinometer/correction/InclinoVerification.h"
#include "instruments/inclinometer/correction/dialogs/HoseiSettingsChecks.h"
#include "instruments/inclinometer/correction/dialogs/HoseiStepGuard.h"
#include "platform/MessageBoxes.h"

#include <QApplication>

#include <stdexcept>

using namespace HoseiSettingsChecks;

namespace {

// Settings that pass against StepsDepths.
CTaoreNejireHoseiInfo StepsSettings()
{
    // The starting point of the cases below: a case changes what it is about, and the rest must go
    // on passing. The layers are in order, 1.0 above 32.4, and the pitch is at the lower end of
    // its range.
    CTaoreNejireHoseiInfo settings;
    settings.ExtraPipeLength = 0.5;
    settings.UpperImmovableLayer = 1.0;
    settings.LowerImmovableLayer = 32.4;
    settings.SurveyPitch = 0.5;
    return settings;
}

// The last step is 0.4 m and not 0.5 m, so the second deepest depth, where the target depth's
// range ends, can be told from the deepest less a pitch: 32.00 and not 31.90.
const std::vector<double> StepsDepths{0.5, 1.0, 1.5, 32.0, 32.4};

// Items count from 1. `relative` picks the angle counted from the topmost row instead of the angle
// itself.
std::vector<double> StepsAngles(const CNejireHoseiTable& table, bool relative)
{
    std::vector<double> angles;
    for (int i = 1; i <= table.count(); ++i)
        angles.push_back(relative ? table.Items(i).NejireAngle : table.Items(i).Angle);
    return angles;
}

} // namespace

TEST(CorrectionStepsTest, RangeMessageNamesTheSettingAndTheRangeOnItsOwnLine)
{
    EXPECT_EQ(RangeMessage(QStringLiteral("不動層（上）"), 0.5, 32.4),
              QStringLiteral("不動層（上） が有効範囲にありません。\r\n入力範囲(0.50～32.40)"));
}

TEST(CorrectionStepsTest, ValidateSettingsStopsAtTheFirstSettingOutOfTheDepths)
{
    // `change` is applied to fresh settings that pass. `message` is compared whole, and an empty
    // one goes with the field None.
    struct Case {
        const char* what;
        std::function<void(CTaoreNejireHoseiInfo&)> change;
        HoseiSettingField field;
        QString message;
    };
    const Case cases[] = {
        {"passing; a layer at the deepest depth passes", [](CTaoreNejireHoseiInfo&) {}, HoseiSettingField::None, {}},
        {"target depth at the deepest depth", [](CTaoreNejireHoseiInfo& s) { s.ExtraPipeLength = 32.4; },
         HoseiSettingField::ExtraPipeLength, QStringLiteral("対象深度 が有効範囲にありません。\r\n入力範囲(0.50～32.00)")},
        {"target depth blank", [](CTaoreNejireHoseiInfo& s) { s.ExtraPipeLength = MissingValue; },
         HoseiSettingField::ExtraPipeLength, QStringLiteral("対象深度 が有効範囲にありません。\r\n入力範囲(0.50～32.00)")},
        {"upper layer above the top", [](CTaoreNejireHoseiInfo& s) { s.UpperImmovableLayer = 0.4; },
         HoseiSettingField::UpperImmovableLayer,
         QStringLiteral("不動層（上） が有効範囲にありません。\r\n入力範囲(0.50～32.40)")},
        {"lower layer below the bottom", [](CTaoreNejireHoseiInfo& s) { s.LowerImmovableLayer = 40; },
         HoseiSettingField::LowerImmovableLayer,
         QStringLiteral("不動層（下） が有効範囲にありません。\r\n入力範囲(0.50～32.40)")},
        {"upper deeper than lower",
         [](CTaoreNejireHoseiInfo& s) {
             // Both depths lie within 0.50 to 32.40, so only their order is at fault; the failure
             // is put on the upper layer.
             s.UpperImmovableLayer = 20;
             s.LowerImmovableLayer = 10;
         },
         HoseiSettingField::UpperImmovableLayer,
         QStringLiteral("不動層(上)の深度が、不動層(下)の深度より上になるように入力して下さい。")},
        {"survey pitch blank", [](CTaoreNejireHoseiInfo& s) { s.SurveyPitch = MissingValue; },
         HoseiSettingField::SurveyPitch, QStringLiteral("計測間隔 が有効範囲にありません。\r\n入力範囲(0.5～99)")},
        {"a twist depth at 0 is not checked",
         [](CTaoreNejireHoseiInfo& s) { s.NejireHoseiValues.Add(CNejireHoseiRow(0.0, 5.0, 0.0)); },
         HoseiSettingField::None, {}},
        {"a twist depth below the bottom",
         [](CTaoreNejireHoseiInfo& s) {
             // The row at 1.0 m passes, so the check has to go on to the second row to find 33.0.
             s.NejireHoseiValues.Add(CNejireHoseiRow(1.0, 5.0, 0.0));
             s.NejireHoseiValues.Add(CNejireHoseiRow(33.0, 5.0, 0.0));
         },
         HoseiSettingField::TwistDepth,
         QStringLiteral("測定方位角の深度 が有効範囲にありません。\r\n入力範囲(0.50～32.40)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTaoreNejireHoseiInfo settings = StepsSettings();
        c.change(settings);
        const HoseiSettingsFailure failure = ValidateSettings(settings, StepsDepths);
        EXPECT_EQ(failure.field, c.field);
        EXPECT_EQ(failure.message, c.message);
        // The failure also carries the offending depth, by which the caller can find the row it
        // was typed in.
        if (c.field == HoseiSettingField::TwistDepth) {
            EXPECT_EQ(failure.twistDepth, 33.0);
        }
    }
}

TEST(CorrectionStepsTest, TwistAnglesAreInterpolatedFromTheMeasuredRowsInDepthOrder)
{
    const std::vector<double> depths{1.0, 2.0, 3.0, 4.0, 5.0};
    // Typed deepest first: the table is read from the top down all the same.
    CTaoreNejireHoseiInfo settings;
    // The pairs are depth and angle. They replace the rows the table held, and are sorted by depth
    // as they are taken.
    TakeTwistRows(settings.NejireHoseiValues, {{4.0, 20.0}, {2.0, 10.0}});
    ASSERT_EQ(settings.NejireHoseiValues.count(), 2);
    EXPECT_EQ(settings.NejireHoseiValues.Items(1).Depth, 2.0);
    InterpolateTwistAngles(settings, depths);
    // 1.0 m lies above the measured depths and takes 10, 5.0 m lies below them and takes 20, and
    // 3.0 m is halfway: 10 + 10 * 1 / 2 = 15.
    EXPECT_EQ(StepsAngles(settings.NejireHoseiCalcValues, false), (std::vector<double>{10, 10, 15, 20, 20}));
    // The same angles less the topmost one, 10.
    EXPECT_EQ(StepsAngles(settings.NejireHoseiCalcValues, true), (std::vector<double>{0, 0, 5, 10, 10}));
    EXPECT_EQ(settings.NejireHoseiCalcValues.Items(3).Depth, 3.0);

    // Measured depths all below the survey's: every depth takes the first angle.
    TakeTwistRows(settings.NejireHoseiValues, {{8.0, 30.0}, {9.0, 40.0}});
    InterpolateTwistAngles(settings, depths);
    EXPECT_EQ(StepsAngles(settings.NejireHoseiCalcValues, false), (std::vector<double>{30, 30, 30, 30, 30}));

    // Two rows of one depth divide by nothing.
    TakeTwistRows(settings.NejireHoseiValues, {{2.0, 10.0}, {2.0, 12.0}, {4.0, 20.0}});
    InterpolateTwistAngles(settings, depths);
    // 2.0 m takes the first of its two rows, 10, and the stretch below starts from the second: at
    // 3.0 m, 12 + (20 - 12) * 1 / 2 = 16.
    EXPECT_EQ(StepsAngles(settings.NejireHoseiCalcValues, false), (std::vector<double>{10, 10, 16, 20, 20}));

    // No measured row: the interpolated table stays as it was.
    TakeTwistRows(settings.NejireHoseiValues, {});
    InterpolateTwistAngles(settings, depths);
    // These are the five rows of the step before; without measured rows the table is neither
    // emptied nor set to 0.
    EXPECT_EQ(settings.NejireHoseiCalcValues.count(), 5);
    EXPECT_EQ(settings.NejireHoseiCalcValues.Items(1).Angle, 10.0);
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the test that needs the store has
// a suite of its own.
class CorrectionStepsStoreTest : public CorrectionStoreTest {};

TEST_F(CorrectionStepsStoreTest, EachSurveyIsVerifiedWithTheSurveyOfItsOwnDate)
{
    // An undated survey stands first, so the table's rows are one place behind the surveys.
    const auto survey = [](double date, double x180) {
        // The third X180 reading is 0.02 lower than the others, so the individual errors are not
        // all alike and their standard deviation in X is not 0.
        return MakeCorrectionSurvey(date, {{0.5, 1.0, 1.5}, {1.0, 1.0, 1.0}, {x180, x180, x180 - 0.02},
                                           {0.5, 0.5, 0.5}, {-0.5, -0.5, -0.5}});
    };
    const int32_t g = AddGauge({survey(NoDate, -0.5), survey(45000, -0.98), survey(45010, -0.9)});
    CTaoreNejireHoseiInfo master;
    HoseiWorkingSettings::Prepared prepared = HoseiWorkingSettings::PrepareWorkingSettings(master, g);
    ASSERT_TRUE(prepared.settings);
    CHoseiInfoTable& table = prepared.settings->HoseiInfoTable;
    ASSERT_EQ(table.count(), 2);
    // Sets the status of the rows first, as VerifyAllSurveys goes by it: further down, a row
    // marked as incomplete is passed over.
    InclinoCorrection::CheckAllAvailability(table, 0.5);
    CDeviationStdSetting standard;
    InclinoVerification::VerifyAllSurveys(table, g, 0.5, standard);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        // i means two things here: the table's row counted from 1 and the survey counted from 0.
        // They agree because the undated survey fills place 0 and has no row.
        const auto own = InclinoVerification::VerifySurvey(g, i, 0.5, standard);
        ASSERT_NE(own, nullptr);
        ASSERT_EQ(table.Items(i).VerifyInfo.count(), own->count());
        EXPECT_TRUE(table.Items(i).VerifyInfo.Equal(*own));
        EXPECT_EQ(table.Items(i).VerifyInfo.IndividualErrorSdX, own->IndividualErrorSdX);
    }
    // Half the sum of 1.0 and -0.98 is 0.01. The undated survey, with -0.5, would give 0.25.
    EXPECT_NEAR(table.Items(1).VerifyInfo.Items(1).XIndividualError, 0.01, 1e-12);

    // A row that cannot be verified keeps what it holds.
    table.Items(2).VerifyDataStatus = InclinoDataStatus::IncompleteOrMismatch;
    // Surveys[2] is the survey of row 2. Verified again it would give (1.0 + 5.0) / 2 = 3.0, so
    // the 0.05 found below, (1.0 - 0.9) / 2, shows that the row was left alone.
    InclinoModule::InclinoRecords[size_t(g)].Surveys[2].X180[0] = 5.0;
    InclinoVerification::VerifyAllSurveys(table, g, 0.5, standard);
    EXPECT_NEAR(table.Items(2).VerifyInfo.Items(1).XIndividualError, 0.05, 1e-12);
}

TEST(CorrectionStepsTest, AStepThatThrowsIsToldOnceAndGivesBackWhatItHeld)
{
    QStringList messages;
    MessageBoxes::SetHandler([&messages](QWidget*, const MessageBoxes::Box& box) {
        messages << box.text;
        EXPECT_EQ(box.icon, MessageBoxes::Icon::Critical);
        return QMessageBox::Ok;
    });
    int held = 0;
    // Counts up while it lives and down when it is destroyed, so a count of 0 after a throw shows
    // that the stack was unwound before Run returned.
    struct Hold {
        int& count;
        explicit Hold(int& c) : count(++c) {}
        ~Hold() { --count; }
    };
    EXPECT_TRUE(HoseiStepGuard::Run(nullptr, [&] { Hold hold(held); }));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(HoseiStepGuard::Run(nullptr, [&] {
        Hold hold(held);
        // Sets the override cursor; the check after Run sees that the unwinding took it back.
        const WaitCursor wait;
        throw std::out_of_range("list index out of range");
    }));
    EXPECT_EQ(held, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(messages, QStringList{QStringLiteral("予期せぬエラーが発生しました。( list index out of range )")});
    // An exception that is no std::exception has no text to show, but it must be caught and told
    // as well.
    EXPECT_FALSE(HoseiStepGuard::Run(nullptr, [] { throw 7; }));
    EXPECT_EQ(messages.size(), 2);
    // This test has no fixture to clean up after it, and the handler refers to the local
    // `messages`.
    MessageBoxes::SetHandler({});
}
