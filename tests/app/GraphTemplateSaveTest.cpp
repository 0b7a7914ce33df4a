// Graph templates written through the program's own whole-file writer: a
// template is replaced whole or not at all, and one written so makes the new
// sheet of the new-graph command.

#include "ReadOnlyFolder.h"
#include "SheetSiteFixture.h"

#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/templates/GraphTemplateFiles.h"
#include "document/templates/SelectTempForm.h"

#include <QDir>
#include <QListWidget>

namespace {

class GraphTemplateSaveTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSiteWithSheets({});
        ASSERT_NE(Open(), nullptr);
    }

    static CDrawInfo::RecordParts PartsOf(const CDrawInfo& sheet, const QString& remark)
    {
        return {remark,        sheet.Caption,  sheet.GraphInfo(),  sheet.PaperInfo(), sheet.LstFigure,
                sheet.LstText, sheet.LstQuote, sheet.LstDimension, sheet.lstbar,      true};
    }

    static QString TemplatePath(const QString& fileName)
    {
        return QDir(GraphTemplateFiles::Folder()).filePath(fileName);
    }

    // Two sheets, one of them already named as the third would be.
    static void AddTwoSheets()
    {
        for (const QString& caption : {QStringLiteral("無題3"), QStringLiteral("B")}) {
            auto sheet = std::make_shared<CDrawInfo>();
            sheet->Caption = caption;
            ProgramSheets::Current().Add(sheet);
        }
    }

    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(GraphTemplateSaveTest, ATemplateIsReplacedWholeOrNotAtAll)
{
    CDrawInfo a3;
    a3.PaperInfo().SetPaperSize(4);
    const QString path = TemplatePath(QStringLiteral("標準.tpl"));
    QString reason;
    ASSERT_TRUE(GraphTemplateFiles::Write(path, PartsOf(a3, QString(300, QChar(0x8AAC))), &reason))
        << reason.toStdString();

    // A shorter template over a longer one: nothing of the old bytes stays.
    CDrawInfo a4;
    a4.PaperInfo().SetPaperSize(5);
    const QByteArray shorter = GraphTemplateFiles::TemplateBytes(PartsOf(a4, QStringLiteral("A4")));
    ASSERT_TRUE(GraphTemplateFiles::Write(path, PartsOf(a4, QStringLiteral("A4")), &reason));
    EXPECT_EQ(FileBytes(path), shorter);
    EXPECT_EQ(QDir(GraphTemplateFiles::Folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"標準.tpl"})) << "no temporary left behind";

    // A folder that takes no new file: the write fails with a reason and the
    // template stays as it was.
    ReadOnlyFolder locked(GraphTemplateFiles::Folder());
    if (!locked.Held())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    reason.clear();
    EXPECT_FALSE(GraphTemplateFiles::Write(path, PartsOf(a3, QStringLiteral("A3")), &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(FileBytes(path), shorter);
}

// Written by the program, chosen in the new-graph command: the sheet has the
// template's paper and frame and a year's period from the site's start.
TEST_F(GraphTemplateSaveTest, AWrittenTemplateMakesTheNewSheet)
{
    CDrawInfo pattern;
    pattern.PaperInfo().SetPaperSize(5);
    pattern.PaperInfo().PaperView = 2;
    pattern.GraphInfo().OrgX = 25.0;
    pattern.GraphInfo().DateStart = 40000.0;
    pattern.GraphInfo().DateEnd = 40100.0;
    ASSERT_TRUE(GraphTemplateFiles::Write(TemplatePath(QStringLiteral("A4横.tpl")),
                                          PartsOf(pattern, QStringLiteral("A4横の観測図")), nullptr));

    // The choice alone: the settings step that follows it is the sheet dialog's.
    AddTwoSheets();
    OpenGenba.StartDate = 45383.0; // 2024-04-01
    SelectTempForm form(&Frame());
    ExecWith(form, [&form] {
        auto* list = Child<QListWidget>(form, QStringLiteral("List1"));
        QApplication::processEvents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
    });
    ASSERT_TRUE(form.ret);
    ASSERT_TRUE(form.DrawInfo);
    const CDrawInfo& sheet = *form.DrawInfo;
    EXPECT_EQ(sheet.Caption, QStringLiteral("無題3"));
    EXPECT_EQ(sheet.Remark, QStringLiteral("A4横の観測図"));
    EXPECT_EQ(sheet.PaperInfo().Length_X(), 297.0);
    EXPECT_EQ(sheet.GraphInfo().OrgX, 25.0);
    EXPECT_EQ(sheet.GraphInfo().DateStart, 45383.0);
    EXPECT_EQ(sheet.GraphInfo().DateEnd, 45383.0 + 365.0) << "2025-04-01";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

} // namespace
