/*
 * Keeps Qt fonts, measured widths and laid-out glyph runs in a two-level hash, font first and then
 * text, so that drawing the same text again skips face lookup and shaping. The public functions
 * reach a font's entry through Find and a text's through TextOf; ShapedText then adds the glyph
 * runs to that same text entry. The hash has no lock: Find answers on the application's thread
 * alone, and elsewhere the result is made afresh or left out. Pointers into the hash last only
 * until the next insertion or clearing, so callers are given copies.
 */
#include "platform/SurfaceFontCache.h"

#include "platform/SurfaceState.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QTextLayout>
#include <QThread>

#include <optional>

namespace {

// Holds what ToQFont reads of a font. A further property read there must be added here too, or
// fonts that differ in it would share an entry.
struct FontKey {
    QString face;
    int32_t height = 0;
    int32_t weight = 0;
    bool italic = false;
    int32_t charExtra = 0;

    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.face, key.height, key.weight, key.italic, key.charExtra);
}

struct TextEntry {
    double width = 0.0;
    // Stays empty until ShapedText asks for it, so a text that is only measured is never laid out.
    std::optional<SurfaceFontCache::Shaped> shaped;
};

struct Entry {
    SurfaceFontCache::Font font;
    QFontMetricsF metrics;
    QHash<QString, TextEntry> texts;
};

QHash<FontKey, Entry>& Fonts()
{
    static QHash<FontKey, Entry> fonts;
    return fonts;
}

bool Hooked = false;

void Forget()
{
    Fonts().clear();
}

// Runs while the application object is being destroyed. Resetting Hooked lets a later application
// object get hooks of its own.
void ForgetAtEnd()
{
    Forget();
    Hooked = false;
}

// QFont may be used on its own thread only, and needs the application.
bool OnApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

Entry Made(const SurfaceFont& font, int32_t charExtra)
{
    const QFont qfont = SurfaceFonts::ToQFont(font, charExtra);
    const QFontMetricsF metrics(qfont);
    return Entry{{qfont, metrics.ascent(), metrics.descent()}, metrics, {}};
}

// The entry of a font, made on first use; none off the application's thread.
Entry* Find(const SurfaceFont& font, int32_t charExtra)
{
    if (!OnApplicationThread())
        return nullptr;
    if (!Hooked) {
        Hooked = true;
        qAddPostRoutine(ForgetAtEnd);
        if (qGuiApp != nullptr)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, Forget);
    }
    QHash<FontKey, Entry>& fonts = Fonts();
    const FontKey key{font.face, font.height, font.weight, font.italic, charExtra};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        // A full table is emptied whole: with 64 fonts kept, the 65th ends up alone in it.
        if (fonts.size() >= SurfaceFontCache::MostFonts)
            fonts.clear();
        found = fonts.insert(key, Made(font, charExtra));
    }
    return &found.value();
}

// The entry of a text in a font's entry, measured on first use.
TextEntry& TextOf(Entry& entry, const QString& text)
{
    auto found = entry.texts.find(text);
    if (found == entry.texts.end()) {
        if (entry.texts.size() >= SurfaceFontCache::MostTextsPerFont)
            entry.texts.clear();
        found = entry.texts.insert(text, TextEntry{entry.metrics.horizontalAdvance(text), {}});
    }
    return found.value();
}

// The width is handed in from the measurement already made, so a drawn text and its measured
// extent agree.
SurfaceFontCache::Shaped Shape(const QFont& font, const QString& text, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0.0, 0.0));
    layout.endLayout();
    return {layout.glyphRuns(), line.isValid() ? line.ascent() : 0.0, width};
}

} // namespace

namespace SurfaceFontCache {

Font FontOf(const SurfaceFont& font, int32_t charExtra)
{
    if (const Entry* entry = Find(font, charExtra))
        return entry->font;
    return Made(font, charExtra).font;
}

double Advance(const SurfaceFont& font, int32_t charExtra, const QString& text)
{
    Entry* entry = Find(font, charExtra);
    if (entry == nullptr)
        return QFontMetricsF(SurfaceFonts::ToQFont(font, charExtra)).horizontalAdvance(text);
    return TextOf(*entry, text).width;
}

std::optional<Shaped> ShapedText(const SurfaceFont& font, int32_t charExtra, const QString& text)
{
    Entry* entry = Find(font, charExtra);
    if (entry == nullptr)
        return std::nullopt;
    TextEntry& kept = TextOf(*entry, text);
    if (!kept.shaped)
        kept.shaped = Shape(entry->font.font, text, kept.width);
    return kept.shaped;
}

Held HeldNow()
{
    Held held;
    for (const Entry& entry : Fonts()) {
        ++held.fonts;
        held.texts += int(entry.texts.size());
    }
    return held;
}

} // namespace SurfaceFontCache
