// A box made on a copied page: cells merged into one and a cell's text
// wrapped, as openpyxl reads the saved workbook back; a range that is one
// cell or overlaps a merged one is refused with nothing merged.
#include "WorkbookFixture.h"

#include <QJsonArray>

#include <array>

namespace {

class MergedBoxTest : public WorkbookTest {};

// The last sheet's merged ranges, and each named cell's wrap, horizontal
// alignment and font size.
const QString BoxDump = QStringLiteral(R"(
ws = wb.worksheets[-1]
out = {'merged': sorted(str(r) for r in ws.merged_cells.ranges), 'cells': {}}
for ref in ('A1', 'B7', 'A12', 'C12'):
    c = ws[ref]
    out['cells'][ref] = [bool(c.alignment.wrap_text), c.alignment.horizontal, c.font.sz]
)");

TEST_F(MergedBoxTest, CellsMergeIntoABoxAndTextWrapsWithTheirFormatsKept)
{
    const QvXlsWorkbook source = QvXlsWorkbook::Open(Template(QStringLiteral("template.xlsx")));
    QvXlsWorkbook output = QvXlsWorkbook::New();
    QvXlsWorksheet page = output.CopyWorksheetAfter(source.Worksheet(QStringLiteral("1stPage")), {});
    // The template merges A1:F1 and centres A1.
    ASSERT_EQ(page.MergedRanges(), QStringList{QStringLiteral("A1:F1")});
    page.SetText(7, 2, QStringLiteral("北側斜面第二工区中段観測孔"));
    page.SetFontSize(7, 2, 9);
    page.SetWrapText(7, 2);
    page.MergeCells(7, 2, 7, 4);
    // Given corner to corner the other way, and wrapped twice.
    page.MergeCells(13, 3, 12, 1);
    page.SetWrapText(1, 1);
    page.SetWrapText(1, 1);
    EXPECT_TRUE(page.WrapText(7, 2));
    EXPECT_TRUE(page.WrapText(1, 1));
    EXPECT_FALSE(page.WrapText(12, 3));
    for (const auto& [range, why] : {std::pair{std::array{7, 2, 7, 2}, "one cell"},
                                     std::pair{std::array{1, 6, 2, 7}, "over the template's merge"},
                                     std::pair{std::array{6, 4, 8, 4}, "over a merge made here"},
                                     std::pair{std::array{7, 5, 7, 16385}, "past the last column"}}) {
        const auto error = ErrorOf([&] { page.MergeCells(range[0], range[1], range[2], range[3]); });
        EXPECT_EQ(error.first, xeApplication) << why;
    }
    EXPECT_EQ(page.MergedRanges(), (QStringList{QStringLiteral("A1:F1"), QStringLiteral("B7:D7"), QStringLiteral("A12:C13")}))
        << "a refused range merges nothing";

    const QString path = Output(QStringLiteral("boxes.xlsx"));
    output.SaveAs(path);
    const QJsonObject read = ReadWithOpenpyxl(path, BoxDump).value(QStringLiteral("out")).toObject();
    auto shown = [](const QJsonValue& value) {
        return QJsonDocument(value.isArray() ? value.toArray() : QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
    };
    EXPECT_EQ(shown(read.value(QStringLiteral("merged"))), shown(QJsonArray({"A12:C13", "A1:F1", "B7:D7"})));
    const QJsonObject cells = read.value(QStringLiteral("cells")).toObject();
    EXPECT_EQ(shown(cells.value(QStringLiteral("B7"))), shown(QJsonArray({true, QJsonValue::Null, 9})));
    EXPECT_EQ(shown(cells.value(QStringLiteral("A1"))), shown(QJsonArray({true, "center", cells.value("A1").toArray().at(2)})))
        << "wrapped, still centred";
    EXPECT_FALSE(cells.value(QStringLiteral("A12")).toArray().at(0).toBool()) << "merged, not wrapped";
}

} // namespace
