#include "platform/StrokeFont.h"

#include "platform/DrawSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

extern "C" {
#include <hersheyfont.h>
}

#ifndef TERVIX_HERSHEY_FONT_DIR
#define TERVIX_HERSHEY_FONT_DIR "/usr/share/hershey-fonts"
#endif

namespace {

// Hershey glyphs stand on a baseline at y 0 with capitals 21 units high and
// descenders to -7; their em square runs from -7 to 25.
constexpr double HersheyEmBottom = -7.0;
constexpr double HersheyEm = 32.0;
// Outlines are traced at this size; the flattening of curves is fine enough
// for any character drawn smaller than a page.
constexpr int OutlineTracePixels = 256;
// The Hershey loader keeps one glyph per line for the codes 32 to 255 and writes
// past its table on a longer file, so longer or larger files are refused before
// it reads them.
constexpr qsizetype HersheyMaxLines = 224;
constexpr qint64 HersheyMaxFileBytes = 256 * 1024;
// Device coordinates are kept where a 32-bit value holds them.
constexpr double StrokeDeviceLimit = 2147483520.0;

struct HersheyFontFree {
    void operator()(hershey_font* font) const { hershey_font_free(font); }
};

// A traced outline glyph in its font's pixels: x right from the origin, y up
// from the baseline.
struct OutlineGlyph {
    std::vector<QPolygonF> contours;
    double advance = 0.0;
};

struct StrokeFontState {
    std::unique_ptr<hershey_font, HersheyFontFree> hershey;
    QHash<char32_t, OutlineGlyph> outlines;
    double outlineAscent = 0.0;
    double outlineDescent = 0.0;
};

StrokeFontState& OpenStrokeFontState()
{
    static StrokeFontState state;
    return state;
}

bool IsHalfWidthCharacter(char32_t c)
{
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}

// The Hershey glyph's ASCII code for a letter, digit or sign in either width; 0
// for a blank; -1 for a character the Hershey font does not draw.
int HersheyCodeOf(char32_t c)
{
    if (c == 0x20 || c == 0x3000)
        return 0;
    if (c >= 0x21 && c <= 0x7E)
        return int(c);
    if (c >= 0xFF01 && c <= 0xFF5E)
        return int(c - 0xFEE0);
    return -1;
}

bool FitsTheHersheyLoader(const QString& path)
{
    QFile file(path);
    if (file.size() > HersheyMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const qsizetype lines = bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1);
    return bytes.size() <= HersheyMaxFileBytes && lines <= HersheyMaxLines;
}

const OutlineGlyph& TracedOutline(StrokeFontState& state, char32_t c)
{
    const auto found = state.outlines.constFind(c);
    if (found != state.outlines.constEnd())
        return *found;
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(OutlineTracePixels);
    const QFontMetricsF metrics(font);
    if (state.outlineAscent + state.outlineDescent <= 0.0) {
        state.outlineAscent = metrics.ascent();
        state.outlineDescent = metrics.descent();
    }
    const QString text = QString::fromUcs4(&c, 1);
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    OutlineGlyph glyph;
    glyph.advance = metrics.horizontalAdvance(text);
    for (QPolygonF contour : path.toSubpathPolygons()) {
        if (contour.size() < 2)
            continue;
        if (contour.first() != contour.last())
            contour.append(contour.first());
        for (QPointF& p : contour)
            p.setY(-p.y());
        glyph.contours.push_back(std::move(contour));
    }
    return *state.outlines.insert(c, std::move(glyph));
}

int32_t StrokeDeviceUnits(double v)
{
    return int32_t(std::clamp(std::nearbyint(v), -StrokeDeviceLimit, StrokeDeviceLimit));
}

// A turn of the glyph points about a pivot, millimetres of output, y up.
struct StrokeTurn {
    double pivotX = 0.0;
    double pivotY = 0.0;
    double cosine = 1.0;
    double sine = 0.0;
};

// Draws polylines given in millimetres of output, skipping repeated device points.
class StrokePen {
public:
    StrokePen(DrawSurface& surface, const StrokeFont::DeviceScale& scale) : surface_(surface), scale_(scale) {}
    StrokePen(DrawSurface& surface, const StrokeFont::DeviceScale& scale, const StrokeTurn& turn)
        : surface_(surface), scale_(scale), turn_(turn)
    {
    }

    void Start(double x, double y)
    {
        last_ = Device(x, y);
        surface_.MoveTo(last_.x(), last_.y());
    }

    void Continue(double x, double y)
    {
        const QPoint p = Device(x, y);
        if (p == last_)
            return;
        surface_.LineTo(p.x(), p.y());
        last_ = p;
    }

private:
    QPoint Device(double x, double y) const
    {
        if (turn_) {
            const double dx = x - turn_->pivotX;
            const double dy = y - turn_->pivotY;
            x = turn_->pivotX + dx * turn_->cosine - dy * turn_->sine;
            y = turn_->pivotY + dx * turn_->sine + dy * turn_->cosine;
        }
        return QPoint(StrokeDeviceUnits(x * scale_.x), StrokeDeviceUnits(y * scale_.y));
    }

    DrawSurface& surface_;
    StrokeFont::DeviceScale scale_;
    std::optional<StrokeTurn> turn_;
    QPoint last_;
};

// The cell of one character: its left edge, width and bottom, and the given
// character size, in millimetres of output.
struct StrokeCell {
    double left;
    double width;
    double bottom;
    double charWidth;
    double charHeight;
};

void DrawHersheyGlyph(StrokePen& pen, const hershey_glyph& glyph, const StrokeCell& cell)
{
    const double advance = glyph.width;
    double sx = cell.charWidth / HersheyEm;
    if (advance > 0.0)
        sx = std::min(sx, cell.width / advance);
    const double sy = cell.charHeight / HersheyEm;
    const double x0 = cell.left + (cell.width - advance * sx) / 2.0;
    for (const hershey_path* path = glyph.paths; path != nullptr; path = path->next) {
        for (unsigned i = 0; i < path->nverts; ++i) {
            const double x = x0 + path->verts[i].x * sx;
            const double y = cell.bottom + (path->verts[i].y - HersheyEmBottom) * sy;
            if (i == 0)
                pen.Start(x, y);
            else
                pen.Continue(x, y);
        }
    }
}

void DrawOutlineGlyph(StrokePen& pen, const StrokeFontState& state, const OutlineGlyph& glyph,
                      const StrokeCell& cell)
{
    const double em = state.outlineAscent + state.outlineDescent;
    if (em <= 0.0)
        return;
    const double sy = cell.charHeight / em;
    double sx = cell.charWidth / em;
    if (glyph.advance > 0.0)
        sx = std::min(sx, cell.width / glyph.advance);
    const double x0 = cell.left + (cell.width - glyph.advance * sx) / 2.0;
    for (const QPolygonF& contour : glyph.contours) {
        for (qsizetype i = 0; i < contour.size(); ++i) {
            const double x = x0 + contour[i].x() * sx;
            const double y = cell.bottom + (contour[i].y() + state.outlineDescent) * sy;
            if (i == 0)
                pen.Start(x, y);
            else
                pen.Continue(x, y);
        }
    }
}

} // namespace

namespace StrokeFont {

QString HersheyFontFolder()
{
    return QStringLiteral(TERVIX_HERSHEY_FONT_DIR);
}

int32_t OpenGfont(const QString& font)
{
    CloseGfont();
    QString path = font;
    if (!QFileInfo(path).isFile() && !font.isEmpty() && !font.contains(QLatin1Char('/')))
        path = HersheyFontFolder() + QLatin1Char('/') + font + QStringLiteral(".jhf");
    if (font.isEmpty() || !QFileInfo(path).isFile())
        return -1;
    if (!FitsTheHersheyLoader(path))
        return -2;
    std::unique_ptr<hershey_font, HersheyFontFree> loaded(hershey_jhf_font_load(QFile::encodeName(path).constData()));
    if (!loaded)
        return -2;
    bool anyGlyph = false;
    for (int c = 0x21; c <= 0x7E && !anyGlyph; ++c)
        anyGlyph = loaded->glyphs[c].npaths > 0;
    if (!anyGlyph)
        return -2;
    OpenStrokeFontState().hershey = std::move(loaded);
    return 0;
}

int32_t CloseGfont()
{
    StrokeFontState& state = OpenStrokeFontState();
    if (!state.hershey)
        return -1;
    state.hershey.reset();
    return 0;
}

bool IsGfontOpen()
{
    return OpenStrokeFontState().hershey != nullptr;
}

double TextLength(const QString& text, double width, double spacing)
{
    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty())
        return 0.0;
    double total = spacing * double(characters.size() - 1);
    for (const uint c : characters)
        total += IsHalfWidthCharacter(c) ? width / 2.0 : width;
    return total;
}

int32_t GTextOut(DrawSurface& hdc, const DeviceScale& scale, const QString& text, double x, double y, double width,
                 double height, double spacing, double /*further*/, int32_t /*flags*/)
{
    return GTextOutTurned(hdc, scale, text, x, y, width, height, spacing, 0.0);
}

int32_t GTextOutTurned(DrawSurface& hdc, const DeviceScale& scale, const QString& text, double x, double y,
                       double width, double height, double spacing, double angle)
{
    StrokeFontState& state = OpenStrokeFontState();
    if (!state.hershey)
        return -1;
    const bool finite = std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height)
                        && std::isfinite(spacing) && std::isfinite(scale.x) && std::isfinite(scale.y)
                        && std::isfinite(angle);
    if (!finite || !(width > 0.0) || !(height > 0.0))
        return -1;

    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty())
        return 0;
    const double total = TextLength(text, width, spacing);

    // An unturned text keeps its points exactly as they were computed.
    StrokePen pen = angle == 0.0 ? StrokePen(hdc, scale)
                                 : StrokePen(hdc, scale, StrokeTurn{x, y, std::cos(angle), std::sin(angle)});
    StrokeCell cell{x - total / 2.0, 0.0, y - height / 2.0, width, height};
    for (const uint c : characters) {
        cell.width = IsHalfWidthCharacter(c) ? width / 2.0 : width;
        const int code = HersheyCodeOf(c);
        if (code > 0)
            DrawHersheyGlyph(pen, state.hershey->glyphs[code], cell);
        else if (code < 0)
            DrawOutlineGlyph(pen, state, TracedOutline(state, c), cell);
        cell.left += cell.width + spacing;
    }
    return 0;
}

} // namespace StrokeFont
