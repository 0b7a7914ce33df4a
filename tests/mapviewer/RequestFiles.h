#pragma once

#include "platform/Cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>

// Tervix7's request as it leaves it in the exchange folder: the XML body in the
// Japanese code page behind its declaration.
inline void WriteRequestXml(const QString& folder, const QString& body)
{
    QFile request(QDir(folder).filePath(QStringLiteral("Request.xml")));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write(QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n") + Cp932::Encode(body));
}

// The request text beside it, one line each, in the Japanese code page.
inline void WriteRequestText(const QString& folder, const QStringList& lines)
{
    QFile text(QDir(folder).filePath(QStringLiteral("Request.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(Cp932::EncodeLines(lines));
}

// A request nested `levels` deep behind a document type whose internal subset
// holds as many end tags in an entity's text: a scan that takes the declaration
// to end at its first '>' counts those, and sees the nesting as shallow.
inline std::string RequestNestedBehindDoctype(int levels)
{
    std::string bytes = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE param [<!ENTITY e \"";
    for (int i = 0; i < levels; ++i)
        bytes += "</a>";
    bytes += "\">]>\r\n<param>";
    for (int i = 0; i < levels; ++i)
        bytes += "<a>";
    for (int i = 0; i < levels; ++i)
        bytes += "</a>";
    bytes += "</param>";
    return bytes;
}
