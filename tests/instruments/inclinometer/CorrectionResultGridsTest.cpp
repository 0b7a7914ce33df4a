// The result pages of the correction dialog for one survey: what each grid
// shows, the colours that mark a verification over its allowance, and the
// reason shown in place of a step the survey cannot go through.

#include "WindowDriving.h"

#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CInclinoCorrector.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/HoseiResultGrids.h"
#include "platform/grid/SpreadGrid.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>

namespace {

const QColor ResultPink(255, 132, 193);
const QColor ResultGrey(220, 220, 220);
const QColor ResultPaleBlue(189, 245, 253);
const QColor ResultNavy(0, 0, 128);
const QColor ResultDarkRed(192, 0, 0);

// Built anew for each test, so rows and marks left by one test cannot reach another. Cells are
// addressed as row, then column, both counted from 1.
class CorrectionResultGridsTest : public ::testing::Test {
protected:
    CorrectionResultGridsTest()
        : grids(&owner)
    {
        owner.resize(900, 400);
    }

    SpreadGrid& Grid(const char* name) { return *Child<SpreadGrid>(owner, QString::fromLatin1(name)); }
    QString Text(const char* grid, int32_t row, int32_t col)
    {
        QString text;
        // The grid takes the column first, the reverse of this helper's own parameters.
        Grid(grid).GetText(col, row, text);
        return text;
    }
    QVariant Data(const char* grid, int32_t row, int32_t col, int role)
    {
        QTableView* view = Grid(grid).findChild<QTableView*>();
        // Colours and alignment are read from the Qt model of the table view inside the grid. Its
        // indexes count from 0, so cell (1, 5) is index(0, 4).
        return view->model()->index(row - 1, col - 1).data(role);
    }
    QColor Back(const char* grid, int32_t row, int32_t col)
    {
        return Data(grid, row, col, Qt::BackgroundRole).value<QColor>();
    }
    QString Label(const char* name) { return Child<QLabel>(owner, QString::fromLatin1(name))->text(); }
    QColor LabelColour(const char* name)
    {
        QLabel* label = Child<QLabel>(owner, QString::fromLatin1(name));
        // A style sheet's colour reaches the palette only when the widget is polished, which
        // otherwise waits until it is first shown.
        label->ensurePolished();
        return label->palette().color(QPalette::WindowText);
    }
    // Asks isHidden and not isVisible, because isVisible is also false while a parent is not
    // shown, and the blank allowance test never shows `owner`.
    bool Shown(const char* name) { return !Child<QWidget>(owner, QString::fromLatin1(name))->isHidden(); }
    bool PanelShown(const char* panel)
    {
        QWidget* widget = Child<QWidget>(owner, QString::fromLatin1(panel));
        // The panel must be a direct page of a QStackedWidget, as the cast is not checked. The
        // stack knows its current page even before `owner` is shown.
        return static_cast<QStackedWidget*>(widget->parentWidget())->currentWidget() == widget;
    }

    // Three verified depths; the first lies above the verified range and,
    // like the second, is over the allowance in X.
    static void AddVerificationRows(CHoseiInfoRow& survey)
    {
        CInclinoVerificationTable& table = survey.VerifyInfo;
        const struct {
            double depth, x0, deviationX, deviationY;
            int32_t x, y;
        } rows[] = {{0.5, 1.23456, 0.9, 0.1, VerifyResult::Over, VerifyResult::Within},
                    {1.0, -2.5, 0.45, 0.1, VerifyResult::Over, VerifyResult::Within},
                    {1.5, 0.0, 0.1, 0.2, VerifyResult::Within, VerifyResult::Within}};
        // The verdicts are stored by hand in place of a call to Verify, so the page is tested on
        // what the survey holds, not on how that is worked out.
        for (const auto& r : rows) {
            auto row = std::make_unique<CInclinoVerificationRow>();
            row->Depth = r.depth;
            row->X0 = r.x0;
            row->X180 = -r.x0;
            row->y0 = 0.5;
            row->Y180 = -0.5;
            row->XIndividualError = 0.0123;
            row->YIndividualError = -0.004;
            row->XIndividualDeviation = r.deviationX;
            row->YIndividualDeviation = r.deviationY;
            row->XVerifyResult = r.x;
            row->YVerifyResult = r.y;
            table.Add(std::move(row));
        }
        // Agrees with the stored verdicts: 0.9 and 0.45 exceed 0.3, while 0.1 and 0.2 do not. The
        // range includes its first depth, so the 1.0 m row is judged and only the 0.5 m row lies
        // above.
        table.AllowanceValue = 0.3;
        table.VerifiedDepthBegin = 1.0;
        table.IndividualErrorSdX = 0.0456;
        table.IndividualErrorSdY = 0.0123;
        survey.VerifyDataStatus = InclinoDataStatus::Available;
    }

    // Four depths with zero-point corrected readings in X only (a shift of
    // 0.2) and readings turned a quarter round, the 0° Y reading missing at
    // 1.0 m, with displacements against `base`, whose X readings are 1 and -1
    // and Y readings 0 at each depth but for a missing 180° one at 1.0 m.
    static void AddCorrectionRows(CHoseiInfoRow& survey, CInclinoCorrectionTable& base)
    {
        CInclinoCorrectionTable& table = survey.Info;
        CNejireHoseiTable twist;
        // The survey's X0 reads 2, 3, 4, 5 and X180 the negatives, so values taken from a wrong
        // row show up.
        for (int r = 1; r <= 4; ++r) {
            CInclinoCorrectionRow b;
            b.Depth = 0.5 * r;
            b.X0 = 1.0;
            b.X180 = -1.0;
            b.y0 = 0.0;
            b.Y180 = r == 2 ? MissingValue : 0.0;
            base.Add(b);
            auto row = std::make_unique<CInclinoCorrectionRow>();
            row->Depth = 0.5 * r;
            row->X0 = 1.0 + r;
            row->X180 = -1.0 - r;
            row->y0 = r == 2 ? MissingValue : 0.25;
            row->Y180 = -0.25;
            table.Add(std::move(row));
            twist.Add(CNejireHoseiRow(0.5 * r, 90.0, 90.0));
        }
        // A coefficient of 1 leaves the displacements as plain differences of readings; zero would
        // count as no coefficient at all.
        table.CoefReg = base.CoefReg = 1.0;
        table.RequestDriftX = true;
        // Half the shift goes to each side: at 0.5 m X0 becomes 2 + 0.1 = 2.1, at 1.0 m X180
        // becomes -3 - 0.1 = -3.1. The order of the three calls matters, since the turn works on
        // the shifted X readings and the displacements on the turned ones.
        table.ApplyShift(0, 0.2);
        CInclinoCorrector::Nejire(table, twist);
        table.CalcHeni(base);
        survey.DriftDataStatus = survey.NejireDataStatus = survey.AnalisisDataStatus = InclinoDataStatus::Available;
    }

    // Must stay ahead of `grids`: members are built in this order and destroyed in reverse, and
    // `grids` is given the address of `owner`.
    QWidget owner;
    HoseiResultGrids grids;
    CTaoreNejireHoseiInfo settings;
    CInclinoCorrectionTable base;
};

} // namespace

// Shows one survey twice on the same grids, judged first by deviation and then by standard
// deviation, so the second half also proves that the earlier pink cells and marks are taken back.
// Error and deviation are columns 4 and 5 for X, 8 and 9 for Y.
TEST_F(CorrectionResultGridsTest, EachDeviationOverTheAllowanceIsPinkBelowTheVerifiedRangeOnly)
{
    CHoseiInfoRow survey;
    AddVerificationRows(survey);
    settings.ExtraPipeLength = 1.0;
    // The 4 sets the decimals of the raw readings only: 1.23456 shows as 1.2346, while the error
    // 0.0123 gets three decimals and a depth two.
    grids.ShowVerificationResult(survey, settings, 4);
    owner.show();
    SaveShot(*grids.GosaResultFrame, QStringLiteral("HoseiVerificationPage"));

    EXPECT_EQ(Label("AllowableValueLabel"), QStringLiteral("    0.30"));
    EXPECT_EQ(Label("VerifyTypeLabel"), QStringLiteral("各深度の固有偏差"));
    EXPECT_EQ(Label("TargetDepthLabel"), QStringLiteral("1.00 m 以深"));
    EXPECT_EQ(Label("XIndividualErrorSdLabel").trimmed(), QStringLiteral("0.046"));
    EXPECT_EQ(Text("VerificationSpread", 1, 2), QStringLiteral("1.2346")) << "readings with the inclinometer's decimals";
    EXPECT_EQ(Text("VerificationSpread", 2, 2), QStringLiteral("-2.5000"));
    EXPECT_EQ(Text("VerificationSpread", 1, 4), QStringLiteral("0.012"));
    EXPECT_EQ(Text("VerificationSpread", 1, 8), QStringLiteral("-0.004"));
    EXPECT_EQ(Text("VerificationSpread", 3, 1), QStringLiteral("1.50"));

    EXPECT_EQ(Back("VerificationSpread", 2, 5), ResultPink);
    EXPECT_EQ(Back("VerificationSpread", 3, 5), QColor(Qt::white));
    EXPECT_EQ(Back("VerificationSpread", 2, 9), QColor(Qt::white));
    EXPECT_EQ(Back("VerificationSpread", 2, 1), ResultPaleBlue);
    // Above the verified range: grey though over the allowance, depth included.
    for (int32_t col : {1, 5, 9})
        EXPECT_EQ(Back("VerificationSpread", 1, col), ResultGrey) << col;
    EXPECT_EQ(Data("VerificationSpread", 1, 5, Qt::ForegroundRole).value<QColor>(), QColor(80, 80, 80));
    EXPECT_TRUE(Shown("XDeviationOverExcamation"));
    EXPECT_FALSE(Shown("YDeviationOverExcamation"));
    EXPECT_FALSE(Shown("XErrorOverExclamation"));
    EXPECT_FALSE(Shown("YErrorOverExclamation"));
    EXPECT_EQ(LabelColour("XIndividualErrorSdLabel"), ResultNavy);

    // Judged by the standard deviation: the whole error column of the axis over it.
    settings.DeviationStdSetting.ErrorVerifyType = 1;
    // The stored verdict decides, not the figures: 0.0456 stays under 0.3, yet X is marked. The
    // rows keep their own Over verdicts, which this type has to ignore.
    survey.VerifyInfo.VerifyResultX = VerifyResult::Over;
    survey.VerifyInfo.VerifyResultY = VerifyResult::Within;
    grids.ShowVerificationResult(survey, settings, 4);
    EXPECT_EQ(Label("VerifyTypeLabel"), QStringLiteral("全深度の固有誤差の標準偏差"));
    EXPECT_EQ(Back("VerificationSpread", 2, 4), ResultPink);
    EXPECT_EQ(Back("VerificationSpread", 3, 4), ResultPink);
    EXPECT_EQ(Back("VerificationSpread", 1, 4), ResultGrey);
    EXPECT_EQ(Back("VerificationSpread", 2, 5), QColor(Qt::white)) << "deviations are not judged by this type";
    EXPECT_EQ(Back("VerificationSpread", 2, 8), QColor(Qt::white));
    EXPECT_EQ(LabelColour("XIndividualErrorSdLabel"), ResultDarkRed);
    EXPECT_EQ(LabelColour("YIndividualErrorSdLabel"), ResultNavy);
    EXPECT_TRUE(Shown("XErrorOverExclamation"));
    EXPECT_FALSE(Shown("YErrorOverExclamation"));
    EXPECT_FALSE(Shown("XDeviationOverExcamation"));
    EXPECT_FALSE(Shown("YDeviationOverExcamation"));
}

TEST_F(CorrectionResultGridsTest, ABlankAllowanceMarksNothingAndAnEmptySurveyShowsOnlyTheHeads)
{
    CHoseiInfoRow survey;
    AddVerificationRows(survey);
    CDeviationStdSetting blank;
    // Items counts from 1, and a fresh setting already holds one row, so this blanks its only
    // allowance. Verify then has to replace the Over verdict stored for the 1.0 m row, or row 2
    // would still be pink.
    blank.DeviationStdTable.Items(1).StdValue = MissingValue;
    survey.VerifyInfo.Verify(blank);
    grids.ShowVerificationResult(survey, settings, 3);
    EXPECT_EQ(Label("AllowableValueLabel"), QString());
    for (int32_t row = 2; row <= 3; ++row)
        EXPECT_EQ(Back("VerificationSpread", row, 5), QColor(Qt::white)) << row;
    EXPECT_FALSE(Shown("XDeviationOverExcamation"));

    CHoseiInfoRow empty;
    // Available without rows is a valid state and not a refused one. The grid still holds the
    // three rows shown before, so they have to be dropped.
    empty.VerifyDataStatus = InclinoDataStatus::Available;
    grids.ShowVerificationResult(empty, settings, 3);
    EXPECT_EQ(Grid("VerificationSpread").MaxRows(), 0);
    EXPECT_FALSE(Shown("XDeviationOverExcamation"));
    EXPECT_FALSE(Shown("YDeviationOverExcamation"));
}

// All three pages are filled from one survey, so a value can be followed through them: at 1.5 m X0
// = 4 shifts to 4.1, the quarter turn makes it a Y reading, and against the base's 0 the Y
// displacement is 4.1.
TEST_F(CorrectionResultGridsTest, CorrectedReadingsOrADashWhereTheStepGaveNone)
{
    CHoseiInfoRow survey;
    AddCorrectionRows(survey, base);
    grids.ShowDriftResult(survey, base, 3);
    grids.ShowNejireResult(survey, base, 3, nullptr);
    grids.ShowAnalysisResult(survey, base);
    owner.show();
    SaveShot(*grids.HoseiResultFrame, QStringLiteral("HoseiDriftPage"));

    EXPECT_EQ(Label("ShiftAmountXLabel"), QStringLiteral("X方向  理論補正量 0.200"));
    EXPECT_EQ(Label("ShiftAmountYLabel"), QStringLiteral("Y方向  補正なし"));
    EXPECT_EQ(LabelColour("ShiftAmountXLabel"), ResultNavy);
    EXPECT_EQ(LabelColour("ShiftAmountYLabel"), QColor(64, 64, 64));
    EXPECT_EQ(Text("CorrectionSpread", 1, 1), QStringLiteral("0.50"));
    EXPECT_EQ(Text("CorrectionSpread", 1, 3), QStringLiteral("2.000"));
    EXPECT_EQ(Text("CorrectionSpread", 1, 5), QStringLiteral("2.100"));
    EXPECT_EQ(Data("CorrectionSpread", 1, 5, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // Only X was requested, so the zero-point columns of Y hold a centred dash where numbers would
    // stand at the right.
    for (int32_t col : {11, 12}) {
        EXPECT_EQ(Text("CorrectionSpread", 1, col), QStringLiteral("-")) << col;
        EXPECT_EQ(Data("CorrectionSpread", 1, col, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
    // At 2.0 m the turned X0 of -0.25 against the base's 1 gives -1.25.
    EXPECT_EQ(Text("CorrectionSpread", 4, 8), QStringLiteral("-1.250")) << "hidden displacement columns are written";
    EXPECT_TRUE(Grid("CorrectionSpread").ColHidden(8));

    // Each twist cell by itself.
    EXPECT_EQ(Text("NejireResultSpread", 2, 7), QStringLiteral("-0.250"));
    EXPECT_EQ(Text("NejireResultSpread", 2, 8), QStringLiteral("-"));
    EXPECT_EQ(Text("NejireResultSpread", 3, 8), QStringLiteral("0.250"));
    EXPECT_EQ(Text("NejireResultSpread", 2, 5), QString()) << "the zero-point columns of the twist page stay empty";

    // The most corrected readings, the base and the displacements; a missing one is an empty cell.
    EXPECT_EQ(Text("AnalysisSpread", 2, 3), QStringLiteral("-0.250"));
    EXPECT_EQ(Text("AnalysisSpread", 2, 4), QStringLiteral("-3.100")) << "no twist value: the zero-point one";
    EXPECT_EQ(Text("AnalysisSpread", 2, 5), QStringLiteral("1.000"));
    EXPECT_EQ(Text("AnalysisSpread", 3, 13), QStringLiteral("4.100"));
    // The base's missing Y180 is enough to leave out the Y displacement at 1.0 m, though its Y0 is
    // there.
    EXPECT_EQ(Text("AnalysisSpread", 2, 13), QString());
    EXPECT_EQ(Text("AnalysisSpread", 2, 14), QString());
    EXPECT_FALSE(Grid("AnalysisSpread").ColHidden(14));
}

TEST_F(CorrectionResultGridsTest, AStepNotAvailableShowsItsReasonOverTheGrid)
{
    CHoseiInfoRow survey;
    AddCorrectionRows(survey, base);
    grids.ShowDriftResult(survey, base, 3);
    EXPECT_FALSE(PanelShown("DriftDataErrorMessageFrame"));

    const struct {
        int32_t status;
        const char* reason;
    } cases[] = {
        {InclinoDataStatus::BaseLoop, "初期値の参照がループしています。"},
        {InclinoDataStatus::BaseMissing, "初期値の観測日のデータが存在している必要があります。"},
        {InclinoDataStatus::NoCoefficient, "補正係数が0以外の値で入力されている必要があります。"},
        {InclinoDataStatus::NoSharedDepth, "補正対象と初期値に共通の入力深度がある必要があります。"},
        {InclinoDataStatus::NotVerifiable, "検定されている必要があります。"},
    };
    for (const auto& c : cases) {
        survey.DriftDataStatus = c.status;
        grids.ShowDriftResult(survey, base, 3);
        EXPECT_TRUE(PanelShown("DriftDataErrorMessageFrame")) << c.status;
        EXPECT_EQ(Label("DriftDataStatusLabel"), QString::fromUtf8(c.reason)) << c.status;
        EXPECT_FALSE(Grid("CorrectionSpread").isEnabled());
    }
    EXPECT_EQ(Text("CorrectionSpread", 1, 5), QStringLiteral("2.100")) << "the grid under the panel is kept";

    QWidget angles;
    // One status, different reasons: for the twist and the displacements it means that the
    // zero-point step is not possible, for the verification that data are incomplete.
    survey.NejireDataStatus = survey.AnalisisDataStatus = InclinoDataStatus::IncompleteOrMismatch;
    survey.VerifyDataStatus = InclinoDataStatus::IncompleteOrMismatch;
    grids.ShowNejireResult(survey, base, 3, &angles);
    grids.ShowAnalysisResult(survey, base);
    grids.ShowVerificationResult(survey, settings, 3);
    EXPECT_FALSE(angles.isEnabled()) << "the interpolated angles follow the twist's availability";
    EXPECT_EQ(Label("NejireDataStatusLabel"), QStringLiteral("0点補正が可能な状態である必要があります。"));
    EXPECT_EQ(Label("AnalysisDataStatusLabel"), QStringLiteral("0点補正が可能な状態である必要があります。"));
    EXPECT_EQ(Label("VerifyDataStatusLabel"),
              QStringLiteral("全てのデータが入力されている必要があります。　　※欠損データを補間する機能は使えません。"));
    owner.show();
    SaveShot(*grids.HoseiResultFrame, QStringLiteral("HoseiDriftPageRefused"));

    survey.NejireDataStatus = InclinoDataStatus::Available;
    grids.ShowNejireResult(survey, base, 3, &angles);
    EXPECT_TRUE(angles.isEnabled());
    EXPECT_FALSE(PanelShown("NejireDataErrorMessageFrame"));
}

TEST_F(CorrectionResultGridsTest, MovingToAnotherRowNamesItsDepthAndWithinTheRowNothing)
{
    CHoseiInfoRow survey;
    AddCorrectionRows(survey, base);
    grids.ShowNejireResult(survey, base, 3, nullptr);
    owner.show();
    QSignalSpy chosen(&grids, &HoseiResultGrids::DepthChosen);
    SpreadGrid& grid = Grid("NejireResultSpread");
    // Four moves, one signal: the first two stay in row 1, the third enters row 3 at 0.5 * 3 = 1.5
    // m, and the last stays in that row.
    for (const auto& [row, col] : {std::pair{1, 3}, {1, 4}, {3, 4}, {3, 7}}) {
        grid.SetRow(row);
        grid.SetCol(col);
        grid.SetAction(SpreadActionActiveCell);
    }
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_DOUBLE_EQ(chosen.at(0).at(0).toDouble(), 1.5);
}

TEST(CorrectionTwistInputTest, DeleteEmptiesTheSelectedAngles)
{
    SpreadGrid grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(4);
    for (int32_t r = 1; r <= 4; ++r) {
        grid.SetText(1, r, QString::number(r));
        grid.SetText(2, r, QStringLiteral("10"));
    }
    // The arguments run column, row, column, row: both columns of rows 2 and 3. Row 4 keeps its
    // text, so DataRowCnt stays 4; cells are emptied, not removed.
    grid.SetSelection(1, 2, 2, 3);
    EXPECT_FALSE(HoseiResultGrids::ClearOnDelete(grid, Qt::Key_Backspace));
    EXPECT_TRUE(HoseiResultGrids::ClearOnDelete(grid, Qt::Key_Delete));
    EXPECT_EQ(grid.DataRowCnt(), 4);
    QString text;
    for (int32_t r = 1; r <= 4; ++r) {
        grid.GetText(2, r, text);
        EXPECT_EQ(text.isEmpty(), r == 2 || r == 3) << r;
    }
}
