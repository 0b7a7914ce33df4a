#include "drawing/CBitmapBuffer.h"

#include "platform/PainterSurface.h"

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
    if (w == width_ && h == height_)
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

void CBitmapBuffer::LoadImage(DrawSurface& target)
{
    if (width_ <= 0 || height_ <= 0)
        return;
    target.BitBlt(0, 0, width_, height_, *surface_, 0, 0);
}
