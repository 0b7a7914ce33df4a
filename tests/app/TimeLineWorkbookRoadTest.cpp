// The time line as a workbook, as a user writes it: タイムライン(&T)... of the
// main window, "Excel出力" of the time line window, a name in the save dialog;
// the workbook that follows is read back with openpyxl. A cancel in the wait
// window leaves no file, and the window neither starts the output twice nor
// closes under it.

#include "IndependentReaders.h"
#include "SeriesChartReadings.h"
#include "SheetSiteFixture.h"
#include "WeatherChartReadings.h"

#include "app/startup/TimeLineWorkbook.h"
#include "common/DataFileError.h"
#include "common/forms/WaitWindow.h"
#include "files/CTimeLine.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "site/TimeLineForm.h"
#include "xlswriter/QvExcel7.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The day offset from the fixture's first day of a calendar date.
double Offset(int year, int month, int day)
{
    // The Add... calls of the fixture take days counted from Day0, while the time line itself
    // takes full day numbers from ::Day. Offset(2020, 1, 10) is 51 more than Offset(2019, 11, 20).
    return ::Day(year, month, day) - ChartRecordingView::Day0;
}

// What openpyxl reads of the time line sheet.
QJsonObject ReadSheet(const QString& path)
{
    // Each cell comes back as a list that the tests index by position: 0 value, 1 number format, 2
    // to 5 the left, right, top and bottom border styles, 6 the fill colour. A border that is not
    // drawn and a fill that is not solid are null. Adding a field anywhere but at the end shifts
    // the indexes used below. "aligned" turns false at the first cell that is not left-aligned.
    static const QString script = QStringLiteral(R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells, aligned = {}, True
for row in ws.iter_rows():
    for c in row:
        if c.alignment.horizontal != 'left':
            aligned = False
        b = c.border
        fill = c.fill.fgColor.rgb if c.fill.patternType == 'solid' else None
        cells[c.coordinate] = [c.value, c.number_format, b.left.style, b.right.style, b.top.style, b.bottom.style,
                               fill]
widths = {}
for col in range(1, ws.max_column + 1):
    letter = get_column_letter(col)
    widths[letter] = ws.column_dimensions[letter].width
print(json.dumps({'names': wb.sheetnames, 'paper': ws.page_setup.paperSize, 'orientation': ws.page_setup.orientation,
                  'aligned': aligned, 'cells': cells, 'widths': widths, 'rows': ws.max_row,
                  'font': [wb._fonts[0].name, wb._fonts[0].sz]}))
)");
    const IndependentReaders::PythonRun reader = IndependentReaders::RunPython(script, {path});
    // A reader that fails is reported here with its own output, and the empty object that follows
    // makes the later comparisons fail as well.
    if (!reader.ok) {
        ADD_FAILURE() << reader.failure.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(reader.output).object();
}

// Every test here works on the program's own current time line, filled by Choose or item by item,
// and on files in a folder of its own. OpenTimeLine, SaveAs and WhenShown register what a user
// does in a window before that window exists.
class TimeLineWorkbookRoadTest : public SheetSiteFixture,
                                 protected SeriesChartReadings,
                                 protected WeatherChartReadings {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Skipping in SetUp keeps the test bodies from running at all, including the cancel test,
        // which reads no workbook.
        if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
            GTEST_SKIP() << "python3-openpyxl is not installed";
        // A tiltmeter read in November 2019 and January 2020, a rain gauge in December 2019.
        MakeSite({QStringLiteral("W-1")}, [] {
            // The months are interleaved on purpose of the fill checks: T-1 has nothing in
            // December and R-1 has nothing but December, so on a month axis their coloured cells
            // do not share a column.
            AddTilt(QStringLiteral("T-1"), {{Offset(2019, 11, 20), 1, 2}, {Offset(2020, 1, 10), 2, 3}});
            AddWeather(KindRain, QStringLiteral("R-1"), {{Offset(2019, 12, 5), 10}});
        });
        ASSERT_NE(Open(), nullptr);
    }

    // Returned by reference, so a change made through it is what the window draws and what the
    // output writes.
    static CTimeLine& TimeLine() { return ProgramTimeLine::Current(); }
    // Replaces the items and the axis in one go. The unit is 0 for year columns, 1 for month
    // columns and 2 for day columns; start and end are full day numbers.
    static void Choose(std::initializer_list<std::pair<int, const char*>> items, int32_t unit, double start,
                       double end)
    {
        // The items of an earlier call would otherwise stay in front of the new ones.
        TimeLine().RemoveItemAll();
        for (const auto& [kind, name] : items)
            TimeLine().AddNew(int16_t(kind), QString::fromUtf8(name));
        TimeLine().LineType = unit;
        TimeLine().LineStart = start;
        TimeLine().LineEnd = end;
    }

    // Opens the time line window from the main window's menu; `user` acts in it and closes it.
    static void OpenTimeLine(std::function<void(TimeLineForm&)> user)
    {
        QAction* item = Frame().Menus().Item(QStringLiteral("mnuTimeLine"));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        // Registered before the trigger, since the window runs modally inside it and everything
        // `user` does happens before trigger() returns.
        OnModalOnceShown<TimeLineForm>(std::move(user));
        item->trigger();
        Settle();
    }

    // The save dialog that "Excel出力" opens takes `path`.
    static void SaveAs(const QString& path, bool shot = false)
    {
        // The path and the flag are captured by value because the handler runs after SaveAs has
        // returned.
        OnModalOnceShown<QFileDialog>([path, shot](QFileDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("TimeLineSaveDialog"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("名前を付けて保存"));
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), QStringLiteral("タイムライン.xlsx"));
            if (shot)
                SaveShot(dialog, QStringLiteral("TimeLineSaveDialog"));
            name->setFocus();
            // The field already holds the proposed name; selecting it makes the typed path replace
            // it instead of being added to it.
            name->selectAll();
            TypeText(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        });
    }

    // Looks for a visible modal window of type T every 2 ms and hands it to `user` once. With the
    // default of 2000 retries it gives up after some four seconds and reports a failure. It
    // returns at once; `user` is copied into each timer, so it may outlive the call, but what it
    // captures by reference must still exist when the window shows.
    template <typename T>
    static void WhenShown(std::function<void(T&)> user, int triesLeft = 2000)
    {
        QTimer::singleShot(2, [user, triesLeft] {
            // The cast gives null while another window, such as the save dialog, is the modal one,
            // so the polling simply goes on past it.
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (window && window->isVisible())
                user(*window);
            else if (triesLeft > 0)
                WhenShown<T>(user, triesLeft - 1);
            else
                ADD_FAILURE() << "the window did not show";
        });
    }

    // Created anew for each test and removed with its contents when the fixture object goes.
    QTemporaryDir folder;
};

TEST_F(TimeLineWorkbookRoadTest, ExcelOutputOfTheTimeLineWindowWritesTheTableAsAWorkbook)
{
    // November to February makes four month columns, E to H, to the right of the four fixed
    // columns A to D. 2020 is a leap year, so the range ends on the 29th.
    Choose({{KindTilt, "T-1"}, {KindRain, "R-1"}}, 1, ::Day(2019, 11, 1), ::Day(2020, 2, 29));
    const QString path = folder.filePath(QStringLiteral("timeline.xlsx"));
    OpenTimeLine([&](TimeLineForm& form) {
        SaveShot(form, QStringLiteral("TimeLineForm"));
        // The save dialog opens inside the press of ComExcel, so its handler has to be in place
        // first.
        SaveAs(path, true);
        Press(form, QStringLiteral("ComExcel"));
        Settle();
        Press(form, QStringLiteral("ComClose"));
    });
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages.value(0).startsWith(QStringLiteral("タイムラインを保存しました。"))) << "then asked to open it";

    const QJsonObject read = ReadSheet(path);
    const QJsonObject cells = read.value(QStringLiteral("cells")).toObject();
    // A reference the sheet does not hold gives an empty array.
    auto cell = [&](const char* ref) { return cells.value(QString::fromLatin1(ref)).toArray(); };
    EXPECT_EQ(read.value(QStringLiteral("names")).toArray(), QJsonArray({"タイムライン"}));
    EXPECT_EQ(read.value(QStringLiteral("paper")).toInt(), 9);
    EXPECT_EQ(read.value(QStringLiteral("orientation")).toString(), QStringLiteral("landscape"));
    EXPECT_TRUE(read.value(QStringLiteral("aligned")).toBool());
    EXPECT_EQ(read.value(QStringLiteral("font")).toArray(), QJsonArray({"ＭＳ 明朝", 9}));
    const QJsonObject widths = read.value(QStringLiteral("widths")).toObject();
    EXPECT_EQ(QJsonArray({widths["A"], widths["B"], widths["C"], widths["D"], widths["E"], widths["H"]}),
              QJsonArray({20, 13, 11, 11, 2, 2}));
    EXPECT_EQ(QJsonArray({cell("A1")[0], cell("B1")[0], cell("C1")[0], cell("C2")[0], cell("D2")[0]}),
              QJsonArray({"名前", "データ種別", "観測期間", "開始", "終了"}));
    // A year is written only over the first of its columns: E1 stands for November and December,
    // which leaves F1 empty, and G1 starts 2020 over January.
    EXPECT_EQ(QJsonArray({cell("E1")[0], cell("F1")[0], cell("G1")[0]}), QJsonArray({"2019年", QJsonValue::Null, "2020年"}));
    EXPECT_EQ(cell("E1")[1].toString(), QStringLiteral("@"));
    // The months are compared as numbers, so a text "11" in the cell would not pass.
    EXPECT_EQ(QJsonArray({cell("E2")[0], cell("F2")[0], cell("G2")[0], cell("H2")[0]}), QJsonArray({11, 12, 1, 2}));
    EXPECT_EQ(QJsonArray({cell("A3")[0], cell("C3")[0], cell("D3")[0], cell("A4")[0], cell("C4")[0]}),
              QJsonArray({"T-1", "2019/11/20", "2020/01/10", "R-1", "2019/12/05"}));
    // "@" is the text format, which keeps the date as the string written.
    EXPECT_EQ(cell("C3")[1].toString(), QStringLiteral("@"));
    const QJsonValue orange(QStringLiteral("FFFFC820"));
    // T-1 was read in November (E) and January (G); December and February stay without a fill.
    EXPECT_EQ(QJsonArray({cell("E3")[6], cell("F3")[6], cell("G3")[6], cell("H3")[6]}),
              QJsonArray({orange, QJsonValue::Null, orange, QJsonValue::Null}));
    EXPECT_EQ(cell("F4")[6], orange);
    // Two items: thin lines before G and I (each run of a year), a hairline under the first item.
    EXPECT_EQ(cell("G1")[2].toString(), QStringLiteral("thin"));
    EXPECT_EQ(cell("G4")[2].toString(), QStringLiteral("thin"));
    EXPECT_EQ(cell("I1")[2].toString(), QStringLiteral("thin"));
    // November and December belong to the same year, so no line parts them.
    EXPECT_TRUE(cell("F1")[2].isNull());
    EXPECT_EQ(cell("E3")[5].toString(), QStringLiteral("hair"));
    // R-1 is the last item, and its lower edge closes the table with a thin line instead of the
    // hairline used between items.
    EXPECT_EQ(cell("A4")[5].toString(), QStringLiteral("thin"));
    EXPECT_EQ(cell("B3")[2].toString(), QStringLiteral("thin"));
    EXPECT_EQ(cell("B3")[3].toString(), QStringLiteral("thin"));
}

// The range 2012 to 2021 gives 3653 day columns, ten years with three leap days. The output must
// still be running when the wait window is found, so a much shorter range could finish before the
// cancel is pressed.
TEST_F(TimeLineWorkbookRoadTest, ACancelLeavesNoFileAndTheWindowWaitsForTheOutput)
{
    // Some thousands of day columns, so that the wait window is asked often.
    Choose({{KindTilt, "T-1"}, {KindRain, "R-1"}}, 2, ::Day(2012, 1, 1), ::Day(2021, 12, 31));
    const QString path = folder.filePath(QStringLiteral("cancelled.xlsx"));
    bool waited = false;
    OpenTimeLine([&](TimeLineForm& form) {
        SaveAs(path);
        // The wait window stays until the output has seen the cancel, so it is
        // acted on without waiting for it to close.
        WhenShown<WaitWindow>([&](WaitWindow& wait) {
            // Checked at the end of the test, because the expectations in this handler prove
            // nothing if it did not run.
            waited = true;
            EXPECT_EQ(wait.Message(), QStringLiteral("Excel出力中..."));
            SaveShot(wait, QStringLiteral("TimeLineWaitWindow"));
            auto* excel = Child<QPushButton>(form, QStringLiteral("ComExcel"));
            EXPECT_FALSE(excel->isEnabled()) << "not started a second time";
            // Called directly, as the Escape key would do for a dialog, since the wait window is
            // the modal one at this moment.
            form.reject();
            EXPECT_TRUE(form.isVisible()) << "the window stays while its output runs";
            // Pressed last: the output ends once it notices the cancel, and the checks above need
            // it still running.
            Press(wait, QStringLiteral("CommandCancel"));
        });
        Press(form, QStringLiteral("ComExcel"));
        Settle();
        // The press has returned, so the output is over and the button must be usable again.
        EXPECT_TRUE(Child<QPushButton>(form, QStringLiteral("ComExcel"))->isEnabled());
        Press(form, QStringLiteral("ComClose"));
    });
    EXPECT_TRUE(waited);
    EXPECT_FALSE(QFileInfo::exists(path));
    // The whole folder is listed, so a partly written file under another name would be found too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    // Neither the message of a saved file nor an error may follow a cancel that the user asked
    // for.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// An error that is not the writer's own while the table is filled (memory
// running out, an item's data file found damaged) ends the output with a
// message, leaves no file and keeps the program and its window going.
TEST_F(TimeLineWorkbookRoadTest, AnyErrorWhileFillingEndsTheOutputWithAMessage)
{
    Choose({{KindTilt, "T-1"}, {KindRain, "R-1"}}, 1, ::Day(2019, 11, 1), ::Day(2020, 2, 29));
    // A copy, not the pointer: the entry it was found in is replaced for each case below and has
    // to be put back from here.
    const GenbaModule::ItemFieldAccess kept = *GenbaModule::FindItemFieldAccess(KindTilt);
    struct Case {
        const char* what;
        std::function<void()> raise;
        QString message;
    };
    // The first line of the message is the same in every case. The second depends on the
    // exception: a fixed text for lack of memory, the error's own text for a DataFileError, and a
    // general text for the rest, in which "unexpected" does not appear.
    const Case cases[] = {
        {"memory", [] { throw std::bad_alloc(); },
         QStringLiteral("タイムラインを出力できませんでした。\nメモリが不足したため、処理できませんでした。")},
        {"a damaged file", [] { throw DataFileError(QStringLiteral("ファイルが途中で終わっています。")); },
         QStringLiteral("タイムラインを出力できませんでした。\nファイルが途中で終わっています。")},
        {"anything else", [] { throw std::logic_error("unexpected"); },
         QStringLiteral("タイムラインを出力できませんでした。\n予期しないエラーが発生しました。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GenbaModule::ItemFieldAccess failing = kept;
        // Only the reading dates are replaced; the other accessors of the tiltmeter go on working.
        failing.ReadingDates = [raise = c.raise](int32_t) -> std::vector<double> {
            // Each case throws here, so the empty list after it serves only to give the function a
            // result.
            raise();
            return {};
        };
        const QString path = folder.filePath(QString::fromLatin1(c.what) + QStringLiteral(".xlsx"));
        // Emptied so that the comparison at the end of the round sees this case's messages alone.
        messages.clear();
        bool usable = false;
        OpenTimeLine([&](TimeLineForm& form) {
            // Only the output meets the error: the window has drawn its table.
            GenbaModule::SetItemFieldAccess(KindTilt, failing);
            SaveAs(path);
            Press(form, QStringLiteral("ComExcel"));
            Settle();
            // Put back while the window is still open, so that the next round's window can draw
            // its table before the next error is installed.
            GenbaModule::SetItemFieldAccess(KindTilt, kept);
            // Read inside the handler, while the form still exists.
            usable = Child<QPushButton>(form, QStringLiteral("ComExcel"))->isEnabled();
            Press(form, QStringLiteral("ComClose"));
        });
        EXPECT_TRUE(usable);
        EXPECT_FALSE(QFileInfo::exists(path));
        // The whole list is compared, so a second message, such as that of a saved file, would
        // fail the case.
        EXPECT_EQ(messages, QStringList{c.message});
    }
}

TEST_F(TimeLineWorkbookRoadTest, YearAxesSingleItemsAndEmptyTimeLines)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> items;
        int32_t unit;
        double start;
        double end;
    };
    // Two items on a year axis, one item on a month axis and no item at all: the border and row
    // count checks below depend on the number of items alone.
    const std::vector<Case> cases{
        {"years", {{KindTilt, "T-1"}, {KindRain, "R-1"}}, 0, ::Day(2019, 1, 1), ::Day(2021, 6, 1)},
        {"one", {{KindTilt, "T-1"}}, 1, ::Day(2019, 11, 1), ::Day(2020, 2, 1)},
        {"none", {}, 0, ::Day(2019, 1, 1), ::Day(2021, 1, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeLine().RemoveItemAll();
        for (const auto& [kind, name] : c.items)
            TimeLine().AddNew(int16_t(kind), QString::fromUtf8(name));
        if (c.unit == 0)
            TimeLine().SetTimeYear(c.start, 3);
        else
            TimeLine().SetTimeMonth(c.start, 4);
        // The sheet is filled without any window; the function passed in answers the question
        // whether to cancel, here with no each time.
        QvXlsWorkbook book = QvXlsWorkbook::New();
        ASSERT_TRUE(TimeLineWorkbook::FillTimeLineSheet(book, TimeLine(), [] { return false; }));
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".xlsx"));
        book.SaveAs(path);
        const QJsonObject read = ReadSheet(path);
        const QJsonObject cells = read.value(QStringLiteral("cells")).toObject();
        // Becomes true if any cell has a line on any of its four sides, positions 2 to 5 of the
        // cell's list.
        bool bordered = false;
        for (const QJsonValue& cell : cells)
            for (int side = 2; side <= 5; ++side)
                bordered = bordered || !cell.toArray()[side].isNull();
        EXPECT_EQ(bordered, c.items.size() >= 2);
        // Two heading rows come before the items: two items give 4 rows, one gives 3 and none
        // gives 2.
        EXPECT_EQ(read.value(QStringLiteral("rows")).toInt(), int(c.items.size()) + 2);
        if (c.unit == 0) {
            // On a year axis the upper heading is one caption and the years themselves stand in
            // the second row, as numbers.
            EXPECT_EQ(cells["E1"].toArray()[0].toString(), QStringLiteral("西暦"));
            EXPECT_EQ(QJsonArray({cells["E2"].toArray()[0], cells["F2"].toArray()[0], cells["G2"].toArray()[0]}),
                      QJsonArray({2019, 2020, 2021}));
            const QJsonObject widths = read.value(QStringLiteral("widths")).toObject();
            EXPECT_EQ(QJsonArray({widths["E"], widths["F"], widths["G"]}), QJsonArray({5, 5, 5}));
        }
    }
    // A cancel answered at the first question stops the filling.
    QvXlsWorkbook book = QvXlsWorkbook::New();
    // The time line is still that of the last case, without items, so the question is asked even
    // when there is no item to write.
    EXPECT_FALSE(TimeLineWorkbook::FillTimeLineSheet(book, TimeLine(), [] { return true; }));
}

} // namespace
