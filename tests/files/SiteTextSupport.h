#pragma once

#include "common/OleDate.h"
#include "platform/Cp932.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace SiteText {

// Lines of a site text file as the program stores them: CP932, each ended by CR LF.
inline QByteArray Lines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Cp932::Encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

inline QStringList List(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list.append(QString::fromUtf8(line));
    return list;
}

inline double Day(int year, int month, int day)
{
    return *OleDate::FromParts(year, month, day);
}

} // namespace SiteText
