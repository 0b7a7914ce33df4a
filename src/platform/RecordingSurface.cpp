/*
 * Notes drawing calls as SurfaceCall entries and then passes them to target_, which does the work
 * and supplies the return values. target_ is either a caller's surface or a StateOnlySurface that
 * the recorder owns, which stores objects, text state and position but ignores shapes. Creating an
 * object also files a description under its handle in objects_; later selections and deletions
 * look it up there, so log lines name a pen by its properties rather than by its handle. Lines and
 * Count read the collected calls back.
 */
#include "platform/RecordingSurface.h"

#include "platform/DrawingPasses.h"
#include "platform/SurfaceState.h"

#include <QImage>

namespace {

QString RasterOpName(DrawSurface::RasterOp op)
{
    switch (op) {
    case DrawSurface::RasterOp::And:
        return QStringLiteral("and");
    case DrawSurface::RasterOp::AndBlackWhite:
        return QStringLiteral("and-bw");
    case DrawSurface::RasterOp::Copy:
        // Copy shares the final return, which also covers a value outside the enumeration. With no
        // default label, a compiler can still warn when an enumerator is added and not handled.
        break;
    }
    return QStringLiteral("copy");
}

// The surface behind a recording surface that stands alone: it keeps the
// objects and text state and measures texts, but has no pixels.
class StateOnlySurface final : public DrawSurface {
public:
    StateOnlySurface(int widthMm, int heightMm) : widthMm_(widthMm), heightMm_(heightMm) {}

    int HorzSizeMm() const override { return widthMm_; }
    int VertSizeMm() const override { return heightMm_; }
    // The setters here hand back the former value through std::exchange, so a caller can save a
    // setting, change it and restore it later.
    MapMode SetMapMode(MapMode mode) override { return std::exchange(state_.mapMode, mode); }
    MapMode GetMapMode() const override { return state_.mapMode; }

    Handle CreatePen(int32_t style, int32_t width, uint32_t colour) override
    {
        return state_.AddPen({style, width, colour});
    }
    // Only BS_SOLID counts as solid; the exact value of another style is not kept.
    Handle CreateBrush(int32_t style, uint32_t colour) override { return state_.AddBrush({style == BS_SOLID, colour}); }
    Handle CreateFont(const SurfaceFont& font) override { return state_.AddFont(font); }
    Handle SelectPen(Handle pen) override { return state_.SelectPen(pen); }
    Handle SelectBrush(Handle brush) override { return state_.SelectBrush(brush); }
    Handle SelectFont(Handle font) override { return state_.SelectFont(font); }
    bool DeleteObject(Handle object) override { return state_.Delete(object); }

    uint32_t SetTextColor(uint32_t colour) override { return std::exchange(state_.textColour, colour); }
    uint32_t SetBkColor(uint32_t colour) override { return std::exchange(state_.bkColour, colour); }
    int32_t SetBkMode(int32_t mode) override { return std::exchange(state_.bkMode, mode); }
    uint32_t SetTextAlign(uint32_t align) override { return std::exchange(state_.textAlign, align); }
    uint32_t GetTextAlign() const override { return state_.textAlign; }
    int32_t SetTextCharacterExtra(int32_t extra) override { return std::exchange(state_.charExtra, extra); }

    void MoveTo(int32_t x, int32_t y) override { state_.position = QPoint(x, y); }
    // No line is drawn, but the position moves to its end, so CurrentPosition answers as it would
    // after a real line.
    void LineTo(int32_t x, int32_t y) override { state_.position = QPoint(x, y); }
    QPoint CurrentPosition() const override { return state_.position; }

    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
    void Polygon(std::span<const QPoint>) override {}
    void TextOut(int32_t, int32_t, const QString&) override {}
    void DrawTextInCell(int32_t, int32_t, int32_t, int32_t, const QString&) override {}
    void FillWithBkColor(int32_t, int32_t, int32_t, int32_t) override {}
    QSize GetTextExtent(const QString& text) const override
    {
        // Depends on the selected font and the extra character spacing, so layout code that
        // measures before drawing sees the effect of its earlier calls.
        return SurfaceFonts::TextExtent(state_.CurrentFont(), state_.charExtra, text);
    }
    void StretchImage(int32_t, int32_t, int32_t, int32_t, const QImage&, RasterOp) override {}
    QImage ReadPixels(int32_t, int32_t, int32_t, int32_t) override { return QImage(); }
    void Flush() override {}

private:
    int widthMm_;
    int heightMm_;
    SurfaceState state_;
};

// Pads to at least six hex digits, so 255 gives 0x0000ff. The parameter is 64 bits wide because
// SurfaceCall keeps its arguments so; the cast brings it back to the 32-bit colour.
QString HexColour(int64_t colour)
{
    return QStringLiteral("0x%1").arg(uint32_t(colour), 6, 16, QLatin1Char('0'));
}

} // namespace

QString SurfaceCall::Describe() const
{
    QString line = name;
    // These two calls carry their colour as a number in args, which would otherwise print in
    // decimal. The creating calls put theirs in the text, already in hex.
    const bool colourArgs = name == QLatin1String("SetTextColor") || name == QLatin1String("SetBkColor");
    for (const int64_t a : args)
        line += QLatin1Char(' ') + (colourArgs ? HexColour(a) : QString::number(a));
    // A null text means the call has none and adds no trailing space; an empty but non-null text
    // would still add one.
    if (!text.isNull())
        line += QLatin1Char(' ') + text;
    return line;
}

// own_ is declared before target_ in the class and so is built first; swapping the two members
// would make target_ read own_ before it exists.
RecordingSurface::RecordingSurface(int widthMm, int heightMm)
    : own_(std::make_unique<StateOnlySurface>(widthMm, heightMm)), target_(own_.get())
{
    DrawingPasses::StartNew();
}

// own_ stays empty here, so destroying the recorder leaves the target alive.
RecordingSurface::RecordingSurface(DrawSurface& target) : target_(&target)
{
    DrawingPasses::StartNew();
}

RecordingSurface::~RecordingSurface() = default;

void RecordingSurface::Log(const char* name, std::vector<int64_t> args, QString text)
{
    calls_.push_back({QString::fromLatin1(name), std::move(args), std::move(text)});
}

// Handle 0 is not filed, so selecting it logs as "other". A handle value that the target gives out
// again replaces the old description. Clear empties only the calls, so objects made before it keep
// their names in later lines.
void RecordingSurface::Remember(Handle object, QString description)
{
    if (object != 0)
        objects_[object] = std::move(description);
}

QStringList RecordingSurface::Lines() const
{
    QStringList lines;
    for (const SurfaceCall& c : calls_)
        lines.append(c.Describe());
    return lines;
}

// Names match whole and case-sensitively, and the kept calls stay in their recorded order; an
// empty list of names gives no lines.
QStringList RecordingSurface::Lines(const QStringList& names) const
{
    QStringList lines;
    for (const SurfaceCall& c : calls_) {
        if (names.contains(c.name))
            lines.append(c.Describe());
    }
    return lines;
}

int RecordingSurface::Count(const QString& name) const
{
    return int(std::count_if(calls_.begin(), calls_.end(), [&](const SurfaceCall& c) { return c.name == name; }));
}

int RecordingSurface::HorzSizeMm() const
{
    return target_->HorzSizeMm();
}

int RecordingSurface::VertSizeMm() const
{
    return target_->VertSizeMm();
}

DrawSurface::MapMode RecordingSurface::SetMapMode(MapMode mode)
{
    Log("SetMapMode", {int64_t(mode)});
    return target_->SetMapMode(mode);
}

DrawSurface::Handle RecordingSurface::CreatePen(int32_t style, int32_t width, uint32_t colour)
{
    // Logged before forwarding, so a creation that fails in the target still appears. CreatePen(0,
    // 2, 255) logs "CreatePen 0 2 0x0000ff" and files "pen 0 2 0x0000ff" for later selections.
    Log("CreatePen", {style, width}, HexColour(colour));
    const Handle pen = target_->CreatePen(style, width, colour);
    Remember(pen, QStringLiteral("pen %1 %2 %3").arg(style).arg(width).arg(HexColour(colour)));
    return pen;
}

DrawSurface::Handle RecordingSurface::CreateBrush(int32_t style, uint32_t colour)
{
    Log("CreateBrush", {style}, HexColour(colour));
    const Handle brush = target_->CreateBrush(style, colour);
    // A brush that is not solid is described without its style or colour, though the CreateBrush
    // line above shows both.
    Remember(brush, style == BS_SOLID ? QStringLiteral("brush solid %1").arg(HexColour(colour))
                                      : QStringLiteral("brush hollow"));
    return brush;
}

DrawSurface::Handle RecordingSurface::CreateFont(const SurfaceFont& font)
{
    // The last two places touch, and the italic text brings its own space, so an upright font ends
    // at its weight with no trailing blank.
    const QString description = QStringLiteral("font \"%1\" %2 %3 %4%5")
                                    .arg(font.face)
                                    .arg(font.height)
                                    .arg(font.escapement)
                                    .arg(font.weight)
                                    .arg(font.italic ? QStringLiteral(" italic") : QString());
    Log("CreateFont", {}, description);
    const Handle handle = target_->CreateFont(font);
    Remember(handle, description);
    return handle;
}

DrawSurface::Handle RecordingSurface::SelectPen(Handle pen)
{
    const auto it = objects_.find(pen);
    // "other" stands for a handle that was not created through this recorder, such as one made
    // directly on the target.
    Log("SelectPen", {}, it != objects_.end() ? it->second : QStringLiteral("other"));
    return target_->SelectPen(pen);
}

DrawSurface::Handle RecordingSurface::SelectBrush(Handle brush)
{
    const auto it = objects_.find(brush);
    Log("SelectBrush", {}, it != objects_.end() ? it->second : QStringLiteral("other"));
    return target_->SelectBrush(brush);
}

DrawSurface::Handle RecordingSurface::SelectFont(Handle font)
{
    const auto it = objects_.find(font);
    Log("SelectFont", {}, it != objects_.end() ? it->second : QStringLiteral("other"));
    return target_->SelectFont(font);
}

bool RecordingSurface::DeleteObject(Handle object)
{
    const auto it = objects_.find(object);
    Log("DeleteObject", {}, it != objects_.end() ? it->second : QStringLiteral("other"));
    const bool deleted = target_->DeleteObject(object);
    // The description goes only once the target confirms the deletion; after a refusal the object
    // can still be selected and must keep its name. The lookup comes first because the log line
    // needs the description before it is erased.
    if (deleted && it != objects_.end())
        objects_.erase(it);
    return deleted;
}

uint32_t RecordingSurface::SetTextColor(uint32_t colour)
{
    Log("SetTextColor", {colour});
    return target_->SetTextColor(colour);
}

uint32_t RecordingSurface::SetBkColor(uint32_t colour)
{
    Log("SetBkColor", {colour});
    return target_->SetBkColor(colour);
}

int32_t RecordingSurface::SetBkMode(int32_t mode)
{
    Log("SetBkMode", {mode});
    return target_->SetBkMode(mode);
}

uint32_t RecordingSurface::SetTextAlign(uint32_t align)
{
    Log("SetTextAlign", {align});
    return target_->SetTextAlign(align);
}

int32_t RecordingSurface::SetTextCharacterExtra(int32_t extra)
{
    Log("SetTextCharacterExtra", {extra});
    return target_->SetTextCharacterExtra(extra);
}

void RecordingSurface::MoveTo(int32_t x, int32_t y)
{
    Log("MoveTo", {x, y});
    target_->MoveTo(x, y);
}

void RecordingSurface::LineTo(int32_t x, int32_t y)
{
    Log("LineTo", {x, y});
    target_->LineTo(x, y);
}

void RecordingSurface::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Log("Ellipse", {x1, y1, x2, y2});
    target_->Ellipse(x1, y1, x2, y2);
}

void RecordingSurface::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Log("Rectangle", {x1, y1, x2, y2});
    target_->Rectangle(x1, y1, x2, y2);
}

void RecordingSurface::Polygon(std::span<const QPoint> points)
{
    // Points are flattened to x, y pairs, so (0,0), (40,0), (40,30) logs as "Polygon 0 0 40 0 40
    // 30" and the point count is half the number of arguments.
    std::vector<int64_t> args;
    args.reserve(points.size() * 2);
    for (const QPoint& p : points) {
        args.push_back(p.x());
        args.push_back(p.y());
    }
    Log("Polygon", std::move(args));
    target_->Polygon(points);
}

void RecordingSurface::TextOut(int32_t x, int32_t y, const QString& text)
{
    // The quotes keep leading and trailing blanks visible and let an empty text show as a pair of
    // quotes.
    Log("TextOut", {x, y}, QLatin1Char('"') + text + QLatin1Char('"'));
    target_->TextOut(x, y, text);
}

void RecordingSurface::DrawTextInCell(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QString& text)
{
    Log("DrawTextInCell", {x1, y1, x2, y2}, QLatin1Char('"') + text + QLatin1Char('"'));
    target_->DrawTextInCell(x1, y1, x2, y2, text);
}

void RecordingSurface::FillWithBkColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Log("FillWithBkColor", {x1, y1, x2, y2});
    target_->FillWithBkColor(x1, y1, x2, y2);
}

void RecordingSurface::StretchImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image, RasterOp op)
{
    // Records the picture's size and not its pixels, so two different pictures of equal size give
    // the same line. A 32 by 16 image combined with And ends in "32x16 and".
    Log("StretchImage", {x1, y1, x2, y2},
        QStringLiteral("%1x%2 %3").arg(image.width()).arg(image.height())
            .arg(RasterOpName(op)));
    target_->StretchImage(x1, y1, x2, y2, image, op);
}

void RecordingSurface::BitBlt(int32_t x, int32_t y, int32_t w, int32_t h, DrawSurface& source, int32_t sx, int32_t sy,
                              RasterOp op)
{
    // The source's offset is logged but not which surface it is. The source goes on to the target
    // as it was given, even when it is itself a recorder.
    Log("BitBlt", {x, y, w, h, sx, sy}, RasterOpName(op));
    target_->BitBlt(x, y, w, h, source, sx, sy, op);
}

QImage RecordingSurface::ReadPixels(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // Reading back adds no entry to the log. A recorder standing alone returns a null image, since
    // its own surface has no pixels.
    return target_->ReadPixels(x, y, w, h);
}
