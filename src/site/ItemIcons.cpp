#include "site/ItemIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

#include <array>

namespace {

constexpr int FirstKindIcon = 2;
constexpr int LastKindIcon = 16;
constexpr int FirstWeatherIcon = 9;
constexpr int LastWeatherIcon = 12;

// One colour per kind icon, 2 to 16, far enough apart to tell the kinds apart.
constexpr std::array<QRgb, LastKindIcon - FirstKindIcon + 1> KindColours = {
    0x1E6FD9, 0x2E9E44, 0xC0392B, 0x8E44AD, 0xD68910, 0x16A085, 0x7F8C8D, 0x2980B9,
    0xA9CCE3, 0xF39C12, 0xE74C3C, 0x117A65, 0x6C3483, 0xB7950B, 0x0E6655};

QIcon KindIcon(int number)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor::fromRgb(KindColours[size_t(number - FirstKindIcon)]));
    // Weather series round, instruments square.
    if (number >= FirstWeatherIcon && number <= LastWeatherIcon)
        painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    else
        painter.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
    return QIcon(picture);
}

// The kind icons, drawn once each: a list of hundreds of items asks for one
// per row. Owned by the application, so no picture outlives it.
class KindIconCache : public QObject {
public:
    using QObject::QObject;
    std::array<QIcon, LastKindIcon - FirstKindIcon + 1> icons;
};

const QIcon& CachedKindIcon(int number)
{
    static QPointer<KindIconCache> cache;
    if (!cache)
        cache = new KindIconCache(QCoreApplication::instance());
    QIcon& icon = cache->icons[size_t(number - FirstKindIcon)];
    if (icon.isNull())
        icon = KindIcon(number);
    return icon;
}

} // namespace

namespace ItemIcons {

QIcon Icon(int number)
{
    if (number == 1)
        return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    if (number >= FirstKindIcon && number <= LastKindIcon)
        return CachedKindIcon(number);
    return {};
}

} // namespace ItemIcons
