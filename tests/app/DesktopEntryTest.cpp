#include "common/ResourceFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

// What the installation gives a Linux desktop: an entry that starts Tervix7
// under its Japanese name, and the icon it names.
TEST(DesktopEntry, StartsTervix7WithItsOwnIcon)
{
    const QString folder = ResourceFolder::Path() + QStringLiteral("/desktop");
    QFile entry(folder + QStringLiteral("/tervix7.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("[Desktop Entry]"));
    for (const char* line : {"Type=Application", "Exec=Tervix7", "Icon=tervix7", "Terminal=false", "Name[ja]=Tervix7"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;

    QSvgRenderer icon(folder + QStringLiteral("/tervix7.svg"));
    ASSERT_TRUE(icon.isValid());
    QImage picture(128, 128, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    icon.render(&painter);
    painter.end();
    EXPECT_NE(picture.pixelColor(64, 100).alpha(), 0); // the slope fills the lower half
    picture.save(QDir::currentPath() + QStringLiteral("/Tervix7Icon.png"));
}
