/*
 * Pins the numbers the encoding detector answers with, both for bytes fed directly and for files
 * on disk, then follows text files through the making of their Shift-JIS work copy. A UTF-8
 * byte-order mark settles the encoding; when the bytes would fit both encodings, a callback puts
 * the question. The copy is written to a temporary folder and its path comes back through a
 * reference, while a refusal returns false with an error text, which names the line when the
 * content is at fault.
 */
#include "InstTextTestSite.h"
#include "LargeFileBound.h"

#include "exchange/InstTextLines.h"
#include "exchange/InstTextWorkCopy.h"
#include "exchange/basEnCodeCheck.h"

namespace {

int16_t Detect(const QByteArray& bytes)
{
    // A detector carries its state from one Feed to the next, so each case needs a new one.
    basEnCodeCheck::Detector detector;
    detector.Feed(bytes);
    return detector.Result();
}

TEST(basEnCodeCheck, TheAnswersOfTheRecognisers)
{
    struct Case {
        QByteArray bytes;
        int16_t answer;
    };
    // 1 stands for Shift-JIS, 2 for UTF-8 and 9 for bytes that fit both. Plain ASCII and empty
    // input give 0, having nothing to judge by. C3 A9 would be two half-width katakana in
    // Shift-JIS, which do not count as evidence for it, so the answer is 2.
    const Case cases[] = {
        {QByteArray(), 0},
        {QByteArray("WAT\r\n2021/03/04,1\r\n"), 0},
        {QByteArray(1, '\0'), -1},
        {QByteArray("\xB1\xB2\xDF"), -1}, // half-width katakana only
        {QByteArray("\x82\xA0"), 1},      // あ in Shift-JIS
        {QByteArray("\xC3\xA9"), 2},      // é in UTF-8
        {QByteArray("\xE3\x81\x82"), 9},  // あ in UTF-8: E3 81 is a Shift-JIS pair too
        {QByteArray("\xE3\x41"), 1},      // a broken sequence counts nothing for UTF-8
        {QByteArray("\xF0\x9F\x98\x80"), 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Detect(c.bytes), c.answer) << c.bytes.toHex().toStdString();
}

TEST(basEnCodeCheck, AFileIsReadInBlocksToItsLastByte)
{
    QTemporaryDir dir;
    for (const qsizetype size : {qsizetype(4096), qsizetype(4097)}) {
        QByteArray bytes(size - 2, 'a');
        bytes.append("\xC3\xA9"); // the last character crosses no block for 4096, the first for 4097
        // 4095 letters put C3 at offset 4095 and A9 at 4096, so a block ending at 4096 bytes
        // splits the character and the detector must remember its first half.
        if (size == 4097)
            bytes = QByteArray(4095, 'a') + "\xC3\xA9" + "a";
        QFile file(dir.filePath(QStringLiteral("f%1").arg(size)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes what is still buffered; the detector opens the file by name and would
        // otherwise find it short.
        file.close();
        EXPECT_EQ(basEnCodeCheck::DetectEncoding(file.fileName()), 2) << size;
    }
    EXPECT_EQ(basEnCodeCheck::DetectEncoding(dir.filePath(QStringLiteral("none"))), basEnCodeCheck::Unreadable);
}

class InstTextWorkCopyTest : public InstTextTestSite {};

TEST_F(InstTextWorkCopyTest, UTF8FilesBecomeShiftJisInAPrivateCopy)
{
    QTemporaryDir work;
    const QString source = WriteBytes(QStringLiteral("u.txt"), QByteArray("\xEF\xBB\xBFWAT\r\n2021/03/04,1,\xE3\x81\x82\r\n2021/03/05,2,x"));
    QString copy;
    QString error;
    int asked = 0;
    ASSERT_TRUE(InstTextWorkCopy::Prepare(source, work, [&asked] { return ++asked, true; }, copy, error));
    EXPECT_EQ(asked, 0); // the byte-order mark decides
    EXPECT_TRUE(copy.startsWith(work.path()));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The mark is gone, E3 81 82 has become 82 A0, and the last line has gained the line end it
    // lacked.
    EXPECT_EQ(file.readAll(), QByteArray("WAT\r\n2021/03/04,1,\x82\xA0\r\n2021/03/05,2,x\r\n"));
    // The chosen file is never changed.
    EXPECT_TRUE(ReadBytes(QStringLiteral("u.txt")).startsWith("\xEF\xBB\xBF"));

    // Undecided: the question; No keeps the bytes as they are.
    const QString both = WriteBytes(QStringLiteral("b.txt"), QByteArray("WAT\r\n\xE3\x81\x82\r\n"));
    // Without a mark these bytes fit both encodings. The callback counts its calls through the
    // comma expression and answers No.
    ASSERT_TRUE(InstTextWorkCopy::Prepare(both, work, [&asked] { return ++asked, false; }, copy, error));
    EXPECT_EQ(asked, 1);
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("WAT\r\n\xE3\x81\x82\r\n"));
}

TEST_F(InstTextWorkCopyTest, AUTF8FileThatShiftJisCannotHoldIsRefusedByLine)
{
    QTemporaryDir work;
    QString copy;
    QString error;
    // U+00E9 é is not in CP932.
    const QString lacking = WriteBytes(QStringLiteral("l.txt"), QByteArray("\xEF\xBB\xBFWAT\r\n2021/03/04,1,\xC3\xA9\r\n"));
    EXPECT_FALSE(InstTextWorkCopy::Prepare(lacking, work, {}, copy, error));
    EXPECT_EQ(error, QStringLiteral("「l.txt」の 2 行目を読み込めません。\rShift-JIS にない文字が含まれています。"));
    const QString invalid = WriteBytes(QStringLiteral("i.txt"), QByteArray("\xEF\xBB\xBFWAT\r\nabc\xC3\r\n"));
    EXPECT_FALSE(InstTextWorkCopy::Prepare(invalid, work, {}, copy, error));
    EXPECT_EQ(error, QStringLiteral("「i.txt」の 2 行目を読み込めません。\rUTF-8 の文字として読めないデータが含まれています。"));
    EXPECT_FALSE(InstTextWorkCopy::Prepare(Path(QStringLiteral("none.txt")), work, {}, copy, error));
    EXPECT_EQ(error, QStringLiteral("「none.txt」の読み込みに失敗しました。"));
}

TEST_F(InstTextWorkCopyTest, AFileLargerThanTheReadersHoldIsRefusedBeforeAnyOfItIsRead)
{
    QTemporaryDir work;
    QString copy;
    QString error;
    const QByteArray head("\xEF\xBB\xBFWAT\r\n2021/03/04,1,\r\n");
    const QString big = Path(QStringLiteral("big.twa"));
    ASSERT_TRUE(LargeFileBound::MakeSparse(big, head, InstTextLines::MaxFileBytes + 1));
    const int64_t before = LargeFileBound::BytesReadSoFar();
    EXPECT_FALSE(InstTextWorkCopy::Prepare(big, work, [] { return true; }, copy, error));
    // A negative count means there is no figure to compare, and the check is skipped. Otherwise 64
    // KB leaves room for a look at the head but not for reading the file.
    if (before >= 0) {
        EXPECT_LT(LargeFileBound::BytesReadSoFar() - before, 64 * 1024);
    }
    EXPECT_EQ(error, QStringLiteral("「big.twa」は大きすぎるため読み込めません（1 GB まで）。"));
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("work.txt"))));
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

} // namespace
