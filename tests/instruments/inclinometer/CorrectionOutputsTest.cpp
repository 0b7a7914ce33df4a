// The outputs of the correction dialog's results page: the output choice, the
// new inclinometer of corrected readings and the names it may take.

#include "CorrectionTestSupport.h"
#include "WindowDriving.h"

#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CInclinoCorrector.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/output/InclinoCorrectionOutputs.h"
#include "instruments/inclinometer/correction/dialogs/output/InclinoHoseiPrintForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "site/MainFrameHooks.h"

#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Collects the text of each message box instead of showing it, and keeps the site's inclinometer
// names empty between tests.
class CorrectionOutputsTest : public CorrectionStoreTest {
protected:
    void SetUp() override
    {
        CorrectionStoreTest::SetUp();
        OpenGenba.NameList[KindInclino].clear();
        // Answering Ok at once keeps a box from waiting for a user. The handler holds `this`, so
        // TearDown has to take it away before the fixture is gone.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        OpenGenba.NameList[KindInclino].clear();
        CorrectionStoreTest::TearDown();
    }

    // The print choice over three surveys, the second without a date; `user`
    // acts on the shown dialog and closes it.
    static int32_t Choose(std::vector<bool>& ticks, QString& type, bool twist,
                          std::function<void(InclinoHoseiPrintForm&)> user)
    {
        InclinoHoseiPrintForm form;
        // ShowForm blocks until the dialog closes, so the user's actions are queued beforehand and
        // run once its event loop turns. The form is the timer's context, which drops the call if
        // the form is destroyed first.
        QTimer::singleShot(0, &form, [&form, user] { ActOnModal(form, user); });
        return form.ShowForm({QStringLiteral("2021/04/01"), QString(), QStringLiteral("2021/04/21")}, ticks, type,
                             twist);
    }

    // Reads the tick of a survey as the sheet's text, "1" when ticked and empty when not. Rows
    // count from 1, so row 2 is the survey without a date.
    static QString Tick(const InclinoHoseiPrintForm& form, int row)
    {
        QString text;
        form.SelectionSpread->GetText(1, row, text);
        return text;
    }

    // K-1 with two surveys and, in its working settings, a table per survey:
    // the first twist corrected, the second zero-point corrected only.
    int16_t MakeSourceGauge(CTaoreNejireHoseiInfo& working)
    {
        std::vector<InclinoSurvey> surveys;
        for (int s = 0; s < 2; ++s) {
            // The columns are the depth and then the 0° and 180° readings of X and of Y, the same
            // numbers the correction rows get further down.
            SurveyColumns c{{0.5, 1.0}, {1, 2}, {-1, -2}, {3, 4}, {-3, -4}};
            surveys.push_back(MakeCorrectionSurvey(Day(2021, 5, 1 + s), c, 0.5 + s));
            surveys.back().Note = QStringLiteral("記事%1").arg(s);
            surveys.back().Remark1 = QStringLiteral("備考%1").arg(s);
            // Set so that its return to MissingValue in the new inclinometer can be seen.
            surveys.back().CorrectionDepth = 3.0;
        }
        const int32_t index = AddGauge(std::move(surveys));
        OpenGenba.NameList[KindInclino] << QStringLiteral("K-1");
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        record.Header.Name = QStringLiteral("K-1");
        // Of these two header values the new inclinometer must clear the first and keep the
        // second.
        record.Header.WaterObserve = 1;
        record.Header.DecimalDigits = 4;
        record.CorrectionSettings = std::make_shared<CTaoreNejireHoseiInfo>();
        // The stored settings have a pitch of 0.5 and the working ones 0.75, so that the two can
        // be told apart.
        record.CorrectionSettings->SurveyPitch = 0.5;
        for (int s = 0; s < 2; ++s) {
            auto survey = std::make_unique<CHoseiInfoRow>();
            survey->Info.SurveyDate = Day(2021, 5, 1 + s);
            for (int r = 1; r <= 2; ++r) {
                auto row = std::make_unique<CInclinoCorrectionRow>();
                row->Depth = 0.5 * r;
                row->X0 = r;
                row->X180 = -r;
                row->y0 = 2 + r;
                row->Y180 = -2 - r;
                survey->Info.Add(std::move(row));
            }
            // Zero-point corrected by 0.4 and turned half round, or by 0.2 only.
            survey->Info.RequestDriftX = survey->Info.RequestDriftY = true;
            // Half of the shift goes to each direction with opposite sign: 0.4 turns 2 and -2 into
            // 2.2 and -2.2, and 0.2 turns them into 2.1 and -2.1. The first argument picks X or Y.
            survey->Info.ApplyShift(0, s == 0 ? 0.4 : 0.2);
            survey->Info.ApplyShift(1, s == 0 ? 0.4 : 0.2);
            if (s == 0) {
                // A row for each depth, turned by 180°, swaps the signs: the 2.2 from the shift
                // becomes -2.2. The order matters, since turning 2 first and then adding 0.2 would
                // give -1.8.
                CNejireHoseiTable twist;
                for (int r = 1; r <= 2; ++r)
                    twist.Add(CNejireHoseiRow(0.5 * r, 180.0, 180.0));
                CInclinoCorrector::Nejire(survey->Info, twist);
            }
            working.HoseiInfoTable.Add(std::move(survey));
        }
        working.SurveyPitch = 0.75;
        return int16_t(index);
    }

    QStringList messages;
};

} // namespace

TEST_F(CorrectionOutputsTest, TheChoiceStartsOnTheVerificationTableWithEveryDatedSurveyTicked)
{
    // Both arguments start on values the dialog must not show: the ticks are off although dated
    // surveys open ticked, and the type holds an old word that must be gone after cancelling.
    std::vector<bool> ticks(3, false);
    QString type = QStringLiteral("stale");
    const int32_t result = Choose(ticks, type, false, [](InclinoHoseiPrintForm& form) {
        SaveShot(form, QStringLiteral("InclinoHoseiPrintForm"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("印刷"));
        EXPECT_TRUE(form.PrintTypeOptionButton[0]->isChecked());
        EXPECT_TRUE(form.PrintButton->isEnabled());
        EXPECT_FALSE(form.ExcelOutButton->isEnabled());
        EXPECT_FALSE(form.PrintTypeOptionButton[3]->isEnabled()) << "no twist table without twist correction";
        EXPECT_EQ(Tick(form, 1), QStringLiteral("1"));
        EXPECT_EQ(Tick(form, 2), QString()) << "a survey without a date stays empty";
        EXPECT_EQ(Tick(form, 3), QStringLiteral("1"));
        // The choice of table decides which button can be used: the first can be printed, the
        // third only sent to Excel.
        QTest::mouseClick(form.PrintTypeOptionButton[2], Qt::LeftButton);
        EXPECT_FALSE(form.PrintButton->isEnabled());
        EXPECT_TRUE(form.ExcelOutButton->isEnabled());
        QTest::mouseClick(form.CancelButton, Qt::LeftButton);
    });
    // Cancel returns 2, against 1 for the Excel button and 0 for the close box. The ticks on the
    // sheet are not written back, so the caller's stay as they were.
    EXPECT_EQ(result, 2);
    EXPECT_EQ(ticks, std::vector<bool>(3, false));
    EXPECT_EQ(type, QString());
}

TEST_F(CorrectionOutputsTest, AllOffRefusesASurveyOutputButNotTheTwistTable)
{
    std::vector<bool> ticks(3, true);
    QString type;
    int32_t result = Choose(ticks, type, true, [this](InclinoHoseiPrintForm& form) {
        QTest::mouseClick(form.CommandCheckOff, Qt::LeftButton);
        // With no survey ticked the print is refused by a message and the dialog stays open. The
        // twist table does not depend on the ticks, so the same empty choice then goes through.
        QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        EXPECT_EQ(messages, QStringList{QStringLiteral("印刷にチェックを入れて下さい。")});
        EXPECT_TRUE(form.isVisible());
        QTest::mouseClick(form.PrintTypeOptionButton[3], Qt::LeftButton);
        QTest::mouseClick(form.ExcelOutButton, Qt::LeftButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(type, QStringLiteral("Nejire"));
    // An accepted choice writes the ticks back, here turning three set ones off.
    EXPECT_EQ(ticks, std::vector<bool>(3, false));

    messages.clear();
    result = Choose(ticks, type, true, [](InclinoHoseiPrintForm& form) {
        QTest::mouseClick(form.CommandCheckOff, Qt::LeftButton);
        // Ticking all includes the survey without a date, which the dialog leaves empty when it
        // opens; three ticks are expected back.
        QTest::mouseClick(form.CommandCheckOn, Qt::LeftButton);
        QTest::mouseClick(form.PrintTypeOptionButton[1], Qt::LeftButton);
        QTest::mouseClick(form.ExcelOutButton, Qt::LeftButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(type, QStringLiteral("Drift"));
    EXPECT_EQ(ticks, std::vector<bool>(3, true));
    EXPECT_TRUE(messages.isEmpty());

    result = Choose(ticks, type, true, [](InclinoHoseiPrintForm& form) { form.close(); });
    EXPECT_EQ(result, 0) << "the close box is no choice";
}

TEST_F(CorrectionOutputsTest, TheNewInclinometerHoldsEachSurveysMostCorrectedReadings)
{
    CTaoreNejireHoseiInfo working;
    const int16_t index = MakeSourceGauge(working);
    const InclinoGaugeRecord made = InclinoCorrectionOutputs::BuildCorrectedRecord(
        InclinoModule::InclinoRecords[size_t(index)], working);
    EXPECT_EQ(made.Header.WaterObserve, 0);
    EXPECT_EQ(made.Header.DecimalDigits, 4);
    ASSERT_EQ(made.SurveyCount, 2);
    ASSERT_EQ(made.Surveys.size(), 2u);
    ASSERT_NE(made.CorrectionSettings, nullptr);
    // The new record must own its settings; a shared pointer to the source's would let a change to
    // one inclinometer reach the other.
    EXPECT_NE(made.CorrectionSettings, InclinoModule::InclinoRecords[size_t(index)].CorrectionSettings);
    EXPECT_TRUE(made.CorrectionSettings->Equal(CTaoreNejireHoseiInfo())) << "default settings, not the source's";
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const InclinoSurvey& survey = made.Surveys[size_t(s)];
        // Half of the 0.4 or 0.2 applied to the survey, as each direction takes half.
        const double shift = s == 0 ? 0.2 : 0.1;
        const double turn = s == 0 ? -1.0 : 1.0; // twist corrected (the directions swapped), else zero-point corrected
        EXPECT_EQ(survey.SurveyDate, Day(2021, 5, 1 + s));
        ASSERT_EQ(survey.RowCount, 2);
        // Two rows but three entries: the column ends with a MissingValue that RowCount does not
        // count.
        ASSERT_EQ(survey.Depth.size(), 3u);
        EXPECT_EQ(survey.Depth, (std::vector<double>{0.5, 1.0, MissingValue}));
        // The second row reads 2, so the first survey must give -2.2 and the second 2.1. A plain
        // copy of the readings would give 2 for both.
        EXPECT_DOUBLE_EQ(survey.X0[1], turn * (2 + shift));
        EXPECT_DOUBLE_EQ(survey.X180[1], -turn * (2 + shift));
        EXPECT_DOUBLE_EQ(survey.Y0[0], turn * (3 + shift));
        EXPECT_DOUBLE_EQ(survey.Y180[0], -turn * (3 + shift));
        // The coefficient and the notes come from the source's surveys, as the working tables were
        // given none of them.
        EXPECT_EQ(survey.Coefficient, 0.5 + s);
        EXPECT_EQ(survey.Note, QStringLiteral("記事%1").arg(s));
        EXPECT_EQ(survey.Remark1, QStringLiteral("備考%1").arg(s));
        EXPECT_EQ(survey.CorrectionDepth, MissingValue);
    }
}

TEST_F(CorrectionOutputsTest, TheNewNameIsCheckedBeforeTheInclinometerJoinsTheSite)
{
    // An empty message means the name is dropped without a word, as happens with blanks. The one
    // name that succeeds comes last, so the refusals before it are checked against a site holding
    // just K-1; it is typed with spaces around it, which must be trimmed.
    struct Case {
        QString typed;
        QString made; // empty: nothing made
        QString message;
    };
    const QString taken = QStringLiteral("この呼称はすでに存在するので使用できません。");
    const QString invalid = QStringLiteral("ファイル名が不正です。");
    const Case cases[] = {
        {QStringLiteral("K-1"), {}, taken}, // the proposed name is the source's own
        {QStringLiteral("k-1"), {}, taken},
        {QStringLiteral("K/2"), {}, invalid},
        {QStringLiteral(".."), {}, invalid},
        {QStringLiteral("K\t2"), {}, invalid},
        {QStringLiteral("   "), {}, {}},
        {QString(), {}, {}},
        {QStringLiteral("  K-1補正 "), QStringLiteral("K-1補正"),
         QStringLiteral("補正データ 「K-1補正」 を作成しました。")},
    };
    CTaoreNejireHoseiInfo working;
    const int16_t index = MakeSourceGauge(working);
    int treeRefreshes = 0;
    // The hook counts in a local variable, so it is cleared before the test returns. One call is
    // expected for all eight names, since a refused name must not refresh the tree.
    MainFrameHooks::SetGenbaTree = [&treeRefreshes] { ++treeRefreshes; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.clear();
        const size_t before = InclinoModule::InclinoRecords.size();
        // Set up before the call, because the name box blocks until it is answered. The proposed
        // name is checked each time, so it must not be affected by what was typed before.
        OnNextModal<QInputDialog>([&c](QInputDialog& box) {
            EXPECT_EQ(box.labelText(), QStringLiteral("新しい計器名を入力して下さい。"));
            EXPECT_EQ(box.textValue(), QStringLiteral("K-1"));
            box.setTextValue(c.typed);
            box.accept();
        });
        InclinoCorrectionOutputs::MakeCorrectedData(nullptr, index, working);
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(InclinoModule::InclinoRecords.size(), before + (c.made.isEmpty() ? 0 : 1));
    }
    MainFrameHooks::SetGenbaTree = {};
    EXPECT_EQ(treeRefreshes, 1);
    const int32_t made = InclinoModule::FindInclinoGauge(QStringLiteral("K-1補正"), false);
    // The new inclinometer is appended after the source at index 0. The test stops on any other
    // value, as it is used as an index below.
    ASSERT_EQ(made, 1);
    EXPECT_EQ(OpenGenba.NameList[KindInclino], (QStringList{QStringLiteral("K-1"), QStringLiteral("K-1補正")}));
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(made)];
    // The new record exists in memory only: it counts as loaded, so its surveys can be used, and
    // as unsaved, so it is still to be written.
    EXPECT_TRUE(record.Unsaved);
    EXPECT_TRUE(record.Loaded);
    EXPECT_EQ(record.SurveyCount, 2);
    // The source stays as it was.
    EXPECT_EQ(InclinoModule::InclinoRecords[size_t(index)].Header.WaterObserve, 1);
    EXPECT_EQ(InclinoModule::InclinoRecords[size_t(index)].Surveys[0].CorrectionDepth, 3.0);
}
