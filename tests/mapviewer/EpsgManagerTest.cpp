/*
 * Checks how CEpsgManager reads a table of projection texts and writes the projection file for one
 * code. The fixture gives each test its own temporary folder; Write puts a table there and PrjOf
 * goes the whole way from table bytes to projection file bytes. Most cases are small tables made
 * up in the test, covering odd syntax, line ends, missing files and Japanese paths. The last test
 * loads the shipped table and lets PROJ's own tool judge the result.
 */
#include "mapviewer/export/CEpsgManager.h"

#include "common/ResourceFolder.h"
#include "platform/Cp932.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EpsgManagerTest : public ::testing::Test {
protected:
    // The file is closed when this returns, so the bytes are on hand for whoever opens the path
    // next. A folder within name must already exist. The check is an EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The projection file of `code` after loading `table`.
    QByteArray PrjOf(const QByteArray& table, int32_t code)
    {
        // A new manager for each call keeps entries of one case out of the next, and both files
        // are simply overwritten.
        CEpsgManager manager;
        manager.Load(Write(QStringLiteral("wkt.txt"), table));
        const QString prj = dir.filePath(QStringLiteral("a.prj"));
        EXPECT_TRUE(manager.WritePrj(prj, code));
        QFile file(prj);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(EpsgManagerTest, LookupCasesGiveTheirProjectionFiles)
{
    struct Case {
        const char* what;
        QByteArray table;
        int32_t code;
        QByteArray prj;
    };
    // The first character of a line is skipped, a number is read, and the text between > and the
    // next < is the entry. Without that closing < there is no entry, so a later line may still
    // supply the code. An unknown code gives a file of just CR LF. The number 4294973973 is 2 to
    // the power 32 plus 6677: cut to 32 bits it would pass for 6677, and the empty result shows
    // that it does not.
    const std::vector<Case> cases = {
        {"description and entry", "# zone IX\n<6677>PROJCS[\"IX\"]<>\n", 6677, "PROJCS[\"IX\"]\r\n"},
        {"inner spaces kept", "# d\n<6677>  PROJCS[\"IX\"] <>\n", 6677, "  PROJCS[\"IX\"] \r\n"},
        {"first of two wins", "<6677>FIRST<>\n<6677>SECOND<>\n", 6677, "FIRST\r\n"},
        {"CR LF lines", "# d\r\n<6677>PROJCS[\"IX\"]<>\r\n", 6677, "PROJCS[\"IX\"]\r\n"},
        {"last line without LF", "<6677>W<>", 6677, "W\r\n"},
        {"no closing <", "<6677>PROJCS[\"IX\"]\n", 6677, "\r\n"},
        {"no closing < then a good line", "<6677>BROKEN\n<6677>GOOD<>\n", 6677, "GOOD\r\n"},
        {"rest after < ignored", "<6677>W<junk>more\n", 6677, "W\r\n"},
        {"other code", "<6669>I<>\n", 6677, "\r\n"},
        {"column 0 skipped whatever it is", "x6677>W<\n", 6677, "W\r\n"},
        {"white space and sign before the code", "< +6677>W<>\n", 6677, "W\r\n"},
        {"digits then other characters", "<6677abc>W<>\n", 6677, "W\r\n"},
        {"negative code", "<-5>W<>\n", -5, "W\r\n"},
        {"no digits", "<abc>W<>\n", 0, "\r\n"},
        {"beyond 32 bits", "<4294973973>W<>\n", 6677, "\r\n"},
        {"an entry line holding # is a description", "<6677>W# <>\n", 6677, "\r\n"},
        {"empty table", "", 6677, "\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrjOf(c.table, c.code), c.prj) << c.what;
}

// A description line holds for all entries after it until another one comes, so 6670 and 6671
// share one and 6669, which stands before the first, has none.
TEST_F(EpsgManagerTest, DescriptionsApplyUntilTheNextAndLinesEndingInCrLfReadAsLf)
{
    const QByteArray lf = "<6669>ONE<>\n# first zone\n<6670>TWO<>\n<6671>THREE<>\n# second\n<6672>FOUR<>\n";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    CEpsgManager fromLf;
    fromLf.Load(Write(QStringLiteral("lf.txt"), lf));
    CEpsgManager fromCrLf;
    fromCrLf.Load(Write(QStringLiteral("crlf.txt"), crlf));

    const std::map<int32_t, EpsgEntry>& entries = fromLf.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.at(6669).description, "");
    EXPECT_EQ(entries.at(6670).description, "# first zone");
    EXPECT_EQ(entries.at(6671).description, "# first zone");
    EXPECT_EQ(entries.at(6672).description, "# second");
    EXPECT_EQ(entries.at(6672).wkt, "FOUR");
    EXPECT_EQ(entries.at(6672).code, 6672);

    // The same codes and WKT; only the descriptions keep their CR.
    ASSERT_EQ(fromCrLf.Entries().size(), entries.size());
    for (const auto& [code, entry] : entries) {
        EXPECT_EQ(fromCrLf.Entries().at(code).wkt, entry.wkt);
        // An entry's text ends at its <, ahead of the CR, but a description runs to the end of its
        // line and takes the CR along. An empty description came from no line and so gets none.
        EXPECT_EQ(fromCrLf.Entries().at(code).description, entry.description.empty() ? "" : entry.description + "\r");
    }
}

TEST_F(EpsgManagerTest, AMissingTableAndAnAskedCodeStayEmptyAndLoadStartsAfresh)
{
    CEpsgManager manager;
    manager.Load(Write(QStringLiteral("wkt.txt"), "<6677>W<>\n"));
    ASSERT_EQ(manager.Entries().size(), 1u);
    // A missing file empties the table.
    manager.Load(dir.filePath(QStringLiteral("none.txt")));
    EXPECT_TRUE(manager.Entries().empty());

    const QString prj = dir.filePath(QStringLiteral("b.prj"));
    // Writing a code that is not in the table succeeds and also adds an empty entry for it. After
    // such a call, finding the code in Entries no longer means that the table had it.
    ASSERT_TRUE(manager.WritePrj(prj, 6677));
    QFile file(prj);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\r\n"));
    ASSERT_EQ(manager.Entries().count(6677), 1u);
    EXPECT_EQ(manager.Entries().at(6677).code, 6677);
    EXPECT_EQ(manager.Entries().at(6677).wkt, "");
}

TEST_F(EpsgManagerTest, NarrowPathsAreInTheJapaneseCodePage)
{
    QDir(dir.path()).mkdir(QStringLiteral("現場"));
    const QString folder = dir.filePath(QStringLiteral("現場"));
    Write(QStringLiteral("現場/表.txt"), "<6677>W<>\n");
    // The std::string overloads take paths in code page 932. The folder and file names are
    // Japanese so that reading the bytes as UTF-8 would miss the file.
    const QByteArray narrow = Cp932::Encode(folder + QStringLiteral("/表.txt"));
    CEpsgManager manager;
    manager.Load(std::string(narrow.constData(), static_cast<std::size_t>(narrow.size())));
    ASSERT_EQ(manager.Entries().size(), 1u);

    const QByteArray prj = Cp932::Encode(folder + QStringLiteral("/計器.prj"));
    EXPECT_TRUE(manager.WritePrj(std::string(prj.constData(), static_cast<std::size_t>(prj.size())), 6677));
    // Opening the result by its Unicode name shows that the narrow path was decoded and not used
    // as raw bytes.
    QFile file(folder + QStringLiteral("/計器.prj"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("W\r\n"));
}

TEST_F(EpsgManagerTest, AFileThatCannotBeWrittenIsFalseAndAnOldOneStays)
{
    CEpsgManager manager;
    // No table is loaded, but that is not the reason for the false: an unknown code alone still
    // writes its file. Here the parent folder is missing.
    EXPECT_FALSE(manager.WritePrj(dir.filePath(QStringLiteral("no/such/folder/a.prj")), 6677));
    // A folder where the file should go: nothing written over it.
    QDir(dir.path()).mkdir(QStringLiteral("taken.prj"));
    EXPECT_FALSE(manager.WritePrj(dir.filePath(QStringLiteral("taken.prj")), 6677));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.prj"))).isDir());
}

TEST_F(EpsgManagerTest, ShippedTableHoldsEveryZoneAndItsWktIsAcceptedByGisReaders)
{
    ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
    CEpsgManager manager;
    manager.Load(WktTablePath());
    // The resource path is shared state, so it is reset straight after the load, before any ASSERT
    // below can leave the test.
    ResourceFolder::SetPath({});
    // The range covers 19 codes, 6669 to 6687, and each needs both a projected system and a
    // description naming its own code.
    for (int32_t code = 6669; code <= 6687; ++code) {
        ASSERT_EQ(manager.Entries().count(code), 1u) << code;
        EXPECT_NE(manager.Entries().at(code).wkt.find("PROJCS["), std::string::npos) << code;
        EXPECT_NE(manager.Entries().at(code).description.find("EPSG:" + std::to_string(code)), std::string::npos);
    }

    const QString prj = dir.filePath(QStringLiteral("zone9.prj"));
    ASSERT_TRUE(manager.WritePrj(prj, 6677));
    // PROJ reads the file as it stands and finds it to be EPSG 6677.
    QProcess projinfo;
    // With the channels merged, error text from projinfo also appears in the messages of the
    // failed checks.
    projinfo.setProcessChannelMode(QProcess::MergedChannels);
    projinfo.start(QStringLiteral("projinfo"),
                   {QStringLiteral("--identify"), QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("PROJ"),
                    QLatin1Char('@') + prj});
    ASSERT_TRUE(projinfo.waitForStarted()) << "projinfo (proj-bin) must be installed";
    ASSERT_TRUE(projinfo.waitForFinished());
    const QString output = QString::fromUtf8(projinfo.readAllStandardOutput());
    EXPECT_EQ(projinfo.exitCode(), 0) << output.toStdString();
    // A full match is asked for, so a text that is only similar to zone 9 fails; the central
    // meridian is then checked as a number.
    EXPECT_TRUE(output.contains(QStringLiteral("EPSG:6677: 100 %"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("+lon_0=139.833333333333"))) << output.toStdString();
}
