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
    SetFontSize(points);
}

void PlotPictureBox::SetFontSize(double points)
{
    fontPoints_ = points;
    // Sized in pixels of the box, not of the screen that happens to show it.
    if (!hasMade_)
        font_.setPixelSize(std::max(1, int(std::lround(points * DotsPerInch / PointsPerInch))));
}

PlotPictureBox::FontSelection::FontSelection(PlotPictureBox& box, const MadeFont& font)
    : box_(box), keptFont_(box.font_), keptMade_(box.made_), keptHasMade_(box.hasMade_)
{
    QString face = font.face;
    if (face.startsWith(QLatin1Char('@')))
        face.remove(0, 1);
    box.font_ = QFont(SurfaceFonts::InstalledFace(face));
    // A height of 0 asks for the default size, as a device context does.
    box.font_.setPixelSize(font.pixelHeight != 0 ? std::abs(font.pixelHeight) : 12);
    box.made_ = font;
    box.hasMade_ = true;
}

PlotPictureBox::FontSelection::~FontSelection()
{
    box_.font_ = keptFont_;
    box_.made_ = keptMade_;
    box_.hasMade_ = keptHasMade_;
}

QSizeF PlotPictureBox::TextExtent(const QString& text) const
{
    const QFontMetricsF metrics(font_, &image_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

QPen PlotPictureBox::PenOf(const QColor& colour) const
{
    // Width 1 stays the cosmetic pen the plots have always drawn with; a wider
    // pen ends flat at the end points, as a device-context pen of that width.
    QPen pen(colour, drawWidth_ <= 1 ? 0 : drawWidth_);
    pen.setStyle(drawStyle_ == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    if (drawWidth_ > 1)
        pen.setCapStyle(Qt::FlatCap);
    return pen;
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
    painter.setPen(PenOf(colour));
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

void PlotPictureBox::Box(double x1, double y1, double x2, double y2, const QColor& colour)
{
    QPainter painter(&image_);
    painter.setPen(PenOf(colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(PixelPoint(x1, y1), PixelPoint(x2, y2)).normalized());
}

void PlotPictureBox::FilledBox(double x1, double y1, double x2, double y2, const QColor& colour)
{
    QPainter painter(&image_);
    painter.setPen(PenOf(colour));
    painter.setBrush(colour);
    painter.drawRect(QRectF(PixelPoint(x1, y1), PixelPoint(x2, y2)).normalized());
}

void PlotPictureBox::PrintTurned(QPainter& painter, const QString& text) const
{
    const QFontMetricsF metrics(font_, &image_);
    const QPointF topLeft = PixelPoint(currentX_, currentY_);
    painter.translate(topLeft);
    // Escapement counts counter-clockwise, the painter clockwise on the screen.
    painter.rotate(-made_.escapement / 10.0);
    const bool vertical = made_.face.startsWith(QLatin1Char('@'));
    double along = 0;
    for (const QChar c : text) {
        const QString glyph(c);
        const double advance = metrics.horizontalAdvance(glyph);
        // In a vertical-writing face a full-width character keeps standing
        // upright in its cell as the text turns.
        if (vertical && c.unicode() >= 0x2E80) {
            painter.save();
            painter.translate(along + advance / 2, metrics.height() / 2);
            painter.rotate(made_.escapement / 10.0);
            painter.drawText(QRectF(-advance / 2, -metrics.height() / 2, advance, metrics.height()), Qt::AlignCenter,
                             glyph);
            painter.restore();
        } else {
            painter.drawText(QPointF(along, metrics.ascent()), glyph);
        }
        along += advance;
    }
}

void PlotPictureBox::Print(const QString& text)
{
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(foreColor_);
    const QFontMetricsF metrics(font_, &image_);
    if (hasMade_ && made_.escapement % 3600 != 0) {
        PrintTurned(painter, text);
    } else {
        const QPointF topLeft = PixelPoint(currentX_, currentY_);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    }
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
