/*
 * Checks that SystemModule keeps the user's depth comments in the data folder and refuses to save
 * over a file it could not read. The data root and that refusal are held outside the list objects
 * and outlast them. The fixture therefore points the root at a temporary folder before each test
 * and undoes both afterwards.
 */
#include "instruments/pipestrain/DistDepthCommentsFile.h"

#include "files/SystemModule.h"
#include "instruments/pipestrain/CDistDepthOptionCommentList.h"

#include "../../support/TestBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DistDepthCommentsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        SystemModule::SetDataRoot(temp.path());
    }

    void TearDown() override
    {
        // A missing file clears what a damaged one left behind.
        CDistDepthOptionCommentList none;
        QFile::remove(SystemModule::DistDepthCommentsPath());
        // This load must come after the file is removed and before the root is reset, because the
        // path depends on the root.
        SystemModule::LoadDistDepthComments(none);
        SystemModule::SetDataRoot({});
    }

    static QByteArray CommentsFileBytes()
    {
        QFile file(SystemModule::DistDepthCommentsPath());
        // The marker keeps a missing file distinct from an empty one in a comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir temp;
};

TEST_F(DistDepthCommentsFileTest, UserCommentsGoToTheDataFolderAndComeBackAfterTheBuiltInOnes)
{
    CDistDepthOptionCommentList list;
    EXPECT_TRUE(SystemModule::LoadDistDepthComments(list)); // no file yet
    EXPECT_EQ(list.count(), 7);

    list.Add(QStringLiteral("崩壊"));
    list.Add(QStringLiteral("要観察"));
    ASSERT_TRUE(SystemModule::SaveDistDepthComments(list));
    EXPECT_EQ(SystemModule::DistDepthCommentsPath(), temp.path() + QStringLiteral("/DistDepthComments.ini"));

    CDistDepthOptionCommentList read;
    ASSERT_TRUE(SystemModule::LoadDistDepthComments(read));
    ASSERT_EQ(read.count(), 9);
    EXPECT_EQ(read.UserComment(1), QStringLiteral("崩壊"));
    EXPECT_EQ(read.UserComment(2), QStringLiteral("要観察"));
}

TEST_F(DistDepthCommentsFileTest, ADamagedFileIsNotWrittenOverInTheSameRun)
{
    // The count promises two comments, but the data ends after the first.
    const QByteArray damaged = TestBytes::FromHex("02 00 00 00  01 00 41");
    {
        QFile file(SystemModule::DistDepthCommentsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    CDistDepthOptionCommentList list;
    EXPECT_FALSE(SystemModule::LoadDistDepthComments(list));
    EXPECT_EQ(list.count(), 7);
    list.Add(QStringLiteral("新しい"));
    EXPECT_FALSE(SystemModule::SaveDistDepthComments(list));
    EXPECT_EQ(CommentsFileBytes(), damaged);
}

} // namespace
