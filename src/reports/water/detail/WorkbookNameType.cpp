#include "reports/water/detail/WorkbookNameType.h"

#include "platform/SurfaceState.h"

#include <QFont>

#include <algorithm>

namespace {

// The size that the advances are measured at: an em of this many pixels.
constexpr int EmPixels = 1000;

QFont Unhinted(const QString& family, bool merging)
{
    QFont font(family);
    font.setPixelSize(EmPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Kerning only sets pairs closer: without it no name measures narrower
    // than it is set.
    font.setKerning(false);
    if (!merging)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

WorkbookNameType::WorkbookNameType(const QString& family)
    : face_(Unhinted(family, false)), japanese_(Unhinted(SurfaceFonts::InstalledFace(family), true))
{
}

WorkbookNameFit::SetName WorkbookNameType::Set(const QString& text) const
{
    WorkbookNameFit::SetName set{text, {}};
    set.ems.reserve(size_t(text.size()));
    for (const QChar c : text) {
        const QFontMetricsF& metrics = face_.inFont(c) ? face_ : japanese_;
        set.ems.push_back(metrics.horizontalAdvance(c) / EmPixels);
    }
    return set;
}

double WorkbookNameType::DigitPoints(const QString& family, double points)
{
    const QFontMetricsF metrics(Unhinted(family, false));
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest / EmPixels * points;
}
