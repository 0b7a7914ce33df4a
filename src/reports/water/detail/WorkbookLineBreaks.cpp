#include "reports/water/detail/WorkbookLineBreaks.h"

#include "platform/SystemFaces.h"

#include <QTextBoundaryFinder>

namespace WorkbookLineBreaks {

namespace {

bool IsJapanese(QChar c)
{
    // A character beyond the basic plane here is a supplementary ideograph.
    return c.isSurrogate() || SystemFaces::IsJapanese(c.unicode());
}

// A letter, digit or ordinary symbol of a word of Latin, Greek or other
// alphabetic text.
bool IsWordCharacter(QChar c)
{
    return (c.isLetterOrNumber() && !IsJapanese(c)) || QStringView(u"#&*@^_`~=<>").contains(c);
}

bool IsOpening(QChar c)
{
    return c.category() == QChar::Punctuation_Open;
}

// The closing punctuation that no line starts with and no word follows
// without a break: the closing brackets but the ASCII parenthesis and
// bracket, and the ideographic comma and full stop of both widths.
bool IsClosing(QChar c)
{
    switch (c.unicode()) {
    case u')':
    case u']':
        return false;
    case u'、':
    case u'。':
    case u'，':
    case u'．':
    case u'､':
    case u'｡':
        return true;
    default:
        return c.category() == QChar::Punctuation_Close;
    }
}

// The separators inside a number or a word: "No.12", "1,000", "12:30".
bool IsInfix(QChar c)
{
    return QStringView(u".,:;").contains(c);
}

// The characters that take the script of the text before them.
bool IsWeak(QChar c)
{
    return (c.isSpace() && c != u'\u3000') || (c.unicode() >= 0x2000 && c.unicode() <= 0x206F);
}

} // namespace

std::vector<bool> Allowed(const QString& text)
{
    std::vector<bool> allowed(size_t(text.size()), false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        allowed[size_t(at)] = true;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1], after = text[i];
        if (before == u'-' && after.isDigit() && !IsJapanese(after))
            allowed[size_t(i)] = true;
        else if ((IsWordCharacter(before) && IsOpening(after)) || (IsClosing(before) && IsWordCharacter(after)) ||
                 (IsInfix(before) && IsWordCharacter(after)) || (before == u'/' && IsJapanese(after)) ||
                 after == u'/')
            allowed[size_t(i)] = false;
    }
    return allowed;
}

bool BreaksWhereFull(const QString& text, qsizetype last)
{
    for (qsizetype i = last; i >= 0; --i)
        if (!IsWeak(text[i]))
            return IsJapanese(text[i]);
    return false;
}

} // namespace WorkbookLineBreaks
