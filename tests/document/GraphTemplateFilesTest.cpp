// Reading graph templates: the listing, the description alone, and the whole
// sheet record a new sheet is made from; damaged and foreign files end in a
// result, never a crash.

#include "TemplateTestSupport.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {

using GraphTemplateFiles::DescriptionResult;
using GraphTemplateFiles::LoadResult;

class GraphTemplateFilesTest : public TemplateTest {
protected:
    // The description read as the template choice reads it, or how that failed.
    QString Description(const QString& fileName,
                        GraphTemplateFiles::Foreign foreign = GraphTemplateFiles::Foreign::Refuse) const
    {
        QString description;
        switch (GraphTemplateFiles::ReadDescription(PathOf(fileName), description, foreign)) {
        case DescriptionResult::Read: return description;
        case DescriptionResult::Missing: return QStringLiteral("<missing>");
        case DescriptionResult::OtherKind: return QStringLiteral("<other kind>");
        case DescriptionResult::Damaged: return QStringLiteral("<damaged>");
        }
        return {};
    }
};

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
    EXPECT_EQ(Description(QStringLiteral("標準.tpl")), QStringLiteral("傾斜計の標準"));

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
    QByteArray newer = good;
    newer[53] = 3;
    const struct {
        const char* file;
        QByteArray bytes;
        LoadResult load;
        const char* description;
    } cases[] = {
        {"sheet.tpl", TemplateBytes(pattern, QStringLiteral("説明"), DataFileSignature::Draw), LoadResult::OtherKind,
         "<other kind>"},
        {"old.tpl", TemplateBytes(pattern, QStringLiteral("説明"), DataFileSignature::Template, "1.10.000"),
         LoadResult::OlderVersion, "説明"},
        {"01.tpl", TemplateBytes(pattern, QStringLiteral("説明"), DataFileSignature::Template, "01.04.27"),
         LoadResult::OlderVersion, "説明"},
        {"newer.tpl", newer, LoadResult::NewerVersion, "説明"},
        {"header.tpl", good.left(40), LoadResult::OtherKind, "<other kind>"},
        {"noRecord.tpl", good.left(54), LoadResult::Unreadable, "<damaged>"},
        {"body.tpl", good.left(good.size() - 3), LoadResult::Unreadable, "説明"},
        {"remark.tpl", good.left(58), LoadResult::Unreadable, "<damaged>"},
        {"garbage.tpl", QByteArray(300, '\xA5'), LoadResult::OtherKind, "<other kind>"},
        {"empty.tpl", QByteArray(), LoadResult::OtherKind, "<other kind>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Put(QString::fromLatin1(c.file), c.bytes);
        EXPECT_EQ(Description(QString::fromLatin1(c.file)), QString::fromUtf8(c.description));
        CDrawInfo sheet;
        sheet.Remark = QStringLiteral("既定");
        EXPECT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QString::fromLatin1(c.file)), sheet), c.load);
        EXPECT_EQ(sheet.Remark, QStringLiteral("既定"));
        EXPECT_FALSE(sheet.BodyUnreadable());
    }
    // The choice itself says what went wrong, once.
    EXPECT_TRUE(messages.isEmpty());
    CDrawInfo sheet;
    EXPECT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("gone.tpl")), sheet), LoadResult::Missing);
    EXPECT_EQ(Description(QStringLiteral("gone.tpl")), QStringLiteral("<missing>"));
}

// The register dialog reads a listed file without the Template signature from
// its first byte, as a bare sheet record; the choice refuses it.
TEST_F(GraphTemplateFilesTest, ARecordWithoutHeaderYieldsItsDescriptionOnlyToTheRegister)
{
    CDrawInfo pattern;
    const QByteArray bare = TemplateBytes(pattern, QStringLiteral("見出しなし")).mid(FileModule::HeaderLength);
    Put(QStringLiteral("bare.tpl"), bare);
    Put(QStringLiteral("junk.tpl"), QByteArray("\x02\x00\xFF\x7F", 4));
    const auto bareRecord = GraphTemplateFiles::Foreign::ReadAsBareRecord;
    EXPECT_EQ(Description(QStringLiteral("bare.tpl"), bareRecord), QStringLiteral("見出しなし"));
    EXPECT_EQ(Description(QStringLiteral("bare.tpl")), QStringLiteral("<other kind>"));
    EXPECT_EQ(Description(QStringLiteral("junk.tpl"), bareRecord), QStringLiteral("<damaged>"));
}

// Every truncation and random damage of a template ends in a result.
TEST_F(GraphTemplateFilesTest, DamagedCopiesNeverCrash)
{
    const QByteArray valid = FilledTemplate(QStringLiteral("壊れた"));
    TestBytes::ForEachDamagedCopy(valid, 200, [this](const QByteArray& bytes) {
        Put(QStringLiteral("d.tpl"), bytes);
        CDrawInfo sheet;
        QString description;
        GraphTemplateFiles::ReadDescription(PathOf(QStringLiteral("d.tpl")), description,
                                            GraphTemplateFiles::Foreign::ReadAsBareRecord);
        GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("d.tpl")), sheet);
    });
}

// A record of a newer program gives no sheet: before, a default sheet came
// back as if the template had been read.
TEST_F(GraphTemplateFilesTest, ANewerRecordGivesNoSheet)
{
    CDrawInfo pattern;
    QByteArray bytes = TemplateBytes(pattern, QStringLiteral("新しい"));
    bytes[53] = 3;
    Put(QStringLiteral("new.tpl"), bytes);
    CDrawInfo sheet;
    sheet.Caption = QStringLiteral("無題1");
    EXPECT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("new.tpl")), sheet), LoadResult::NewerVersion);
    EXPECT_EQ(sheet.Caption, QStringLiteral("無題1"));
    EXPECT_EQ(sheet.Remark, QString());
    EXPECT_FALSE(sheet.BodyUnreadable());
}

// What lies in the folder under a template's name is read only as far as a
// template can reach: a FIFO or a device never blocks or floods the reader, and
// a file beyond any template's size is refused before it is read.
TEST_F(GraphTemplateFilesTest, FifosDevicesAndHugeFilesAreNeitherListedNorReadWhole)
{
    CDrawInfo pattern;
    const QByteArray good = TemplateBytes(pattern, QStringLiteral("大きい"));
    Put(QStringLiteral("big.tpl"), good);
    QFile big(PathOf(QStringLiteral("big.tpl")));
    // Sparse: the padding takes no room on the disk.
    ASSERT_TRUE(big.resize(GraphTemplateFiles::LargestTemplateBytes + 1));
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(QStringLiteral("fifo.tpl"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), PathOf(QStringLiteral("zero.tpl"))));

    EXPECT_EQ(GraphTemplateFiles::List(), QStringList({"big.tpl"}));
    EXPECT_EQ(Description(QStringLiteral("big.tpl")), QStringLiteral("大きい")) << "read from its head";
    CDrawInfo sheet;
    EXPECT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QStringLiteral("big.tpl")), sheet), LoadResult::Unreadable);
    for (const char* name : {"fifo.tpl", "zero.tpl"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Description(QString::fromLatin1(name), GraphTemplateFiles::Foreign::ReadAsBareRecord),
                  QStringLiteral("<missing>"));
        EXPECT_EQ(GraphTemplateFiles::LoadSheet(PathOf(QString::fromLatin1(name)), sheet), LoadResult::Missing);
    }
}

} // namespace
