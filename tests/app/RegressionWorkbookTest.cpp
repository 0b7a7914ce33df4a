// The batch regression's workbook as the program composes its writer, read
// back by openpyxl: the one sheet "相関図一覧" on A3 landscape with its left
// margin, left-aligned cells in the sheet's own font, texts that look like
// numbers kept as text, the plot bitmaps at their cells with their rows' height;
// a picture or a save that fails says so and leaves no broken file behind.

#include "EmptySiteTest.h"
#include "FileDialogDriving.h"
#include "IndependentReaders.h"

#include "analysis/regression/RegressionWorkbookWriter.h"
#include "app/startup/ProgramComposition.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

namespace Sheet = RegressionWorkbookSheet;

class RegressionWorkbookTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        ASSERT_TRUE(RegressionWorkbookWriter::Create);
        writer_ = RegressionWorkbookWriter::Create();
        ASSERT_EQ(writer_->NewWorkbook(Sheet::SheetName, Sheet::FontName, Sheet::FontSize), QString());
    }
    // A plot bitmap as the batch saves it: a white box with a line drawn on it.
    QString Bitmap(const QString& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int x = 0; x < width; ++x)
            image.setPixel(x, height / 2, qRgb(0, 0, 0));
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    QTemporaryDir dir_;
    std::unique_ptr<RegressionWorkbookWriter> writer_;
};

TEST_F(RegressionWorkbookTest, TheSheetHoldsItsPlotsTextsAndPageSetUp)
{
    RegressionWorkbookWriter& w = *writer_;
    EXPECT_EQ(w.SetPageSetup(Sheet::PaperA3, Sheet::Landscape, Sheet::LeftMarginPoints), QString());
    EXPECT_EQ(w.SetAllCellsHorizontalAlignment(Sheet::AlignLeft), QString());
    EXPECT_EQ(w.SetCellText(1, 1, Sheet::SheetName), QString());
    // Plots 1 and 4 of a batch: bands of 8 rows, label, picture and coefficient rows.
    for (const auto& [n, row, col] : {std::tuple{1, 1, 1}, std::tuple{4, 9, 1}}) {
        EXPECT_EQ(w.SetCellText(row + 2, col, QStringLiteral("[%1]").arg(n)), QString());
        EXPECT_EQ(w.AddPicture(row + 4, col, Bitmap(QStringLiteral("%1.bmp").arg(n), 453, 429), 100), QString());
        EXPECT_EQ(w.SetRowHeight(row + 4, 320), QString());
    }
    EXPECT_EQ(w.SetCellText(7, 3, QStringLiteral("相関係数 : 0.50000   y=0.05000+1.99000x")), QString());
    EXPECT_EQ(w.SetCellText(15, 3, QStringLiteral("0.50000")), QString());
    const QString path = dir_.filePath(QStringLiteral("相関図.xlsx"));
    ASSERT_EQ(w.SaveAs(path), QString());

    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral(
                  "ws = wb.worksheets[0]\n"
                  "print(ws.page_setup.paperSize, ws.page_setup.orientation, round(ws.page_margins.left * 72, 6))\n"
                  "for ref in ('A1', 'A3', 'A11', 'C7', 'C15'):\n"
                  "    c = ws[ref]\n"
                  "    print(ref, c.data_type, c.value, c.alignment.horizontal, c.font.name, c.font.sz)\n"
                  "print([ws.row_dimensions[r].height for r in (5, 13, 6)])\n"));
    EXPECT_EQ(lines.value(0), Sheet::SheetName);
    EXPECT_EQ(lines.value(1), QStringLiteral("8 landscape 70.0"));
    EXPECT_EQ(lines.value(2), QStringLiteral("A1 s 相関図一覧 left ＭＳ 明朝 9.0"));
    EXPECT_EQ(lines.value(3), QStringLiteral("A3 s [1] left ＭＳ 明朝 9.0"));
    EXPECT_EQ(lines.value(4), QStringLiteral("A11 s [4] left ＭＳ 明朝 9.0"));
    EXPECT_EQ(lines.value(5), QStringLiteral("C7 s 相関係数 : 0.50000   y=0.05000+1.99000x left ＭＳ 明朝 9.0"));
    EXPECT_EQ(lines.value(6), QStringLiteral("C15 s 0.50000 left ＭＳ 明朝 9.0"));
    EXPECT_EQ(lines.value(7), QStringLiteral("[320.0, 320.0, None]"));
    const QString emu453 = QString::number(453 * 9525), emu429 = QString::number(429 * 9525);
    EXPECT_EQ(IndependentReaders::ReadWorkbookPictures(path),
              QStringList({Sheet::SheetName + QStringLiteral(",4,0,") + emu453 + u',' + emu429 + QStringLiteral(",453,429"),
                           Sheet::SheetName + QStringLiteral(",12,0,") + emu453 + u',' + emu429 + QStringLiteral(",453,429")}));
}

TEST_F(RegressionWorkbookTest, AFailedPictureOrSaveIsReportedAndLeavesNoBrokenFile)
{
    RegressionWorkbookWriter& w = *writer_;
    EXPECT_FALSE(w.AddPicture(5, 1, dir_.filePath(QStringLiteral("7.bmp")), 100).isEmpty()) << "a bitmap never saved";
    EXPECT_EQ(w.SetCellText(1, 1, Sheet::SheetName), QString());
    // Save targets that cannot take the workbook: a missing folder, a folder of that name.
    EXPECT_FALSE(w.SaveAs(dir_.filePath(QStringLiteral("no-such-folder/out.xlsx"))).isEmpty());
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("taken.xlsx")));
    EXPECT_FALSE(w.SaveAs(dir_.filePath(QStringLiteral("taken.xlsx"))).isEmpty());
    EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("taken.xlsx"))).isDir());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList()) << "no half-written file is left";
    // What did go in is still saved whole afterwards.
    const QString path = dir_.filePath(QStringLiteral("out.xlsx"));
    ASSERT_EQ(w.SaveAs(path), QString());
    EXPECT_EQ(IndependentReaders::ReadWorkbookPictures(path), QStringList());
    EXPECT_EQ(IndependentReaders::ReadWorkbookLines(path, QStringLiteral("print(wb.worksheets[0]['A1'].value)\n")),
              QStringList({Sheet::SheetName, Sheet::SheetName, QString()}));

    // A writer with no workbook yet answers, rather than crashing.
    const std::unique_ptr<RegressionWorkbookWriter> fresh = RegressionWorkbookWriter::Create();
    EXPECT_FALSE(fresh->SetCellText(1, 1, QStringLiteral("x")).isEmpty());
    EXPECT_FALSE(fresh->SaveAs(dir_.filePath(QStringLiteral("none.xlsx"))).isEmpty());
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("none.xlsx"))));
}

// The workbook goes where the user says, and is then offered for opening; a
// cancelled save dialog writes nothing.
TEST_F(RegressionWorkbookTest, ShowSavesWhereTheUserSaysAndOffersToOpenIt)
{
    ASSERT_EQ(writer_->SetCellText(1, 1, Sheet::SheetName), QString());
    const QString path = dir_.filePath(QStringLiteral("batch.xlsx"));
    OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
        EXPECT_EQ(save.objectName(), QStringLiteral("RegressionWorkbookSaveDialog"));
        TypeFileName(save, QStringLiteral("相関図一覧.xlsx"), path);
    });
    answer = QMessageBox::No; // not opened by the desktop here
    EXPECT_EQ(writer_->Show(nullptr, QStringLiteral("相関図一覧.xlsx")), QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("開きますか"))) << messages[0].toStdString();
    EXPECT_EQ(IndependentReaders::ReadWorkbookLines(path, QStringLiteral("print(wb.worksheets[0]['A1'].value)\n")).value(1),
              Sheet::SheetName);

    ASSERT_TRUE(QFile::remove(path));
    OnModalOnceShown<QFileDialog>([](QFileDialog& save) { save.reject(); });
    EXPECT_EQ(writer_->Show(nullptr, QStringLiteral("相関図一覧.xlsx")), QString());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(messages.size(), 1) << "no offer without a save";
}

} // namespace
