#pragma once

#include "platform/DrawSurface.h"

#include <QFont>

#include <unordered_map>
#include <variant>

// What a drawing surface keeps besides its pixels: the objects it made, the ones
// selected, the text state, the mapping and the current position. Shared by the
// surface implementations so that every one answers selections and deletions the
// same way.
class SurfaceState {
public:
    using Handle = DrawSurface::Handle;

    struct Pen {
        int32_t style = DrawSurface::PS_SOLID;
        int32_t width = 0;
        uint32_t colour = 0;
        bool operator==(const Pen&) const = default;
    };
    struct Brush {
        bool solid = true;
        uint32_t colour = 0xFFFFFF;
    };

    // Starts with the stock objects selected: a thin black pen, a white brush
    // and a default font.
    SurfaceState();
    // currentPen_ points into objects_.
    SurfaceState(const SurfaceState&) = delete;
    SurfaceState& operator=(const SurfaceState&) = delete;

    Handle AddPen(const Pen& pen);
    Handle AddBrush(const Brush& brush);
    Handle AddFont(const SurfaceFont& font);

    // The previous selection, or 0 (no change) for a handle of another kind.
    Handle SelectPen(Handle pen);
    Handle SelectBrush(Handle brush);
    Handle SelectFont(Handle font);
    bool Delete(Handle object);

    const Pen& CurrentPen() const;
    const Brush& CurrentBrush() const;
    const SurfaceFont& CurrentFont() const;

    // A short description of an object ("pen 0 2 0x0000ff"), for logs.
    QString Describe(Handle object) const;

    DrawSurface::MapMode mapMode = DrawSurface::MapMode::Text;
    uint32_t textColour = 0;
    uint32_t bkColour = 0xFFFFFF;
    int32_t bkMode = DrawSurface::OPAQUE;
    uint32_t textAlign = 0;
    int32_t charExtra = 0;
    QPoint position;

private:
    using Object = std::variant<Pen, Brush, SurfaceFont>;
    template <class T>
    Handle Select(Handle& selected, Handle wanted);

    std::unordered_map<Handle, Object> objects_;
    Handle stockPen_ = 0, stockBrush_ = 0, stockFont_ = 0;
    Handle pen_ = 0, brush_ = 0, font_ = 0;
    // The selected pen, read for every line run; a selected object is never
    // deleted and map elements stay in place, so it stays valid.
    const Pen* currentPen_ = nullptr;
};

// Fonts of the surfaces.
namespace SurfaceFonts {

// The installed face that draws a stored face name: the Windows Japanese faces
// ("ＭＳ Ｐ明朝", "MS Gothic" ...) map to the IPA faces of the same design; every
// other name is returned as it is.
QString InstalledFace(const QString& face);

// The Qt font of a surface font, sized in the surface's logical units, with the
// extra character spacing.
QFont ToQFont(const SurfaceFont& font, int32_t charExtra);

// The unrotated extent of a text as the surfaces measure it.
QSize TextExtent(const SurfaceFont& font, int32_t charExtra, const QString& text);

} // namespace SurfaceFonts
