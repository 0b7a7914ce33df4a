/*
 * Keeps one table of depth sources for the whole program, in the order of registration, filled by
 * Register and searched from the front by both lookups.
 */
#include "exchange/planview/DepthProfileSources.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<DepthProfileSource>& DepthSourceTable()
{
    static std::vector<DepthProfileSource> table;
    return table;
}

} // namespace

namespace DepthProfileSources {

void Register(DepthProfileSource source)
{
    auto& table = DepthSourceTable();
    auto same = std::find_if(table.begin(), table.end(),
                             [&](const DepthProfileSource& s) { return s.figureType == source.figureType; });
    // Replacing in place keeps the entry's position in the table.
    if (same != table.end())
        *same = std::move(source);
    else
        table.push_back(std::move(source));
}

// The result points into the table: a later Register or Clear can leave it dangling.
const DepthProfileSource* ForFigureType(int16_t figureType)
{
    for (const auto& s : DepthSourceTable())
        if (s.figureType == figureType)
            return &s;
    return nullptr;
}

const DepthProfileSource* ForKindCode(int32_t kindCode)
{
    // Register keeps only figure types unique, so the earliest entry wins if two share a kind
    // code.
    for (const auto& s : DepthSourceTable())
        if (s.kindCode == kindCode)
            return &s;
    return nullptr;
}

void Clear()
{
    DepthSourceTable().clear();
}

} // namespace DepthProfileSources
