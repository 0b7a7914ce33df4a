#pragma once

class QPaintDevice;

// The device that one drawing pass draws on: a window's surface, an image, a
// printer or a PDF file. It stands where the graphics device context stood.
class DrawSurface {
public:
    explicit DrawSurface(QPaintDevice& device) : device_(device) {}

    QPaintDevice& Device() const { return device_; }

    // The device's drawing area in whole millimetres; for a printer or PDF the
    // printable area of the page.
    int HorzSizeMm() const;
    int VertSizeMm() const;

private:
    QPaintDevice& device_;
};
