#include "site/GenbaFolderOps.h"

#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ReadOps(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteOps(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace

TEST(GenbaFolderOpsTest, TheNameLineIsReplacedAndEveryOtherLineKeepsItsBytes)
{
    const QByteArray name = Cp932::Encode(QStringLiteral("東斜面"));
    struct Case {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"sig\r\n7.03.000\r\n[x]\r\nold\r\nrest\r\n", "sig\r\n7.03.000\r\n[x]\r\n" + name + "\r\nrest\r\n"},
        // Lone CR and LF end lines too; the last line needs no end; all end in CR LF.
        {"sig\n7.03.000\r[x]\r\nold\n\x82\xa0\xff", "sig\r\n7.03.000\r\n[x]\r\n" + name + "\r\n\x82\xa0\xff\r\n"},
        {"s\r\nv\r\n\r\n\r\n\r\n", "s\r\nv\r\n\r\n" + name + "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        const std::optional<QByteArray> out = GenbaFolderOps::WithSiteName(c.in, QStringLiteral("東斜面"));
        ASSERT_TRUE(out.has_value()) << c.in.toStdString();
        EXPECT_EQ(*out, c.out);
    }
    for (const QByteArray& bad : {QByteArray(), QByteArray("s\r\nv\r\n[x]"), QByteArray("s\r\nv\r\n[x]\r\n"), QByteArray("\x00\x01\x02", 3)})
        EXPECT_FALSE(GenbaFolderOps::WithSiteName(bad, QStringLiteral("x")).has_value()) << bad.toStdString();
}

TEST(GenbaFolderOpsTest, ASiteFileOfTheNewNameInAnyLetterCaseIsKeptByARename)
{
    // The site file is found whatever its letter case: the rename must not
    // remove the file it has just written.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("site")));
    WriteOps(root.filePath(QStringLiteral("site/SITE.gen")), "sig\r\nv\r\n[x]\r\nsite\r\nrest\r\n");
    WriteOps(root.filePath(QStringLiteral("site/data.wat")), "data");

    ASSERT_TRUE(GenbaFolderOps::RenameSite(root.path(), QStringLiteral("site"), QStringLiteral("SITE")));
    QStringList files = QDir(root.filePath(QStringLiteral("SITE"))).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, (QStringList{"SITE.gen", "data.wat"}));
    EXPECT_EQ(ReadOps(root.filePath(QStringLiteral("SITE/SITE.gen"))), "sig\r\nv\r\n[x]\r\nSITE\r\nrest\r\n");

    // A site without a readable site file is not renamed at all.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("empty")));
    EXPECT_FALSE(GenbaFolderOps::RenameSite(root.path(), QStringLiteral("empty"), QStringLiteral("full")));
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("empty"))).exists());
}
