/*
 * Keeps one optional accessor per instrument kind in a single table, which Register fills or
 * clears and Find looks up by kind.
 */
#include "site/InstrumentCoefAccess.h"

#include "files/InstrumentKind.h"

#include <array>

namespace {

std::array<std::optional<InstrumentCoefAccessor>, InstrumentKindCount>& CoefAccessors()
{
    // Built on the first call, so the table exists however early Register is called.
    static std::array<std::optional<InstrumentCoefAccessor>, InstrumentKindCount> accessors;
    return accessors;
}

} // namespace

namespace InstrumentCoefAccess {

const InstrumentCoefAccessor* Find(int kind)
{
    if (!IsValidKind(kind) || !CoefAccessors()[size_t(kind)])
        return nullptr;
    return &*CoefAccessors()[size_t(kind)];
}

void Register(int kind, InstrumentCoefAccessor accessor)
{
    if (!IsValidKind(kind))
        return;
    if (!accessor.Read || !accessor.Store)
        CoefAccessors()[size_t(kind)].reset();
    else
        CoefAccessors()[size_t(kind)] = std::move(accessor);
}

} // namespace InstrumentCoefAccess
