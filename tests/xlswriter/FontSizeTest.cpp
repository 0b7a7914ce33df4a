// A cell's type size set on a copied page: only the size of the cell's own
// font changes, as openpyxl reads the saved workbook back.
#include "WorkbookFixture.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

class FontSizeTest : public WorkbookTest {};

// Every cell of the last sheet, the copied page, that has a value or its own font, as
// [value, font name, size, bold, colour].
const QString FontDump = QStringLiteral(R"(
ws = wb.worksheets[-1]
out = {}
for row in ws.iter_rows():
    for c in row:
        f = c.font
        color = f.color.rgb if f.color is not None and f.color.type == 'rgb' else None
        out[c.coordinate] = [c.value, f.name, f.sz, bool(f.b), color]
)");

TEST_F(FontSizeTest, OnlyTheSizeOfTheCellsOwnFontChanges)
{
    const QvXlsWorkbook source = QvXlsWorkbook::Open(Template(QStringLiteral("template.xlsx")));
    QvXlsWorkbook output = QvXlsWorkbook::New();
    QvXlsWorksheet page = output.CopyWorksheetAfter(source.Worksheet(QStringLiteral("1stPage")), {});
    // A1: bold 14-point Mincho over a merge; B2: blue in a font of no name,
    // written first, then coloured red after its size; F10: red, no name;
    // C10: a mark in the standard font; A30: an empty cell of no format;
    // D5 and A30 the extremes; C3 one size twice.
    page.SetFontSize(1, 1, 7.5);
    page.SetText(2, 2, QStringLiteral("長い孔番号"));
    page.SetFontSize(2, 2, 5);
    page.SetFontColor(2, 2, 0x0000FF);
    page.SetFontSize(10, 6, 6);
    page.SetFontSize(10, 3, 5.555);
    page.SetFontSize(30, 1, 409);
    page.SetFontSize(5, 4, 1);
    page.SetFontSize(3, 3, 9.5);
    page.SetFontSize(3, 3, 9.5);
    for (const double bad : {0.99, 409.01, -5.0, 0.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        const auto error = ErrorOf([&] { page.SetFontSize(4, 3, bad); });
        EXPECT_EQ(error.first, xeApplication) << bad;
    }
    EXPECT_EQ(ErrorOf([&] { page.SetFontSize(0, 1, 5); }).first, xeApplication);

    const QString path = Output(QStringLiteral("sizes.xlsx"));
    output.SaveAs(path);
    const QJsonObject cells = ReadWithOpenpyxl(path, FontDump).value(QStringLiteral("out")).toObject();
    auto cell = [&](const char* ref) { return cells.value(QString::fromLatin1(ref)).toArray(); };
    auto shown = [](const QJsonArray& read) { return QJsonDocument(read).toJson(QJsonDocument::Compact).toStdString(); };
    const QString standard = cell("E2").at(1).toString();
    ASSERT_FALSE(standard.isEmpty());
    EXPECT_EQ(cell("E2").at(2).toDouble(), 11) << "a cell left alone keeps the standard font";
    EXPECT_EQ(shown(cell("A1")), shown(QJsonArray({"計算書", "ＭＳ 明朝", 7.5, true, QJsonValue::Null})));
    EXPECT_EQ(shown(cell("B2")), shown(QJsonArray({"長い孔番号", QJsonValue::Null, 5, false, "FFFF0000"})));
    EXPECT_EQ(shown(cell("F10")), shown(QJsonArray({"#ctbl#", QJsonValue::Null, 6, false, "FFFF0000"})));
    EXPECT_EQ(shown(cell("C10")), shown(QJsonArray({"#tbl#", standard, 5.56, false, QJsonValue::Null})));
    EXPECT_EQ(shown(cell("A30")), shown(QJsonArray({QJsonValue::Null, standard, 409, false, QJsonValue::Null})));
    EXPECT_EQ(cell("D5").at(2).toDouble(), 1);
    EXPECT_EQ(cell("C3").at(2).toDouble(), 9.5);
    EXPECT_EQ(shown(cell("C4")), shown(QJsonArray({"#x# and #y#", standard, 11, false, QJsonValue::Null})))
        << "a refused size changes nothing";
}

} // namespace
