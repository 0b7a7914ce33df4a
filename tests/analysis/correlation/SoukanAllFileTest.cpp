// The all-instrument table as a file: written whole in the Windows Japanese
// code page with CR LF lines and read back by Python's own codec; a failed
// write keeps the old file; a site without any instrument of the table's kinds
// is told so.

#include "SoukanSiteFixture.h"

#include "IndependentReaders.h"
#include "ReadOnlyFolder.h"

#include "analysis/correlation/SoukanAllColumns.h"
#include "analysis/correlation/SoukanAllModule.h"
#include "files/SafeFile.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace SoukanAllModule;

// Each test has its own temporary folder, so a file left by one cannot affect another.
class SoukanAllFileTest : public SoukanSiteTest {
protected:
    // Two instruments with different periods: the water level has both days, the rain only the
    // second, so one cell of the table must stay empty. The comma in the first name makes the file
    // depend on correct quoting.
    SoukanTable Table()
    {
        AddWater(QStringLiteral("孔,1"), {{Date(2024, 4, 1), 1.0}, {Date(2024, 4, 2), 1.5}});
        AddRain(QStringLiteral("雨量計"), {{Date(2024, 4, 2), 12.5}});
        SoukanProgressCaption progress = Progress();
        const CollectedColumns collected = CollectColumns(progress);
        return BuildTable(AllChosen(collected.SoukanColumns), collected.PeriodStart, collected.PeriodEnd, progress);
    }

    // Its validity is asserted in the tests that write, before any path in it is used.
    QTemporaryDir folder;
};

TEST_F(SoukanAllFileTest, PythonReadsTheFileAsCp932WithAlignedCells)
{
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("一斉.csv"));
    const SoukanTable table = Table();
    SoukanProgressCaption progress = Progress();
    QString error;
    ASSERT_TRUE(WriteTableFile(path, table, progress, &error)) << error.toStdString();
    // Only the presence of these two captions is checked; others may come between them.
    EXPECT_TRUE(captions.contains(QStringLiteral("[ 0:00 ] ファイル出力中 -  1% 完了")));
    EXPECT_TRUE(captions.contains(QStringLiteral("[ 0:00 ] ファイル出力中 -  51% 完了")));

    // The script splits at CR LF and rejects any lone line feed, then measures each line in
    // encoded bytes, where a kanji takes two, so alignment is checked as stored and not by
    // character count.
    const IndependentReaders::PythonRun python = IndependentReaders::RunPython(
        QStringLiteral("import csv, io, sys\n"
                       "raw = open(sys.argv[1], 'rb').read()\n"
                       "text = raw.decode('cp932')\n"
                       "lines = text.split('\\r\\n')\n"
                       "assert lines[-1] == '' and '\\n' not in ''.join(lines)\n"
                       "lines = lines[:-1]\n"
                       "widths = {len(l.encode('cp932')) for l in lines}\n"
                       "rows = list(csv.reader(io.StringIO('\\n'.join(lines))))\n"
                       "print(len(lines), len(widths))\n"
                       "for r in rows: print('|'.join(c.strip() for c in r))\n"),
        {path}, 30000);
    ASSERT_TRUE(python.ok) << python.failure.toStdString();
    // "9 1" means nine lines of one common width. The water level is written relative to its first
    // reading, 1.0 and 1.5 becoming 0.000 and 0.500. Each row ends in a separator, hence the empty
    // last cell.
    EXPECT_EQ(QString::fromUtf8(python.output).trimmed().split(u'\n'),
              (QStringList{"9 1", "|孔,1|雨量計|", "|(水位)|(気象)|", "日付|||", "----------|----------|----------|",
                           "観測開始|2024/04/01|2024/04/02|", "観測終了|2024/04/02|2024/04/02|",
                           "----------|----------|----------|", "2024/04/01|0.000||", "2024/04/02|0.500|12.5|"}));
}

TEST_F(SoukanAllFileTest, AWriteThatFailsKeepsTheOldFile)
{
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("old.csv"));
    ASSERT_TRUE(SafeFile::WriteFileWhole(path, "old table\r\n"));
    // Built before the folder is locked, so only the write itself can fail.
    const SoukanTable table = Table();
    SoukanProgressCaption progress = Progress();
    QString error;
    {
        // The block limits the lock to the write; the checks below run after it has ended.
        ReadOnlyFolder locked(folder.path());
        if (!locked.Held())
            GTEST_SKIP() << "the folder could not be made read-only";
        EXPECT_FALSE(WriteTableFile(path, table, progress, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    // A file that cannot be read compares as empty and fails here.
    EXPECT_EQ(SafeFile::ReadFileWhole(path).value_or(QByteArray()), QByteArray("old table\r\n"));
    // Hidden files are listed too, so a leftover temporary file would also be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.csv")});
}

TEST_F(SoukanAllFileTest, ASiteWithoutAnyInstrumentOfTheTableIsToldSo)
{
    // The site is not empty: it has a GPS gauge, entered in both the record table and the name
    // list, but that kind has no column in this table.
    GpsGauges.emplace_back();
    OpenGenba.NameList[KindGps] << QStringLiteral("G-1");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tervix"));
    EXPECT_EQ(ExportAllInstrumentsCsv(window), ExportOutcome::NoInstruments);
    // Comparing the whole list also proves that no second message appeared.
    EXPECT_EQ(messages, QStringList{QStringLiteral("CSV 一斉出力できる計器がありません。")});
}

} // namespace
