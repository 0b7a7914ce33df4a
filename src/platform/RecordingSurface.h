#pragma once

#include "platform/DrawSurface.h"

#include <QStringList>

#include <memory>
#include <unordered_map>
#include <vector>

// One call made on a recording surface: its name and its arguments in device
// units (text, object description or picture size in `text`).
struct SurfaceCall {
    QString name;
    std::vector<int64_t> args;
    QString text;

    // "LineTo 40 0", "TextOut 10 -20 \"abc\"", "SelectPen pen 0 2 0x0000ff".
    QString Describe() const;
};

// A drawing surface that writes down every call with its arguments, so that what
// a routine drew can be checked call by call. It forwards each call to another
// surface when given one (and answers with that surface's results); on its own
// it keeps the objects and text state itself and draws nothing.
class RecordingSurface final : public DrawSurface {
public:
    // On its own, reporting a drawing area of the given size in millimetres.
    explicit RecordingSurface(int widthMm = 0, int heightMm = 0);
    // In front of `target`, which must outlive it.
    explicit RecordingSurface(DrawSurface& target);
    ~RecordingSurface() override;

    const std::vector<SurfaceCall>& Calls() const { return calls_; }
    // Every call described, in order; or only the calls of the given names.
    QStringList Lines() const;
    QStringList Lines(const QStringList& names) const;
    int Count(const QString& name) const;
    void Clear() { calls_.clear(); }

    int HorzSizeMm() const override;
    int VertSizeMm() const override;
    MapMode SetMapMode(MapMode mode) override;
    MapMode GetMapMode() const override { return target_->GetMapMode(); }

    Handle CreatePen(int32_t style, int32_t width, uint32_t colour) override;
    Handle CreateBrush(int32_t style, uint32_t colour) override;
    Handle CreateFont(const SurfaceFont& font) override;
    Handle SelectPen(Handle pen) override;
    Handle SelectBrush(Handle brush) override;
    Handle SelectFont(Handle font) override;
    bool DeleteObject(Handle object) override;

    uint32_t SetTextColor(uint32_t colour) override;
    uint32_t SetBkColor(uint32_t colour) override;
    int32_t SetBkMode(int32_t mode) override;
    uint32_t SetTextAlign(uint32_t align) override;
    uint32_t GetTextAlign() const override { return target_->GetTextAlign(); }
    int32_t SetTextCharacterExtra(int32_t extra) override;

    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    QPoint CurrentPosition() const override { return target_->CurrentPosition(); }

    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polygon(std::span<const QPoint> points) override;
    void TextOut(int32_t x, int32_t y, const QString& text) override;
    void DrawTextInCell(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QString& text) override;
    void FillWithBkColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    QSize GetTextExtent(const QString& text) const override { return target_->GetTextExtent(text); }

    void StretchImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image, RasterOp op) override;
    void BitBlt(int32_t x, int32_t y, int32_t w, int32_t h, DrawSurface& source, int32_t sx, int32_t sy,
                RasterOp op = RasterOp::Copy) override;
    QImage ReadPixels(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void Flush() override { target_->Flush(); }

private:
    void Log(const char* name, std::vector<int64_t> args, QString text = {});
    void Remember(Handle object, QString description);

    std::unique_ptr<DrawSurface> own_;
    DrawSurface* target_ = nullptr;
    std::vector<SurfaceCall> calls_;
    // What each object made through this surface is, for the log of selections.
    std::unordered_map<Handle, QString> objects_;
};
