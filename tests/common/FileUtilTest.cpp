/*
 * Runs the path helpers and the folder search of QvFileUtil against fixed expectations. The path
 * and separator tests work on strings alone, so their paths need not exist, while the search test
 * builds a small temporary folder first. Results pass through one conversion helper so that they
 * can be compared with plain literals.
 */
#include "common/QvFileUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives UTF-8 in a std::string, which gtest compares with a const char* by content and prints
// readably on failure.
std::string FileUtil8(const QString& s)
{
    return s.toStdString();
}

} // namespace

TEST(QvFileUtil, PathParts)
{
    const QvFileUtil& util = QvFileUtil::Instance();
    struct Case {
        const char* path;
        const char* fileName;
        const char* dir;
        const char* ext;
        const char* withoutExt;
    };
    // Only the last dot splits off the extension: "a.b.txt" gives "txt" and "a.b". With no
    // separator GetDir returns the whole input, so directory plus file name does not always
    // rebuild the path. "name." has an empty extension and keeps its dot.
    const Case cases[] = {
        // No dot anywhere: a folder, whole.
        {"/data/site", "", "/data/site", "", "/data/site"},
        {"/data/site/report.txt", "report.txt", "/data/site/", "txt", "/data/site/report"},
        {"report.txt", "report.txt", "report.txt", "txt", "report"},
        {"a.b.txt", "a.b.txt", "a.b.txt", "txt", "a.b"},
        {"name.", "name.", "name.", "", "name."},
        // A dot in a folder name is no extension of the file.
        {"/dir.old/file", "file", "/dir.old/", "", "/dir.old/file"},
        {"/dir.old/file.grf", "file.grf", "/dir.old/", "grf", "/dir.old/file"},
        {"/data/", "", "/data/", "", "/data/"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(FileUtil8(util.GetFileName(path)), c.fileName) << c.path;
        EXPECT_EQ(FileUtil8(util.GetDir(path)), c.dir) << c.path;
        EXPECT_EQ(FileUtil8(util.GetFileExt(path)), c.ext) << c.path;
        EXPECT_EQ(FileUtil8(util.ExtractExt(path)), c.withoutExt) << c.path;
    }
}

TEST(QvFileUtil, TrailingSeparator)
{
    const QvFileUtil& util = QvFileUtil::Instance();
    EXPECT_EQ(FileUtil8(util.AddLastEnMark("")), "/");
    EXPECT_EQ(FileUtil8(util.AddLastEnMark("/data")), "/data/");
    EXPECT_EQ(FileUtil8(util.AddLastEnMark("/data/")), "/data/");
    // One separator goes per call, so "/data//" still ends in one.
    EXPECT_EQ(FileUtil8(util.ExtractLastEnMark("/data//")), "/data/");
    EXPECT_EQ(FileUtil8(util.ExtractLastEnMark("/data")), "/data");
    EXPECT_EQ(FileUtil8(util.ExtractLastEnMark("")), "");
}

TEST(QvFileUtil, DirExFindsTheFirstMatchOrNothing)
{
    const QvFileUtil& util = QvFileUtil::Instance();
    // The folder and its contents are deleted when temp goes out of scope, also when an ASSERT
    // leaves the test early.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // The closing separator lets names and patterns be appended directly.
    const QString root = util.AddLastEnMark(temp.path());
    ASSERT_TRUE(QDir(root).mkdir("site.old"));
    for (const char* name : {"b.grf", "a.grf", "c.txt", ".hidden.grf"}) {
        QFile f(root + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // b.grf was created before a.grf, so creation order does not decide the match. The result is
    // the bare name, without the folder.
    EXPECT_EQ(FileUtil8(util.DirEx(root + "*.grf", QvFileUtil::AttrNormal)), "a.grf");
    EXPECT_EQ(FileUtil8(util.DirEx(root + "c.*", QvFileUtil::AttrNormal)), "c.txt");
    EXPECT_EQ(FileUtil8(util.DirEx(root + "*.xls", QvFileUtil::AttrNormal)), "");
    // Folders and hidden files only when asked for.
    EXPECT_EQ(FileUtil8(util.DirEx(root + "site.*", QvFileUtil::AttrNormal)), "");
    EXPECT_EQ(FileUtil8(util.DirEx(root + "site.*", QvFileUtil::AttrDirectory)), "site.old");
    EXPECT_EQ(FileUtil8(util.DirEx(root + ".h*", QvFileUtil::AttrNormal)), "");
    EXPECT_EQ(FileUtil8(util.DirEx(root + ".h*", QvFileUtil::AttrHidden)), ".hidden.grf");
    // Blank patterns and missing folders: nothing, no error.
    EXPECT_EQ(FileUtil8(util.DirEx("   ", QvFileUtil::AttrDirectory)), "");
    EXPECT_EQ(FileUtil8(util.DirEx(root + "missing/*.grf", QvFileUtil::AttrNormal)), "");
}
