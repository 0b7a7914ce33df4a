// Writing graph templates: the bytes of a template, the parts it is written
// from left as they were, and paths that must never be written.

#include "TemplateTestSupport.h"

#include "common/BinaryReader.h"

#include <QFileInfo>

namespace {

using GraphTemplateFiles::LoadResult;

class GraphTemplateWriteTest : public TemplateTest {
protected:
    static CDrawInfo::RecordParts PartsOf(const CDrawInfo& sheet, const QString& remark)
    {
        return {remark,          sheet.Caption,   sheet.GraphInfo(), sheet.PaperInfo(), sheet.LstFigure,
                sheet.LstText,   sheet.LstQuote,  sheet.LstDimension, sheet.lstbar,     true};
    }

    // Everything of the sheet as a sheet file holds it.
    static QByteArray SheetRecord(CDrawInfo& sheet)
    {
        BinaryWriter out;
        sheet.FileSave(out, 0, QStringLiteral("7.03.000"));
        return out.TakeData();
    }

    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A default sheet registered with the boxes left as proposed.
TEST_F(GraphTemplateWriteTest, ADefaultSheetGivesTheTemplateBytesOfTheRecord)
{
    const QString name = QStringLiteral("テンプレート名を入力してください");
    const QString remark = QStringLiteral("テンプレートに対する説明を入力してください");
    CDrawInfo sheet;
    const QString path = PathOf(name + QStringLiteral(".tpl"));
    QString reason;
    ASSERT_TRUE(GraphTemplateFiles::Write(path, PartsOf(sheet, remark), &reason)) << reason.toStdString();

    const QByteArray bytes = FileBytes(path);
    EXPECT_EQ(bytes.size(), 275);
    EXPECT_EQ(bytes.left(53), QByteArray("Korva_Development_Corp.__Tervix__Template____7.03.000"));
    BinaryReader record(bytes);
    record.Seek(53);
    EXPECT_EQ(record.ReadInt16(), 2);
    EXPECT_EQ(record.ReadLengthString(), remark);
    EXPECT_EQ(record.ReadInt16(), 0) << "the sheet name's count";
    record.Seek(141);
    EXPECT_EQ(record.ReadDate(), NoDate) << "DateStart";
    EXPECT_EQ(record.ReadDate(), NoDate) << "DateEnd";
}

// The template holds the parts' layout without their period, and the parts
// are exactly as they were; read back, it gives their paper, frame and figures.
TEST_F(GraphTemplateWriteTest, WritingLeavesThePartsAsTheyWereAndReadsBackIntoANewSheet)
{
    auto sheet = FilledSheet();
    sheet->GraphInfo().DateStart = 45000.0;
    sheet->GraphInfo().DateEnd = 45100.0;
    sheet->GraphInfo().OrgX = 21.5;
    sheet->PaperInfo().SetPaperSize(4);
    sheet->PaperInfo().PaperView = 2;
    sheet->PaperInfo().LeftSpace = 12.0;
    const QByteArray before = SheetRecord(*sheet);
    const CFigure* firstFigure = sheet->LstFigure.Item(1);

    QString reason;
    ASSERT_TRUE(GraphTemplateFiles::Write(PathOf(QStringLiteral("A3横.tpl")), PartsOf(*sheet, QStringLiteral("A3横")),
                                          &reason));
    EXPECT_EQ(SheetRecord(*sheet), before);
    EXPECT_EQ(sheet->LstFigure.Item(1), firstFigure);
    EXPECT_EQ(sheet->GraphInfo().DateStart, 45000.0);

    CDrawInfo made;
    ASSERT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("A3横.tpl")), made), LoadResult::Loaded);
    EXPECT_EQ(made.Remark, QStringLiteral("A3横"));
    EXPECT_EQ(made.Caption, QString());
    EXPECT_EQ(made.GraphInfo().OrgX, 21.5);
    EXPECT_EQ(made.PaperInfo().PaperSize(), 4);
    EXPECT_EQ(made.PaperInfo().PaperView, 2);
    EXPECT_EQ(made.PaperInfo().LeftSpace, 12.0);
    EXPECT_EQ(Ids(made.LstFigure), QList<int>({1}));
    EXPECT_EQ(Ids(made.lstbar), QList<int>({5}));
    EXPECT_EQ(made.GraphInfo().DateStart, SiteStart);
    EXPECT_EQ(made.GraphInfo().DateEnd, SiteStart + 365.0) << "2024-04-01 plus 12 months";
}

// Writing over a template replaces it whole: nothing of a longer old file stays.
TEST_F(GraphTemplateWriteTest, WritingOverALongerTemplateLeavesNoOldBytes)
{
    auto filled = FilledSheet();
    const QString path = PathOf(QStringLiteral("同名.tpl"));
    ASSERT_TRUE(GraphTemplateFiles::Write(path, PartsOf(*filled, QString(200, QChar(0x8AAC))), nullptr));
    CDrawInfo plain;
    ASSERT_TRUE(GraphTemplateFiles::Write(path, PartsOf(plain, QStringLiteral("短い")), nullptr));
    EXPECT_EQ(FileBytes(path), GraphTemplateFiles::TemplateBytes(PartsOf(plain, QStringLiteral("短い"))));
}

// Only a ".tpl" file of the template folder itself is ever written.
TEST_F(GraphTemplateWriteTest, APathOutsideTheFolderOrWithoutAWriterIsRefused)
{
    CDrawInfo sheet;
    const QString outside = temp.filePath(QStringLiteral("外.tpl"));
    const QString cases[] = {
        outside,
        folder + QStringLiteral("/../外.tpl"),
        folder + QStringLiteral("/sub/中.tpl"),
        PathOf(QStringLiteral("名前.txt")),
        PathOf(QStringLiteral(".tpl")),
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        QString reason;
        EXPECT_FALSE(GraphTemplateFiles::Write(path, PartsOf(sheet, QString()), &reason));
        EXPECT_FALSE(reason.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("名前.txt"))));

    GraphTemplateFiles::WriteFileWhole = [](const QString&, const QByteArray&, QString* errorText) {
        *errorText = QStringLiteral("ディスクがいっぱいです。");
        return false;
    };
    QString reason;
    EXPECT_FALSE(GraphTemplateFiles::Write(PathOf(QStringLiteral("満杯.tpl")), PartsOf(sheet, QString()), &reason));
    EXPECT_EQ(reason, QStringLiteral("ディスクがいっぱいです。"));

    GraphTemplateFiles::WriteFileWhole = nullptr;
    EXPECT_FALSE(GraphTemplateFiles::Write(PathOf(QStringLiteral("無.tpl")), PartsOf(sheet, QString()), &reason));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("無.tpl"))));
}

} // namespace
