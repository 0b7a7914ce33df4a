#include "platform/SurfaceFontCache.h"

#include "platform/SurfaceState.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QThread>

#include <optional>

namespace {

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

struct Entry {
    SurfaceFontCache::Font font;
    QFontMetricsF metrics;
    QHash<QString, double> widths;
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
        if (fonts.size() >= SurfaceFontCache::MostFonts)
            fonts.clear();
        found = fonts.insert(key, Made(font, charExtra));
    }
    return &found.value();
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
    const auto found = entry->widths.constFind(text);
    if (found != entry->widths.cend())
        return found.value();
    if (entry->widths.size() >= MostTextsPerFont)
        entry->widths.clear();
    const double width = entry->metrics.horizontalAdvance(text);
    entry->widths.insert(text, width);
    return width;
}

Held HeldNow()
{
    Held held;
    for (const Entry& entry : Fonts()) {
        ++held.fonts;
        held.texts += int(entry.widths.size());
    }
    return held;
}

} // namespace SurfaceFontCache
