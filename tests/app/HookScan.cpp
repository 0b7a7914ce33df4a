/*
 * Finds hook names in header text by pattern matching, without parsing C++. AddHeader strips the
 * comments and stores the text. Hooks then works over all stored headers in an order that matters:
 * it collects the alias names of function types, uses them to find structures with function
 * members, and uses both to pick out variables and registration functions. FunctionDeclarations
 * does the matching for structure members and for variables alike, and AfterClosing finds the end
 * of a bracketed part. OfTree feeds AddHeader from a folder on disk.
 */
#include "HookScan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

QString WithoutComments(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const auto at = [&text](qsizetype i, char c) { return i < text.size() && text[i] == QLatin1Char(c); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (at(i, '/') && at(i + 1, '/')) {
            while (i < text.size() && text[i] != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (at(i, '/') && at(i + 1, '*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
            out += QLatin1Char(' ');
        } else {
            out += text[i];
        }
    }
    return out;
}

// The position after the bracket that closes the one at `open`; -1 when none.
qsizetype AfterClosing(const QString& text, qsizetype open, QChar opening, QChar closing)
{
    // Brackets of the same pair nest: for "<a<b>>" the depth goes 1, 2, 1, 0 and the result is 6,
    // the position after the last bracket.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == opening)
            ++depth;
        else if (text[i] == closing && --depth == 0)
            return i + 1;
    }
    return -1;
}

qsizetype SkipSpace(const QString& text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

// Empty when no identifier character stands at `i`; FunctionDeclarations relies on that to reject
// a type that no name follows.
QString IdentifierAt(const QString& text, qsizetype i)
{
    qsizetype end = i;
    while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == QLatin1Char('_')))
        ++end;
    return text.mid(i, end - i);
}

// Where the type at `start` ends: after the closing bracket of std::function<...>
// or after an alias name.
qsizetype TypeEnd(const QString& text, qsizetype start)
{
    // 13 is the length of "std::function"; space may stand between it and the bracket. A missing
    // or unclosed bracket gives -1, and the caller drops the match.
    if (text.mid(start, 13) == QLatin1String("std::function")) {
        const qsizetype open = SkipSpace(text, start + 13);
        return open < text.size() && text[open] == QLatin1Char('<') ? AfterClosing(text, open, '<', '>') : -1;
    }
    return start + IdentifierAt(text, start).size();
}

// Every declaration "<function type> <name> ;|=|{" in the text: the name and
// the words before the type back to the previous statement or bracket.
struct FunctionDeclaration {
    QString name;
    QStringList leadingWords;
    // True when the type follows "(" or ",", which marks a parameter with a default value, as in
    // "f(Maker m = {})", rather than a variable.
    bool afterOpenParameter = false;
};

// Any of the words, whole.
QRegularExpression AnyWord(const QStringList& words)
{
    // The lookarounds bar word characters on both sides, so "Maker" is not found in "MakerList",
    // while "Space::Hooks" still contains the word "Hooks".
    QStringList escaped;
    for (const QString& word : words)
        escaped.append(QRegularExpression::escape(word));
    return QRegularExpression(QStringLiteral("(?<!\\w)(?:") + escaped.join(QLatin1Char('|')) +
                              QStringLiteral(")(?!\\w)"));
}

std::vector<FunctionDeclaration> FunctionDeclarations(const QString& text, const QRegularExpression& functionType)
{
    std::vector<FunctionDeclaration> found;
    for (auto it = functionType.globalMatch(text); it.hasNext();) {
        const qsizetype start = it.next().capturedStart();
        const qsizetype typeEnd = TypeEnd(text, start);
        if (typeEnd < 0)
            continue;
        // For "inline Maker MakeDefault;" the name is MakeDefault and the character after it is
        // ";". A returned reference such as "std::function<void()>& Refresh(" has no identifier
        // straight after the type and is dropped, as is a name followed by a parenthesis.
        const qsizetype nameStart = SkipSpace(text, typeEnd);
        const QString name = IdentifierAt(text, nameStart);
        const qsizetype after = SkipSpace(text, nameStart + name.size());
        if (name.isEmpty() || after >= text.size() || !QStringLiteral(";={").contains(text[after]))
            continue;
        // Walks back to just after the previous semicolon, brace, opening parenthesis or comma. A
        // colon does not stop it, so "public:" can be among the leading words.
        qsizetype lead = start;
        while (lead > 0 && !QStringLiteral(";{}(,").contains(text[lead - 1]))
            --lead;
        FunctionDeclaration declaration;
        declaration.name = name;
        declaration.leadingWords =
            text.mid(lead, start - lead).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        declaration.afterOpenParameter = lead > 0 && QStringLiteral("(,").contains(text[lead - 1]);
        found.push_back(declaration);
    }
    return found;
}

} // namespace

void HookScan::AddHeader(const QString& name, const QString& text)
{
    headers_[name] = WithoutComments(text);
}

QStringList HookScan::Hooks() const
{
    // Function types and structures of functions, from every header.
    QSet<QString> aliases;
    const QRegularExpression aliasPattern(QStringLiteral("\\busing\\s+(\\w+)\\s*=\\s*std::function\\s*<"));
    for (const auto& [name, text] : headers_)
        for (auto it = aliasPattern.globalMatch(text); it.hasNext();)
            aliases.insert(it.next().captured(1));

    QStringList typeWords = aliases.values();
    typeWords.append(QStringLiteral("std::function"));
    const QRegularExpression functionType = AnyWord(typeWords);

    // Keyed by the bare structure name: when two headers declare function members under one name,
    // the later header in the map's order replaces the earlier.
    std::map<QString, QStringList> hookStructs; // structure -> its function members
    const QRegularExpression structPattern(QStringLiteral("\\bstruct\\s+(\\w+)\\s*\\{"));
    for (const auto& [name, text] : headers_) {
        for (auto it = structPattern.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const qsizetype end = AfterClosing(text, match.capturedEnd() - 1, '{', '}');
            if (end < 0)
                continue;
            // AfterClosing answers one past the closing brace, so end - 1 is the brace itself and
            // the body holds neither brace.
            const QString body = text.mid(match.capturedEnd(), end - 1 - match.capturedEnd());
            QStringList members;
            for (const FunctionDeclaration& d : FunctionDeclarations(body, functionType))
                if (!d.afterOpenParameter && !d.leadingWords.contains(QStringLiteral("using")))
                    members.append(d.name);
            if (!members.isEmpty())
                hookStructs[match.captured(1)] = members;
        }
    }

    QStringList parameterTypes = typeWords;
    for (const auto& [type, members] : hookStructs)
        parameterTypes.append(type);
    const QRegularExpression functionParameter = AnyWord(parameterTypes);

    QStringList hooks;
    const QRegularExpression structVariable(QStringLiteral("\\binline\\s+(\\w+)\\s+(\\w+)\\s*;"));
    // The lookbehind leaves out qualified and member calls such as Site::Register(1, {}). A plain
    // call such as SetRefresh(2, nullptr) still matches, and falls out below because its arguments
    // name no function type.
    const QRegularExpression tableFunction(QStringLiteral("(?<![\\w:.>])((?:Register|Set)\\w*)\\s*\\("));
    for (const auto& [file, text] : headers_) {
        for (const FunctionDeclaration& d : FunctionDeclarations(text, functionType)) {
            const bool declared = d.leadingWords.contains(QStringLiteral("inline")) ||
                                  d.leadingWords.contains(QStringLiteral("static"));
            if (declared && !d.afterOpenParameter && !d.leadingWords.contains(QStringLiteral("using")))
                hooks.append(file + QLatin1Char(':') + d.name);
        }
        for (auto it = structVariable.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const auto members = hookStructs.find(match.captured(1));
            if (members == hookStructs.end())
                continue;
            for (const QString& member : members->second)
                hooks.append(file + QLatin1Char(':') + match.captured(2) + QLatin1Char('.') + member);
        }
        for (auto it = tableFunction.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const qsizetype end = AfterClosing(text, match.capturedEnd() - 1, '(', ')');
            if (end < 0)
                continue;
            const QString parameters = text.mid(match.capturedEnd(), end - 1 - match.capturedEnd());
            const bool takesFunctions = functionParameter.match(parameters).hasMatch();
            if (takesFunctions)
                hooks.append(file + QLatin1Char(':') + match.captured(1));
        }
    }
    // Overloads of one registration function give the same entry more than once.
    hooks.removeDuplicates();
    hooks.sort();
    return hooks;
}

HookScan HookScan::OfTree(const QString& root, const QStringList& skipped)
{
    HookScan scan;
    const QString base = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    for (QDirIterator it(base, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        // With root "src", the path "src/site/A.h" gives the name "site/A.h", whose first section
        // "site" is what `skipped` is compared with.
        const QString name = path.mid(base.size());
        if (skipped.contains(name.section(QLatin1Char('/'), 0, 0)))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            scan.AddHeader(name, QString::fromUtf8(file.readAll()));
    }
    return scan;
}
