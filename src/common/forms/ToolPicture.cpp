#include "common/forms/ToolPicture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace ToolPicture {

namespace {

class PaintedEngine final : public QIconEngine {
public:
    PaintedEngine(Painting painting, int grid) : painting_(std::move(painting)), grid_(grid) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int side = std::min(rect.width(), rect.height());
        const QPixmap picture = scaledPixmap(QSize(side, side) * ratio, mode, state, ratio);
        const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawPixmap(square, picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels: the icon is drawn at that resolution, not
    // enlarged from a smaller picture.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QPixmap picture = Render(painting_, grid_, std::min(size.width(), size.height()));
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        picture.setDevicePixelRatio(scale > 0 ? scale : 1.0);
        return picture;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(grid_, grid_), QSize(grid_ * 2, grid_ * 2)};
    }

    QIconEngine* clone() const override { return new PaintedEngine(painting_, grid_); }
    QString key() const override { return QStringLiteral("ToolPicture"); }

private:
    Painting painting_;
    int grid_;
};

} // namespace

QPixmap Render(const Painting& painting, int grid, int pixels)
{
    QPixmap picture(std::max(pixels, 1), std::max(pixels, 1));
    picture.fill(Qt::transparent);
    if (!painting || grid < 1)
        return picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(picture.width()) / grid, double(picture.height()) / grid);
    painting(p);
    return picture;
}

QIcon Icon(Painting painting, int grid)
{
    if (!painting || grid < 1)
        return QIcon();
    return QIcon(new PaintedEngine(std::move(painting), grid));
}

} // namespace ToolPicture
