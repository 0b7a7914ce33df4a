/*
 * Checks how CGenbaFolderList keeps folder names in memory and in GenbaFolderList.ini under the
 * data root. Tests put raw bytes into the file, load and change a list, then compare its entries
 * and often the file's bytes too. Add writes the file at once, while RemoveAt and ReplaceAt change
 * memory only until Save. Positions count from 1.
 */
#include "files/CGenbaFolderList.h"

#include "files/SystemModule.h"

#include "TestBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class RecentFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        SystemModule::SetDataRoot(tmp.path());
    }
    void TearDown() override { SystemModule::SetDataRoot(QString()); }

    QString ListPath() const { return tmp.path() + "/GenbaFolderList.ini"; }
    void PutList(const QByteArray& bytes) const
    {
        QFile f(ListPath());
        // WriteOnly empties an existing file, so each call replaces the whole list. The file is
        // closed on return, before a list reads it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ListBytes() const
    {
        QFile f(ListPath());
        // The marker keeps a file that cannot be opened apart from an empty one, which is what
        // saving an empty list must leave.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QStringList Entries(const CGenbaFolderList& list)
    {
        QStringList out;
        for (int32_t i = 1; i <= list.count(); ++i)
            out.append(list.Folder(i));
        return out;
    }

    QTemporaryDir tmp;
};


TEST_F(RecentFolders, MissingFileIsAnEmptyList)
{
    CGenbaFolderList list;
    EXPECT_EQ(list.FilePath(), ListPath());
    // No file yet is not a failure, unlike a path that exists but cannot be read as a file.
    EXPECT_TRUE(list.Load());
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.Folder(1), QString());
}

TEST_F(RecentFolders, AddMovesAnExistingFolderToTheFrontAndRewritesTheFile)
{
    PutList("A\r\nB\r\nC\r\nD\r\nE\r\n");
    CGenbaFolderList list;
    ASSERT_TRUE(list.Load());
    // D leaves position 4 and goes to the front, so there are still five entries.
    ASSERT_TRUE(list.Add(QStringLiteral("D")));
    EXPECT_EQ(Entries(list), (QStringList{"D", "A", "B", "C", "E"}));
    EXPECT_EQ(ListBytes(), "D\r\nA\r\nB\r\nC\r\nE\r\n");

    // Case and a trailing separator make another entry.
    ASSERT_TRUE(list.Add(QStringLiteral("d")));
    ASSERT_TRUE(list.Add(QStringLiteral("A/")));
    EXPECT_EQ(Entries(list), (QStringList{"A/", "d", "D", "A", "B", "C", "E"}));
}

TEST_F(RecentFolders, AtMostTenAreKept)
{
    QByteArray twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += "F" + QByteArray::number(i) + "\r\n";
    PutList(twelve);
    CGenbaFolderList list;
    ASSERT_TRUE(list.Load());
    // Load does not shorten a list that is too long; Add does. N with F1 to F9 makes ten, and F10
    // to F12 drop out.
    EXPECT_EQ(list.count(), 12);
    ASSERT_TRUE(list.Add(QStringLiteral("N")));
    EXPECT_EQ(Entries(list), (QStringList{"N", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"}));

    ASSERT_TRUE(list.Add(QStringLiteral("M")));
    EXPECT_EQ(list.count(), 10);
    EXPECT_EQ(list.Folder(10), QStringLiteral("F8"));
}

TEST_F(RecentFolders, LinesAreTakenAsTheyAreInCp932)
{
    // "/データ/現場" in CP932, an empty line, blanks kept, a last line without CR LF.
    PutList(TestBytes::FromHex("2F 83 66 81 5B 83 5E 2F 8C BB 8F EA 0D 0A 0D 0A 20 78 20 0D 0A 79"));
    CGenbaFolderList list;
    ASSERT_TRUE(list.Load());
    // The empty line counts as an entry of its own, and the unended last line is not lost.
    EXPECT_EQ(Entries(list), (QStringList{QStringLiteral("/データ/現場"), QString(), " x ", "y"}));

    // Save ends the last line with CR LF too, so the file grows by two bytes.
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(TestBytes::ToHex(ListBytes()),
              TestBytes::ToHex(TestBytes::FromHex("2F 83 66 81 5B 83 5E 2F 8C BB 8F EA 0D 0A 0D 0A 20 78 20 0D 0A 79 0D 0A")));
}

TEST_F(RecentFolders, PositionsOutsideTheListChangeNothing)
{
    CGenbaFolderList list;
    list.RemoveAt(1);
    EXPECT_EQ(list.Folder(0), QString());
    ASSERT_TRUE(list.Add(QStringLiteral("A")));
    ASSERT_TRUE(list.Add(QStringLiteral("B")));
    // With two entries these are the position just below the list, the one just above it, and a
    // negative one.
    for (int32_t index : {0, 3, -1}) {
        list.RemoveAt(index);
        EXPECT_EQ(list.count(), 2) << index;
        EXPECT_EQ(list.Folder(index), QString()) << index;
    }
    // B was added last and so stands first; removing position 1 leaves A, while the file still
    // lists both.
    list.RemoveAt(1);
    EXPECT_EQ(Entries(list), QStringList{"A"});
    EXPECT_EQ(ListBytes(), "B\r\nA\r\n"); // memory only until saved

    list.RemoveAll();
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(ListBytes(), QByteArray());
}

TEST_F(RecentFolders, ReplaceAtKeepsThePositionAndListsAFolderOnce)
{
    PutList("A\r\nB\r\nC\r\nD\r\n");
    CGenbaFolderList list;
    ASSERT_TRUE(list.Load());
    list.ReplaceAt(2, QStringLiteral("X"));
    EXPECT_EQ(Entries(list), (QStringList{"A", "X", "C", "D"}));
    // An equal entry before or after the replaced one goes.
    list.ReplaceAt(3, QStringLiteral("A"));
    EXPECT_EQ(Entries(list), (QStringList{"X", "A", "D"}));
    // Here the duplicate D comes after the replaced entry, so position 1 holds and only the tail
    // gets shorter.
    list.ReplaceAt(1, QStringLiteral("D"));
    EXPECT_EQ(Entries(list), (QStringList{"D", "A"}));
    for (int32_t index : {0, 3})
        list.ReplaceAt(index, QStringLiteral("Y"));
    EXPECT_EQ(Entries(list), (QStringList{"D", "A"}));
    EXPECT_EQ(ListBytes(), "A\r\nB\r\nC\r\nD\r\n"); // memory only until saved
}

TEST_F(RecentFolders, FailuresAreReported)
{
    // The list file's place taken by a folder: neither read nor written.
    QDir().mkpath(ListPath());
    CGenbaFolderList list;
    EXPECT_FALSE(list.Load());
    // Writing fails and Add says so, but the entry stays in memory, hence the count of 1.
    EXPECT_FALSE(list.Add(QStringLiteral("A")));
    EXPECT_EQ(list.count(), 1);
}

TEST_F(RecentFolders, DamagedFilesLoad)
{
    const QByteArray valid = TestBytes::FromHex("2F 83 66 81 5B 83 5E 2F 8C BB 8F EA 0D 0A 0D 0A 20 78 20 0D 0A 79");
    TestBytes::ForEachDamagedCopy(valid, 2000, [this](const QByteArray& bytes) {
        PutList(bytes);
        CGenbaFolderList list;
        EXPECT_TRUE(list.Load());
        // A file of n bytes holds at most n line ends and one unended line after them, so at most
        // n + 1 entries.
        EXPECT_LE(list.count(), bytes.size() + 1);
    });
}
