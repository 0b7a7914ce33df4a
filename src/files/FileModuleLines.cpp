#include "files/FileModule.h"

#include "files/DataLineFields.h"

#include <algorithm>

namespace {

bool IsBlankChar(QChar c)
{
    return c == QLatin1Char(' ');
}

QStringView TrimmedView(QStringView text)
{
    return DataLineFields::Trimmed(text);
}

QString TrimmedOfBlanks(QStringView text)
{
    return TrimmedView(text).toString();
}

// Stores a field's text, reusing the field's buffer when it holds one of its
// own: the lines of a file are cut into the same list one after the other.
void StoreField(QString& field, QStringView text)
{
    if (field.isDetached() && field.capacity() >= text.size()) {
        field.resize(text.size());
        std::copy(text.begin(), text.end(), field.data());
    } else {
        field = text.toString();
    }
}

// Empties a field, keeping its own buffer.
void EmptyField(QString& field)
{
    if (field.isDetached())
        field.resize(0);
    else
        field.clear();
}

QString TheBlank()
{
    return QStringLiteral(" ");
}

} // namespace

namespace FileModule {

QString SplitDataLine(const QString& text, int count, QStringList& fields, int blank)
{
    count = std::max(count, 2);
    while (fields.size() < count)
        fields.append(QString());
    for (int i = 0; i < count; ++i)
        EmptyField(fields[i]);
    const DataLineFields::Cut cut = DataLineFields::Split(
        QStringView(text), count, blank, [&fields](int i, QStringView field) { StoreField(fields[i], field); });
    return cut.dated ? QStringLiteral("@") : QString();
}

void TakeLastField(const QString& line, QStringList& fields, int index, int n, int blank)
{
    if (index < 1)
        return;
    while (fields.size() < index)
        fields.append(QString());
    QString result = TheBlank();
    if (blank == 1) {
        // Items from the start: the text before each blank, then the rest trimmed,
        // so that a run of blanks (also one at the very start) counts once.
        QStringView rest(line);
        int taken = 0;
        while (true) {
            if (taken == n - 1 && n >= 2) {
                result = TrimmedOfBlanks(rest);
                break;
            }
            const qsizetype at = rest.indexOf(QLatin1Char(' '));
            QStringView token = at < 0 ? rest : rest.left(at);
            while (!token.isEmpty() && IsBlankChar(token.front()))
                token = token.mid(1);
            if (++taken == n) {
                result = token.toString();
                break;
            }
            if (at < 0)
                break;
            rest = TrimmedView(rest.mid(at + 1));
        }
    } else if (n >= 2) {
        qsizetype at = -1;
        for (int k = 0; k < n - 1; ++k) {
            at = line.indexOf(QLatin1Char(','), at + 1);
            if (at < 0)
                break;
        }
        if (at >= 0 && at < line.size() - 1) {
            const QString after = TrimmedOfBlanks(QStringView(line).mid(at + 1));
            if (!after.isEmpty())
                result = after;
        }
    }
    fields[index - 1] = result;
}

} // namespace FileModule
