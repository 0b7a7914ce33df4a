// Cut, mutated and random files of the older edition through every
// conversion and format-file reader: no crash, a refusal always says why, a
// conversion always starts with its code line, and what a format file gives
// stays within the grid.

#include "InstTextTestSite.h"

#include "exchange/legacy/LegacyConversion.h"

#include <random>

namespace {

using namespace LegacyConversion;

// Works on its own copy of the bytes and makes one to eight random edits: insert a byte, remove a
// few, insert a telling piece, or overwrite a byte.
QByteArray MutatedLegacy(QByteArray bytes, std::mt19937& rng)
{
    // Gives 0 to n - 1, so n must be at least 1; the distribution is undefined for an empty range.
    auto pick = [&rng](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(rng); };
    // Pieces the parsing turns on: line ends, separators, quotes, path parts and very large
    // numbers, together with a lone lead byte `\x81` and the complete double-byte character
    // `\x82\xa0`.
    static const QByteArray interesting[] = {"\r\n", "\r", " ", ",", "/", ":", "\"", "\"\"", "..", "/..",
                                             "-", "1e308", "0", "\x81", "\x82\xa0", "999999999"};
    const qsizetype edits = 1 + pick(8);
    for (qsizetype e = 0; e < edits; ++e) {
        // Can equal the size, so that inserts also reach the end and an empty array still gives
        // pick a valid range. Removing and overwriting need the check against the size for that
        // reason.
        const qsizetype at = pick(bytes.size() + 1);
        switch (pick(4)) {
        case 0: bytes.insert(at, char(pick(256))); break;
        case 1:
            if (at < bytes.size())
                bytes.remove(at, 1 + pick(6));
            break;
        case 2: bytes.insert(at, interesting[pick(std::size(interesting))]); break;
        default:
            if (at < bytes.size())
                bytes[at] = char(pick(256));
            break;
        }
    }
    return bytes;
}

class LegacyConversionFuzzTest : public InstTextTestSite {
protected:
    // Every cut of the file, then mutations of it, through `run`.
    void Each(const QByteArray& seed, unsigned seedNumber, const std::function<void(const QByteArray&)>& run)
    {
        // Runs from the empty file up to and including the whole seed.
        for (qsizetype n = 0; n <= seed.size(); ++n)
            run(seed.left(n));
        // A fixed seed repeats the same files from run to run, so a failure can be reproduced with
        // the same standard library.
        std::mt19937 rng(seedNumber);
        // Each round starts again from the seed file, so the edits do not pile up; just the
        // generator moves on.
        for (int i = 0; i < 300; ++i)
            run(MutatedLegacy(seed, rng));
    }
    QString Out() const { return Path(QStringLiteral("out.tmp")); }
    QByteArray OutBytes() const { return ReadBytes(QStringLiteral("out.tmp")); }
};

TEST_F(LegacyConversionFuzzTest, DataFilesConvertOrSayWhyNot)
{
    const QByteArray str = "95 4 1\r\n0.5 12\r\n1.0 -3\r\n1.5 4.25\r\n";
    // The same bytes are tried with both values of `blank`. The output is looked at after a
    // success alone, so nothing is asked of what a refusal leaves there.
    Each(str, 7, [&](const QByteArray& bytes) {
        WriteBytes(QStringLiteral("a.str"), bytes);
        for (int16_t blank : {int16_t(0), int16_t(1)}) {
            QString error;
            if (DistHenkan({QStringLiteral("a.str"), QStringLiteral("a.str")}, dir.path(), blank, Out(), error))
                EXPECT_TRUE(OutBytes().startsWith("DST\r\n"));
            else
                EXPECT_FALSE(error.isEmpty());
        }
    });
    const QByteArray mlm = "95 4 1 1.5\r\n95/5/1 2.5\r\n95,6,1,3\r\n";
    Each(mlm, 8, [&](const QByteArray& bytes) {
        WriteBytes(QStringLiteral("a.mlm"), bytes);
        QString error;
        const std::vector<StratumRow> rows = {{QStringLiteral("1"), QStringLiteral("a.mlm")},
                                              {QStringLiteral("2"), QStringLiteral("a.mlm")}};
        if (StratumHenkan(rows, dir.path(), 1, Out(), error))
            EXPECT_TRUE(OutBytes().startsWith("STA\r\n"));
        else
            EXPECT_FALSE(error.isEmpty());
        // Takes the full path, while StratumHenkan above gets bare file names and the folder
        // apart.
        if (CopyWithCodeLine(Path(QStringLiteral("a.mlm")), QStringLiteral("WAT"), Out(), error))
            EXPECT_TRUE(OutBytes().startsWith("WAT\r\n"));
        else
            EXPECT_FALSE(error.isEmpty());
    });
}

TEST_F(LegacyConversionFuzzTest, FormatFilesStayWithinTheGrid)
{
    QByteArray stf = "head\r\nhead\r\n";
    for (int i = 0; i < 8; ++i)
        stf += "\"f" + QByteArray::number(i) + ".str\"\r\n";
    Each(stf, 9, [&](const QByteArray& bytes) {
        WriteBytes(QStringLiteral("a.stf"), bytes);
        std::vector<GridText> names;
        QString error;
        // A refusal must hand back no names, so a reader that stops halfway has to drop those it
        // has already collected.
        if (!ReadDistFormatFile(Path(QStringLiteral("a.stf")), names, error)) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_TRUE(names.empty());
        }
        // Rows count from 1, so 0 and GridRows + 1 are both outside. After a refusal the list is
        // empty and the loop does nothing.
        for (const GridText& name : names)
            EXPECT_TRUE(name.first >= 1 && name.first <= GridRows);
    });
    // The `x` without quotes stands among quoted names, so the uncut seed already covers a line of
    // another form.
    const QByteArray mlf = "MLM 3 1.0 4.0 0.5\r\n\"a.mlm\"\r\n\"b.mlm\"\r\nx\r\n\"d.mlm\"\r\n";
    Each(mlf, 10, [&](const QByteArray& bytes) {
        WriteBytes(QStringLiteral("a.mlf"), bytes);
        for (int16_t blank : {int16_t(0), int16_t(1)}) {
            StratumFormat format;
            QString error;
            if (!ReadStratumFormatFile(Path(QStringLiteral("a.mlf")), blank, format, error)) {
                EXPECT_FALSE(error.isEmpty());
                EXPECT_TRUE(format.depths.isEmpty() && format.names.empty());
            }
            // Checked after a refusal as well, where both lists are empty and pass.
            EXPECT_LE(format.depths.size(), GridRows);
            for (const GridText& name : format.names)
                EXPECT_TRUE(name.first >= 1 && name.first <= GridRows);
        }
    });
}

} // namespace
