/*
 * Checks the helpers that take paths, file names, file patterns, kind codes and item references
 * apart or judge them, mostly through tables of inputs and expected results. A reference has the
 * form "<name> folder" and is split by RefItemName and RefItemFolder; RefItemDataPath joins both
 * with the extension that KindExtension gives for a kind code, or returns an empty text. The
 * folder test is the one that touches the disk, inside a temporary directory, and it also checks
 * that the current directory does not move.
 */
#include "files/FileModule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(FileModulePaths, SplitFolderAndFile)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    // Blanks around the whole path are dropped, those inside a name stay. Without a separator both
    // results are empty, so "site1.gen" alone does not come back as a file name.
    const Case cases[] = {
        {" /data/site1.gen ", "/data", "site1.gen"},
        {"site1.gen", "", ""},
        {"   ", "", ""},
        {"/", "", ""},
        {"/data/", "/data", ""},
        {"/data/a b.gen", "/data", "a b.gen"},
    };
    for (const Case& c : cases) {
        // Starting from "stale" proves that both outputs are overwritten even where the result is
        // empty.
        QString folder = QStringLiteral("stale");
        QString file = QStringLiteral("stale");
        FileModule::SplitFolderAndFile(QString::fromUtf8(c.path), folder, file);
        EXPECT_EQ(folder, QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(file, QString::fromUtf8(c.file)) << c.path;
    }
}

TEST(FileModulePaths, FileNamePartAndTrailingSeparator)
{
    EXPECT_EQ(FileModule::FileNamePart(QStringLiteral("/a/b.wat")), QStringLiteral("b.wat"));
    EXPECT_EQ(FileModule::FileNamePart(QStringLiteral("b.wat")), QStringLiteral("b.wat"));
    EXPECT_EQ(FileModule::FileNamePart(QStringLiteral("/a/")), QString());

    // The separator added is "/" whatever the name says, and one already there is not doubled. An
    // empty text becomes "/", the root, so a caller with an empty folder has to catch that before.
    EXPECT_EQ(FileModule::AddTrailingBackslash(QStringLiteral("/data/")), QStringLiteral("/data/"));
    EXPECT_EQ(FileModule::AddTrailingBackslash(QStringLiteral("/data")), QStringLiteral("/data/"));
    EXPECT_EQ(FileModule::AddTrailingBackslash(QString()), QStringLiteral("/"));
}

TEST(FileModulePaths, RemoveCrLfChangesTheArgumentToo)
{
    // CR and LF are removed one by one and in either order, hence the "\n\r" at the end. The
    // argument is changed in place, so a caller that still needs the line breaks must keep a copy.
    QString text = QStringLiteral("一行目\r\n二行目\n\r");
    EXPECT_EQ(FileModule::RemoveCrLf(text), QStringLiteral("一行目二行目"));
    EXPECT_EQ(text, QStringLiteral("一行目二行目"));
}

TEST(FileModuleNames, ValidFileNames)
{
    struct Case {
        QString name;
        bool valid;
    };
    // A dot is allowed inside a name but not as its first character, which rules out ".", ".." and
    // hidden files together. The comma, the semicolon and control characters, 0x7F included, are
    // refused as well.
    const Case cases[] = {
        {QStringLiteral("B-12 (east)"), true},
        {QStringLiteral("孔内水位 W-1"), true},
        {QStringLiteral("a.b"), true},
        {QString(), true}, // emptiness is the caller's check
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a*"), false},
        {QStringLiteral("a|b"), false},
        {QStringLiteral("a\"b"), false},
        {QStringLiteral("a:b"), false},
        {QStringLiteral("a,b"), false},
        {QStringLiteral("a;b"), false},
        {QStringLiteral("a?"), false},
        {QStringLiteral("<a>"), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral(".hidden"), false},
        {QStringLiteral("a\tb"), false},
        {QStringLiteral("a\nb"), false},
        {QString(QChar(0x7F)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileModule::IsValidFileName(c.name), c.valid) << c.name.toStdString();
}

TEST(FileModuleNames, ValidFilePatterns)
{
    // A pattern may hold "*" and "?", which a file name may not; drive colons, separators and "|"
    // stay refused, so a pattern cannot lead into another folder.
    EXPECT_TRUE(FileModule::IsValidFilePattern(QStringLiteral("*.da?")));
    EXPECT_TRUE(FileModule::IsValidFilePattern(QStringLiteral("W-*")));
    EXPECT_FALSE(FileModule::IsValidFilePattern(QStringLiteral("c:*.dat")));
    EXPECT_FALSE(FileModule::IsValidFilePattern(QStringLiteral("sub/*.dat")));
    EXPECT_FALSE(FileModule::IsValidFilePattern(QStringLiteral("a|b")));
}

TEST(FileModuleNames, KindExtension)
{
    // The position in this table is the kind code, so the order matters: code 0 is .wat and code
    // 17 is .flw.
    const char* expected[] = {".wat", ".icl", ".dst", ".sta", ".tlt", ".exp", ".oth", ".rin", ".snw",
                              ".mts", ".tpr", ".grf", ".gps", ".pln", ".crs", ".cln", ".anw", ".flw"};
    for (int code = 0; code < 18; ++code)
        EXPECT_EQ(FileModule::KindExtension(QString::number(code)), QLatin1String(expected[code])) << code;
    // The code must be written exactly as the number is: "7" gives .rin, but "07", "+7" and "7 "
    // give nothing, and neither does 18, one past the last kind.
    for (const char* other : {"07", " 7", "7 ", "+7", "-0", "18", "-1", "", "a"})
        EXPECT_EQ(FileModule::KindExtension(QLatin1String(other)), QString()) << other;
}

TEST(FileModuleNames, ReferencedItemNames)
{
    const QString ref = QStringLiteral("<W-1> /sites/Hillside");
    EXPECT_EQ(FileModule::RefItemName(ref), QStringLiteral("W-1"));
    EXPECT_EQ(FileModule::RefItemFolder(ref), QStringLiteral("/sites/Hillside"));
    EXPECT_EQ(FileModule::RefItemDataPath(ref, QStringLiteral("0")), QStringLiteral("/sites/Hillside/W-1.wat"));
    // A folder that already ends in "/" must not give a doubled separator.
    EXPECT_EQ(FileModule::RefItemDataPath(QStringLiteral("<W-1> /sites/Hillside/"), QStringLiteral("7")),
              QStringLiteral("/sites/Hillside/W-1.rin"));

    // The name is read leniently: without brackets the whole text is the name, and a missing ">"
    // is forgiven. There is no folder in either case, so these forms yield a name but no data
    // path.
    EXPECT_EQ(FileModule::RefItemName(QStringLiteral("W-1")), QStringLiteral("W-1"));
    EXPECT_EQ(FileModule::RefItemName(QStringLiteral("<W-1")), QStringLiteral("W-1"));
    EXPECT_EQ(FileModule::RefItemFolder(QStringLiteral("<W-1")), QString());
}

TEST(FileModuleNames, ReferenceNamesFromAFileNeverBecomeUncheckedPaths)
{
    // A path needs a usable name, a folder and a known kind code together. The name "" passes
    // IsValidFileName but gives no path here, and "18" or "" as code is refused even with a good
    // name and folder.
    const char* refused[][2] = {
        {"<../../etc/passwd> /sites/Hillside", "0"},
        {"<..> /sites/Hillside", "0"},
        {"<a/b> /sites/Hillside", "0"},
        {"<> /sites/Hillside", "0"},
        {"<W-1> /sites/Hillside", "18"},
        {"<W-1> /sites/Hillside", ""},
        {"<W-1>", "0"},
        {"<W-1", "0"},
        {"W-1", "0"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(FileModule::RefItemDataPath(QString::fromUtf8(c[0]), QLatin1String(c[1])), QString()) << c[0];
}

TEST(FileModuleFolders, FolderExistsLeavesTheCurrentDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file at an existing path: FolderExists must say no to it, so a mere check that the
    // path exists would not do.
    const QString file = dir.filePath(QStringLiteral("plain.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();

    EXPECT_TRUE(FileModule::FolderExists(dir.path()));
    EXPECT_TRUE(FileModule::FolderExists(dir.path() + QLatin1Char('/')));
    EXPECT_FALSE(FileModule::FolderExists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(FileModule::FolderExists(file));
    EXPECT_FALSE(FileModule::FolderExists(QString()));
    EXPECT_EQ(QDir::currentPath(), before);

    // A folder that cannot be entered does not count (root enters anything).
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Takes away the owner's execute right, which on Unix is the right to enter a folder; reading
    // and writing stay allowed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
    if (geteuid() != 0) {
        EXPECT_FALSE(FileModule::FolderExists(locked));
    }
    // Gives the right to enter back, so that the temporary directory can be cleaned up without
    // meeting a locked folder.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir::currentPath(), before);
}
