#include "files/SafeFileBatch.h"

#include "files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray ReadBatchTestFile(const QString& path)
{
    return SafeFile::ReadFileWhole(path).value_or("<missing>");
}

void PutBatchTestFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(SafeFile::WriteFileWhole(path, bytes)) << path.toStdString();
}

ino_t InodeOf(const QString& path)
{
    struct stat state {};
    return ::stat(QFile::encodeName(path).constData(), &state) == 0 ? state.st_ino : 0;
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class SafeFileBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
    }

    QTemporaryDir tmp;
    QString root;
};

TEST_F(SafeFileBatchTest, TargetsChangeOnlyAtTheCommitAndAFailedOneKeepsItsOldSelf)
{
    PutBatchTestFile(root + "/a.bin", "old a, longer than the new one");
    ASSERT_TRUE(QDir().mkpath(root + "/c.bin")); // nothing can replace a folder
    {
        SafeFileBatch batch;
        ASSERT_TRUE(batch.Write(root + "/a.bin", "new a"));
        ASSERT_TRUE(batch.Write(root + "/b.bin", "new b"));
        ASSERT_TRUE(batch.Write(root + "/c.bin", "new c"));
        EXPECT_EQ(ReadBatchTestFile(root + "/a.bin"), "old a, longer than the new one");
        EXPECT_FALSE(QFile::exists(root + "/b.bin"));

        QString error;
        EXPECT_EQ(batch.Commit(&error), QStringList{root + "/c.bin"});
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(batch.Commit(), QStringList()) << "a failure is told once";
    }
    EXPECT_EQ(ReadBatchTestFile(root + "/a.bin"), "new a");
    EXPECT_EQ(ReadBatchTestFile(root + "/b.bin"), "new b");
    EXPECT_EQ(FilesIn(root), (QStringList{"a.bin", "b.bin"})) << "no temporaries left";

    // A batch given up before its commit changes nothing and leaves nothing.
    {
        SafeFileBatch batch;
        ASSERT_TRUE(batch.Write(root + "/a.bin", "dropped"));
        ASSERT_TRUE(batch.Link(root + "/b.bin", root + "/d.bin"));
        EXPECT_FALSE(batch.Write(root + "/missing/e.bin", "x"));
    }
    EXPECT_EQ(ReadBatchTestFile(root + "/a.bin"), "new a");
    EXPECT_EQ(FilesIn(root), (QStringList{"a.bin", "b.bin"}));
}

TEST_F(SafeFileBatchTest, AStreamedFileReplacesItsTargetOnlyWhenWrittenWhole)
{
    PutBatchTestFile(root + "/s.bin", "old s");
    const QByteArray piece(1 << 16, 'p');
    // Pieces written, then a failure: the old file stays and no temporary is left.
    QString error;
    EXPECT_FALSE(SafeFile::WriteFileStreamed(
        root + "/s.bin",
        [&piece](QIODevice& out) {
            for (int i = 0; i < 4; ++i)
                if (out.write(piece) != piece.size())
                    return false;
            return false;
        },
        &error));
    EXPECT_EQ(ReadBatchTestFile(root + "/s.bin"), "old s");
    EXPECT_EQ(FilesIn(root), QStringList{"s.bin"});

    ASSERT_TRUE(SafeFile::WriteFileStreamed(root + "/s.bin", [&piece](QIODevice& out) {
        return out.write(piece) == piece.size() && out.write("end") == 3;
    }));
    EXPECT_EQ(ReadBatchTestFile(root + "/s.bin"), piece + "end");
    EXPECT_EQ(FilesIn(root), QStringList{"s.bin"});
}

TEST_F(SafeFileBatchTest, MoreFilesThanOneCommitHoldsOpenAreAllPlaced)
{
    constexpr int Count = 300;
    SafeFileBatch batch;
    for (int i = 0; i < Count; ++i)
        ASSERT_TRUE(batch.Write(root + QStringLiteral("/f%1.bin").arg(i), QByteArray::number(i)));
    EXPECT_TRUE(batch.Commit().isEmpty());
    ASSERT_EQ(FilesIn(root).size(), Count);
    EXPECT_EQ(ReadBatchTestFile(root + "/f0.bin"), "0");
    EXPECT_EQ(ReadBatchTestFile(root + "/f299.bin"), "299");
}

TEST_F(SafeFileBatchTest, ALinkSharesTheFileUnlessTheTargetKeepsOtherPermissions)
{
    ASSERT_TRUE(QDir().mkpath(root + "/from"));
    ASSERT_TRUE(QDir().mkpath(root + "/to"));
    PutBatchTestFile(root + "/from/a.bin", "new a");
    PutBatchTestFile(root + "/from/b.bin", "new b");
    PutBatchTestFile(root + "/to/a.bin", "old a");
    PutBatchTestFile(root + "/to/b.bin", "old b");
    const auto usual = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const char* name : {"/from/a.bin", "/from/b.bin", "/to/a.bin"})
        ASSERT_TRUE(QFile::setPermissions(root + name, usual));
    ASSERT_TRUE(QFile::setPermissions(root + "/to/b.bin", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        SafeFileBatch batch;
        ASSERT_TRUE(batch.Link(root + "/from/a.bin", root + "/to/a.bin"));
        ASSERT_TRUE(batch.Link(root + "/from/b.bin", root + "/to/b.bin"));
        ASSERT_TRUE(batch.Link(root + "/from/a.bin", root + "/to/new.bin"));
        EXPECT_EQ(ReadBatchTestFile(root + "/to/a.bin"), "old a");
        EXPECT_TRUE(batch.Commit().isEmpty());
    }
    EXPECT_EQ(ReadBatchTestFile(root + "/to/a.bin"), "new a");
    EXPECT_EQ(InodeOf(root + "/to/a.bin"), InodeOf(root + "/from/a.bin"));
    EXPECT_EQ(InodeOf(root + "/to/new.bin"), InodeOf(root + "/from/a.bin"));
    EXPECT_EQ(ReadBatchTestFile(root + "/to/b.bin"), "new b");
    EXPECT_NE(InodeOf(root + "/to/b.bin"), InodeOf(root + "/from/b.bin")) << "a copy keeps the read-only target";
    struct stat state {};
    ASSERT_EQ(::stat(QFile::encodeName(root + "/to/b.bin").constData(), &state), 0);
    EXPECT_EQ(state.st_mode & 07777, 0444u);

    // Already the same file: nothing to do, nothing left behind.
    SafeFileBatch again;
    ASSERT_TRUE(again.Link(root + "/from/a.bin", root + "/to/a.bin"));
    EXPECT_TRUE(again.Commit().isEmpty());
    EXPECT_EQ(FilesIn(root + "/to"), (QStringList{"a.bin", "b.bin", "new.bin"}));
    EXPECT_FALSE(again.Link(root + "/from/none.bin", root + "/to/none.bin"));
}

} // namespace
