// The 3-D view workbook as the export writes it, read back by openpyxl: the
// depths and profiles on "data", the numbers of "3D", the limits and a cancel
// or failure leaving the chosen file as it was, and the corrected variant.

#include "InclinoSheetFixture.h"
#include "RecordedMessageBoxes.h"
#include "WaitWindowCancel.h"
#include "WindowDriving.h"

#include "IndependentReaders.h"

#include "common/ResourceFolder.h"
#include "common/forms/WaitWindow.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CInclinoCorrector.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"
#include "reports/inclinometer/InclinoExcelForm2.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace inclinosheet {
namespace {

using InclinoRptModule::View3DOutcome;

// "data" rows 1 to `rows` and columns 1 to `cols`, with every value as
// openpyxl reads it (texts stay texts), and C2, E2, E3, E4 of "3D".
QJsonObject ReadView3D(const QString& path, int rows, int cols)
{
    // A Python process reads the workbook, so the check does not depend on the code that wrote it.
    // Numbers arrive as JSON numbers, texts as strings and empty cells as null, which lets the
    // tests tell a 0 from an empty cell.
    QProcess python;
    python.start(QString::fromLatin1(IndependentReaders::Python),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, json, openpyxl\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                 "d, v = wb['data'], wb['3D']\n"
                                 "r, c = int(sys.argv[2]), int(sys.argv[3])\n"
                                 "print(json.dumps({'data': [[d.cell(row=i, column=j).value for j in range(1, c + 1)]"
                                 " for i in range(1, r + 1)],\n"
                                 "  'view': [v['C2'].value, v['E2'].value, v['E3'].value, v['E4'].value],\n"
                                 "  'charts': len(v._charts), 'active': wb.active.title}))\n"),
                  path, QString::number(rows), QString::number(cols)});
    // After a minute, or on a Python error, the test is marked failed and an empty object
    // returned. Lookups in it give undefined values, so the caller's further expectations still
    // run without a crash.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Exports into a temporary folder and checks three things: the outcome, the messages shown and the
// file left behind.
class InclinoView3DTest : public InclinoSheetTest {
protected:
    void SetUp() override
    {
        InclinoSheetTest::SetUp();
        // The skip leaves SetUp at this point. TearDown still runs, with `recorded` still empty,
        // and resetting an empty optional does nothing.
        if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
            GTEST_SKIP() << "python3-openpyxl is not installed";
        ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
        path = QDir(dir.path()).filePath(QStringLiteral("view.xlsx"));
        recorded.emplace();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the recorder goes before the site's own tear-down.
        recorded.reset();
        ResourceFolder::SetPath({});
        InclinoSheetTest::TearDown();
    }
    // Dates count in days, and the default period of 0 to 1e6 is wide enough to take in all
    // surveys the tests add.
    View3DOutcome Export(double start = 0, double end = 1e6)
    {
        return InclinoRptModule::Export3DViewWorkbook(gauge, path, start, end, nullptr);
    }
    // An old file in the chosen place, to see whether it was replaced.
    void PutOldFile()
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old workbook");
    }
    // A file that is missing or cannot be opened gives empty bytes, so a deleted file also fails a
    // comparison with the old content.
    QByteArray FileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Takes the sheet's row and column numbers from 1, while the JSON arrays count from 0: row 4,
    // column 2 is data[3][1].
    static QJsonValue At(const QJsonObject& read, int row, int col)
    {
        return read.value(QStringLiteral("data")).toArray().at(row - 1).toArray().at(col - 1);
    }
    QTemporaryDir dir;
    // Export writes here; a test may point it elsewhere to provoke a failure.
    QString path;
    // Made after the site's own set-up, which installs its message handler.
    std::optional<RecordedMessageBoxes> recorded;
    // Valid only once SetUp has reached the end, where the recorder is made.
    RecordedMessageBoxes& Boxes() { return *recorded; }
};

TEST_F(InclinoView3DTest, EachSurveysProfileIsSummedFromTheBottomAtTheListedDepths)
{
    Gauge().Header.Name = QStringLiteral("=B-1");
    // Survey 1: X 1 per row; 1.005 m matches no listed depth; 1.5 m twice, the later wins.
    AddSurvey(1, {{0.5, 2, 0, 4, 0}, {1.0, 2, 0, 4, Gap}, {1.005, 50, 0}, {1.5, 10, 0}, {1.5, 2, 0, 0, 2}});
    // Survey 2: coefficient 0.5, Y changes by 7 at the top against survey 1.
    AddSurvey(2, {{0.5, 2, 0, 4 + 2 * 7 * 2 + 4, 0}, {1.0, 2, 0}, {1.5, 2, 0, 0, 2}}, 0.5);
    // Survey 3: no rows.
    AddSurvey(3, {});
    // On the sheet, rows 1 and 2 hold number and date and the depths start in row 4. Column 1 is
    // the depth, and survey k has its X in column 2k and its Y in column 2k + 1.
    ASSERT_EQ(Export(), View3DOutcome::Saved);
    EXPECT_EQ(Boxes().Texts().size(), 1) << "only the offer to open it";
    const QJsonObject read = ReadView3D(path, 7, 7);
    // 1.005 m is listed as 1.0 m (the grid rounds halves to even) and its reading matches neither.
    EXPECT_EQ(At(read, 4, 1).toDouble(), 0.5);
    EXPECT_EQ(At(read, 5, 1).toDouble(), 1.0);
    // Three depths are listed for five rows: the repeated 1.5 m appears once, and the row after it
    // is empty.
    EXPECT_EQ(At(read, 6, 1).toDouble(), 1.5);
    EXPECT_EQ(At(read, 7, 1), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(At(read, 1, 2).toInt(), 1);
    EXPECT_EQ(At(read, 2, 2).toString(), QStringLiteral("2021/04/01"));
    EXPECT_EQ(At(read, 1, 3), QJsonValue(QJsonValue::Null)) << "the Y column's head stays empty";
    // From the bottom: X 1 a row; Y -1 at 1.5 m, nothing at 1.0 m (one reading missing), 2 at 0.5 m.
    const double x1[] = {3, 2, 1};
    // A depth whose Y pair has a gap repeats the sum from below: -1 at 1.5 m, still -1 at 1.0 m,
    // then -1 + 2 = 1 at 0.5 m.
    const double y1[] = {1, -1, -1};
    for (int r = 0; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(At(read, 4 + r, 2).toDouble(), x1[r]) << r;
        EXPECT_DOUBLE_EQ(At(read, 4 + r, 3).toDouble(), y1[r]) << r;
    }
    // The coefficient 0.5 halves each row: X is 3 × 0.5 = 1.5. Y is (36 - 0) / 2 × 0.5 = 9 at the
    // top and -0.5 at the bottom, together 8.5.
    EXPECT_DOUBLE_EQ(At(read, 4, 4).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(At(read, 4, 5).toDouble(), 8.5);
    // The type is tested too, because an empty cell would also convert to 0.
    EXPECT_TRUE(At(read, 6, 6).isDouble() && At(read, 6, 6).toDouble() == 0) << "a survey without rows is 0";
    const QJsonArray view = read.value(QStringLiteral("view")).toArray();
    EXPECT_EQ(view.at(0).toString(), QStringLiteral("=B-1")) << "the name stays a text";
    // The largest change is in Y at the top, 8.5 - 1 = 7.5 against the first survey.
    EXPECT_EQ(view.at(1).toInt(), 10) << "the largest change 7.5 rounded up to a multiple of 5";
    EXPECT_EQ(view.at(2).toInt(), 4);
    // This cell is the number of exported surveys plus 3; the other tests see 5 for two surveys
    // and 129 for 126.
    EXPECT_EQ(view.at(3).toInt(), 6);
    EXPECT_EQ(read.value(QStringLiteral("charts")).toInt(), 1);
    EXPECT_EQ(read.value(QStringLiteral("active")).toString(), QStringLiteral("3D"));
}

// Both ends of the period belong to it: survey 1 lies exactly on the start and survey 2 exactly on
// the end, seconds included.
TEST_F(InclinoView3DTest, ThePeriodTakesTheSurveysOwnDatesToTheSecond)
{
    Gauge().InputInterval = 2;
    AddSurvey(1, Rows(2, 1));
    AddSurvey(2, Rows(2, 1)).SurveyDate = Date(2021, 4, 2, 10, 15) + 30.0 / 86400;
    AddSurvey(3, Rows(2, 1));
    const double start = Date(2021, 4, 1);
    // Taken from the stored survey, not computed again, so the end equals its date to the last
    // bit.
    const double end = Gauge().Surveys[1].SurveyDate;
    ASSERT_EQ(Export(start, end), View3DOutcome::Saved);
    const QJsonObject read = ReadView3D(path, 4, 6);
    // The seconds count for the period but do not appear in the heading.
    EXPECT_EQ(At(read, 2, 4).toString(), QStringLiteral("2021/04/02 10:15"));
    EXPECT_EQ(At(read, 1, 6), QJsonValue(QJsonValue::Null)) << "survey 3 lies after the period";
    EXPECT_EQ(read.value(QStringLiteral("view")).toArray().at(3).toInt(), 5);
    EXPECT_EQ(read.value(QStringLiteral("view")).toArray().at(1).toInt(), 5) << "no change gives the least scale";
}

// Limits give Refused and file trouble gives Failed; each shows one message and leaves the old
// bytes in place.
TEST_F(InclinoView3DTest, LimitsAndFailuresLeaveTheChosenFileAsItWas)
{
    const struct {
        int depths;
        int surveys;
        const char16_t* message;
    } cases[] = {
        {0, 1, u"深度が入力されていません。"},
        {401, 1, u"深度の入力個数が400個を超えました。"},
        {2, 127, u"出力できる観測日の個数は126個までとなります。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depths);
        Gauge().Surveys.clear();
        // Cleared for each case, so the comparison below also proves that exactly one message was
        // shown.
        Boxes().boxes.clear();
        for (int s = 0; s < c.surveys; ++s)
            AddSurvey(1, Rows(c.depths)).SurveyDate = Date(2021, 1, 1) + s;
        PutOldFile();
        EXPECT_EQ(Export(), View3DOutcome::Refused);
        EXPECT_EQ(Boxes().Texts(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(FileBytes(), QByteArray("old workbook"));
    }
    // A template that cannot be opened and a folder that cannot be written.
    Gauge().Surveys.clear();
    AddSurvey(1, Rows(2));
    Boxes().boxes.clear();
    // The temporary folder holds no template, so opening it fails before the chosen file is
    // touched.
    ResourceFolder::SetPath(dir.path());
    EXPECT_EQ(Export(), View3DOutcome::Failed);
    ASSERT_EQ(Boxes().Texts().size(), 1);
    EXPECT_TRUE(Boxes().Texts()[0].contains(QStringLiteral("Excelファイルをオープンできませんでした。")))
        << Boxes().Texts()[0].toStdString();
    EXPECT_EQ(FileBytes(), QByteArray("old workbook"));
    // The template is available again, so the next failure can only come from the target folder,
    // which does not exist.
    ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
    Boxes().boxes.clear();
    path = QDir(dir.path()).filePath(QStringLiteral("no-such-folder/view.xlsx"));
    EXPECT_EQ(Export(), View3DOutcome::Failed);
    EXPECT_EQ(Boxes().Texts(), QStringList{QStringLiteral("指定したファイル名で作成できませんでした。")});
    EXPECT_TRUE(QApplication::topLevelWidgets().size() == 0 ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return qobject_cast<WaitWindow*>(w) && w->isVisible(); }))
        << "no wait window stays";
}

// 400 depths and 126 surveys are the largest numbers accepted; one more of either is refused in
// the test above.
TEST_F(InclinoView3DTest, TheMostSurveysAndDepthsFillTheirLastCellsAndACancelWritesNothing)
{
    for (int s = 0; s < 126; ++s)
        AddSurvey(1, Rows(400, s % 3)).SurveyDate = Date(2021, 1, 1) + s;
    ASSERT_EQ(Export(), View3DOutcome::Saved);
    // Three head rows and 400 depths end at row 403; the depth column and 126 pairs end at column
    // 253.
    const QJsonObject read = ReadView3D(path, 403, 253);
    EXPECT_EQ(At(read, 403, 1).toDouble(), 200.0);
    EXPECT_EQ(At(read, 1, 252).toInt(), 126);
    // The last survey has index 125 and tilt 125 % 3 = 2, so its sum over 400 rows at the top is
    // 800.
    EXPECT_DOUBLE_EQ(At(read, 4, 252).toDouble(), 400.0 * (125 % 3));
    EXPECT_EQ(read.value(QStringLiteral("view")).toArray().at(3).toInt(), 129);

    // Overwrites the workbook just saved, so that the cancelled export has known bytes to leave
    // alone.
    PutOldFile();
    // The wait window's cancel, pressed as soon as it is shown.
    WaitWindowCancel cancel;
    EXPECT_EQ(Export(), View3DOutcome::Cancelled);
    EXPECT_EQ(FileBytes(), QByteArray("old workbook"));
}

// A correction-table entry of the survey date with rows of (depth, x0, x180, y0, y180).
std::unique_ptr<CHoseiInfoRow> CorrectionEntry(double date, double coefficient, const std::vector<IncRow>& rows)
{
    // Ownership moves upwards: each row goes into the entry, and the entry is handed to the
    // caller, who moves it into a table.
    auto entry = std::make_unique<CHoseiInfoRow>();
    entry->Info.SurveyDate = date;
    entry->Info.CoefReg = coefficient;
    for (const IncRow& r : rows) {
        auto row = std::make_unique<CInclinoCorrectionRow>();
        row->Depth = r.depth;
        row->X0 = r.x0;
        row->X180 = r.x180;
        row->y0 = r.y0;
        row->Y180 = r.y180;
        entry->Info.Add(std::move(row));
    }
    return entry;
}

TEST_F(InclinoView3DTest, CorrectedReadingsAreWrittenAsTextsWithTwoDecimals)
{
    Gauge().InputInterval = 1;
    // These readings supply the depth list, 0.5 and 1.0 m, while the values and dates come from
    // the correction table. That is why the entry's row at 7.0 m has no place on the sheet.
    AddSurvey(1, Rows(2));
    AddSurvey(2, Rows(2));
    CHoseiInfoTable table;
    const double second = Date(2021, 4, 2, 9, 0) + 5.0 / 86400;
    table.Add(CorrectionEntry(Date(2021, 4, 1), 1.0, {{0.5, 0, 0, 0, 0}, {1.0, 0, 0, 0, 0}}));
    // The twist-corrected X is the one used (the 0° pair at 0.5 m turns to an
    // X of 1.00, level with the 180° reading); one Y reading alone adds
    // nothing; 7.0 m is no listed depth.
    auto later = CorrectionEntry(second, 1.0, {{0.5, 9, 1, 5, Gap}, {1.0, 0, 2.468, 0, 0}, {7.0, 50, 0, 0, 0}});
    CNejireHoseiTable twist;
    twist.Add(CNejireHoseiRow(0.5, 55.343, 55.343));
    // The twist has to be applied while the entry is still held here; it is moved into the table
    // two steps later.
    CInclinoCorrector::Nejire(later->Info, twist);
    // Confirms the starting point of the numbers below: with X0 turned to 1.0 the pair at 0.5 m
    // gives (1 - 1) / 2 = 0. The unturned 9 would give 4 and a sum of 2.77.
    ASSERT_EQ(later->Info.Corrected(1).NejireX0, 1.0);
    table.Add(std::move(later));
    ASSERT_EQ(InclinoRptModule::Export3DViewWorkbookCorrected(gauge, table, path, 0, 1e6, nullptr),
              View3DOutcome::Saved);
    const QJsonObject read = ReadView3D(path, 5, 5);
    EXPECT_EQ(At(read, 4, 2).toString(), QStringLiteral("0.00"));
    // At 1.0 m the pair gives (0 - 2.468) / 2 = -1.234, written as -1.23. The row above adds 0 and
    // so shows the same text.
    EXPECT_EQ(At(read, 4, 4).toString(), QStringLiteral("-1.23"));
    EXPECT_EQ(At(read, 5, 4).toString(), QStringLiteral("-1.23"));
    // The pair at 0.5 m lacks its 180° reading and the one at 1.0 m is zero, so the sum is 0,
    // written as a text with two decimals like the others.
    EXPECT_EQ(At(read, 4, 5).toString(), QStringLiteral("0.00"));
    EXPECT_EQ(At(read, 2, 4).toString(), QStringLiteral("2021/04/02 09:00:05"));
    // The largest change, 1.234, rounds up to the least scale of 5.
    EXPECT_EQ(read.value(QStringLiteral("view")).toArray().at(1).toInt(), 5);
}

// The dialogs: the lists, the date order, and the corrected choice offered
// only where there is a correction table.
TEST_F(InclinoView3DTest, TheDialogsListTheSurveysAndRefuseAReversedPeriod)
{
    Gauge().InputInterval = 1;
    AddSurvey(1, Rows(2));
    AddSurvey(2, Rows(2));
    InclinoExcelForm form(gauge);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Excel出力"));
    EXPECT_FALSE(form.DataTypeOption[1]->isEnabled()) << "the entry window has no corrected readings";
    // The start list has a fixed early date in front of the two surveys, and the end list opens on
    // the last survey.
    ASSERT_EQ(form.CmbDate1->count(), 3);
    EXPECT_EQ(form.CmbDate1->itemText(0), QStringLiteral("2000/01/01"));
    EXPECT_EQ(form.CmbDate2->currentText(), QStringLiteral("2021/04/02 00:00"));
    // The start becomes the second survey and the end the first entry of its own list, which is
    // earlier.
    form.CmbDate1->setCurrentIndex(2);
    form.CmbDate2->setCurrentIndex(0);
    form.CmdExcel->click();
    EXPECT_EQ(Boxes().Texts(), QStringList{QStringLiteral("日付の指定が間違っています。確認してください。")});
    // A refused period does not count as a run, so the caller can tell that nothing was exported.
    EXPECT_FALSE(form.Ran());

    CHoseiInfoTable empty;
    InclinoExcelForm2 none(gauge, empty);
    EXPECT_FALSE(none.CmdExcel->isEnabled()) << "no entry, no period";
    CHoseiInfoTable table;
    table.Add(CorrectionEntry(Date(2021, 4, 1), 1.0, {}));
    InclinoExcelForm2 corrected(gauge, table);
    EXPECT_TRUE(corrected.DataTypeOption[1]->isEnabled());
    // Only the table's entries are listed: neither the gauge's two surveys nor the fixed early
    // date of the other dialog appear.
    EXPECT_EQ(corrected.CmbDate1->count(), 1);
    EXPECT_EQ(corrected.CmbDate1->itemText(0), QStringLiteral("2021/04/01 00:00"));
}

// A dialog whose export tries what a user might while the workbook is made.
class ImpatientExcelForm final : public InclinoExcelForm {
public:
    explicit ImpatientExcelForm(int32_t index) : InclinoExcelForm(index)
    {
        // Counts the finished signal, so that ending twice would show as 2 and not merely as
        // finished.
        connect(this, &QDialog::finished, this, [this] { ++finishes; });
    }
    int exports = 0;
    int finishes = 0;
    bool endedDuringRun = false;

protected:
    View3DOutcome Export(const QString&, double, double, QWidget*) override
    {
        // Counted first, so a nested start through the click below would raise the number above 1.
        ++exports;
        reject();
        close();
        CmdExcel->click();
        // Read before returning, while the run is still going on; a dialog that obeyed reject or
        // close would already have sent its signal.
        endedDuringRun = finishes > 0;
        // Reports success without writing anything; the test is about the dialog, not the
        // workbook.
        return View3DOutcome::Saved;
    }
};

TEST_F(InclinoView3DTest, WhileTheWorkbookIsMadeTheDialogNeitherClosesNorStartsAgain)
{
    AddSurvey(1, Rows(2));
    ImpatientExcelForm form(gauge);
    // Set up before exec, because the file dialog opens while exec is blocking this function.
    OnModalOnceShown<QFileDialog>([this](QFileDialog& save) {
        auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        TypeText(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    // A direct click would come before the dialog's event loop runs; the zero timer delays it
    // until exec is under way.
    QTimer::singleShot(0, &form, [&form] { form.CmdExcel->click(); });
    EXPECT_EQ(form.exec(), QDialog::Accepted) << "ended by the run, not by the close asked for during it";
    EXPECT_EQ(form.exports, 1);
    EXPECT_FALSE(form.endedDuringRun);
    // Exactly one end: the requests made during the run are dropped, not carried out after it.
    EXPECT_EQ(form.finishes, 1);
    EXPECT_TRUE(form.Ran());
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace inclinosheet
