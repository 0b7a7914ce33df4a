/*
 * Covers small shared helpers: lookups by file name or number, the data version test, the
 * stopwatch slots and the log writer. The lookups are plain calls with a result to compare. The
 * stopwatch is one shared instance whose clock is replaced for the test, while the logger writes a
 * real file in a temporary folder that is read back as bytes.
 */
#include "common/DebugLib.h"
#include "common/Enums.h"
#include "common/Libs.h"
#include "common/QvLogger.h"

#include "platform/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SharedLookups, CadFileTypeByTheLastThreeLetters)
{
    // Case is ignored and no dot is needed, so "planDxF" still gives 1. A trailing space counts as
    // a letter: "x.tlv " ends in "lv " and gives -1, as does a name that is too short.
    const struct {
        const char* name;
        int32_t type;
    } cases[] = {
        {"PLAN.DXF", 1}, {"plan.tlv", 0}, {"a.SFC", 2}, {"b.p21", 3}, {"planDxF", 1},
        {"plan.dwg", -1}, {"tl", -1}, {"", -1}, {"x.tlv ", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Enums::GetCadFileType(QString::fromLatin1(c.name)), c.type) << c.name;
}

TEST(SharedLookups, NamesOfDimensionKindsAndTimeUnits)
{
    EXPECT_EQ(Enums::GetDimensionKindName(0), QStringLiteral("平行"));
    EXPECT_EQ(Enums::GetDimensionKindName(2), QStringLiteral("垂直"));
    // A number outside the list gives an empty string, not an error.
    EXPECT_EQ(Enums::GetDimensionKindName(3), QString());
    EXPECT_EQ(Enums::GetTimeUnitName(1), QStringLiteral("時"));
    EXPECT_EQ(Enums::GetTimeUnitName(3), QStringLiteral("秒"));
    EXPECT_EQ(Enums::GetTimeUnitName(-1), QString());
}

TEST(SharedLookups, OldDataFormatSortsBefore590)
{
    EXPECT_FALSE(Libs::IsOldDataFormat(QStringLiteral("5.90.000")));
    EXPECT_FALSE(Libs::IsOldDataFormat(QStringLiteral("7.03.000")));
    EXPECT_TRUE(Libs::IsOldDataFormat(QStringLiteral("5.89.999")));
    // An empty version sorts before every other text, so it counts as old.
    EXPECT_TRUE(Libs::IsOldDataFormat(QString()));
    EXPECT_TRUE(Libs::IsOldDataFormat(QStringLiteral("10.00.000"))); // a plain text comparison
}

namespace {

// FakeClock captures nothing, so the time it reports has to live outside the test body.
double fakeNow = 0;
double FakeClock()
{
    return fakeNow;
}

} // namespace

TEST(SharedLookups, StopwatchSlotsSumAndIgnoreSlotsOutOfRange)
{
    DebugLib_& watches = DebugLib_::Instance();
    watches.SetClock(FakeClock);
    watches.ResetSum();
    fakeNow = 10;
    watches.CountStart(0, true);
    fakeNow = 12.5;
    watches.CountResult(0, QStringLiteral("LoadDist()"));
    watches.CountStart(0, false);
    fakeNow = 13;
    watches.CountResult(0, {});
    // The two runs add up: 12.5 - 10 = 2.5 and 13 - 12.5 = 0.5.
    EXPECT_DOUBLE_EQ(watches.Sum(0), 3.0);

    watches.CountStart(11, true);
    watches.CountResult(-1, QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(watches.Sum(11), 0.0);

    // Across midnight the clock starts again from 0: a negative time is added.
    fakeNow = 86399;
    watches.CountStart(3, true);
    fakeNow = 1;
    watches.CountResult(3, {});
    // 1 - 86399 = -86398, with no correction for the day change.
    EXPECT_DOUBLE_EQ(watches.Sum(3), -86398.0);
    watches.PrintSum();
    // The instance outlives this test, so the fake clock must not stay in it.
    watches.SetClock(nullptr);
}

TEST(SharedLookups, LoggerAppendsLinesInBothModesAndRefusesBeforeStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    {
        // The inner block destroys the logger before the file is read; the second session has no
        // CloseLogFile of its own and relies on that.
        QvLogger logger;
        try {
            logger.LogEvent(QStringLiteral("early"));
            FAIL() << "no error before StartLogging";
        } catch (const QvLoggerError& error) {
            EXPECT_EQ(error.Number(), -2147220991);
            EXPECT_EQ(error.Description(), QStringLiteral("最初にStartLoggingメソッドを実行して下さい。"));
        }
        EXPECT_FALSE(QFile::exists(path));

        logger.StartLogging(path, false);
        EXPECT_EQ(logger.LogPath(), path);
        logger.LogEvent(QStringLiteral("開始"));
        logger.CloseLogFile();
        logger.StartLogging(path, true);
        logger.LogEvent(QStringLiteral("second"));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Both sessions must be there in order, so the second start may not empty the file. Text is
    // written as code page 932 bytes and each line ends in CR LF.
    EXPECT_EQ(file.readAll(), Cp932::Encode(QStringLiteral("開始")) + "\r\nsecond\r\n");

    QvLogger cannot;
    EXPECT_THROW(cannot.StartLogging(dir.filePath(QStringLiteral("no/such/log.txt")), false), QvLoggerError);
}
