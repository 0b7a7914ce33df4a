/*
 * Tests how a folder of sites is turned into a list: which sub-folders count, in what order they
 * come, and which file header an opened site takes over. OldSiteFile builds the bytes of a site
 * file, AddSite stores them under a temporary root, GetGenbaList reads that folder, and Names
 * reduces the result to names for comparison. The site list and the current signature and version
 * are global, so TearDown clears them after each test.
 */
#include "site/GenbaList.h"

#include "common/DataFileHeader.h"
#include "files/GenbaModule.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A site file of the oldest layout the program writes ("5.02.000" and older).
QByteArray OldSiteFile(const char* signature, const char* version, const QString& storedName, const char* startDate)
{
    // The lines have a fixed order: signature, version, section title, name, client, two blanks, a
    // number and the start date. With the five blanks, twelve titles each followed by a 0, and
    // twelve flags added below, the file has 50 lines.
    QStringList lines{QString::fromLatin1(signature), QString::fromLatin1(version), QStringLiteral("[現場情報]"),
                      storedName, QStringLiteral("発注者"), QString(), QString(), QStringLiteral(" 1 "),
                      QString::fromUtf8(startDate)};
    for (int i = 0; i < 5; ++i)
        lines << QString();
    for (const char* header : {"[孔内水位]", "[孔内傾斜計]", "[パイプ式歪計]", "[多層移動量計]", "[地盤傾斜計]",
                               "[地盤伸縮計]", "[その他時系列]", "[降水量]", "[積雪量]", "[融雪量]", "[気温]", "[グラフ]"})
        lines << QString::fromUtf8(header) << QStringLiteral(" 0 ");
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("True");
    // Encoded line by line as CP932 with CR LF ends, so the Japanese titles are not stored as
    // UTF-8.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp932::Encode(line) + "\r\n";
    return bytes;
}


} // namespace

class GenbaListTest : public ::testing::Test {
protected:
    QTemporaryDir root;

    void AddFile(const QString& relativePath, const QByteArray& bytes)
    {
        const QString path = root.filePath(relativePath);
        // Parent folders are made on the way, so a path like first/Site/Site.gen can be given
        // directly.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void AddSite(const QString& folder, const QString& fileName, const char* startDate = "2024/04/01",
                 const char* signature = DataFileSignature::Genba, const char* version = "5.02.000")
    {
        // The name stored in the file is the same for all sites added here, so a listed name that
        // equals the folder's cannot have come from the file.
        AddFile(folder + QLatin1Char('/') + fileName, OldSiteFile(signature, version, QStringLiteral("古い名前"), startDate));
    }

    static QStringList Names(const std::vector<GenbaModule::ListedGenba>& list)
    {
        QStringList names;
        for (const GenbaRecord& record : list)
            names << record.Name;
        return names;
    }

    void TearDown() override
    {
        // Tests that fill the global list would otherwise pass their sites on to the next test.
        GenbaModule::ClearGenbaList(GenbaModule::GenbaList);
        GenbaModule::SetGenbaSignature(QString());
        GenbaModule::SetGenbaVersion(QString());
    }
};

TEST_F(GenbaListTest, WhichFoldersAreSites)
{
    AddSite("A", "A.gen");
    AddSite("B", "b.gen");                        // any letter case
    AddFile("C/readme.txt", "x");                 // no site file
    AddSite(".E", ".E.gen");                      // hidden folder
    AddFile("loose.gen", OldSiteFile(DataFileSignature::Genba, "5.02.000", "loose", ""));
    AddSite("D", "D.gen", "2024/04/01", DataFileSignature::Water);       // another kind
    AddSite("F", "F.gen", "2024/04/01", DataFileSignature::Genba, "9.99.999"); // unknown version
    AddSite("G", "H.gen");                        // file not named after the folder
    // The header is valid here, but `abc` stands where the start date belongs, so the failure
    // comes from the body.
    AddFile("K/K.gen", OldSiteFile(DataFileSignature::Genba, "5.02.000", "K", "abc")); // unreadable body
    AddSite("Q", "Q.gen", "2024/04/01", DataFileSignature::GenbaQZ);

    std::vector<GenbaModule::ListedGenba> list;
    ASSERT_TRUE(GenbaModule::GetGenbaList(root.path() + QLatin1Char('/'), list));
    // The three share a start date and so come in name order. B is listed under its folder's name
    // although its file is b.gen.
    EXPECT_EQ(Names(list), (QStringList{"A", "B", "Q"}));
    EXPECT_EQ(list[0].Client, QStringLiteral("発注者")); // read, and named after its folder
    EXPECT_EQ(list[0].Signature, QString::fromLatin1(DataFileSignature::Genba));
    EXPECT_EQ(list[2].Signature, QString::fromLatin1(DataFileSignature::GenbaQZ));
    EXPECT_EQ(list[2].Version, QStringLiteral("5.02.000"));
}

TEST_F(GenbaListTest, NewestFirstThenByNameAndUndatedLastWhateverTheFolderOrder)
{
    // The same sites made in two different orders (the order the file system
    // returns folders in follows neither) list the same way.
    const std::vector<std::pair<const char*, const char*>> sites{
        {"b", "2024/04/01"}, {"Undated", ""}, {"a", "2024/04/01"}, {"B", "2024/04/01"},
        {"New", "2025/01/10"}, {"Old", "2001/01/01"}, {"北", "2024/04/01"}, {"Early", "0100/01/02"}};
    // Four sites share 2024/04/01 and follow character codes, not the alphabet: B (0x42), a
    // (0x61), b (0x62), then 北. Early, in the year 100, still has a date and so stands before
    // Undated.
    const QStringList expected{"New", "B", "a", "b", "北", "Old", "Early", "Undated"};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        // A new folder for each pass, so the second order of creation does not meet folders from
        // the first.
        QTemporaryDir folder;
        for (size_t i = 0; i < sites.size(); ++i) {
            // With eight sites, the reversed pass takes index 7 first and index 0 last.
            const auto& [name, date] = sites[reversed ? sites.size() - 1 - i : i];
            const QString path = folder.filePath(QString::fromUtf8(name));
            ASSERT_TRUE(QDir().mkpath(path));
            QFile file(path + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".gen"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(OldSiteFile(DataFileSignature::Genba, "5.02.000", QStringLiteral("x"), date));
        }
        std::vector<GenbaModule::ListedGenba> list;
        ASSERT_TRUE(GenbaModule::GetGenbaList(folder.path() + QLatin1Char('/'), list));
        EXPECT_EQ(Names(list), expected);
    }
}

TEST_F(GenbaListTest, AnOpenedSiteTakesTheHeaderOfItsOwnListedFile)
{
    // The same site name in two site-list folders, in different formats.
    AddSite("first/Site", "Site.gen", "2024/04/01", DataFileSignature::GenbaQZ, "4.00.007");
    // The later date puts Other at index 0, so Site is entry 1 when it is selected below.
    AddSite("first/Other", "Other.gen", "2025/04/01", DataFileSignature::Genba, "5.02.000");
    AddSite("second/Site", "Site.gen", "2024/04/01", DataFileSignature::Genba, "5.02.000");
    ASSERT_TRUE(GenbaModule::GetGenbaList(root.filePath("first/"), GenbaModule::GenbaList));
    ASSERT_EQ(Names(GenbaModule::GenbaList), (QStringList{"Other", "Site"}));

    // Another list read in between (a folder chooser's) must not change what
    // the first list's site carries.
    std::vector<GenbaModule::ListedGenba> other;
    ASSERT_TRUE(GenbaModule::GetGenbaList(root.filePath("second/"), other));

    // Site is selected after the second folder was read. A header looked up by name, or kept from
    // the last file read, would give 5.02.000 here instead of 4.00.007.
    GenbaModule::SelectGenbaHeader(GenbaModule::GenbaList[1]);
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::GenbaQZ));
    EXPECT_EQ(GenbaModule::GetGenbaVersion(), QStringLiteral("4.00.007"));
    // Selecting the entry of the same name from the other list must switch both values.
    GenbaModule::SelectGenbaHeader(other[0]);
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::Genba));
    EXPECT_EQ(GenbaModule::GetGenbaVersion(), QStringLiteral("5.02.000"));
}

TEST_F(GenbaListTest, EmptyOrMissingFoldersAndNewNames)
{
    AddSite("Site", "Site.gen");
    AddFile("NoSite/x.txt", "x");
    // Fills the global list that the name checks below depend on.
    ASSERT_TRUE(GenbaModule::GetGenbaList(root.path() + QLatin1Char('/'), GenbaModule::GenbaList));
    EXPECT_FALSE(GenbaModule::IsNewGenbaName(QStringLiteral("Site")));
    // Names are compared with letter case, so `site` is new beside `Site`.
    EXPECT_TRUE(GenbaModule::IsNewGenbaName(QStringLiteral("site")));
    // The folder exists on disk but was not listed as a site, so its name still counts as new.
    EXPECT_TRUE(GenbaModule::IsNewGenbaName(QStringLiteral("NoSite")));

    // A listing that finds nothing empties the list.
    EXPECT_FALSE(GenbaModule::GetGenbaList(root.filePath("NoSite") + QLatin1Char('/'), GenbaModule::GenbaList));
    EXPECT_TRUE(GenbaModule::GenbaList.empty());
    // A missing folder gives the same false as one without sites; the next test covers the call
    // that tells failures apart.
    EXPECT_FALSE(GenbaModule::GetGenbaList(root.filePath("missing") + QLatin1Char('/'), GenbaModule::GenbaList));
}

TEST_F(GenbaListTest, OnlyAnExistingFolderThatCannotBeLookedIntoFails)
{
    AddSite("Site", "Site.gen");
    AddFile("plain.txt", "x");
    // A plain file serves as the thing that exists but cannot be searched. This works under any
    // account, whereas a folder with its permissions removed could still be read by an
    // administrator.
    const struct {
        QString folder;
        bool fails;
    } cases[] = {
        {root.path(), false},
        {root.path() + QLatin1Char('/'), false},
        {root.filePath("missing"), false}, // merely holds no site
        {QString(), false},
        {root.filePath("plain.txt"), true},
        {root.filePath("plain.txt") + QLatin1Char('/'), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GenbaModule::FolderSearchFails(c.folder), c.fails) << c.folder.toStdString();
}
