#pragma once

#include "platform/Cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

// Tervix7's request as it leaves it in the exchange folder: the XML body in the
// Japanese code page behind its declaration.
inline void WriteRequestXml(const QString& folder, const QString& body)
{
    QFile request(QDir(folder).filePath(QStringLiteral("Request.xml")));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write(QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n") + Cp932::Encode(body));
}
