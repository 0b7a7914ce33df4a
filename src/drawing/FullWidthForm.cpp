/*
 * Walks the text once by UTF-16 unit and appends one unit for each one read, except that a
 * katakana letter and a sound mark it can take become a single unit. The two Takes tests guard
 * WithSoundMark, which only adds an offset and checks nothing itself.
 */
#include "drawing/FullWidthForm.h"

#include <array>

namespace {

// Full-width forms of the half-width katakana block U+FF61 to U+FF9F.
constexpr std::array<char16_t, 0xFF9F - 0xFF61 + 1> HalfWidthKanaToFull = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ',
    u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス', u'セ',
    u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ',
    u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ',
    u'ン', u'゛', u'゜'};

constexpr char16_t HalfVoicedMark = 0xFF9E;
constexpr char16_t HalfSemiVoicedMark = 0xFF9F;

bool TakesVoicedMark(char16_t kana)
{
    // The range also spans small ッ, which has no voiced form: adding 1 to it would give ツ.
    return (kana >= u'カ' && kana <= u'ト' && kana != u'ッ') || (kana >= u'ハ' && kana <= u'ホ') || kana == u'ウ';
}

bool TakesSemiVoicedMark(char16_t kana)
{
    return kana >= u'ハ' && kana <= u'ホ';
}

// In the full-width katakana the voiced form follows its letter (ガ after カ,
// バ and then パ after ハ); ウ is the exception (ヴ).
char16_t WithSoundMark(char16_t kana, bool semiVoiced)
{
    if (kana == u'ウ')
        return u'ヴ';
    return char16_t(kana + (semiVoiced ? 2 : 1));
}

} // namespace

QString FullWidthForm(const QString& text)
{
    QString wide;
    wide.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u' ') {
            wide += QChar(0x3000);
        } else if (c >= 0x21 && c <= 0x7E) {
            // Both ranges run in the same order, so one offset serves: A, 0x41, becomes 0xFF21.
            wide += QChar(char16_t(c + 0xFEE0));
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            char16_t kana = HalfWidthKanaToFull[c - 0xFF61];
            const char16_t next = i + 1 < text.size() ? text.at(i + 1).unicode() : char16_t(0);
            // Half-width カ (0xFF76) is table entry 21; with 0xFF9E after it, it becomes ガ, and the
            // extra step of i skips the mark. A mark that cannot join is converted on the next
            // turn as a sign of its own.
            if (next == HalfVoicedMark && TakesVoicedMark(kana)) {
                kana = WithSoundMark(kana, false);
                ++i;
            } else if (next == HalfSemiVoicedMark && TakesSemiVoicedMark(kana)) {
                kana = WithSoundMark(kana, true);
                ++i;
            }
            wide += QChar(kana);
        } else {
            wide += QChar(c);
        }
    }
    return wide;
}
