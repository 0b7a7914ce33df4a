#include "analysis/regression/PlotPictureBox.h"

#include "files/SafeFile.h"
#include "platform/SurfaceState.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double DotsPerInch = 1440.0 / PlotPictureBox::TwipsPerPixel;
constexpr int DotsPerMetre = 3780;  // 96 dots per inch, kept in the bitmap's header

int PixelsOf(double twips)
{
    return std::max(1, int(std::lround(twips / PlotPictureBox::TwipsPerPixel)));
}

QPointF PixelPoint(double x, double y)
{
    return {x / PlotPictureBox::TwipsPerPixel, y / PlotPictureBox::TwipsPerPixel};
}

} // namespace

PlotPictureBox::PlotPictureBox(double widthTwips, double heightTwips)
    : width_(widthTwips), height_(heightTwips), image_(PixelsOf(widthTwips), PixelsOf(heightTwips), QImage::Format_RGB32)
{
    image_.setDotsPerMeterX(DotsPerMetre);
    image_.setDotsPerMeterY(DotsPerMetre);
    SetFont(QStringLiteral("ＭＳ 明朝"), 9);
    image_.fill(backColor_);
}

void PlotPictureBox::SetFont(const QString& face, double points)
{
    font_ = QFont(SurfaceFonts::InstalledFace(face));
    // Sized in pixels of the box, not of the screen that happens to show it.
    font_.setPixelSize(std::max(1, int(std::lround(points * DotsPerInch / PointsPerInch))));
}

void PlotPictureBox::Cls()
{
    image_.fill(backColor_);
    currentX_ = 0;
    currentY_ = 0;
}

void PlotPictureBox::Line(double x1, double y1, double x2, double y2, const QColor& colour)
{
    QPainter painter(&image_);
    painter.setPen(QPen(colour, 0));
    painter.drawLine(PixelPoint(x1, y1), PixelPoint(x2, y2));
}

void PlotPictureBox::Circle(double x, double y, double radius, const QColor& colour)
{
    QPainter painter(&image_);
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    const double r = radius / TwipsPerPixel;
    painter.drawEllipse(PixelPoint(x, y), r, r);
}

void PlotPictureBox::Print(const QString& text)
{
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(foreColor_);
    const QFontMetricsF metrics(font_, &image_);
    const QPointF topLeft = PixelPoint(currentX_, currentY_);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    currentX_ = 0;
    currentY_ += metrics.height() * TwipsPerPixel;
}

PlotPictureBox::SaveResult PlotPictureBox::SaveBitmap(const QString& path) const
{
    const QString failed = QStringLiteral("図形を保存できませんでした。\n") + path;
    if (path.trimmed().isEmpty() || QFileInfo(path).isDir())
        return {false, failed};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image_.save(&buffer, "BMP"))
        return {false, failed};
    QString reason;
    if (!SafeFile::WriteFileWhole(path, bytes, &reason))
        return {false, reason.isEmpty() ? failed : failed + QLatin1Char('\n') + reason};
    return {true, {}};
}
