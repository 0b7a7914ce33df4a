#pragma once

#include "platform/Cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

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
