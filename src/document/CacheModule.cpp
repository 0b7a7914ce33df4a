/*
 * Decides when the drawing cache applies, estimates recording sizes, and clears a figure's cache
 * through a table from type code to clearing function. RegisterCacheClear fills that table, and
 * ClearFigureCache looks the figure's type up in it, doing nothing when there is no entry.
 */
#include "document/CacheModule.h"

#include "document/CFigure.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"

#include <QString>

#include <algorithm>
#include <map>

namespace {

std::map<int16_t, CacheModule::CacheClearer>& CacheClearers()
{
    // Built on first use, so a registration made during another source file's static
    // initialisation still finds a constructed table.
    static std::map<int16_t, CacheModule::CacheClearer> table;
    return table;
}

bool IsCachedFigureType(int16_t code)
{
    return (code >= 0 && code <= 6) || (code >= 8 && code <= 15) || (code >= 19 && code <= 22) || code == 24 || code == 25 || code == 26
        || code == 27 || (code >= 30 && code <= 37);
}

int32_t CacheSizeFor(int64_t perPoint, int32_t n)
{
    // The product is formed in 64 bits and cut afterwards: 8 per point with n = 300,000,000 gives
    // 2,400,000,010, stored as 2,147,483,647.
    return int32_t(std::clamp<int64_t>(perPoint * n + 10, INT32_MIN, INT32_MAX));
}

} // namespace

namespace CacheModule {

bool IsScreenView(const CViewInfo& vinfo)
{
    return vinfo.Mode() == 0 && !vinfo.IsPrinting();
}

bool IsUseCache(const CViewInfo& vinfo)
{
    return UseDrawingCache && IsScreenView(vinfo);
}

int32_t CacheSize3PerPoint(int32_t n)
{
    return CacheSizeFor(3, n);
}

int32_t CacheSize8PerPoint(int32_t n)
{
    return CacheSizeFor(8, n);
}

int32_t CacheSize2PerPoint(int32_t n)
{
    return CacheSizeFor(2, n);
}

std::vector<double> DrawnFrom(const CFigure& figure, const CGraphInfo& ginfo)
{
    return {figure.Left(),         figure.Bottom(),      figure.Width(),       figure.Height(),
            ginfo.OrgX,            ginfo.OrgY,           ginfo.WidthTotal(),   ginfo.WidthTitle(),
            ginfo.WidthLegend(),   ginfo.DateStart,      ginfo.DateEnd};
}

void AppendText(std::vector<double>& from, const QString& text)
{
    // The leading length keeps neighbouring texts apart: "ab" then "c" starts with 2, "a" then
    // "bc" with 1.
    from.push_back(double(text.size()));
    for (const QChar c : text)
        from.push_back(double(c.unicode()));
}

void ClearFigureCache(CFigure* figure)
{
    if (!figure)
        return;
    const auto& table = CacheClearers();
    const auto it = table.find(figure->FigType());
    if (it != table.end())
        it->second(*figure);
}

bool RegisterCacheClear(int16_t figType, CacheClearer clear)
{
    if (!IsCachedFigureType(figType) || !clear)
        return false;
    // A second registration for a type replaces the first.
    CacheClearers()[figType] = std::move(clear);
    return true;
}

void UnregisterCacheClear(int16_t figType)
{
    CacheClearers().erase(figType);
}

bool HasCacheClear(int16_t figType)
{
    return CacheClearers().count(figType) != 0;
}

} // namespace CacheModule
