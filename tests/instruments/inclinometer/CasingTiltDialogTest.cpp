// The casing-tilt correction dialog and its graph, driven as a user drives
// them: what the graph draws of a survey against its base survey, the depth
// chosen per survey, OK and Cancel, and the replacement of the raw readings.

#include "CorrectionTestSupport.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "files/GenbaRecord.h"
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/correction/dialogs/InclinoHoseiForm.h"
#include "instruments/inclinometer/correction/dialogs/InclinoHoseiGraph.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingSurface.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"

#include <QLabel>
#include <QTableView>

#include <limits>

namespace {

// Serves two purposes in these tests: a missing reading in the survey tables, and "no correction"
// in the lists of correction depths.
constexpr double CasingM = MissingValue;

// Rows at the depths with X and Y tilts `tilts` (readings 2t and 0); a
// missing tilt leaves the row's X readings missing (Y stays).
InclinoSurvey CasingSurvey(double date, const std::vector<double>& depths, const std::vector<double>& tilts)
{
    // The tilt is half the difference of the two opposite readings, so 2t and 0 give exactly t.
    // The expected values below can then be worked out by hand.
    SurveyColumns c;
    for (size_t i = 0; i < depths.size(); ++i) {
        // A tilt list shorter than the depths is filled up with 0.
        const double t = i < tilts.size() ? tilts[i] : 0.0;
        c.depth.push_back(depths[i]);
        c.x0.push_back(t == CasingM ? CasingM : 2 * t);
        c.x180.push_back(t == CasingM ? CasingM : 0.0);
        c.y0.push_back(t == CasingM ? 0.0 : 2 * t);
        c.y180.push_back(0.0);
    }
    return MakeCorrectionSurvey(date, c);
}

// Multiplies the step instead of adding it up, so rounding errors do not grow with the row count.
// 1, 1, 4 gives 1, 2, 3 and 4 m.
std::vector<double> CasingDepths(double first, double step, int count)
{
    std::vector<double> d;
    for (int i = 0; i < count; ++i)
        d.push_back(first + step * i);
    return d;
}

// The code under test works on global state: the gauge records, the open site, the message box
// handler and the entry window slots. SetUp and TearDown put these into a known state around each
// test, and the helpers drive the form through its real widgets.
class CasingTiltTest : public CorrectionStoreTest {
protected:
    void SetUp() override
    {
        CorrectionStoreTest::SetUp();
        OpenGenba = GenbaRecord{};
        // Message boxes do not appear. Their text is collected and the current value of answer is
        // returned, so a test can change answer between two clicks to play a different reply.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return answer;
        });
        for (int kind = 0; kind < EditFormKindCount; ++kind)
            EditFormSlots::Table(EditFormKind(kind)).assign(1, EditFormSlot{});
    }
    void TearDown() override
    {
        // Handlers and slots can refer to this fixture and to local variables of a test body that
        // has already ended. They are dropped here so that nothing later calls or follows them.
        MessageBoxes::SetHandler({});
        EditFormSlots::SetRefresh(EditFormKind::Inclino, {});
        for (int kind = 0; kind < EditFormKindCount; ++kind)
            EditFormSlots::Table(EditFormKind(kind)).assign(1, EditFormSlot{});
        ProgramSettings.InclinoDrawBelowDeepest = 0;
        OpenGenba = GenbaRecord{};
        CorrectionStoreTest::TearDown();
    }

    // B-3: the base survey of April 1st without tilt; April 11th tilted 1, 1,
    // 2, 2 at 1 .. 4 m; April 21st with a row at 4.5 m its base lacks.
    int32_t MakeGauge()
    {
        std::vector<InclinoSurvey> surveys{
            CasingSurvey(Day(2022, 4, 1), CasingDepths(1, 1, 4), {0, 0, 0, 0}),
            CasingSurvey(Day(2022, 4, 11), CasingDepths(1, 1, 4), {1, 1, 2, 2}),
            CasingSurvey(Day(2022, 4, 21), {1, 2, 3, 4, 4.5}, {1, 1, 3, 3, 3})};
        // The coefficient scales the tilts 1, 1, 2, 2 to 1.5, 1.5, 3, 3. Summed from the bottom
        // up, that gives 9, 7.5, 6 and 3 from 1 m down to 4 m, which several expectations rest on.
        surveys[1].Coefficient = 1.5;
        const int32_t g = AddGauge(std::move(surveys));
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
        record.Header.Name = QStringLiteral("B-3");
        // Replaced readings are rounded to this number of decimals.
        record.Header.DecimalDigits = 4;
        return g;
    }

    static ColDate Bases(std::initializer_list<double> dates)
    {
        ColDate list;
        for (double d : dates)
            list.Add(d);
        return list;
    }

    // Row and column count from 1, as in the grid, while the model behind the view counts from 0.
    // The order is row then column, the reverse of Cell.
    static void ClickRow(InclinoHoseiForm& form, int row, int col = InclinoHoseiForm::DateColumn)
    {
        auto* view = form.SpreadHosei->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row - 1, col - 1)).center());
        // Lets queued events run, so that the form has reacted to the click before the caller
        // checks it.
        QApplication::processEvents();
    }

    // Column first, then row, both counted from 1 as GetText takes them. Row n shows survey n - 1.
    static QString Cell(InclinoHoseiForm& form, int32_t col, int32_t row)
    {
        QString text;
        form.SpreadHosei->GetText(col, row, text);
        return text;
    }

    // Looks the depth up by its text because the entry numbers depend on which depths the current
    // survey has. A failed ASSERT leaves only this helper, and the calling test goes on.
    static void ChooseDepth(InclinoHoseiForm& form, const QString& text)
    {
        const int entry = form.ComboHoseiDepth->findText(text);
        ASSERT_GE(entry, 0) << text.toStdString();
        ChooseEntry(form.ComboHoseiDepth, entry);
    }

    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

// The readings of the survey's rows, without the spare entries behind them.
std::vector<double> CasingRows(const InclinoSurvey& s, const std::vector<double>& column)
{
    return std::vector<double>(column.begin(), column.begin() + s.RowCount);
}

QStringList CasingTexts(const RecordingSurface& rec)
{
    QStringList texts;
    for (const SurfaceCall& c : rec.Calls()) {
        // Drops the first and last character, which the recorder puts round the text. Padding
        // inside it stays, so the expected texts carry their leading blanks.
        if (c.name == QLatin1String("TextOut"))
            texts << c.text.mid(1, c.text.size() - 2);
    }
    return texts;
}

// A caller that wants to read Extremes afterwards passes its own graph; otherwise a temporary one
// does the drawing.
QStringList CasingGraphTexts(const InclinoHoseiGraph::Input& input, InclinoHoseiGraph* graph = nullptr)
{
    RecordingSurface rec(200, 200);
    InclinoHoseiGraph own;
    (graph ? *graph : own).Draw(rec, QSize(369, 321), input);
    return CasingTexts(rec);
}

} // namespace

TEST(CasingTiltGraph, ScalesAndTickSteps)
{
    const struct {
        double largest, scale;
    } scales[] = {{4.2, 5}, {5.0, 6}, {12.7, 13}, {0, 5}};
    for (const auto& c : scales)
        EXPECT_EQ(InclinoHoseiGraph::FullScale(c.largest), c.scale) << c.largest;
    const struct {
        double deepest, step;
    } steps[] = {{71.0, 5}, {71.5, 10}, {151.0, 10}, {151.5, 20}};
    for (const auto& c : steps)
        EXPECT_EQ(InclinoHoseiGraph::TickStep(c.deepest), c.step) << c.deepest;
}

TEST_F(CasingTiltTest, TheGraphDrawsBothPanelsScaledByTheUncorrectedProfile)
{
    // 0 .. 20 m every metre; the target's largest interval variation is 12.7.
    std::vector<double> tilts(21, 1.0);
    tilts[3] = 12.7;
    const int32_t g = AddGauge({CasingSurvey(1, CasingDepths(0, 1, 21), std::vector<double>(21, 0.0)),
                                CasingSurvey(2, CasingDepths(0, 1, 21), tilts)});
    InclinoHoseiGraph::Input input{g, 1, 0, CasingTiltProfile::IntervalMethod, CasingM, false};
    InclinoHoseiGraph graph;
    QStringList texts = CasingGraphTexts(input, &graph);
    EXPECT_EQ(graph.Extremes.XMax, 12.7);
    // The headings name one panel each and so occur once. The depth and scale texts are drawn for
    // both panels and occur twice.
    for (const char* want : {"X 方向", "Y 方向", "   0.00m", "  20.00m", "  -13", "  +13", "5m", "10m", "15m"})
        EXPECT_EQ(texts.count(QString::fromUtf8(want)), QString::fromUtf8(want).contains(u'方') ? 1 : 2) << want;
    // No depth text within 0.1 m of the top or the deepest depth.
    EXPECT_FALSE(texts.contains(QStringLiteral("0m")));
    EXPECT_FALSE(texts.contains(QStringLiteral("20m")));

    // Corrected at 10 m the line moves, the scale stays.
    input.CorrectionDepth = 10.0;
    // The scale comes from the uncorrected 12.7, so +13 stays and the corrected line can be
    // compared with the earlier picture. Extremes, on the other hand, follows the corrected
    // values.
    EXPECT_EQ(CasingGraphTexts(input, &graph).count(QStringLiteral("  +13")), 2);
    EXPECT_LT(graph.Extremes.XMax, 12.7);

    // Half a metre below the deepest row the line ends at 0.
    input.Extension = true;
    // The correction at 10 m is still set. With the extension the deepest depth is 20.50, which is
    // more than 0.1 m from 20, so the 20m text that was left out above now appears in both panels.
    texts = CasingGraphTexts(input);
    EXPECT_EQ(texts.count(QStringLiteral("  20.50m")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("20m")), 2);
}

TEST_F(CasingTiltTest, APanelWithoutValuesIsLeftOutAndNoBaseDrawsOnlyTheFrame)
{
    // Only the X readings of the second survey are missing. Its Y readings are kept, so one panel
    // still has something to draw.
    const int32_t g = AddGauge({CasingSurvey(1, CasingDepths(1, 1, 4), {0, 0, 0, 0}),
                                CasingSurvey(2, CasingDepths(1, 1, 4), {CasingM, CasingM, CasingM, CasingM})});
    RecordingSurface rec(200, 200);
    InclinoHoseiGraph graph;
    graph.Draw(rec, QSize(369, 321), {g, 1, 0, CasingTiltProfile::IntervalMethod, CasingM, false});
    QStringList texts = CasingTexts(rec);
    EXPECT_EQ(texts.count(QStringLiteral("   1.00m")), 1) << "only the Y panel";
    // Its texts stand right of the middle.
    for (const SurfaceCall& c : rec.Calls()) {
        if (c.name == QLatin1String("TextOut") && c.text.contains(QStringLiteral("1.00m"))) {
            // The Y panel keeps its place in the right half and does not move into the gap left by
            // X.
            EXPECT_GT(c.args[0], 369 / 2);
        }
    }
    // The base survey against itself: 0 everywhere, scale ±5.
    texts = CasingGraphTexts({g, 0, 0, CasingTiltProfile::CumulativeMethod, CasingM, false});
    EXPECT_EQ(texts.count(QStringLiteral("  +5")), 2);

    // A base index of -1 means that there is no base survey. Without one there are no differences
    // to draw, and only the two headings remain.
    texts = CasingGraphTexts({g, 1, -1, CasingTiltProfile::IntervalMethod, CasingM, false});
    EXPECT_EQ(texts, (QStringList{QStringLiteral("X 方向"), QStringLiteral("Y 方向")}));
}

TEST_F(CasingTiltTest, DepthsAreChosenPerSurveyAndOkKeepsThoseOfTheBaseSurvey)
{
    const int32_t g = MakeGauge();
    // 4.5 m lies in no base survey, 7 m in no survey at all: both are dropped.
    std::vector<double> depths{CasingM, 4.5, 7.0};
    // The record carries a correction depth of its own. The form must still start from the list it
    // was given, which is why survey 1 shows no correction below.
    InclinoModule::InclinoRecords[size_t(g)].Surveys[1].CorrectionDepth = 3.0;
    // The form works on this list by reference: loading clears entries in it and OK writes to it,
    // so the list has to outlive the form.
    InclinoHoseiForm form(depths);
    // The base dates are set before loading, because loading checks each depth against the base
    // survey as well.
    form.ListDateStandard = Bases({Day(2022, 4, 1)});
    form.SettingData(QStringLiteral("B-3"), CasingTiltProfile::CumulativeMethod);
    ExecWith(form, [&] {
        EXPECT_EQ(depths, (std::vector<double>{CasingM, CasingM, CasingM}));
        EXPECT_EQ(form.LabelInforName->text(), QStringLiteral("計器名 - B-3"));
        EXPECT_EQ(form.LabelInforDate->text(), QStringLiteral("観測日 - 2022/04/01"));
        EXPECT_EQ(Cell(form, 1, 2), QStringLiteral("2022/04/11"));
        EXPECT_EQ(Cell(form, 2, 2), QStringLiteral("1.50"));
        EXPECT_EQ(Cell(form, 4, 1), QStringLiteral("○"));
        EXPECT_EQ(Cell(form, 4, 2), QString());
        EXPECT_EQ(form.ComboHoseiDepth->currentText(), QStringLiteral("補正しない"));

        ClickRow(form, 2);
        EXPECT_EQ(form.CurrentSurvey(), 1);
        EXPECT_EQ(form.LabelInforDate->text(), QStringLiteral("観測日 - 2022/04/11"));
        // The four depths of the survey and the entry for no correction.
        EXPECT_EQ(form.ComboHoseiDepth->count(), 5);
        ChooseDepth(form, QStringLiteral("3.00"));
        EXPECT_EQ(Cell(form, 3, 2), QStringLiteral("3.00"));
        // Cumulative 9, 7.5, 6, 3 corrected by 3 a row.
        EXPECT_EQ(form.Extremes().XMax, 0);
        // At 3 m the cumulative value is 6 over the two rows at 3 and 4 m, hence 3 a row. From the
        // bottom up, 3, 6, 7.5 and 9 less 3, 6, 9 and 12 leave 0, 0, -1.5 and -3.
        EXPECT_EQ(form.Extremes().XMin, -3);

        ClickRow(form, 3);
        // The list offers every depth of the survey itself, so 4.50 can be chosen here. OK then
        // drops it because the base survey has no such row.
        ChooseDepth(form, QStringLiteral("4.50"));
        EXPECT_EQ(Cell(form, 3, 3), QStringLiteral("4.50"));
        // Another column of the same row changes nothing; back on row 2 its depth is chosen again.
        ClickRow(form, 3, InclinoHoseiForm::CoefficientColumn);
        EXPECT_EQ(form.ComboHoseiDepth->currentText(), QStringLiteral("4.50"));
        ClickRow(form, 2);
        EXPECT_EQ(form.ComboHoseiDepth->currentText(), QStringLiteral("3.00"));
        SaveShot(form, QStringLiteral("InclinoHoseiForm"));
        QTest::mouseClick(form.CommandOK, Qt::LeftButton);
    });
    // -1 stands for OK and 0 for a dialog closed without it. ReallyDataChange tells the caller
    // separately whether the readings themselves were replaced.
    EXPECT_EQ(form.ReturnDialog, -1);
    EXPECT_EQ(form.ReallyDataChange, 0);
    EXPECT_EQ(depths, (std::vector<double>{CasingM, 3.0, CasingM})) << "4.5 m is in no base survey";
    EXPECT_EQ(InclinoModule::InclinoRecords[size_t(g)].Surveys[1].CorrectionDepth, 3.0)
        << "the surveys are the opener's business";
    EXPECT_FALSE(InclinoModule::InclinoRecords[size_t(g)].Unsaved);
    form.PictureArea->Picture().save(QDir::currentPath() + QStringLiteral("/InclinoHoseiGraph.png"));
}

TEST_F(CasingTiltTest, TheBatchDepthSetsOnlyTheSurveysThatHaveItAndCancelWritesNothing)
{
    const int32_t g = MakeGauge();
    std::vector<double> depths{CasingM, 2.0, CasingM};
    InclinoHoseiForm form(depths);
    // The base is now the second survey, so the first one lies before every base date.
    form.ListDateStandard = Bases({Day(2022, 4, 11)});
    form.SettingData(QStringLiteral("B-3"), CasingTiltProfile::IntervalMethod);
    ExecWith(form, [&] {
        // A survey before every base date takes the first one as its base.
        EXPECT_EQ(Cell(form, 3, 2), QStringLiteral("2.00"));
        ClickRow(form, 3);
        // The input dialog is modal and runs inside the click on CommandInputDialog, so its
        // handler must be registered first.
        OnNextModal<QDialog>([](QDialog& input) {
            EXPECT_EQ(input.windowTitle(), QStringLiteral("補正深度の一括設定"));
            TypeInto(Child<QLineEdit>(input, QStringLiteral("TextInputBox")), QStringLiteral("4.5"));
            Press(input, QStringLiteral("CommandOK"));
        });
        QTest::mouseClick(form.CommandInputDialog, Qt::LeftButton);
        EXPECT_EQ(Cell(form, 3, 2), QStringLiteral("2.00")) << "4.5 m is in neither survey 2 nor its base";
        // The third survey does have a row at 4.5 m but its base does not, so it gets no depth
        // either. A depth that does not fit leaves a survey's earlier choice alone, as row 2
        // shows.
        EXPECT_EQ(Cell(form, 3, 3), QString());
        // Applying a batch depth moves the selection back to the first survey, although row 3 had
        // been clicked.
        EXPECT_EQ(form.CurrentSurvey(), 0);
        OnNextModal<QDialog>([](QDialog& input) {
            TypeInto(Child<QLineEdit>(input, QStringLiteral("TextInputBox")), QStringLiteral("4"));
            Press(input, QStringLiteral("CommandOK"));
        });
        QTest::mouseClick(form.CommandInputDialog, Qt::LeftButton);
        // 4 m occurs in all three surveys, so this time each row takes it, including row 2, which
        // loses its 2.00.
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(Cell(form, 3, row), QStringLiteral("4.00")) << row;
        QTest::mouseClick(form.CommandCancel, Qt::LeftButton);
    });
    EXPECT_EQ(form.ReturnDialog, 0);
    // The batch depths lived only in the form's table. The list is written on OK, so Cancel leaves
    // it unchanged.
    EXPECT_EQ(depths, (std::vector<double>{CasingM, 2.0, CasingM})) << "as loading left them";
    EXPECT_FALSE(InclinoModule::InclinoRecords[size_t(g)].Unsaved);
}

TEST_F(CasingTiltTest, ReplacingTheReadingsIsConfirmedAndLeavesTheCorrectionInTheReadings)
{
    const int32_t g = MakeGauge();
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
    record.CasingTiltCorrection = -1;
    for (InclinoSurvey& s : record.Surveys)
        s.CorrectionDepth = 3.0;
    // A base reading of five decimals, without tilt.
    record.Surveys[0].X0[0] = 0.12345;
    record.Surveys[0].X180[0] = 0.12345;
    const int32_t revision = record.Revision;
    // An entry window of B-3 is open.
    QWidget window;
    window.setProperty("InfoName", QStringLiteral("B-3"));
    // The form finds the window to refresh through its InfoName property, which has to match the
    // gauge name.
    EditFormSlots::Table(EditFormKind::Inclino).assign(1, EditFormSlot{&window, false});
    int refreshed = 0;
    EditFormSlots::SetRefresh(EditFormKind::Inclino, [&refreshed, &window](QWidget& w) {
        EXPECT_EQ(&w, &window);
        ++refreshed;
    });
    std::vector<double> depths{3.0, 3.0, 3.0};
    // A full copy, taken before the form opens, to compare with after the refused confirmation.
    const std::vector<InclinoSurvey> before = record.Surveys;
    InclinoHoseiForm form(depths);
    form.ListDateStandard = Bases({Day(2022, 4, 1)});
    form.SettingData(QStringLiteral("B-3"), CasingTiltProfile::CumulativeMethod);
    ExecWith(form, [&] {
        // The first click is answered with Cancel and must leave the dialog open and the readings
        // as they were. The second click, in the same dialog, is confirmed and closes it.
        answer = QMessageBox::Cancel;
        QTest::mouseClick(form.CommandDataChangeWith, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("（ 注意 !! ）\r\n\r\nこの操作を行うと、データを補正前に戻すことはできません。"
                                              "\r\n\r\nよろしいですか？\r\n"));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Cell(form, 3, 2), QStringLiteral("3.00"));
        EXPECT_EQ(record.Surveys[1].X0, before[1].X0);
        answer = QMessageBox::Ok;
        QTest::mouseClick(form.CommandDataChangeWith, Qt::LeftButton);
    });
    EXPECT_EQ(form.ReturnDialog, -1);
    EXPECT_EQ(form.ReallyDataChange, -1);
    // The correction is now part of the readings. A depth left in the list or in a survey, or the
    // switch left on, would apply it a second time.
    EXPECT_EQ(depths, (std::vector<double>{CasingM, CasingM, CasingM}));
    for (const InclinoSurvey& s : record.Surveys)
        EXPECT_EQ(s.CorrectionDepth, CasingM);
    EXPECT_EQ(record.CasingTiltCorrection, 0);
    EXPECT_TRUE(record.Unsaved);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(record.Revision, revision + 1) << "the figures draw afresh";
    EXPECT_EQ(refreshed, 1) << "the open entry window shows the new readings";
    // The base survey is only rounded, to the inclinometer's four decimals.
    EXPECT_EQ(record.Surveys[0].X0[0], 0.1235);
    // Survey 1 (coefficient 1.5): the readings move by the correction of 3 a row divided by 1.5.
    EXPECT_EQ(CasingRows(record.Surveys[1], record.Surveys[1].X0), (std::vector<double>{0, 0, 2, 2}));
    EXPECT_EQ(CasingRows(record.Surveys[1], record.Surveys[1].X180), (std::vector<double>{2, 2, 2, 2}));
    // Survey 2: the correction is (3 + 3) / 3 a row, counting the row at 4.5 m,
    // which the base lacks and which keeps its readings.
    EXPECT_EQ(CasingRows(record.Surveys[2], record.Surveys[2].X0), (std::vector<double>{0, 0, 4, 2, 6}));
    EXPECT_EQ(CasingRows(record.Surveys[2], record.Surveys[2].X180), (std::vector<double>{2, 2, 2, 4, 0}));
    // Y was set up with the same tilts as X and has to be corrected in the same way.
    EXPECT_EQ(record.Surveys[2].Y0, record.Surveys[2].X0);
}

TEST_F(CasingTiltTest, EachSurveyIsCorrectedFromTheReadingsAsTheyWere)
{
    // With the use-previous option survey 2 takes its missing 1 m reading from
    // survey 1, which is corrected in the same pass: survey 1's own
    // correction is not taken along.
    std::vector<InclinoSurvey> surveys{CasingSurvey(Day(2022, 4, 1), CasingDepths(1, 1, 4), {0, 0, 0, 0}),
                                       CasingSurvey(Day(2022, 4, 11), CasingDepths(1, 1, 4), {1, 1, 2, 2}),
                                       CasingSurvey(Day(2022, 4, 21), CasingDepths(1, 1, 4), {1, 1, 2, 2})};
    // Only this one reading is missing. Its opposite reading stays, so the pair is made up from
    // two surveys.
    surveys[2].X0[0] = CasingM;
    const int32_t g = AddGauge(std::move(surveys), -1);
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
    record.Header.Name = QStringLiteral("B-4");
    record.Header.DecimalDigits = 3;
    std::vector<double> depths{CasingM, 3.0, 3.0};
    InclinoHoseiForm form(depths);
    form.ListDateStandard = Bases({Day(2022, 4, 1)});
    form.SettingData(QStringLiteral("B-4"), CasingTiltProfile::IntervalMethod);
    // The answer is still the default Ok, so one click confirms the replacement and closes the
    // form.
    ExecWith(form, [&] { QTest::mouseClick(form.CommandDataChangeWith, Qt::LeftButton); });
    EXPECT_EQ(CasingRows(record.Surveys[1], record.Surveys[1].X0), (std::vector<double>{0, 0, 2, 2}));
    // At 3 m the tilts 2 and 2 give a correction of 2 a row. The 1 m reading of survey 1 is 2
    // before the pass and 0 after it; 2 less 2 gives the 0 expected here, while starting from 0
    // would not.
    EXPECT_EQ(CasingRows(record.Surveys[2], record.Surveys[2].X0), (std::vector<double>{0, 0, 2, 2}));
}

TEST_F(CasingTiltTest, ARowWithoutADepthHasNoEntryAndTheDepthBelowItIsFound)
{
    const int32_t g = MakeGauge();
    // Removes the depth of the 2 m row. From there on, an entry's place in the list is no longer
    // its row number: 3.00 is the second entry but belongs to the third row.
    InclinoModule::InclinoRecords[size_t(g)].Surveys[2].Depth[1] = CasingM;
    std::vector<double> depths{CasingM, CasingM, 3.0};
    InclinoHoseiForm form(depths);
    form.ListDateStandard = Bases({Day(2022, 4, 1)});
    form.SettingData(QStringLiteral("B-3"), CasingTiltProfile::IntervalMethod);
    ExecWith(form, [&] {
        ClickRow(form, 3);
        QStringList entries;
        for (int i = 0; i < form.ComboHoseiDepth->count(); ++i)
            entries << form.ComboHoseiDepth->itemText(i);
        EXPECT_EQ(entries, (QStringList{QStringLiteral("1.00"), QStringLiteral("3.00"), QStringLiteral("4.00"),
                                        QStringLiteral("4.50"), QStringLiteral("補正しない")}));
        EXPECT_EQ(form.ComboHoseiDepth->currentText(), QStringLiteral("3.00"));
        // Choosing no correction empties the cell in the table. The list still holds 3.0 at the
        // end because the dialog is not closed with OK.
        ChooseDepth(form, QStringLiteral("補正しない"));
        EXPECT_EQ(Cell(form, 3, 3), QString());
        QTest::keyClick(form.SpreadHosei->findChild<QTableView*>(), Qt::Key_Escape);
        // Closes the form if the Escape sent to the table did not. Either way it ends without OK.
        if (form.isVisible())
            form.reject();
    });
    EXPECT_EQ(form.ReturnDialog, 0) << "the close leaves the answer at 0";
    EXPECT_EQ(depths, (std::vector<double>{CasingM, CasingM, 3.0}));
}

TEST_F(CasingTiltTest, DamagedDepthsNeitherHangTheGraphNorDrawPastIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At a step of 20 m, 1e12 would need 5e10 ticks. A loop stepping towards infinity would never
    // reach it, and comparisons with NaN are false whichever way they are written.
    for (double deepest : {1e12, nan, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(deepest);
        // Each pass starts without gauges, so the records hold only the one with the current
        // damaged depth.
        InclinoModule::InclinoRecords.clear();
        const int32_t g = AddGauge({CasingSurvey(1, {0, 5, deepest}, {0, 0, 0}), CasingSurvey(2, {0, 5, deepest}, {1, 2, 3})});
        RecordingSurface rec(200, 200);
        InclinoHoseiGraph graph;
        graph.Draw(rec, QSize(369, 321), {g, 1, 0, CasingTiltProfile::CumulativeMethod, CasingM, true});
        // Reaching this line at all shows that Draw came to an end. The bound then limits how many
        // lines it may have drawn on the way.
        EXPECT_LT(rec.Count(QStringLiteral("LineTo")), 25000);
    }
}
