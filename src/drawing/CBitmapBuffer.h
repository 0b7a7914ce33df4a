#pragma once

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <memory>

class DrawSurface;
class PainterSurface;

// An off-screen copy of a sheet window's picture. A sheet pass draws into it
// through hdc(); while the sheet is held fixed (panning, zooming by the mouse,
// dragging, placing a figure) the window is repainted by copying it back.
class CBitmapBuffer {
public:
    // Starts invalid, over a 1 x 1 picture.
    CBitmapBuffer();
    ~CBitmapBuffer();
    CBitmapBuffer(const CBitmapBuffer&) = delete;
    CBitmapBuffer& operator=(const CBitmapBuffer&) = delete;

    void Invalidate() { width_ = -1; }
    bool IsInvalidate() const { return width_ == -1; }
    // Size of the picture in pixels; Width is -1 while invalid.
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Sizes the picture to w x h pixels (a new picture only when the size
    // differs) and fills it with the colour (0x00BBGGRR).
    void ClearImage(int32_t w, int32_t h, uint32_t colour);
    // Takes w x h pixels from (0, 0) of the source into the picture.
    void SaveImage(DrawSurface& source, int32_t w, int32_t h);
    // Moves the picture's pixels by dx, dy pixels and fills what they uncover
    // with the colour (0x00BBGGRR). False, and nothing moved, while invalid or
    // when the move uncovers the whole picture.
    bool Scroll(int32_t dx, int32_t dy, uint32_t colour);
    // Moves what the surface draws by whole pixels and clips it to `clip`
    // (pixels; empty: no clip).
    void SetDeviceOffset(QPoint offset, const QRegion& clip);
    // Fills that part of a valid picture (pixels) with the colour (0x00BBGGRR).
    void Fill(const QRegion& part, uint32_t colour);
    // Copies the picture onto (0, 0) of the target.
    void LoadImage(DrawSurface& target);

    // The surface over the picture; it stays the same object for the buffer's
    // life, whatever size the picture takes.
    DrawSurface* hdc() const;

private:
    void Resize(int32_t w, int32_t h);

    QImage image_;
    std::unique_ptr<PainterSurface> surface_;
    int32_t width_ = -1;
    int32_t height_ = 1;
};
