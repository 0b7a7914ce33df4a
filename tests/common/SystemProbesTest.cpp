#include "common/CExeStart.h"
#include "common/QvWindowsVersionChecker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

OsVersionRecord Version(int32_t platform, int32_t major, int32_t minor)
{
    OsVersionRecord record;
    record.PlatformId = platform;
    record.MajorVersion = major;
    record.MinorVersion = minor;
    return record;
}

} // namespace

TEST(SystemProbes, VersionCodesAndNames)
{
    const struct {
        int32_t platform, major, minor, code;
        const char* name;
    } cases[] = {
        {1, 4, 0, 1, "Windows 95"},   {1, 4, 10, 2, "Windows 98"},   {1, 4, 90, 3, "Windows Me"},
        {1, 4, 5, 0, "Unknown"},      {2, 3, 7, 4, "Windows NT3"},   {2, 4, 0, 5, "Windows NT4"},
        {2, 5, 2, 8, "Windows 2003 Server"}, {2, 5, 3, 0, "Unknown"}, {2, 6, 1, 9, "Windows Vista"},
        {2, 10, 0, 0, "Unknown"},     {0, 6, 1, 0, "Unknown"},
    };
    for (const auto& c : cases) {
        const OsVersionRecord basic = Version(c.platform, c.major, c.minor);
        const QvWindowsVersionChecker checker(basic, basic);
        EXPECT_EQ(checker.WindowsVersion(), c.code) << c.platform << " " << c.major << "." << c.minor;
        EXPECT_EQ(checker.ToString(), QString::fromLatin1(c.name));
    }
    EXPECT_EQ(QvWindowsVersionChecker::WindowsVersionToString(10), QString());
    EXPECT_EQ(QvWindowsVersionChecker::WindowsVersionToString(-1), QString());
}

TEST(SystemProbes, NameSuffixesFromTheExtendedRecord)
{
    OsVersionRecord xp = Version(2, 5, 1);
    OsVersionRecord extended = xp;
    extended.ProductType = 3;
    EXPECT_EQ(QvWindowsVersionChecker(xp, extended).ToString(), QStringLiteral("Windows 2002 .NET Server"));
    extended.SuiteMask = 0x200;
    EXPECT_EQ(QvWindowsVersionChecker(xp, extended).ToString(), QStringLiteral("Windows XP Home Edition"));
    extended = xp;
    extended.ProductType = 1;
    EXPECT_EQ(QvWindowsVersionChecker(xp, extended).ToString(), QStringLiteral("Windows XP Professional"));
    EXPECT_TRUE(QvWindowsVersionChecker(xp, extended).IsWorkstation());

    const OsVersionRecord w2000 = Version(2, 5, 0);
    EXPECT_EQ(QvWindowsVersionChecker(w2000, OsVersionRecord{}).ToString(), QStringLiteral("Windows 2000 Workstation"));

    OsVersionRecord nt = Version(2, 3, 51);
    EXPECT_EQ(QvWindowsVersionChecker(nt, nt).ToString(), QStringLiteral("Windows NT3.51"));

    OsVersionRecord w98 = Version(1, 4, 10);
    OsVersionRecord se = w98;
    se.ServicePack = QStringLiteral(" A ");
    EXPECT_EQ(QvWindowsVersionChecker(w98, se).ToString(), QStringLiteral("Windows 98 Second Edition"));
    EXPECT_EQ(QvWindowsVersionChecker(w98, se).WindowsPlatformType(), 0);
}

TEST(SystemProbes, BuildNumberIsTheSignedLowWord)
{
    OsVersionRecord basic = Version(2, 6, 0);
    basic.BuildNumber = 0x00018000;
    EXPECT_EQ(QvWindowsVersionChecker::LoWord(0x8000), -32768);
    EXPECT_EQ(QvWindowsVersionChecker(basic, basic).BuildNumber(), QStringLiteral("-32768"));
}

TEST(SystemProbes, TheRunningSystemOffWindowsIsUnknown)
{
#ifndef Q_OS_WIN
    EXPECT_EQ(QvWindowsVersionChecker::Shared().WindowsVersion(), 0);
    EXPECT_EQ(QvWindowsVersionChecker::Shared().ToString(), QStringLiteral("Unknown"));
#endif
}

TEST(SystemProbes, AnOutsideProgramRunsInItsFolderWhileTheMainWindowWaits)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile script(folder + QStringLiteral("viewer.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\npwd > ran.txt\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    QWidget window;
    window.show();
    CExeStart::MainWindow = [&] {
        return &window;
    };
    CExeStart::PollMilliseconds = 20;
    const QString before = QDir::currentPath();
    CExeStart().ExeStart(QStringLiteral("viewer.sh"), folder);
    QFile ran(folder + QStringLiteral("ran.txt"));
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(QDir(QString::fromLocal8Bit(ran.readAll().trimmed())).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.isVisible());

    // A program that is not there counts as ended after one look.
    QElapsedTimer timer;
    timer.start();
    CExeStart().ExeStart(QStringLiteral("missing"), folder);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(window.isEnabled());
    CExeStart::MainWindow = nullptr;
    CExeStart::PollMilliseconds = 300;
}
