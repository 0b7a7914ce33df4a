/*
 * Checks the list that puts the user's own depth comments after seven built-in ones, and the
 * binary file that stores just the user's part. Positions count from 1 over the whole list, so
 * user comment n is item 7 + n. Tests either save a list and compare the file's bytes as hex, or
 * plant bytes and load them. The file is a 4-byte little-endian count, then for each comment a
 * 2-byte character count and the text bytes. A load that fails returns false and leaves the
 * built-in comments alone in the list.
 */
#include "instruments/pipestrain/CDistDepthOptionCommentList.h"

#include "../../support/TestBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class DepthCommentListTest : public ::testing::Test {
protected:
    QString PathOf(const char* name) const { return temp.filePath(QString::fromLatin1(name)); }

    // Replaces whatever an earlier call left under the list's own file name, and returns the path
    // so that the call can stand inside a load.
    QString WriteBytes(const QByteArray& bytes) const
    {
        const QString path = PathOf(CDistDepthOptionCommentList::FileName);
        QFile file(path);
        // ASSERT_TRUE cannot be used here, because it returns without a value and this method
        // returns a string.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // The QFile destructor flushes and closes the file on return, so the bytes are on disk
        // before the caller loads them.
        return path;
    }

    // A file that cannot be opened reads as empty, which still differs from a saved empty list,
    // since that takes four bytes.
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // GoogleTest builds a new fixture for each test, so no file carries over from one test to the
    // next.
    QTemporaryDir temp;
};

TEST_F(DepthCommentListTest, BuiltInCommentsComeFirstAndUserCommentsFollowInOrder)
{
    CDistDepthOptionCommentList list;
    EXPECT_EQ(list.count(), 7);
    EXPECT_EQ(list.DefaultCommnetsCount(), 7);
    EXPECT_EQ(list.UserCommnetsCount(), 0);
    const QStringList builtIn = {QStringLiteral("確定(C)-顕著"),       QStringLiteral("確定(T)-顕著"),
                                 QStringLiteral("準確定(C)-やや顕著"), QStringLiteral("準確定(T)-やや顕著"),
                                 QStringLiteral("潜在(C)-ややあり"),   QStringLiteral("潜在(T)-ややあり"),
                                 QStringLiteral("異常-なし")};
    for (int32_t i = 1; i <= 7; ++i)
        EXPECT_EQ(list.Item(i), builtIn[i - 1]) << i;

    list.Add(QStringLiteral("崩壊"));
    list.Add(QStringLiteral("要観察"));
    EXPECT_EQ(list.count(), 9);
    EXPECT_EQ(list.UserCommnetsCount(), 2);
    // Both calls reach the same comment: 7 built-in ones + user position 2 = item 9.
    EXPECT_EQ(list.UserComment(2), list.Item(9));
    EXPECT_EQ(list.UserComment(1), QStringLiteral("崩壊"));
    // With nine comments, 10 is the first position past the end; an outside position gives an
    // empty string.
    for (int32_t outside : {0, -1, 10})
        EXPECT_TRUE(list.Item(outside).isEmpty()) << outside;
    for (int32_t outside : {0, 3})
        EXPECT_TRUE(list.UserComment(outside).isEmpty()) << outside;
}

TEST_F(DepthCommentListTest, OnlyUserCommentsCanBeRemoved)
{
    CDistDepthOptionCommentList list;
    EXPECT_FALSE(list.Remove(8)); // no user comment yet
    list.Add(QStringLiteral("A"));
    list.Add(QStringLiteral("B"));
    // 1 and 7 are the two ends of the built-in range, and 10 is one past the nine comments held.
    for (int32_t refused : {-1, 0, 1, 7, 10}) {
        EXPECT_FALSE(list.Remove(refused)) << refused;
        EXPECT_EQ(list.count(), 9);
    }
    EXPECT_TRUE(list.Remove(8));
    EXPECT_EQ(list.count(), 8);
    // "B" moves down from 9 to 8 when "A" goes, so positions stay without gaps.
    EXPECT_EQ(list.Item(8), QStringLiteral("B"));
    EXPECT_EQ(list.Item(7), QStringLiteral("異常-なし"));
}

TEST_F(DepthCommentListTest, UserCommentsRoundTripThroughTheFileWithoutTheBuiltInOnes)
{
    const QString path = PathOf(CDistDepthOptionCommentList::FileName);
    CDistDepthOptionCommentList empty;
    ASSERT_TRUE(empty.SaveUserCommnets(path));
    EXPECT_EQ(TestBytes::ToHex(ReadBytes(path)), QStringLiteral("00 00 00 00"));
    CDistDepthOptionCommentList fromEmpty;
    ASSERT_TRUE(fromEmpty.LoadUserCommnets(path));
    EXPECT_EQ(fromEmpty.count(), 7);

    CDistDepthOptionCommentList list;
    list.Add(QStringLiteral("確定"));
    // An empty comment must keep its place between its neighbours: it is written as a zero length,
    // 00 00, with no text after it.
    list.Add(QString());
    list.Add(QStringLiteral("ab"));
    ASSERT_TRUE(list.SaveUserCommnets(path));
    // A full-width character counts once and takes two bytes.
    EXPECT_EQ(TestBytes::ToHex(ReadBytes(path)),
              TestBytes::ToHex(TestBytes::FromHex("03 00 00 00  02 00 8A 6D 92 E8  00 00  02 00 61 62")));

    CDistDepthOptionCommentList read;
    ASSERT_TRUE(read.LoadUserCommnets(path));
    ASSERT_EQ(read.count(), 10);
    for (int32_t i = 1; i <= 10; ++i)
        EXPECT_EQ(read.Item(i), list.Item(i)) << i;
}

TEST_F(DepthCommentListTest, AMissingFileHoldsNoCommentsAndBytesAfterTheLastCommentAreIgnored)
{
    CDistDepthOptionCommentList list;
    QString error;
    EXPECT_TRUE(list.LoadUserCommnets(PathOf("none.ini"), &error));
    EXPECT_EQ(list.count(), 7);

    // A shorter list written in place over a longer one leaves the old tail.
    const QString path = WriteBytes(TestBytes::FromHex("01 00 00 00  01 00 41  01 00 42  01 00 43"));
    ASSERT_TRUE(list.LoadUserCommnets(path));
    EXPECT_EQ(list.count(), 8);
    EXPECT_EQ(list.UserComment(1), QStringLiteral("A"));
}

TEST_F(DepthCommentListTest, ADamagedFileLeavesOnlyTheBuiltInComments)
{
    // The fourth count is 2147483647, while only two bytes follow it, room for one empty comment
    // at most.
    const QByteArray cases[] = {
        QByteArray(),                                   // empty
        TestBytes::FromHex("01 00"),                    // ends inside the count
        TestBytes::FromHex("FF FF FF FF"),              // negative count
        TestBytes::FromHex("FF FF FF 7F  00 00"),       // a count the file cannot hold
        TestBytes::FromHex("02 00 00 00  01 00 41"),    // ends after the first comment
        TestBytes::FromHex("01 00 00 00  05 00 41 42"), // ends inside a comment
        TestBytes::FromHex("01 00 00 00  FF FF"),       // negative length
    };
    for (const QByteArray& bytes : cases) {
        const QString path = WriteBytes(bytes);
        CDistDepthOptionCommentList list;
        QString error;
        EXPECT_FALSE(list.LoadUserCommnets(path, &error)) << TestBytes::ToHex(bytes).toStdString();
        EXPECT_FALSE(error.isEmpty());
        // The fifth case holds a complete first comment, yet the count stays 7: comments read
        // before the error are not kept.
        EXPECT_EQ(list.count(), 7);
    }

    // A folder where the file should be cannot be read either.
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("folder.ini")));
    CDistDepthOptionCommentList list;
    EXPECT_FALSE(list.LoadUserCommnets(PathOf("folder.ini")));
    EXPECT_EQ(list.count(), 7);

    CDistDepthOptionCommentList sample;
    sample.Add(QStringLiteral("確定"));
    sample.Add(QStringLiteral("要観察"));
    ASSERT_TRUE(sample.SaveUserCommnets(PathOf("valid.ini")));
    // A changed byte can still leave a readable file, for instance with another letter in a
    // comment, so a successful load is accepted and the count is checked only after a refusal.
    TestBytes::ForEachDamagedCopy(ReadBytes(PathOf("valid.ini")), 300, [&](const QByteArray& bytes) {
        CDistDepthOptionCommentList damaged;
        if (!damaged.LoadUserCommnets(WriteBytes(bytes))) {
            EXPECT_EQ(damaged.count(), 7);
        }
    });
}

TEST_F(DepthCommentListTest, AFailedSaveLeavesTheOldFile)
{
    const QString path = WriteBytes(TestBytes::FromHex("01 00 00 00  01 00 41"));
    CDistDepthOptionCommentList list;
    // The length is a signed 2-byte number, so it ends at 32767 and 40000 characters do not fit.
    list.Add(QString(40000, QLatin1Char('x'))); // longer than a counted string holds
    QString error;
    EXPECT_FALSE(list.SaveUserCommnets(path, &error));
    EXPECT_FALSE(error.isEmpty());
    // The old bytes must survive whole, so a save may not empty the target before it knows that
    // every comment can be written.
    EXPECT_EQ(TestBytes::ToHex(ReadBytes(path)), QStringLiteral("01 00 00 00 01 00 41"));

    CDistDepthOptionCommentList small;
    EXPECT_FALSE(small.SaveUserCommnets(PathOf("no-such-folder/DistDepthComments.ini")));
}
