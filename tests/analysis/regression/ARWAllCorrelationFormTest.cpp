/*
 * Runs the batch correlation output from its form and checks the workbook calls, the log and the
 * bitmaps that come out. The fixture points the data root at a temporary folder, and the tests
 * fill the document with gauges, tick rows in the form's grid and click the output button. A
 * factory set in RegressionWorkbookWriter::Create hands the batch a recording workbook, so the
 * calls end up in a Log that the test owns and reads after the click returns. The placement,
 * coefficient text, CSV quoting and folder preparation of ARWBatchOutput are also tested directly,
 * without a form.
 */
#include "analysis/regression/ARWAllCorrelationForm.h"

#include "RecordedMessageBoxes.h"
#include "RegressionSite.h"
#include "WindowDriving.h"
#include "analysis/regression/ARWBatchOutput.h"
#include "analysis/regression/RegressionWorkbookWriter.h"
#include "common/TypeModule.h"
#include "common/forms/WaitWindow.h"
#include "document/dates/DateForm.h"
#include "files/SystemModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ARWAllCorrelationFormTests {

using namespace RegressionSite;

// Every call the batch makes of its workbook, in order, as text.
class RecordingWorkbook final : public RegressionWorkbookWriter {
public:
    // Kept outside the workbook because the batch owns the writer that the factory makes; the
    // test's Log is still there to read when that writer is gone.
    struct Log {
        QStringList calls;
        QStringList pictures; // "row,col file"
        // One entry per picture: true if either the output or the close button could be clicked at
        // that moment.
        std::vector<bool> buttonsEnabledWhilePlacing;
        QString saveError;
        std::function<void()> onPicture; // what the user does while a plot is placed
    };
    // The button state comes as a callback, not a value, since it has to be read anew at each
    // picture.
    explicit RecordingWorkbook(Log& log, std::function<bool()> buttonsEnabled)
        : log_(log), buttonsEnabled_(std::move(buttonsEnabled))
    {
    }
    QString NewWorkbook(const QString& sheet, const QString& font, double size) override
    {
        return Record(QStringLiteral("new %1 %2 %3").arg(sheet, font).arg(size));
    }
    QString SetPageSetup(int32_t paper, int32_t orientation, double left) override
    {
        return Record(QStringLiteral("page %1 %2 %3").arg(paper).arg(orientation).arg(left));
    }
    QString SetAllCellsHorizontalAlignment(int32_t code) override
    {
        return Record(QStringLiteral("align %1").arg(code));
    }
    QString SetCellText(int32_t row, int32_t col, const QString& text) override
    {
        return Record(QStringLiteral("text %1,%2 %3").arg(row).arg(col).arg(text));
    }
    QString SetRowHeight(int32_t row, double points) override
    {
        return Record(QStringLiteral("height %1 %2").arg(row).arg(points));
    }
    QString AddPicture(int32_t row, int32_t col, const QString& path, int32_t percent) override
    {
        // Read before onPicture runs, because that hook may cancel the batch and so change the
        // state of the form.
        log_.buttonsEnabledWhilePlacing.push_back(buttonsEnabled_());
        if (log_.onPicture)
            log_.onPicture();
        log_.pictures << QStringLiteral("%1,%2 %3").arg(row).arg(col).arg(QFileInfo(path).fileName());
        // The bitmap must already be on disk when its picture is placed.
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        return Record(QStringLiteral("picture %1,%2 %3%").arg(row).arg(col).arg(percent));
    }
    // The call is recorded even when saveError makes it fail, so a test can see both that the save
    // was reached and what it answered.
    QString SaveAs(const QString& path) override
    {
        Record(QStringLiteral("save ") + QFileInfo(path).fileName());
        return log_.saveError;
    }
    QString Show(QWidget*, const QString& suggestedName) override
    {
        Record(QStringLiteral("show ") + suggestedName);
        return log_.saveError;
    }

private:
    // Returns the empty string, which stands for success; a non-empty result is an error message
    // for the user.
    QString Record(const QString& call)
    {
        log_.calls << call;
        return {};
    }
    Log& log_;
    std::function<bool()> buttonsEnabled_;
};

class ARWAllCorrelationFormTest : public RegressionFixture {
protected:
    void SetUp() override
    {
        RegressionFixture::SetUp();
        // The form's work folder "tmpbmp" lies under this root, so what an output writes stays in
        // the temporary directory.
        SystemModule::SetDataRoot(data_.path());
    }
    void TearDown() override
    {
        // The factory holds references to a test's own log and form, which no longer exist here;
        // it has to go before another test could call it.
        RegressionWorkbookWriter::Create = {};
        SystemModule::SetDataRoot(QString());
        RegressionFixture::TearDown();
    }

    // Three daily water-level gauges, two daily extensometers, and an hourly
    // instrument of each of those kinds reaching over a wider period.
    static void FiveDailyAndTwoHourly()
    {
        AddWater(QStringLiteral("W1"), Daily({1, 2, 4, 3, 5, 7, 6, 8, 9, 11}));
        // The second argument shifts the readings by days. Ten readings from 2020/04/01 end on
        // 04/10; this one, shifted by 1, ends on 04/11 and so sets the end of the daily period.
        AddWater(QStringLiteral("W2"), Daily({2, 2, 3, 5, 4, 6, 8, 7, 9, 9}, 1));
        AddWater(QStringLiteral("W3"), Daily({5, 4, 4, 3, 3, 2, 1, 1, 0, 0}));
        // The interval is changed on the added gauge itself, through the reference that AddWater
        // returns. Water levels keep it in InputInterval, extensometers in InpType.
        AddWater(QStringLiteral("WH"), Daily({1, 2, 3}, -30)).InputInterval = IntervalHour;
        AddExpand(QStringLiteral("E1"), Daily({0, 1, 3, 4, 8, 9, 12, 13, 15, 20}));
        AddExpand(QStringLiteral("E2"), Daily({0, 2, 3, 5, 6, 9, 10, 14, 15, 16}));
        AddExpand(QStringLiteral("EH"), Daily({0, 1, 2}, 40)).InpType = IntervalHour;
    }

    // Both formulas of extensometer E1 on water level W1, the form shown.
    static void OneExtensometerOnOneWaterLevel(ARWAllCorrelationForm& form)
    {
        AddExpand(QStringLiteral("E1"), Daily({0, 1, 3, 4, 8, 9, 12, 13, 15, 20}));
        AddWater(QStringLiteral("W1"), Daily({1, 2, 4, 3, 5, 7, 6, 8, 9, 11}));
        ASSERT_TRUE(form.ShowInDirect());
        form.show();
        // Row 4 holds the extensometers and row 2 the water levels: one base, one target and two
        // formulas make 2 patterns.
        TickOnly(form, 4, 2);
    }

    static SpreadGrid& Grid(ARWAllCorrelationForm& form)
    {
        return *form.findChild<SpreadGrid*>(QStringLiteral("vaSpread"));
    }
    static QString Label(ARWAllCorrelationForm& form, const char* name)
    {
        QLabel* label = Child<QLabel>(form, QString::fromLatin1(name));
        return label ? label->text() : QString();
    }
    static QPushButton* Button(ARWAllCorrelationForm& form, const char* name)
    {
        return Child<QPushButton>(form, QString::fromLatin1(name));
    }
    // Ticks only the given base and target rows of the grid (rows 2 to 10).
    static void TickOnly(ARWAllCorrelationForm& form, int32_t baseRow, int32_t targetRow)
    {
        // CmdCheck1 clears all ticks and CmdCheck0 sets them, so the two ticks below are the only
        // ones left.
        QTest::mouseClick(Button(form, "CmdCheck1"), Qt::LeftButton);
        SpreadGrid& grid = Grid(form);
        grid.SetText(1, baseRow, QStringLiteral("1"));
        grid.SetText(2, targetRow, QStringLiteral("1"));
        // Stands for the user's click in the grid. It is sent once, after both cells are set, so
        // the form counts the finished selection.
        emit grid.ButtonClicked(2, targetRow, 1);
    }

    // Clicks "グラフ出力"; the workbook's calls land in `log`.
    static void Output(ARWAllCorrelationForm& form, RecordingWorkbook::Log& log)
    {
        // The lambdas keep references to log and form, so both must outlive the click. The factory
        // is set again on each call because each output may bring another log.
        RegressionWorkbookWriter::Create = [&log, &form] {
            return std::make_unique<RecordingWorkbook>(log, [&form] {
                // Joined with "or", so a recorded false means that both buttons were disabled.
                return Button(form, "CommandOutput")->isEnabled() || Button(form, "CommandClose")->isEnabled();
            });
        };
        QTest::mouseClick(Button(form, "CommandOutput"), Qt::LeftButton);
    }

    // Reads log.csv with an independent CSV parser as code page 932 and fails if a line feed
    // stands without its carriage return. Fields come back joined by "|", so a comma inside a
    // field stays visible and an empty last field leaves a trailing "|". The interpreter must be
    // at /usr/bin/python3.
    QStringList LogRowsReadByPython(const QString& folder)
    {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv,sys\n"
                                     "with open(sys.argv[1], encoding='cp932', newline='') as f:\n"
                                     "    raw = f.read()\n"
                                     "assert raw.count('\\r\\n') == raw.count('\\n'), 'bare LF'\n"
                                     "for row in csv.reader(raw.splitlines(True)):\n"
                                     "    sys.stdout.buffer.write(('|'.join(row) + '\\n').encode('utf-8'))\n"),
                      QDir(folder).filePath(QStringLiteral("log.csv"))});
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir data_;
};

TEST_F(ARWAllCorrelationFormTest, FiveDailyInstrumentsMakeFiftyPatternsAndHourlyOnesTakeNoPart)
{
    FiveDailyAndTwoHourly();
    ARWAllCorrelationForm form;
    ASSERT_TRUE(form.ShowInDirect());
    EXPECT_EQ(Label(form, "labelPatternNum"), QStringLiteral(" 50種類のグラフ出力を検討します。"));
    // Five daily instruments as base times five as target, an instrument paired with itself
    // included, times two formulas: 5 x 5 x 2 = 50.
    EXPECT_EQ(form.PatternTotal(), 50);
    // The hourly gauges read from 30 days before to 42 days after.
    EXPECT_EQ(Label(form, "LabelTermDate0"), QStringLiteral("2020/04/01"));
    EXPECT_EQ(Label(form, "LabelTermDate1"), QStringLiteral("2020/04/11"));
    EXPECT_EQ(form.WorkFolder(), QDir(data_.path()).filePath(QStringLiteral("tmpbmp")));
    EXPECT_TRUE(Button(form, "CommandOutput")->isEnabled());
    form.resize(form.sizeHint());
    form.show();
    QApplication::processEvents();
    SaveShot(form, QStringLiteral("ARWAllCorrelationForm"));

    TickOnly(form, 4, 2); // extensometers on water levels
    // Two daily extensometers as base, three daily water levels as target, two formulas. Without
    // the second formula 6 remain, and without either the count is 0 and output is disabled.
    EXPECT_EQ(form.PatternTotal(), 2 * 3 * 2);
    QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("CheckFormula1")), Qt::LeftButton);
    EXPECT_EQ(Label(form, "labelPatternNum"), QStringLiteral("  6種類のグラフ出力を検討します。"));
    QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("CheckFormula0")), Qt::LeftButton);
    EXPECT_EQ(form.PatternTotal(), 0);
    EXPECT_FALSE(Button(form, "CommandOutput")->isEnabled());
    QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("CheckFormula0")), Qt::LeftButton);
    QTest::mouseClick(Button(form, "CmdCheck1"), Qt::LeftButton);
    EXPECT_EQ(Label(form, "labelPatternNum"), QStringLiteral("  0種類のグラフ出力を検討します。"));
    EXPECT_FALSE(Button(form, "CommandOutput")->isEnabled());
    QTest::mouseClick(Button(form, "CmdCheck0"), Qt::LeftButton);
    // Only one formula is ticked again by now, so all rows give 5 x 5 x 1.
    EXPECT_EQ(form.PatternTotal(), 25);
}

TEST_F(ARWAllCorrelationFormTest, NoDailyInstrumentFindsNoPeriod)
{
    AddWater(QStringLiteral("WH"), Daily({1, 2, 3})).InputInterval = IntervalHour;
    ARWAllCorrelationForm form;
    EXPECT_FALSE(form.ShowInDirect());
    EXPECT_EQ(form.PatternTotal(), 0);
}

TEST_F(ARWAllCorrelationFormTest, PlotsGoThreeAbreastInBandsOfEightRows)
{
    const struct {
        int32_t n, row, col;
    } cases[] = {{1, 1, 1}, {2, 1, 9}, {3, 1, 17}, {4, 9, 1}, {7, 17, 1}, {9, 17, 17}};
    // Counted from 1, three to a band: plot 7 has two full bands above it, so row 2 x 8 + 1 = 17
    // and column 1. Columns step by eight as well.
    for (const auto& c : cases) {
        const ARWBatchOutput::PlotPlace place = ARWBatchOutput::PlaceOfPlot(c.n);
        EXPECT_EQ(place.row, c.row) << c.n;
        EXPECT_EQ(place.col, c.col) << c.n;
    }
}

TEST_F(ARWAllCorrelationFormTest, TheCoefficientTextOfEachFormula)
{
    CDataARW data;
    data.FormulaChoice = 0;
    data.corr = 0.5;
    data.CorA = 1;
    data.CorB = 2;
    // The two formulas differ in the spacing around the colon, and a negative B brings its own
    // sign in place of the plus.
    EXPECT_EQ(ARWBatchOutput::CoefficientText(data), QStringLiteral("相関係数 : 0.50000   y=1.00000+2.00000x"));
    data.FormulaChoice = 1;
    data.corExpR = 0.5;
    data.corExpA = 0.5;
    data.corExpB = -0.002;
    EXPECT_EQ(ARWBatchOutput::CoefficientText(data), QStringLiteral("相関係数:0.50000   y=exp(0.50000-0.00200x)"));
}

TEST_F(ARWAllCorrelationFormTest, LogFieldsWithACommaQuoteOrLineBreakAreQuoted)
{
    EXPECT_EQ(ARWBatchOutput::CsvField(QStringLiteral("W1")), QStringLiteral("W1"));
    EXPECT_EQ(ARWBatchOutput::CsvField(QStringLiteral("W,1")), QStringLiteral("\"W,1\""));
    // A quote inside a field is doubled and the whole field then enclosed, so W"1 becomes "W""1".
    EXPECT_EQ(ARWBatchOutput::CsvField(QStringLiteral("W\"1")), QStringLiteral("\"W\"\"1\""));
    EXPECT_EQ(ARWBatchOutput::CsvField(QStringLiteral("W\n1")), QStringLiteral("\"W\n1\""));
}

TEST_F(ARWAllCorrelationFormTest, PreparingTheWorkFolderRemovesOnlyWhatAnOutputWrote)
{
    const QString folder = QDir(data_.path()).filePath(QStringLiteral("tmpbmp"));
    // The first call has to create the folder; the second, below, has to clean one that is in use.
    // An empty result means no error.
    EXPECT_TRUE(ARWBatchOutput::PrepareWorkFolder(folder).isEmpty());
    ASSERT_TRUE(QDir(folder).exists());
    // Only log.csv and names made of a number and ".bmp" count as output; the other three files
    // must survive.
    for (const char* name : {"log.csv", "1.bmp", "12.bmp", "keep.bmp", "notes.txt", "1.bmp.txt"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(ARWBatchOutput::PrepareWorkFolder(folder).isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("1.bmp.txt"), QStringLiteral("keep.bmp"), QStringLiteral("notes.txt")}));
}

// Run 2 of 5 fails (its gauge has no reading, so no sampling period): the sheet shows plots [1] to
// [4], while the log and the bitmaps keep the run numbers 1, 3, 4 and 5.
TEST_F(ARWAllCorrelationFormTest, AFailedRunIsLoggedAndLeavesNoGapOnTheSheet)
{
    AddExpand(QStringLiteral("E1"), Daily({0, 1, 3, 4, 8, 9, 12, 13, 15, 20}));
    AddWater(QStringLiteral("W1"), Daily({1, 2, 4, 3, 5, 7, 6, 8, 9, 11}));
    // A gauge without readings still counts as daily, so it takes run number 2 and fails only when
    // that run is made.
    AddWater(QStringLiteral("W2"), {});
    AddWater(QStringLiteral("W3"), Daily({2, 2, 3, 5, 4, 6, 8, 7, 9, 9}));
    AddWater(QStringLiteral("W4"), Daily({5, 4, 4, 3, 3, 2, 1, 1, 0, 0}));
    // The comma and the quote in the name force quoting in the log; the field is written as
    // "W,5""" and must be read back unchanged.
    AddWater(QStringLiteral("W,5\""), Daily({1, 3, 2, 4, 3, 5, 4, 6, 5, 7}));
    AddWater(QStringLiteral("WH"), Daily({1, 2, 3})).InputInterval = IntervalHour;
    ARWAllCorrelationForm form;
    ASSERT_TRUE(form.ShowInDirect());
    form.show();
    TickOnly(form, 4, 2);
    QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("CheckFormula1")), Qt::LeftButton);
    ASSERT_EQ(form.PatternTotal(), 5);

    RecordedMessageBoxes boxes;
    RecordingWorkbook::Log log;
    Output(form, log);
    // A failed run does not stop the batch or raise a message; it shows up in the log alone.
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(" / ").toStdString();

    // The file name carries the run number, the cell the place on the sheet. Run 5 is the fourth
    // plot shown, whose band starts at row 9; its picture goes four rows lower, at 13,1.
    EXPECT_EQ(log.pictures, (QStringList{QStringLiteral("5,1 1.bmp"), QStringLiteral("5,9 3.bmp"),
                                          QStringLiteral("5,17 4.bmp"), QStringLiteral("13,1 5.bmp")}));
    EXPECT_EQ(log.buttonsEnabledWhilePlacing, std::vector<bool>(4, false));
    EXPECT_TRUE(Button(form, "CommandClose")->isEnabled());
    EXPECT_TRUE(Button(form, "CommandOutput")->isEnabled());
    const QStringList head = log.calls.mid(0, 4);
    EXPECT_EQ(head, (QStringList{QStringLiteral("new 相関図一覧 ＭＳ 明朝 9"), QStringLiteral("page 8 2 70"),
                                 QStringLiteral("align -4131"), QStringLiteral("text 1,1 相関図一覧")}));
    for (const char* expected : {"text 3,1 [1]", "text 3,9 [2]", "text 3,17 [3]", "text 11,1 [4]",
                                 "height 13 320", "picture 13,1 100%", "show 相関図一覧.xlsx"})
        EXPECT_TRUE(log.calls.contains(QString::fromUtf8(expected))) << expected;
    // The coefficient text stands six rows below and two columns right of the plot's place at 9,1.
    const QStringList plot4 = log.calls.filter(QStringLiteral("text 15,3 "));
    ASSERT_EQ(plot4.size(), 1);
    EXPECT_TRUE(plot4[0].startsWith(QStringLiteral("text 15,3 相関係数 : "))) << plot4[0].toStdString();

    const QString folder = form.WorkFolder();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("1.bmp"), QStringLiteral("3.bmp"), QStringLiteral("4.bmp"),
                           QStringLiteral("5.bmp"), QStringLiteral("log.csv")}));
    QImage five;
    ASSERT_TRUE(five.load(QDir(folder).filePath(QStringLiteral("5.bmp")), "BMP"));
    // The form still shows the last run, so its plot must match that run's bitmap. The pixel
    // format is converted first because images of different formats compare as unequal.
    EXPECT_EQ(five.convertToFormat(QImage::Format_RGB32), form.Plot().Image());
    five.save(QDir::currentPath() + QStringLiteral("/ARWAllCorrelationPlot5.png"));

    const QStringList rows = LogRowsReadByPython(folder);
    // The heading and five runs, the failed one included.
    ASSERT_EQ(rows.size(), 6) << rows.join(" / ").toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("グラフID| 式(0:直線 1:指数)| 基本| 解析対象| エラー情報"));
    EXPECT_EQ(rows[1], QStringLiteral("1|0|E1|W1|"));
    EXPECT_EQ(rows[2], QStringLiteral("2|0|E1|W2|期間設定が正しくありません"));
    EXPECT_EQ(rows[5], QStringLiteral("5|0|E1|W,5\"|"));

    // A second output starts from an emptied log.
    Output(form, log);
    // Appending to the old log would give more than six rows.
    EXPECT_EQ(LogRowsReadByPython(folder).size(), 6);
}

TEST_F(ARWAllCorrelationFormTest, AFailedBitmapOrWorkbookSaveIsReported)
{
    ARWAllCorrelationForm form;
    OneExtensometerOnOneWaterLevel(form);
    ASSERT_EQ(form.PatternTotal(), 2);

    // A folder where the first bitmap should go.
    ASSERT_TRUE(QDir().mkpath(QDir(form.WorkFolder()).filePath(QStringLiteral("1.bmp"))));
    RecordingWorkbook::Log log;
    {
        // The block gives the first output a message record of its own, apart from the one for the
        // second output below.
        RecordedMessageBoxes boxes;
        Output(form, log);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Critical);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("図形を保存できませんでした。")))
            << boxes.boxes[0].text.toStdString();
        // The failed bitmap ends the batch before the workbook is shown.
        EXPECT_TRUE(log.calls.filter(QStringLiteral("show ")).isEmpty());
        EXPECT_TRUE(Button(form, "CommandClose")->isEnabled());
    }
    ASSERT_TRUE(QDir(form.WorkFolder()).rmdir(QStringLiteral("1.bmp")));

    // Clears the calls and pictures of the first output, so the count of 2 at the end belongs to
    // the second alone.
    log = {};
    log.saveError = QStringLiteral("ブックを保存できませんでした。");
    RecordedMessageBoxes boxes;
    Output(form, log);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Critical);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("ブックを保存できませんでした。"));
    // The error comes from showing the finished book, so both plots were placed before it.
    EXPECT_EQ(log.pictures.size(), 2);
}

TEST_F(ARWAllCorrelationFormTest, CancelInTheWaitWindowEndsTheOutputBeforeTheNextRunAndSavesNothing)
{
    ARWAllCorrelationForm form;
    OneExtensometerOnOneWaterLevel(form);
    RecordingWorkbook::Log log;
    QString progress;
    // Runs inside AddPicture, while the batch is busy, and rejects the wait window as its cancel
    // button would. The message is taken first; if no wait window were visible, progress would
    // stay empty and the check below would fail.
    log.onPicture = [&progress] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<WaitWindow*>(window); wait && wait->isVisible()) {
                progress = wait->Message();
                wait->reject();
            }
    };
    RecordedMessageBoxes boxes;
    Output(form, log);
    EXPECT_EQ(progress, QStringLiteral("Excel出力中 (1/2)"));
    // The picture being placed is still completed; the cancel takes effect before run 2.
    EXPECT_EQ(log.pictures.size(), 1);
    EXPECT_TRUE(log.calls.filter(QStringLiteral("show ")).isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(Button(form, "CommandClose")->isEnabled());
}

TEST_F(ARWAllCorrelationFormTest, ThePeriodCalendarStartsFromTheLabelsDateAndACancelKeepsIt)
{
    ARWAllCorrelationForm form;
    OneExtensometerOnOneWaterLevel(form);
    for (const char* command : {"CommandTerm0", "CommandTerm1"}) {
        // Character 11 of the command name is its digit, so CommandTerm0 goes with LabelTermDate0.
        const QString label = QStringLiteral("LabelTermDate") + QChar(command[11]);
        const QString before = Label(form, label.toLatin1().constData());
        bool shown = false;
        // Must be set up before the click, which does not return until the modal calendar closes.
        // The flag shown proves that the checks inside really ran.
        OnModalOnceShown<DateForm>([&](DateForm& calendar) {
            shown = true;
            EXPECT_EQ(calendar.windowTitle(), QStringLiteral("解析期間の設定"));
            EXPECT_EQ(TypeModule::FormatDateOrBlank(calendar.SysDate, NoDate, 1), before);
            QTest::mouseClick(ButtonCaptioned(calendar, QStringLiteral("キャンセル")), Qt::LeftButton);
        });
        QTest::mouseClick(Button(form, command), Qt::LeftButton);
        EXPECT_TRUE(shown);
        EXPECT_EQ(Label(form, label.toLatin1().constData()), before);
    }
}

} // namespace ARWAllCorrelationFormTests
