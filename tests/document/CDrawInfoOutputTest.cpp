/*
 * Drives a sheet's output to printer, clipboard and CAD file, and checks the result code, the
 * files left behind and that the sheet is not marked changed. Small probe figures are put in the
 * sheet's lists; their Draw writes what it sees at that moment, such as the view's kind or size,
 * into a log. Dialogs, the printer and the site's change mark are reached through static callbacks
 * on CDrawInfo, which tests set as needed before the output call and TearDown clears. The CAD pass
 * also involves the global CadControl pointer, which has to be null again once a save returns.
 */
#include "IndependentReaders.h"
#include "ReadOnlyFolder.h"
#include "SheetTestSupport.h"

#include "../drawing/RecordingCadControl.h"

#include "document/SheetCadOrigin.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/SaveDXFModule.h"
#include "platform/RecordingSurface.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace {

// A graph that draws one line along its lower edge, logging the view's kind.
class LineFigure : public TestFigure {
public:
    explicit LineFigure(QStringList* log) : TestFigure(17, 7, log), log_(log) {}
    void Draw(CViewInfo& vinfo, CGraphInfo&, double rate) override
    {
        log_->append(QStringLiteral("line on %1").arg(vinfo.Mode()));
        // The line gives the CAD file something an outside reader can count.
        DrawDC::DrawLine(vinfo, 0, rate, 0.0, 0.0, 100.0, 0.0);
    }

private:
    // Not owned: the list must outlive the figure.
    QStringList* log_;
};

// A graph that notes what a file holds while the sheet is being printed.
class FileWatchingFigure : public TestFigure {
public:
    FileWatchingFigure(QString path, QStringList* log) : TestFigure(17, 8, log), path_(std::move(path)), log_(log) {}
    void Draw(CViewInfo& vinfo, CGraphInfo&, double rate) override
    {
        // Draw runs in the middle of the print job, so this read shows what stands under the
        // target name while the new file is being written. The word "gone" would mean the old file
        // had been given up too early.
        QFile file(path_);
        log_->append(file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("gone"));
        DrawDC::DrawLine(vinfo, 0, rate, 0.0, 0.0, 100.0, 0.0);
    }

private:
    QString path_;
    QStringList* log_;
};

// A graph that notes the size of the view it is drawn on.
class ViewSizeFigure : public TestFigure {
public:
    explicit ViewSizeFigure(QStringList* log) : TestFigure(17, 9, log), log_(log) {}
    void Draw(CViewInfo& vinfo, CGraphInfo&, double rate) override
    {
        log_->append(QStringLiteral("%1 %2x%3").arg(vinfo.Mode()).arg(vinfo.Width).arg(vinfo.Height));
        DrawDC::DrawLine(vinfo, 0, rate, 0.0, 0.0, 100.0, 0.0);
    }

private:
    QStringList* log_;
};

// A missing file gives a marker rather than an empty array, so a missing file and an empty one
// compare as different.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class CDrawInfoOutputTest : public SheetTest {
protected:
    // The callbacks capture locals of the test by reference, and CadControl may have pointed at
    // one, so none of them may remain for the next test.
    void TearDown() override
    {
        CDrawInfo::CurrentPrinter = nullptr;
        CDrawInfo::AskPrintScale = nullptr;
        CDrawInfo::AskClipboardZoom = nullptr;
        CDrawInfo::AskCadFileName = nullptr;
        CDrawInfo::SetGenbaChanged = nullptr;
        CadControl = nullptr;
        SheetTest::TearDown();
    }
    // GoogleTest builds a fresh fixture for each test, so the folder starts empty; the tests that
    // list its contents rely on that.
    QTemporaryDir dir;
};

TEST(SheetPrintScale, FollowsTheSideFurthestFromTrueSize)
{
    struct Case {
        double pageW, pageH, paperW, paperH;
        int16_t percent;
    };
    // The page comes in units of about 56.7 to the millimetre, 11906 being 210 mm. On paper 420 by
    // 297 the ratios are 0.5 and 1.0, and 0.5 is further from 1, giving 50; on 100 by 100 they are
    // 2.10 and 2.97, giving 297. A side of zero yields 100.
    const Case cases[] = {
        {11906, 16838, 420, 297, 50},  // A3 landscape on A4 portrait
        {11906, 16838, 100, 100, 297}, // a small paper enlarges along the larger ratio
        {11906, 16838, 210, 297, 100},
        {11906, 16838, 0, 297, 100},   // no paper size: no ratio to follow
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDrawInfo::PrintScaleRate(c.pageW, c.pageH, c.paperW, c.paperH), c.percent) << c.paperW;
}

TEST_F(CDrawInfoOutputTest, TheSheetsGraphOriginIsTheCadOffset)
{
    CDrawInfo sheet;
    sheet.GraphInfo().OrgX = 10.0;
    sheet.GraphInfo().OrgY = 8.5;
    RecordingCadControl control;
    CadControl = &control;
    SaveDXFModule::SetCadOrigin(sheet);
    SaveDXFModule::CadLine(0, 1.0, 0.0, 0.0, 5.0, 0.0);
    EXPECT_TRUE(control.Log().contains(QStringLiteral("AddPoint 10 8.5"))) << control.Log().join('\n').toStdString();
}

TEST_F(CDrawInfoOutputTest, PrintsEveryListInOrderToThePrinterAndReportsACancel)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    printer.setOutputFileName(pdf);
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    auto sheet = FilledSheet();
    sheet->IsChanged = false;
    // A caption read from an old file may hold a tab; the job never does.
    sheet->Caption = QStringLiteral("経時\t変化図");

    // The question comes with the page already turned to landscape, wider than high, and an answer
    // of -32768 cancels the job. The name passed here equals the caption, while the printer's
    // document name ends up with a space for the tab.
    CDrawInfo::AskPrintScale = [&sheet](double w, double h, int16_t orientation, const QString& jobName) {
        EXPECT_EQ(orientation, 2);
        EXPECT_GT(w, h);
        EXPECT_EQ(jobName, sheet->Caption) << "the file asked for is named after the job";
        return int16_t(-32768);
    };
    EXPECT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Cancelled);
    // A cancel takes effect before the first figure is drawn, so the log compared below holds the
    // second run alone.
    EXPECT_TRUE(drawLog.isEmpty());

    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    EXPECT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
    EXPECT_EQ(drawLog, (QStringList{"1", "2", "3", "4", "5"}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(printer.docName(), QStringLiteral("経時 変化図"));
}

TEST_F(CDrawInfoOutputTest, APrintToAPdfFileReplacesTheFileOnlyOnceTheNewOneIsWhole)
{
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        // The inner block closes the file, so the old bytes are on disk before the printing
        // starts.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    CDrawInfo sheet;
    sheet.LstFigure.Add(std::make_unique<FileWatchingFigure>(pdf, &drawLog));
    CViewInfo view;
    ASSERT_EQ(sheet.PrintOutSerial(view, false), SheetOutputResult::Done);
    EXPECT_EQ(drawLog, QStringList{QStringLiteral("old")}) << "the old file stays while the new one is written";
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    // The old file stays readable during the job, so the new output has to go under another name
    // first; afterwards the printer must show the chosen name again.
    EXPECT_EQ(printer.outputFileName(), pdf);
    // Hidden files are listed too, so that a working file with a leading dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sheet.pdf")})
        << "nothing is left beside it";
}

TEST_F(CDrawInfoOutputTest, ClipboardPictureIsDrawnFromTheFiguresEvenOnAFixedScreen)
{
    auto sheet = FilledSheet();
    // A fixed screen must not change what is copied: the five figures draw themselves all the
    // same.
    sheet->FixedScreen = true;
    sheet->IsChanged = false;
    CDrawInfo::AskClipboardZoom = [] { return std::optional<double>(); };
    EXPECT_EQ(sheet->CopyToClipboad(), SheetOutputResult::Cancelled);

    CDrawInfo::AskClipboardZoom = [] { return std::optional<double>(1.0); };
    EXPECT_EQ(sheet->CopyToClipboad(), SheetOutputResult::Done);
    EXPECT_EQ(drawLog, (QStringList{"1", "2", "3", "4", "5"}));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    EXPECT_TRUE(mime->hasImage());
    EXPECT_FALSE(sheet->IsChanged);
}

TEST_F(CDrawInfoOutputTest, AFormatTheCadControlCannotWriteIsReported)
{
    auto sheet = FilledSheet();
    EXPECT_EQ(sheet->SaveAsDXF(dir.filePath(QStringLiteral("G1.xyz"))), SheetOutputResult::FormatFailed);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("への出力に失敗しました。")));
    // The global pointer must not be left set after a failed save either.
    EXPECT_EQ(CadControl, nullptr);
}

TEST_F(CDrawInfoOutputTest, ASheetWrittenAsDxfOpensInAnIndependentReaderWithoutAuditErrors)
{
    auto sheet = std::make_unique<CDrawInfo>();
    sheet->Caption = QStringLiteral("G1");
    sheet->LstFigure.Add(std::make_unique<LineFigure>(&drawLog));
    const QString path = dir.filePath(QStringLiteral("G1.dxf"));
    ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    EXPECT_EQ(drawLog, QStringList{QStringLiteral("line on 50")});

    // The save itself has been checked by now; only the outside reader's part is skipped where
    // Python or ezdxf is not there.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    // The script prints one JSON object with the number of audit errors and the number of lines
    // and polylines in all layouts.
    const QString script = QStringLiteral(R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
lines = sum(len(layout.query('LINE LWPOLYLINE POLYLINE')) for layout in doc.layouts)
print(json.dumps({'errors': len(auditor.errors), 'lines': lines}))
)");
    const IndependentReaders::PythonRun reader = IndependentReaders::RunPython(script, {path});
    ASSERT_TRUE(reader.ok) << reader.failure.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(reader.output).object();
    // The default of -1 makes a missing value fail, where 0 would pass as no errors.
    EXPECT_EQ(found.value(QStringLiteral("errors")).toInt(-1), 0);
    EXPECT_GE(found.value(QStringLiteral("lines")).toInt(), 1);
}

// The CAD save of a sheet, from the name it is given or asked for to what the
// user is told: a name from the dialog or from the caller writes the file, a
// cancelled or empty answer does nothing and says nothing, and a format or a
// folder the control cannot write is refused with the message that suggests
// another format, the old file kept as it was. No case marks the sheet or the
// site changed.
TEST_F(CDrawInfoOutputTest, TheCadSaveWritesWhatItIsToldAndKeepsTheOldFileOnEveryRefusal)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString locked = dir.filePath(QStringLiteral("locked/G1.dxf"));
    {
        QFile old(locked);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD DRAWING");
    }
    const QString refusal = QStringLiteral("%1 への出力に失敗しました。\r\n他の形式で出力してみてください。");
    struct Case {
        const char* what;
        bool asked;     // the name comes from the dialog
        QString name;   // the name given or answered
        SheetOutputResult result;
        QString message;
    };
    const Case cases[] = {
        {"cancelled", true, QString(), SheetOutputResult::Cancelled, QString()},
        {"answered", true, dir.filePath(QStringLiteral("asked.dxf")), SheetOutputResult::Done, QString()},
        {"named", false, dir.filePath(QStringLiteral("named.sfc")), SheetOutputResult::Done, QString()},
        {"unknown format", false, dir.filePath(QStringLiteral("G1.xyz")), SheetOutputResult::FormatFailed,
         refusal.arg(dir.filePath(QStringLiteral("G1.xyz")))},
        {"read-only folder", true, locked, SheetOutputResult::FormatFailed, refusal.arg(locked)},
    };
    // Made after the old drawing was written, which a read-only folder would have refused.
    ReadOnlyFolder lockedFolder(dir.filePath(QStringLiteral("locked")));
    const bool folderHeld = lockedFolder.Held();
    int genbaChanged = 0;
    CDrawInfo::SetGenbaChanged = [&genbaChanged] { ++genbaChanged; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Where the folder cannot be held read-only, the save would not be refused, so the case is
        // left out.
        if (QLatin1String(c.what) == QLatin1String("read-only folder") && !folderHeld)
            continue;
        auto sheet = FilledSheet();
        sheet->IsChanged = false;
        messages.clear();
        boxes.clear();
        QStringList asked;
        // Logging the proposed name shows that the question is asked once, with G1, and not at all
        // when the caller gives a name.
        CDrawInfo::AskCadFileName = [&](const QString& initial) {
            asked << initial;
            return c.name;
        };
        // Taken before the save so that a refusal can be compared with it: the old drawing for the
        // locked file, the marker for the unknown format.
        const QByteArray before = FileBytes(c.name);
        EXPECT_EQ(sheet->SaveAsDXF(c.asked ? QString() : c.name), c.result);
        EXPECT_EQ(asked, c.asked ? QStringList{QStringLiteral("G1")} : QStringList());
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!boxes.empty()) {
            EXPECT_EQ(boxes.front().icon, MessageBoxes::Icon::Critical);
        }
        if (c.result == SheetOutputResult::Done) {
            EXPECT_GT(QFileInfo(c.name).size(), 0);
        } else if (!c.name.isEmpty()) {
            EXPECT_EQ(FileBytes(c.name), before) << "the old file, or none, stays";
        }
        EXPECT_FALSE(sheet->IsChanged);
        EXPECT_EQ(genbaChanged, 0);
        EXPECT_EQ(CadControl, nullptr);
    }
    // Nothing is left beside the files written.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("asked.dxf"), QStringLiteral("locked"), QStringLiteral("named.sfc")}));
}

// The CAD view is the sheet's paper, turned as the sheet turns it.
TEST_F(CDrawInfoOutputTest, TheCadPassIsDrawnOnTheSheetsPaper)
{
    struct Case {
        int16_t size;
        int16_t view;
        const char* drawn;
    };
    // Paper 4 is 420 by 297 with view 2, and view 1 swaps the sides; the leading 50 is the view's
    // kind.
    const Case cases[] = {{4, 2, "50 420x297"}, {4, 1, "50 297x420"}, {5, 2, "50 297x210"}};
    for (const Case& c : cases) {
        CDrawInfo sheet;
        sheet.PaperInfo().PaperView = c.view;
        sheet.PaperInfo().SetPaperSize(c.size);
        sheet.LstFigure.Add(std::make_unique<ViewSizeFigure>(&drawLog));
        drawLog.clear();
        ASSERT_EQ(sheet.SaveAsDXF(dir.filePath(QStringLiteral("p.tlv"))), SheetOutputResult::Done);
        EXPECT_EQ(drawLog, QStringList{QString::fromLatin1(c.drawn)});
    }
}

// A sheet that follows its data takes the period its graphs cover before the
// screen, the printer and the CAD file are drawn alike; with a fixed period,
// or graphs of a single reading, it keeps its own.
TEST_F(CDrawInfoOutputTest, EveryWholePassDrawsThePeriodTheDataCover)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("period.pdf")));
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    RecordingSurface surface(400, 300);
    const std::pair<const char*, std::function<void(CDrawInfo&)>> passes[] = {
        {"screen",
         [&](CDrawInfo& sheet) {
             CViewInfo view;
             view.SetHdc(&surface);
             view.SetMode(0);
             sheet.Redraw(view, false);
         }},
        {"printer",
         [](CDrawInfo& sheet) {
             CViewInfo view;
             EXPECT_EQ(sheet.PrintOutSerial(view, false), SheetOutputResult::Done);
         }},
        {"CAD", [this](CDrawInfo& sheet) {
             EXPECT_EQ(sheet.SaveAsDXF(dir.filePath(QStringLiteral("period.dxf"))), SheetOutputResult::Done);
         }},
    };
    struct Case {
        const char* what;
        bool autoFinish;
        double secondEnd;
        double start, end;
    };
    // In the first case the graphs cover 45000 to 45100 and 45000 to 45300, so the sheet takes
    // 45000 to 45300 in place of 100 to 200. In the last, start and end are both 45000 and there
    // is no period to take.
    const Case cases[] = {
        {"following", true, 45300, 45000, 45300},
        {"fixed", false, 45300, 100, 200},
        {"single readings", true, 45000, 100, 200},
    };
    for (const auto& [where, pass] : passes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(where) + " " + c.what);
            CDrawInfo sheet;
            sheet.AutoFinish = c.autoFinish;
            sheet.GraphInfo().DateStart = 100;
            sheet.GraphInfo().DateEnd = 200;
            TestFigure* first = AddFigure(sheet.LstFigure, 17, 1);
            first->DataStart = 45000;
            // With single readings the first graph must be one as well, or its 45100 would give
            // the sheet a period.
            first->DataEnd = c.secondEnd == 45000 ? 45000 : 45100;
            TestFigure* second = AddFigure(sheet.LstFigure, 17, 2);
            second->DataStart = 45000;
            second->DataEnd = c.secondEnd;
            pass(sheet);
            EXPECT_EQ(sheet.GraphInfo().DateStart, c.start);
            EXPECT_EQ(sheet.GraphInfo().DateEnd, c.end);
            // Taking over the data's period must not count as an edit.
            EXPECT_FALSE(sheet.IsChanged);
        }
    }
}
