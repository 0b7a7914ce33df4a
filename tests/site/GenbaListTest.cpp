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
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void AddSite(const QString& folder, const QString& fileName, const char* startDate = "2024/04/01",
                 const char* signature = DataFileSignature::Genba, const char* version = "5.02.000")
    {
        AddFile(folder + QLatin1Char('/') + fileName, OldSiteFile(signature, version, QStringLiteral("古い名前"), startDate));
    }

    static QStringList Names(const std::vector<GenbaRecord>& list)
    {
        QStringList names;
        for (const GenbaRecord& record : list)
            names << record.Name;
        return names;
    }

    void TearDown() override
    {
        GenbaModule::ClearGenbaList(GenbaModule::GenbaList);
        GenbaModule::GenbaHeaderList.clear();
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
    AddFile("K/K.gen", OldSiteFile(DataFileSignature::Genba, "5.02.000", "K", "abc")); // unreadable body
    AddSite("Q", "Q.gen", "2024/04/01", DataFileSignature::GenbaQZ);

    std::vector<GenbaRecord> list;
    ASSERT_TRUE(GenbaModule::GetGenbaList(root.path() + QLatin1Char('/'), list));
    EXPECT_EQ(Names(list), (QStringList{"A", "B", "Q"}));
    EXPECT_EQ(list[0].Client, QStringLiteral("発注者")); // read, and named after its folder

    ASSERT_EQ(GenbaModule::GenbaHeaderList.size(), 3u);
    EXPECT_EQ(GenbaModule::GenbaHeaderList[2].FolderName, QStringLiteral("Q"));
    EXPECT_EQ(GenbaModule::GenbaHeaderList[2].Signature, QString::fromLatin1(DataFileSignature::GenbaQZ));
    EXPECT_EQ(GenbaModule::GenbaHeaderList[2].Version, QStringLiteral("5.02.000"));
}

TEST_F(GenbaListTest, NewestFirstThenByNameAndUndatedLast)
{
    AddSite("b", "b.gen", "2024/04/01");
    AddSite("Undated", "Undated.gen", "");
    AddSite("a", "a.gen", "2024/04/01");
    AddSite("B", "B.gen", "2024/04/01");
    AddSite("New", "New.gen", "2025/01/10");
    AddSite("Old", "Old.gen", "2001/01/01");

    std::vector<GenbaRecord> list;
    ASSERT_TRUE(GenbaModule::GetGenbaList(root.path() + QLatin1Char('/'), list));
    EXPECT_EQ(Names(list), (QStringList{"New", "B", "a", "b", "Old", "Undated"}));

    // The header entries stay in the order the folders were found; the lookup goes by name.
    ASSERT_EQ(GenbaModule::GenbaHeaderList.size(), 6u);
    EXPECT_NE(GenbaModule::GenbaHeaderList[0].FolderName, list[0].Name);
    AddSite("Z", "Z.gen", "2024/04/01", DataFileSignature::GenbaQZ, "4.00.007");
    ASSERT_TRUE(GenbaModule::GetGenbaList(root.path() + QLatin1Char('/'), GenbaModule::GenbaList));
    GenbaModule::SelectGenbaHeader(QStringLiteral("Z"));
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::GenbaQZ));
    EXPECT_EQ(GenbaModule::GetGenbaVersion(), QStringLiteral("4.00.007"));
    GenbaModule::SelectGenbaHeader(QStringLiteral("not listed"));
    EXPECT_EQ(GenbaModule::GetGenbaVersion(), QStringLiteral("4.00.007"));
}

TEST_F(GenbaListTest, EmptyOrMissingFoldersAndNewNames)
{
    AddSite("Site", "Site.gen");
    AddFile("NoSite/x.txt", "x");
    ASSERT_TRUE(GenbaModule::GetGenbaList(root.path() + QLatin1Char('/'), GenbaModule::GenbaList));
    EXPECT_FALSE(GenbaModule::IsNewGenbaName(QStringLiteral("Site")));
    EXPECT_TRUE(GenbaModule::IsNewGenbaName(QStringLiteral("site")));
    EXPECT_TRUE(GenbaModule::IsNewGenbaName(QStringLiteral("NoSite")));

    // A listing that finds nothing empties the list and keeps the header entries.
    EXPECT_FALSE(GenbaModule::GetGenbaList(root.filePath("NoSite") + QLatin1Char('/'), GenbaModule::GenbaList));
    EXPECT_TRUE(GenbaModule::GenbaList.empty());
    EXPECT_FALSE(GenbaModule::GetGenbaList(root.filePath("missing") + QLatin1Char('/'), GenbaModule::GenbaList));
    ASSERT_EQ(GenbaModule::GenbaHeaderList.size(), 1u);
    EXPECT_EQ(GenbaModule::GenbaHeaderList[0].FolderName, QStringLiteral("Site"));
}
