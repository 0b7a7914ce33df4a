// A workbook opened and saved as itself keeps its sheets' charts, formulas,
// protection and recalculation on load; a chart whose parts are missing is
// left out rather than pointed at, and copies of a charted sheet carry none.

#include "WorkbookFixture.h"

#include <QJsonArray>

namespace {

// Takes workbooks through Open and SaveAs and has openpyxl read the result, so that what was kept
// is judged by a second library and not by the engine's own reading. Both tests share one summary
// script, which leaves its findings in a JSON object named out. Lists of charts follow the order
// of the sheets, so a chart that moved to another sheet shows as well as one that went missing.
class KeptDrawingTest : public WorkbookTest {};

// Looks up the sheets view and data by name, so a workbook without both needs a script of its own.
// The recalculation flag and the chart parts are read from the zip itself, not from openpyxl's
// model of the workbook.
const QString ChartSummary = QStringLiteral(
    "import zipfile\n"
    "names = zipfile.ZipFile(sys.argv[1]).namelist()\n"
    "book = zipfile.ZipFile(sys.argv[1]).read('xl/workbook.xml').decode()\n"
    "out = {'charts': [len(ws._charts) for ws in wb.worksheets],\n"
    "       'refs': [s.yVal.numRef.f for ws in wb.worksheets for c in ws._charts for s in c.series],\n"
    "       'formula': wb['view']['C1'].value, 'a1': wb['data']['A1'].value,\n"
    "       'protected': bool(wb['view'].protection.sheet),\n"
    "       'recalc': 'fullCalcOnLoad=\"1\"' in book,\n"
    "       'chartParts': len([n for n in names if n.startswith('xl/charts/')])}\n");

TEST_F(KeptDrawingTest, ASavedWorkbookKeepsItsChartFormulasAndProtection)
{
    QvXlsWorkbook book = QvXlsWorkbook::Open(Template(QStringLiteral("charted.xlsx")));
    // Changes a cell on the sheet that has no chart, so the save has to carry an edit and the kept
    // chart together.
    book.Worksheet(QStringLiteral("data")).SetNumber(1, 1, 42);
    const QString path = Output(QStringLiteral("charted-out.xlsx"));
    book.SaveAs(path);
    const QJsonObject out = ReadWithOpenpyxl(path, ChartSummary).value(QStringLiteral("out")).toObject();
    EXPECT_EQ(out.value(QStringLiteral("charts")).toArray(), QJsonArray({0, 1}));
    EXPECT_EQ(out.value(QStringLiteral("refs")).toArray(), QJsonArray({QStringLiteral("'view'!$A$1:$A$10")}));
    EXPECT_EQ(out.value(QStringLiteral("formula")).toString(), QStringLiteral("=SUM(A1:A10)"));
    EXPECT_EQ(out.value(QStringLiteral("a1")).toInt(), 42);
    EXPECT_TRUE(out.value(QStringLiteral("protected")).toBool());
    EXPECT_TRUE(out.value(QStringLiteral("recalc")).toBool()) << "the formulas are worked out when it opens";
}

TEST_F(KeptDrawingTest, AChartWithoutItsPartsIsLeftOutAndCopiesCarryNone)
{
    {
        QvXlsWorkbook book = QvXlsWorkbook::Open(Template(QStringLiteral("bad-chartmissing.xlsx")));
        const QString path = Output(QStringLiteral("missing-out.xlsx"));
        book.SaveAs(path);
        const QJsonObject out = ReadWithOpenpyxl(path, ChartSummary).value(QStringLiteral("out")).toObject();
        // The chart is gone but the formula beside it must stay: leaving out a drawing may not
        // cost the sheet its cells.
        EXPECT_EQ(out.value(QStringLiteral("charts")).toArray(), QJsonArray({0, 0}));
        EXPECT_EQ(out.value(QStringLiteral("formula")).toString(), QStringLiteral("=SUM(A1:A10)"));
    }
    QvXlsWorkbook book = QvXlsWorkbook::Open(Template(QStringLiteral("charted.xlsx")));
    QvXlsWorkbook other = QvXlsWorkbook::New();
    other.CopyWorksheetAfter(book.Worksheet(QStringLiteral("view")), {});
    // The copy goes in last, which is why the counts below read 0 for data, 1 for view and 0 for
    // the copy.
    book.CopyWorksheetAfter(book.Worksheet(QStringLiteral("view")), {});
    const QString path = Output(QStringLiteral("copied-out.xlsx"));
    book.SaveAs(path);
    const QJsonObject out = ReadWithOpenpyxl(path, ChartSummary).value(QStringLiteral("out")).toObject();
    EXPECT_EQ(out.value(QStringLiteral("charts")).toArray(), QJsonArray({0, 1, 0}));
    // A second part here would mean the copy had brought the chart's part along without showing
    // it.
    EXPECT_EQ(out.value(QStringLiteral("chartParts")).toInt(), 1);
    const QString otherPath = Output(QStringLiteral("other-out.xlsx"));
    other.SaveAs(otherPath);
    const QJsonObject copied = ReadWithOpenpyxl(otherPath, QStringLiteral("out = [len(ws._charts) for ws in wb.worksheets]"));
    // The new workbook starts with a sheet of its own, so the copy is the second zero.
    EXPECT_EQ(copied.value(QStringLiteral("out")).toArray(), QJsonArray({0, 0}));
}

} // namespace
