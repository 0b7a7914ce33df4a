// Each character of a font's name is matched to the face the system's font
// configuration gives it, as fc-match answers for that character, and takes
// that face file's own advance, whatever was matched before.

#include "platform/SystemFaces.h"

#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The file fc-match names for `family` and the character, for the Japanese
// language where the character is Japanese.
QString MatchedFile(const QString& family, char32_t c, bool japanese)
{
    QProcess match;
    match.start(QStringLiteral("fc-match"),
                {QStringLiteral("-f"), QStringLiteral("%{file}"),
                 QStringLiteral("%1:scalable=true:charset=%2%3")
                     .arg(family)
                     .arg(uint(c), 0, 16)
                     .arg(japanese ? QStringLiteral(":lang=ja") : QString())});
    if (!match.waitForFinished(30000) || match.exitCode() != 0)
        return {};
    return QString::fromUtf8(match.readAllStandardOutput());
}

// The advance of `c` in ems as Qt reads the face file, unhinted.
double RawAdvance(const QString& file, char32_t c)
{
    const QRawFont font(file, 1000, QFont::PreferNoHinting);
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances);
    return advances.isEmpty() ? -1 : advances.front().x() / 1000;
}

TEST(SystemFaces, EachCharacterTakesTheFaceTheConfigurationMatchesAndItsAdvance)
{
    if (QStandardPaths::findExecutable(QStringLiteral("fc-match")).isEmpty())
        GTEST_SKIP() << "fc-match is not installed (Debian package fontconfig)";
    const QString mincho = QStringLiteral("ＭＳ 明朝");
    // Latin letters, digits, a space and punctuation, then kanji, kana of both
    // widths, full-width forms, CJK punctuation and an enclosed digit; Latin
    // again after them, which must take the face it took first.
    const std::u32string characters = U"AWi1 -.(北ｶカＡ１（・　①○—AW";
    for (const QString& family : {mincho, QStringLiteral("Calibri"), QStringLiteral("IPAGothic")})
        for (const char32_t c : characters) {
            SCOPED_TRACE(QStringLiteral("%1 U+%2").arg(family).arg(uint(c), 4, 16, QLatin1Char('0')).toStdString());
            const SystemFaces::Face face = SystemFaces::FaceFor(family, c);
            EXPECT_EQ(face.file, MatchedFile(family, c, SystemFaces::IsJapanese(c)));
            EXPECT_NEAR(SystemFaces::Advance(family, c), RawAdvance(face.file, c), 1e-3);
        }
    EXPECT_TRUE(SystemFaces::IsJapanese(U'ｶ') && SystemFaces::IsJapanese(U'　') && SystemFaces::IsJapanese(U'Ａ'));
    EXPECT_FALSE(SystemFaces::IsJapanese(U'A') || SystemFaces::IsJapanese(U'①') || SystemFaces::IsJapanese(U'—'));
}

} // namespace
