// Pictures placed at cells and rows of their own height: openpyxl finds each
// picture at its cell with its size, stored as PNG, and the heights and
// margins; the workbook's own open-and-save keeps them and takes more; a
// picture file that cannot be read is refused with nothing placed.

#include "IndependentReaders.h"
#include "WorkbookFixture.h"

#include "xlswriter/detail/Workbook.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>

namespace {

class PictureTest : public WorkbookTest {
protected:
    // A picture file of the size, in the format its name ends with.
    QString PictureFile(const QString& name, int width, int height) const
    {
        // QImage leaves its memory unset, so the white fill must come before the red dot. The dot
        // sits at zero-based (1, 1), so a picture needs at least 2 by 2 pixels; the smallest used
        // here is 4 by 2.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(1, 1, qRgb(255, 0, 0));
        const QString path = Output(name);
        // A helper that returns a value cannot use ASSERT, so a failed save is reported here and
        // the test goes on with the path.
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

// The first sheet's row heights, left margin and A1, and every sheet's chart count.
const QString SheetSummary = QStringLiteral(
    "ws = wb.worksheets[0]\n"
    "out = {'heights': [ws.row_dimensions[r].height for r in (1, 4, 13)],\n"
    "       'custom': bool(ws.row_dimensions[13].customHeight), 'left': ws.page_margins.left,\n"
    "       'a1': ws['A1'].value, 'charts': [len(s._charts) for s in wb.worksheets]}\n");

// One picture as ReadWorkbookPictures lists it: the row and column count from 0, cx and cy are the
// placed size in EMU, w and h the pixels of the stored image. AddPicture counts cells from 1, so
// its row 13 is row0 12.
QString Picture(const QString& sheet, int row0, int col0, int64_t cx, int64_t cy, int w, int h)
{
    // The arguments are filled in one after another, so a sheet name must not itself hold a mark
    // such as %2.
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7").arg(sheet).arg(row0).arg(col0).arg(cx).arg(cy).arg(w).arg(h);
}

TEST_F(PictureTest, PicturesSitAtTheirCellsWithTheirSizesAndSurviveOpenAndSave)
{
    QvXlsWorkbook book = QvXlsWorkbook::New();
    QvXlsWorksheet sheet = book.Worksheet(1);
    sheet.SetText(1, 1, QStringLiteral("相関図一覧"));
    sheet.SetRowHeight(13, 320);
    sheet.SetRowHeight(4, 20.25);
    sheet.SetLeftMargin(70);
    // The row heights are set before the pictures, and row 1 gets none, which openpyxl later
    // reports as null.
    sheet.AddPicture(13, 1, PictureFile(QStringLiteral("plot.bmp"), 40, 30), 100);
    sheet.AddPicture(5, 9, PictureFile(QStringLiteral("plot.png"), 20, 10), 50);
    const QString path = Output(QStringLiteral("pictures.xlsx"));
    book.SaveAs(path);

    // One pixel at 96 dpi is 9525 EMU. The second picture is 20 by 10 pixels at 50 percent, so it
    // is placed as 10 by 5 while its stored pixels stay 20 by 10. The list follows the order of
    // adding, not the row.
    const QStringList placed{Picture(QStringLiteral("Sheet1"), 12, 0, 40 * 9525, 30 * 9525, 40, 30),
                             Picture(QStringLiteral("Sheet1"), 4, 8, 10 * 9525, 5 * 9525, 20, 10)};
    EXPECT_EQ(IndependentReaders::ReadWorkbookPictures(path), placed);
    const QJsonObject out = ReadWithOpenpyxl(path, SheetSummary).value(QStringLiteral("out")).toObject();
    EXPECT_EQ(out.value(QStringLiteral("heights")).toArray(), QJsonArray({QJsonValue(), 20.25, 320}));
    EXPECT_TRUE(out.value(QStringLiteral("custom")).toBool());
    // The margin is set in points but the file holds inches: 70 / 72 is about 0.9722.
    EXPECT_NEAR(out.value(QStringLiteral("left")).toDouble(), 70.0 / 72.0, 1e-9);
    EXPECT_EQ(out.value(QStringLiteral("a1")).toString(), QStringLiteral("相関図一覧"));

    // Opened and saved by the engine itself, then given one more picture.
    QvXlsWorkbook reopened = QvXlsWorkbook::Open(path);
    const QString again = Output(QStringLiteral("again.xlsx"));
    reopened.SaveAs(again);
    EXPECT_EQ(IndependentReaders::ReadWorkbookPictures(again), placed);
    const QJsonObject kept = ReadWithOpenpyxl(again, SheetSummary).value(QStringLiteral("out")).toObject();
    EXPECT_EQ(kept.value(QStringLiteral("heights")).toArray(), QJsonArray({QJsonValue(), 20.25, 320}));

    // The workbook has been saved once by now and must still take changes. At 200 percent, 8 by 6
    // pixels become 16 by 12, and the new picture is expected after the two kept ones.
    reopened.Worksheet(1).AddPicture(2, 3, PictureFile(QStringLiteral("third.png"), 8, 6), 200);
    const QString third = Output(QStringLiteral("third.xlsx"));
    reopened.SaveAs(third);
    EXPECT_EQ(IndependentReaders::ReadWorkbookPictures(third),
              placed + QStringList{Picture(QStringLiteral("Sheet1"), 1, 2, 16 * 9525, 12 * 9525, 8, 6)});
}

TEST_F(PictureTest, APictureJoinsAChartTheTemplateSheetKeeps)
{
    QvXlsWorkbook book = QvXlsWorkbook::Open(Template(QStringLiteral("charted.xlsx")));
    // A worksheet refers to a single drawing part, so a picture on a charted sheet has to go into
    // the drawing that holds the chart; a second drawing in its place would lose the chart.
    book.Worksheet(QStringLiteral("view")).AddPicture(12, 5, PictureFile(QStringLiteral("p.png"), 10, 10), 100);
    book.Worksheet(QStringLiteral("data")).AddPicture(1, 3, PictureFile(QStringLiteral("q.bmp"), 4, 2), 100);
    const QString path = Output(QStringLiteral("charted-pictures.xlsx"));
    book.SaveAs(path);
    const QJsonObject out = ReadWithOpenpyxl(path, SheetSummary).value(QStringLiteral("out")).toObject();
    EXPECT_EQ(out.value(QStringLiteral("charts")).toArray(), QJsonArray({0, 1}));
    // Sheet "data" is listed first although "view" got its picture first: the reader goes by
    // sheet.
    EXPECT_EQ(IndependentReaders::ReadWorkbookPictures(path),
              QStringList({Picture(QStringLiteral("data"), 0, 2, 4 * 9525, 2 * 9525, 4, 2),
                           Picture(QStringLiteral("view"), 11, 4, 10 * 9525, 10 * 9525, 10, 10)}));
}

TEST_F(PictureTest, AnUnreadablePictureIsRefusedAndNothingIsPlaced)
{
    const QString png = PictureFile(QStringLiteral("good.png"), 30, 20);
    QFile good(png);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    // The file closes when the lambda returns, so its bytes are on disk before AddPicture reads
    // them.
    const auto write = [this](const QString& name, const QByteArray& data) {
        QFile file(Output(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    };
    // The first 40 bytes of a PNG hold the 8-byte signature and the whole 25-byte header chunk, so
    // the truncated file still states its size but has no pixels. The last case pairs a readable
    // picture with a percentage of 0.
    const struct {
        QString path;
        int32_t percent;
        QString message;
    } cases[] = {
        {Output(QStringLiteral("missing.png")), 100, QStringLiteral("が見つかりません。")},
        {write(QStringLiteral("truncated.png"), bytes.left(40)), 100, QStringLiteral("を読み込めません。")},
        {write(QStringLiteral("garbage.bmp"), QByteArray(500, 'x')), 100, QStringLiteral("を読み込めません。")},
        {write(QStringLiteral("empty.png"), {}), 100, QStringLiteral("を読み込めません。")},
        {png, 0, QStringLiteral("倍率")},
    };
    // One sheet takes all five refusals, so anything left behind by one of them shows in the
    // checks after the loop.
    QvXlsWorkbook book = QvXlsWorkbook::New();
    QvXlsWorksheet sheet = book.Worksheet(1);
    for (const auto& c : cases) {
        const auto [number, message] = ErrorOf([&] { sheet.AddPicture(1, 1, c.path, c.percent); });
        EXPECT_EQ(number, xeApplication) << c.path.toStdString();
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
    }
    EXPECT_TRUE(sheet.Detail()->drawingParts.empty());
    const QString path = Output(QStringLiteral("none.xlsx"));
    book.SaveAs(path);
    EXPECT_EQ(IndependentReaders::ReadWorkbookPictures(path), QStringList());
}

} // namespace
