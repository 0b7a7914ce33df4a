/*
 * Hands out numbered pens, brushes and fonts, tracks the selected one of each kind, and turns
 * stored font descriptions into Qt fonts and text sizes. The Add methods store an object under a
 * fresh handle, and the Select methods swap handles of the matching kind. Delete refuses stock and
 * selected objects, which is why the Current getters can fetch theirs without a check.
 * SurfaceFonts works apart from that state: ToQFont resolves face and size, and TextExtent
 * measures through the font cache, which calls ToQFont in turn.
 */
#include "platform/SurfaceState.h"

#include "platform/SurfaceFontCache.h"

#include <QFontMetricsF>

#include <atomic>
#include <cmath>

namespace {

// Ids count up across all surfaces so that no two surfaces share one.
std::atomic<int32_t> NextSurfaceHandle{1};

// Counting starts at 1 because Select answers 0 for a refused handle.
DrawSurface::Handle NewSurfaceHandle()
{
    return NextSurfaceHandle.fetch_add(1);
}

// Windows Japanese faces by their name with half-width letters and blanks, and
// the IPA face of the same design (proportional or fixed, Mincho or Gothic).
struct FaceAlias {
    const char16_t* windowsFace;
    const char16_t* installedFace;
};

// The Windows names must be written as HalfWidthFaceKey returns them, in lower case with
// half-width Latin letters and single blanks, or InstalledFace never matches them.
constexpr FaceAlias WindowsFaceAliases[] = {
    {u"ms p明朝", u"IPAPMincho"},     {u"ms 明朝", u"IPAMincho"},       {u"ms pゴシック", u"IPAPGothic"},
    {u"ms ゴシック", u"IPAGothic"},   {u"ms ui gothic", u"IPAPGothic"}, {u"ms pmincho", u"IPAPMincho"},
    {u"ms mincho", u"IPAMincho"},     {u"ms pgothic", u"IPAPGothic"},   {u"ms gothic", u"IPAGothic"},
    {u"メイリオ", u"IPAPGothic"},     {u"meiryo", u"IPAPGothic"},       {u"meiryo ui", u"IPAPGothic"},
};

// Full-width Latin letters, digits and the ideographic blank as their ASCII
// counterparts, so that "ＭＳ Ｐ明朝" and "MS P明朝" name the same face.
QString HalfWidthFaceKey(const QString& face)
{
    QString key;
    key.reserve(face.size());
    for (QChar c : face) {
        const char16_t u = c.unicode();
        // The full-width forms lie 0xFEE0 above ASCII: U+FF2D less 0xFEE0 is U+004D, the letter M.
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000)
            c = QChar(u' ');
        key.append(c);
    }
    return key.simplified().toLower();
}

} // namespace

// The stock handles are remembered apart from the selected ones, so that Delete still refuses them
// after something else has been selected.
SurfaceState::SurfaceState()
{
    stockPen_ = pen_ = AddPen(Pen{});
    currentPen_ = &std::get<Pen>(objects_.at(pen_));
    stockBrush_ = brush_ = AddBrush(Brush{});
    stockFont_ = font_ = AddFont(SurfaceFont{});
}

SurfaceState::Handle SurfaceState::AddPen(const Pen& pen)
{
    const Handle h = NewSurfaceHandle();
    objects_.emplace(h, pen);
    return h;
}

SurfaceState::Handle SurfaceState::AddBrush(const Brush& brush)
{
    const Handle h = NewSurfaceHandle();
    objects_.emplace(h, brush);
    return h;
}

SurfaceState::Handle SurfaceState::AddFont(const SurfaceFont& font)
{
    const Handle h = NewSurfaceHandle();
    objects_.emplace(h, font);
    return h;
}

// Both checks come before any change, so an unknown handle or one of another kind leaves the
// selection alone.
template <class T>
SurfaceState::Handle SurfaceState::Select(Handle& selected, Handle wanted)
{
    const auto it = objects_.find(wanted);
    if (it == objects_.end() || !std::holds_alternative<T>(it->second))
        return 0;
    const Handle previous = selected;
    selected = wanted;
    return previous;
}

SurfaceState::Handle SurfaceState::SelectPen(Handle pen)
{
    const Handle previous = Select<Pen>(pen_, pen);
    // CurrentPen reads the pointer and not the handle, so the pointer has to follow every
    // successful change.
    if (previous != 0)
        currentPen_ = &std::get<Pen>(objects_.at(pen_));
    return previous;
}

SurfaceState::Handle SurfaceState::SelectBrush(Handle brush)
{
    return Select<Brush>(brush_, brush);
}

SurfaceState::Handle SurfaceState::SelectFont(Handle font)
{
    return Select<SurfaceFont>(font_, font);
}

// A selected object can go only after another has been selected in its place. An unknown handle
// gives false as well.
bool SurfaceState::Delete(Handle object)
{
    if (object == stockPen_ || object == stockBrush_ || object == stockFont_)
        return false;
    if (object == pen_ || object == brush_ || object == font_)
        return false;
    return objects_.erase(object) > 0;
}

const SurfaceState::Pen& SurfaceState::CurrentPen() const
{
    return *currentPen_;
}

const SurfaceState::Brush& SurfaceState::CurrentBrush() const
{
    return std::get<Brush>(objects_.at(brush_));
}

const SurfaceFont& SurfaceState::CurrentFont() const
{
    return std::get<SurfaceFont>(objects_.at(font_));
}

QString SurfaceState::Describe(Handle object) const
{
    const auto it = objects_.find(object);
    if (it == objects_.end())
        return QStringLiteral("none");
    const auto colour = [](uint32_t c) { return QStringLiteral("0x%1").arg(c, 6, 16, QLatin1Char('0')); };
    if (const Pen* p = std::get_if<Pen>(&it->second))
        return QStringLiteral("pen %1 %2 %3").arg(p->style).arg(p->width).arg(colour(p->colour));
    if (const Brush* b = std::get_if<Brush>(&it->second))
        return b->solid ? QStringLiteral("brush solid %1").arg(colour(b->colour)) : QStringLiteral("brush hollow");
    const SurfaceFont& f = std::get<SurfaceFont>(it->second);
    return QStringLiteral("font \"%1\" %2 %3 %4%5")
        .arg(f.face)
        .arg(f.height)
        .arg(f.escapement)
        .arg(f.weight)
        .arg(f.italic ? QStringLiteral(" italic") : QString());
}

namespace SurfaceFonts {

QString InstalledFace(const QString& face)
{
    const QString key = HalfWidthFaceKey(face);
    for (const FaceAlias& alias : WindowsFaceAliases) {
        if (key == QString::fromUtf16(alias.windowsFace))
            return QString::fromUtf16(alias.installedFace);
    }
    return face;
}

// A negative height is the em size itself, so -16 gives 16 pixels; a positive one is the height of
// the whole cell and is converted; zero leaves 12 pixels.
QFont ToQFont(const SurfaceFont& font, int32_t charExtra)
{
    QFont f;
    if (!font.face.isEmpty())
        f.setFamilies({InstalledFace(font.face)});
    // Sizes from stored records are kept within what a glyph cache can hold.
    constexpr int32_t LargestSize = 32767;
    int32_t pixels = 12;
    if (font.height < 0) {
        // Compared before it is negated, since negating the lowest 32-bit value would overflow.
        pixels = font.height < -LargestSize ? LargestSize : -font.height;
    } else if (font.height > 0) {
        // A cell height includes the face's internal leading: scale by its em share.
        f.setPixelSize(1000);
        // Measuring at 1000 pixels per em gives the face's proportions with little rounding: if
        // ascent and descent add up to 1250, a cell of 20 becomes 20 * 1000 / 1250 = 16 pixels.
        const QFontMetricsF m(f);
        const double cell = m.ascent() + m.descent();
        const double em = cell > 0.0 ? std::min<double>(font.height, LargestSize) * 1000.0 / cell : font.height;
        pixels = int32_t(std::lround(std::clamp(em, 1.0, double(LargestSize))));
    }
    f.setPixelSize(std::max(pixels, 1));
    if (font.weight > 0)
        f.setWeight(QFont::Weight(std::clamp(font.weight, 100, 900)));
    f.setItalic(font.italic);
    if (charExtra != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, charExtra);
    return f;
}

// The height comes from the font's line metrics alone, so an empty text still has the height of a
// line, with width 0.
QSize TextExtent(const SurfaceFont& font, int32_t charExtra, const QString& text)
{
    const SurfaceFontCache::Font kept = SurfaceFontCache::FontOf(font, charExtra);
    return QSize(int(std::lround(SurfaceFontCache::Advance(font, charExtra, text))),
                 int(std::lround(kept.ascent + kept.descent)));
}

} // namespace SurfaceFonts
