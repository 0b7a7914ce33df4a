// Reading graph templates: the listing, the description alone, and the whole
// sheet record a new sheet is made from; damaged and foreign files end in a
// result, never a crash.

#include "TemplateTestSupport.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"

#include <QFileInfo>

namespace {

using GraphTemplateFiles::LoadResult;

class GraphTemplateFilesTest : public TemplateTest {};

TEST_F(GraphTemplateFilesTest, TheFolderIsMadeWhenMissingAndListsOnlyTemplatesByName)
{
    EXPECT_TRUE(GraphTemplateFiles::List().isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());

    Put(QStringLiteral("沈下.tpl"), FilledTemplate(QStringLiteral("a")));
    Put(QStringLiteral("A案.tpl"), FilledTemplate(QStringLiteral("b")));
    Put(QStringLiteral("memo.txt"), "x");
    QDir().mkpath(PathOf(QStringLiteral("sub.tpl")));
    EXPECT_EQ(GraphTemplateFiles::List(), QStringList({"A案.tpl", "沈下.tpl"}));
    EXPECT_EQ(GraphTemplateFiles::DisplayName(QStringLiteral("A案.tpl")), QStringLiteral("A案"));
    EXPECT_EQ(GraphTemplateFiles::DisplayName(QStringLiteral("abc")), QString());
}

// What the register writes: the header, record version 2, the description, an
// empty name and the period as the no-date value; read back in full it gives
// the template's layout with a one-year period from the site's start.
TEST_F(GraphTemplateFilesTest, ATemplateRoundTripsIntoANewSheet)
{
    const QByteArray bytes = FilledTemplate(QStringLiteral("傾斜計の標準"));
    ASSERT_GE(bytes.size(), 53);
    EXPECT_EQ(bytes.left(45), QByteArray(DataFileSignature::Template));
    EXPECT_EQ(bytes.mid(45, 8), QByteArray("7.03.000"));
    BinaryReader body(bytes.mid(53));
    EXPECT_EQ(body.ReadInt16(), 2);
    EXPECT_EQ(body.ReadLengthString(), QStringLiteral("傾斜計の標準"));
    EXPECT_EQ(body.ReadLengthString(), QString());
    for (int i = 0; i < 5; ++i)
        body.ReadDouble();
    EXPECT_EQ(body.ReadDate(), NoDate);
    EXPECT_EQ(body.ReadDate(), NoDate);

    Put(QStringLiteral("標準.tpl"), bytes);
    EXPECT_EQ(GraphTemplateFiles::ReadDescription(PathOf(QStringLiteral("標準.tpl"))), QStringLiteral("傾斜計の標準"));

    CDrawInfo sheet;
    ASSERT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("標準.tpl")), sheet), LoadResult::Loaded);
    EXPECT_EQ(sheet.Remark, QStringLiteral("傾斜計の標準"));
    EXPECT_EQ(sheet.Caption, QString());
    EXPECT_EQ(sheet.PaperInfo().PaperView, 1);
    EXPECT_EQ(Ids(sheet.LstFigure), QList<int>({1}));
    EXPECT_EQ(Ids(sheet.LstText), QList<int>({2}));
    EXPECT_EQ(Ids(sheet.LstQuote), QList<int>({3}));
    EXPECT_EQ(Ids(sheet.LstDimension), QList<int>({4}));
    EXPECT_EQ(Ids(sheet.lstbar), QList<int>({5}));
    EXPECT_EQ(sheet.GraphInfo().DateStart, SiteStart);
    EXPECT_EQ(sheet.GraphInfo().DateEnd, SiteStart + 365.0) << "2024-04-01 plus 12 months";
    EXPECT_FALSE(sheet.BodyUnreadable());
    EXPECT_TRUE(messages.isEmpty());
}

// Each bad file leaves the sheet as it was and says why.
TEST_F(GraphTemplateFilesTest, BadTemplatesLeaveTheSheetAndSayWhy)
{
    CDrawInfo pattern;
    const QByteArray good = TemplateBytes(pattern, QStringLiteral("説明"));
    const struct {
        const char* file;
        QByteArray bytes;
        LoadResult load;
        bool hasDescription;
    } cases[] = {
        {"sheet.tpl", TemplateBytes(pattern, QStringLiteral("説明"), DataFileSignature::Draw), LoadResult::OtherKind,
         false},
        {"old.tpl", TemplateBytes(pattern, QStringLiteral("説明"), DataFileSignature::Template, "1.10.000"),
         LoadResult::OlderVersion, true},
        {"01.tpl", TemplateBytes(pattern, QStringLiteral("説明"), DataFileSignature::Template, "01.04.27"),
         LoadResult::OlderVersion, true},
        {"header.tpl", good.left(40), LoadResult::OtherKind, false},
        {"body.tpl", good.left(good.size() - 3), LoadResult::Unreadable, true},
        {"remark.tpl", good.left(58), LoadResult::Unreadable, false},
        {"garbage.tpl", QByteArray(300, '\xA5'), LoadResult::OtherKind, false},
        {"empty.tpl", QByteArray(), LoadResult::OtherKind, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Put(QString::fromLatin1(c.file), c.bytes);
        EXPECT_EQ(GraphTemplateFiles::ReadDescription(PathOf(QString::fromLatin1(c.file))).has_value(),
                  c.hasDescription);
        CDrawInfo sheet;
        sheet.Remark = QStringLiteral("既定");
        EXPECT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QString::fromLatin1(c.file)), sheet), c.load);
        EXPECT_EQ(sheet.Remark, QStringLiteral("既定"));
        EXPECT_FALSE(sheet.BodyUnreadable());
    }
    CDrawInfo sheet;
    EXPECT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("gone.tpl")), sheet), LoadResult::Missing);
    EXPECT_FALSE(GraphTemplateFiles::ReadDescription(PathOf(QStringLiteral("gone.tpl"))).has_value());
}

// Every truncation and random damage of a template ends in a result.
TEST_F(GraphTemplateFilesTest, DamagedCopiesNeverCrash)
{
    const QByteArray valid = FilledTemplate(QStringLiteral("壊れた"));
    TestBytes::ForEachDamagedCopy(valid, 200, [this](const QByteArray& bytes) {
        Put(QStringLiteral("d.tpl"), bytes);
        CDrawInfo sheet;
        GraphTemplateFiles::ReadDescription(PathOf(QStringLiteral("d.tpl")));
        GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("d.tpl")), sheet);
    });
}

// A record of a newer program is told to the user; the sheet keeps its
// defaults and can still be saved.
TEST_F(GraphTemplateFilesTest, ANewerRecordLeavesADefaultSheetThatCanBeSaved)
{
    CDrawInfo pattern;
    QByteArray bytes = TemplateBytes(pattern, QStringLiteral("新しい"));
    bytes[53] = 3;
    Put(QStringLiteral("new.tpl"), bytes);
    CDrawInfo sheet;
    sheet.Caption = QStringLiteral("無題1");
    ASSERT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("new.tpl")), sheet), LoadResult::Loaded);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(sheet.BodyUnreadable());
    BinaryWriter out;
    EXPECT_NO_THROW(sheet.FileSave(out, 0, QStringLiteral("7.03.000")));
}

} // namespace
