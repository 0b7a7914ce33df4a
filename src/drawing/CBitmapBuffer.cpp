#include "drawing/CBitmapBuffer.h"

#include "platform/PainterSurface.h"

#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <cstring>

CBitmapBuffer::CBitmapBuffer() : image_(1, 1, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    surface_ = std::make_unique<PainterSurface>(image_);
}

CBitmapBuffer::~CBitmapBuffer() = default;

DrawSurface* CBitmapBuffer::hdc() const
{
    return surface_.get();
}

void CBitmapBuffer::Resize(int32_t w, int32_t h)
{
    // An invalid buffer of the same size keeps its picture: it is filled anew
    // rather than allocated for every redraw.
    const QSize kept = image_.size();
    width_ = kept.width();
    height_ = kept.height();
    if (w == kept.width() && h == kept.height())
        return;
    // The painter lets go of the old picture; the surface, with its selected
    // objects, stays and paints on the new one from its next call.
    surface_->End();
    QImage next = w > 0 && h > 0 ? QImage(w, h, QImage::Format_RGB32) : QImage();
    if (next.isNull()) {
        // No picture of that size: carry on with a 1 x 1 one.
        next = QImage(1, 1, QImage::Format_RGB32);
    }
    image_ = std::move(next);
    width_ = image_.width();
    height_ = image_.height();
}

void CBitmapBuffer::ClearImage(int32_t w, int32_t h, uint32_t colour)
{
    Resize(w, h);
    surface_->SetBkColor(colour);
    surface_->FillWithBkColor(0, 0, w, h);
}

void CBitmapBuffer::SaveImage(DrawSurface& source, int32_t w, int32_t h)
{
    Resize(w, h);
    surface_->BitBlt(0, 0, w, h, source, 0, 0);
}

bool CBitmapBuffer::Scroll(int32_t dx, int32_t dy, uint32_t colour)
{
    if (IsInvalidate() || std::abs(dx) >= width_ || std::abs(dy) >= height_)
        return false;
    // The painter lets go of the picture while its pixels move.
    surface_->End();
    const int32_t keptBytes = (width_ - std::abs(dx)) * int32_t(sizeof(QRgb));
    const int32_t from = dx < 0 ? -dx : 0;
    const int32_t to = dx > 0 ? dx : 0;
    const auto moveRow = [&](int32_t sourceRow, int32_t targetRow) {
        const uchar* source = image_.constScanLine(sourceRow);
        uchar* target = image_.scanLine(targetRow);
        std::memmove(target + to * int32_t(sizeof(QRgb)), source + from * int32_t(sizeof(QRgb)), size_t(keptBytes));
    };
    // Rows move away from the side they are copied towards, so that no row is
    // overwritten before it has moved.
    if (dy > 0) {
        for (int32_t y = height_ - 1; y >= dy; --y)
            moveRow(y - dy, y);
    } else {
        for (int32_t y = 0; y < height_ + dy; ++y)
            moveRow(y - dy, y);
    }
    const QRect all(0, 0, width_, height_);
    Fill(QRegion(all).subtracted(QRegion(all.translated(dx, dy))), colour);
    return true;
}

void CBitmapBuffer::Fill(const QRegion& part, uint32_t colour)
{
    if (IsInvalidate())
        return;
    surface_->End();
    const QRgb fill = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    for (const QRect& r : part.intersected(QRect(0, 0, width_, height_))) {
        for (int32_t y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            std::fill(row + r.left(), row + r.right() + 1, fill);
        }
    }
}

void CBitmapBuffer::SetDeviceOffset(QPoint offset, const QRegion& clip)
{
    surface_->SetDeviceOffset(offset, clip);
}

void CBitmapBuffer::LoadImage(DrawSurface& target)
{
    if (width_ <= 0 || height_ <= 0)
        return;
    target.BitBlt(0, 0, width_, height_, *surface_, 0, 0);
}
