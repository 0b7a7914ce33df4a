#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CFigure;
class QString;
class CGraphInfo;
class CViewInfo;

// The program-wide drawing-cache setting: data figures record and replay their
// screen drawing while it is on. Off at start; the program settings set it.
inline bool UseDrawingCache = false;

// When the drawing cache is used, how large a recording is expected to be, and
// the clearing of any figure's cache by its type code.
namespace CacheModule {

// The sheet window's screen view (kind 0, not printing).
bool IsScreenView(const CViewInfo& vinfo);
// UseDrawingCache on and a screen view: printers, clipboard pictures and the
// CAD output always draw from the data.
bool IsUseCache(const CViewInfo& vinfo);

// Recording sizes for n data points: 3 n + 10, 8 n + 10, 2 n + 10 (the largest
// 32-bit number when that is exceeded).
int32_t CacheSize3PerPoint(int32_t n);
int32_t CacheSize8PerPoint(int32_t n);
int32_t CacheSize2PerPoint(int32_t n);

// The values a figure's recorded drawing is placed by: its box and the graph
// frame's origin, widths and period. A figure appends its own settings and
// hands the list to CDrawCache::CacheStart and CacheCheck.
std::vector<double> DrawnFrom(const CFigure& figure, const CGraphInfo& ginfo);
// Appends a text to such a list: its length and every character, so that no
// two texts give the same numbers.
void AppendText(std::vector<double>& from, const QString& text);

// Clears the drawing cache of a figure through its class (which clears its
// partner's or embedded figure's cache in turn); nothing for none or for a type
// without a cache.
void ClearFigureCache(CFigure* figure);

// The figure classes live in the folders above this one, so each figure
// subsystem enters its class's cache clearing here at start-up, for the types
// that keep a cache: 0 to 6, 8 to 15, 19 to 22, 25 to 27 and 30 to 37. False, and
// nothing entered, for another code or an empty function.
using CacheClearer = std::function<void(CFigure&)>;
bool RegisterCacheClear(int16_t figType, CacheClearer clear);
void UnregisterCacheClear(int16_t figType);
// Whether a clearing is entered for the type.
bool HasCacheClear(int16_t figType);

} // namespace CacheModule
