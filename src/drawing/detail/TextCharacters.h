#pragma once

#include <QString>
#include <QStringList>

// One item per character of the text, for the routines that place a text
// character by character; a character outside the basic plane stays whole.
inline QStringList TextCharacters(const QString& text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        characters.append(text.mid(i, length));
        i += length - 1;
    }
    return characters;
}
