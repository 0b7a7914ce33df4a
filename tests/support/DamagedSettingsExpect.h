#pragma once

// The one warning with which start-up tells a damaged settings file that it
// kept aside, and the backup it made.

#include "platform/MessageBoxes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

#include <gtest/gtest.h>

// One warning that begins with the file's kind (`what`) and names the file and
// its backup, which holds the damaged bytes.
inline void ExpectDamagedFileKeptAside(const std::vector<MessageBoxes::Box>& boxes, const QString& path,
                                       const QString& what, const QByteArray& damaged)
{
    const QString backup = path + QStringLiteral(".bak");
    ASSERT_EQ(boxes.size(), 1u);
    const QString& text = boxes[0].text;
    EXPECT_TRUE(text.startsWith(what + QStringLiteral("が壊れているため"))) << text.toStdString();
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_TRUE(text.contains(backup)) << text.toStdString();
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    QFile kept(backup);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
}
