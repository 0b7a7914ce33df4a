#include "drawing/FontsModule.h"

#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/ZColor_.h"
#include "drawing/detail/DrawDCPoints.h"
#include "drawing/detail/FontsModuleHelpers.h"
#include "platform/StrokeFont.h"
#include "platform/SurfaceState.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The stroke font the program draws with: the simplex sans-serif Hershey face.
constexpr char16_t ProgramStrokeFont[] = u"futural";
// The list holds at most 1,000 entries, the last of them "なし".
constexpr int16_t LastListedFamily = 998;
// Device heights beyond any paper are cut here.
constexpr double LargestFontHeight = 1000000.0;

struct FontListEntry {
    QString face;
    uint8_t charset = 0;
};

struct FontListState {
    std::vector<FontListEntry> entries;
    bool strokeFontOpen = false;
};

FontListState& FontList()
{
    static FontListState state;
    return state;
}

// How the texts after a font selection are drawn.
struct FontChoice {
    int16_t mode = 2;  // CViewInfo::curFontMode
    QString face;      // the outline face of mode 0
    uint8_t charset = 0;
};

FontChoice ChooseFontForFace(const QString& face)
{
    const int16_t i = FontsModule::FontIndexOf(face);
    const int16_t last = FontsModule::FontCount();
    if (i < 1 && FontsModule::StrokeFontOpen())
        return {1, {}, 0};
    if (i >= 0 && i < last)
        return {0, FontsModule::FontFace(i), FontsModule::FontCharset(i)};
    if (i >= 0 && i == last)
        return {2, {}, 0};
    // A face the list does not know while the stroke font is closed (a stored
    // stroke-font face among them) still shows its text.
    return {0, FontsModule::PassDefaultFace(), 0};
}

// Sets how the view draws the texts in the face: stroke-font texts take the
// colour here. The outline face when a device font is to be made, else nothing.
std::optional<QString> ApplyFontChoice(CViewInfo& view, const QString& face, int16_t colour)
{
    const FontChoice choice = ChooseFontForFace(face);
    view.curFontMode = choice.mode;
    if (choice.mode == 1)
        view.curFontColor = colour;
    if (choice.mode != 0)
        return std::nullopt;
    return choice.face;
}

// The text height in device units before rounding: screen pixels on the screen
// kinds, 0.1 mm on every other.
double FontDeviceHeight(const CViewInfo& view, double size, double rate)
{
    const double height = FontsModuleHelpers::IsScreenKind(view) ? size / rate * PaperModule::ScreenPixelsPerMm
                                                                 : size / (rate / 10.0);
    return std::clamp(std::nearbyint(height), 0.0, LargestFontHeight);
}

// The escapement of a rotated font in tenths of a degree, counter-clockwise as
// seen on the output. The surfaces turn text the same way on every device, so
// printers take the angle as the screen does.
int32_t RotatedEscapement(double angle)
{
    return int32_t(std::nearbyint(std::fmod(angle * 10.0, 3600.0)));
}

void SelectNewTextFont(CViewInfo& view, const QString& face, int32_t height, int32_t escapement, int16_t colour)
{
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return;
    SurfaceFont font;
    font.face = face;
    font.height = -height;
    font.escapement = escapement;
    const DrawSurface::Handle replaced = surface->SelectFont(surface->CreateFont(font));
    if (replaced != 0)
        surface->DeleteObject(replaced);
    surface->SetTextColor(uint32_t(ZColor_::Instance().ToRGB(colour)));
}

} // namespace

namespace FontsModule {

QString StrokeFontFace()
{
    return QStringLiteral("Tervix ｵﾘｼﾞﾅﾙ");
}

QString NoTextFace()
{
    return QStringLiteral("なし");
}

QString PassDefaultFace()
{
    return QStringLiteral("ＭＳ Ｐ明朝");
}

bool OpenStrokeFont(const QString& font)
{
    const QString name = font.isEmpty() ? QString::fromUtf16(ProgramStrokeFont) : font;
    FontList().strokeFontOpen = StrokeFont::OpenGfont(name) >= 0;
    return FontList().strokeFontOpen;
}

bool CloseStrokeFont()
{
    const bool closed = StrokeFont::CloseGfont() >= 0;
    FontList().strokeFontOpen = false;
    return closed;
}

bool StrokeFontOpen()
{
    return FontList().strokeFontOpen;
}

int16_t FontCount()
{
    const auto& entries = FontList().entries;
    return entries.empty() ? int16_t(0) : int16_t(entries.size() - 1);
}

QString FontFace(int16_t index)
{
    const auto& entries = FontList().entries;
    return index >= 0 && std::size_t(index) < entries.size() ? entries[std::size_t(index)].face : QString();
}

uint8_t FontCharset(int16_t index)
{
    const auto& entries = FontList().entries;
    return index >= 0 && std::size_t(index) < entries.size() ? entries[std::size_t(index)].charset : uint8_t(0);
}

void BuildFontList(std::span<const FontFamily> families)
{
    std::vector<FontListEntry> entries;
    int16_t count = -1;
    if (StrokeFontOpen()) {
        entries.push_back({StrokeFontFace(), 0});
        count = 0;
    }
    for (const FontFamily& family : families) {
        if (count >= LastListedFamily + 1 || family.fontType != TrueTypeFontType)
            continue;
        ++count;
        entries.push_back({family.face, family.charset});
    }
    if (count > LastListedFamily)
        entries.resize(std::size_t(LastListedFamily) + 1);
    entries.push_back({NoTextFace(), 0});
    FontList().entries = std::move(entries);
}

std::vector<FontFamily> InstalledFontFamilies()
{
    std::vector<FontFamily> families;
    // Sheets made on Windows name the Windows Japanese faces; where the faces
    // that draw them are installed they are offered under those names.
    static const char16_t* const WindowsJapaneseFaces[] = {u"ＭＳ Ｐ明朝", u"ＭＳ 明朝", u"ＭＳ Ｐゴシック",
                                                           u"ＭＳ ゴシック"};
    for (const char16_t* face : WindowsJapaneseFaces) {
        const QString name = QString::fromUtf16(face);
        if (QFontDatabase::hasFamily(SurfaceFonts::InstalledFace(name)))
            families.push_back({name, ShiftJisCharset, TrueTypeFontType});
    }
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        const bool outline = QFontDatabase::isScalable(family) && !QFontDatabase::isBitmapScalable(family);
        const bool japanese = QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
        families.push_back({family, japanese ? ShiftJisCharset : uint8_t(0), outline ? TrueTypeFontType : 1});
    }
    return families;
}

void BuildFontList()
{
    const std::vector<FontFamily> families = InstalledFontFamilies();
    BuildFontList(families);
}

int16_t FontIndexOf(const QString& face)
{
    const auto& entries = FontList().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].face == face)
            return int16_t(i);
    }
    return -1;
}

DrawSurface::Handle SelectFontObject(CViewInfo& view, DrawSurface::Handle font, bool release)
{
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return 0;
    DrawSurface::Handle wanted = font;
    if (font < 0) {
        SurfaceFont passDefault;
        passDefault.face = PassDefaultFace();
        passDefault.height = -5;
        wanted = surface->CreateFont(passDefault);
    }
    const DrawSurface::Handle previous = surface->SelectFont(wanted);
    if (!release)
        return previous;
    if (previous != 0)
        surface->DeleteObject(previous);
    return -1;
}

void SelectTextFont(CViewInfo& view, const QString& face, double size, int16_t colour, double rate)
{
    if (FontsModuleHelpers::IsCadKind(view))
        TolvaOCXModule::SetCadColor(colour);
    // A size or rate that cannot be laid out (zero, negative, not a number)
    // draws no text rather than dividing by it.
    if (!FontsModuleHelpers::IsUsableTextScale(size, rate)) {
        view.curFontMode = 2;
        return;
    }
    const std::optional<QString> deviceFace = ApplyFontChoice(view, face, colour);
    if (!deviceFace)
        return;
    const auto height = int32_t(std::max(FontDeviceHeight(view, size, rate), 1.0));
    SelectNewTextFont(view, *deviceFace, height, 0, colour);
}

void SelectRotatedFont(CViewInfo& view, const QString& face, double size, int16_t colour, double rate, double angle,
                       int32_t& height)
{
    if (FontsModuleHelpers::IsCadKind(view))
        TolvaOCXModule::SetCadColor(colour);
    if (!FontsModuleHelpers::IsUsableTextScale(size, rate) || !std::isfinite(angle)) {
        view.curFontMode = 2;
        return;
    }
    const std::optional<QString> deviceFace = ApplyFontChoice(view, face, colour);
    if (!deviceFace)
        return;
    height = int32_t(FontDeviceHeight(view, size, rate));
    SelectNewTextFont(view, *deviceFace, height, RotatedEscapement(angle), colour);
}

void MeasureText(CViewInfo& view, const QString& face, double size, int16_t colour, double pitch, double angle,
                 int16_t horizontalAlign, int16_t verticalAlign, const QString& text, double& width, double& height)
{
    int32_t scratch = 0;
    SelectRotatedFont(view, face, size, colour, 1.0, angle, scratch);
    width = 0.0;
    height = 0.0;
    const bool several = text.toUcs4().size() > 1;
    if (view.curFontMode == 1) {
        // The stroke font's run of cells, as it is drawn.
        if (FontsModuleHelpers::IsUsableTextScale(size, 1.0) && std::isfinite(pitch)) {
            width = StrokeFont::TextLength(text, size, several ? pitch : 0.0);
            height = size;
        }
        return;
    }
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return;
    const uint32_t previous = surface->SetTextAlign(FontsModuleHelpers::TextAlignFlags(horizontalAlign, verticalAlign));
    surface->SetTextCharacterExtra(several ? DrawDCPoints::DeviceX(pitch * 10.0) : 0);
    const QSize extent = surface->GetTextExtent(text);
    surface->SetTextAlign(previous);
    width = PaperModule::FromDeviceX(extent.width()) / 10.0;
    height = std::abs(PaperModule::FromDeviceY(std::abs(extent.height()))) / 10.0;
}

} // namespace FontsModule
