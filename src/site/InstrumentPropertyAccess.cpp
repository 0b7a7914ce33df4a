/*
 * Leads from a kind number to the functions that reach its records: Register fills or clears the
 * kind's slot, and Find returns a pointer into it.
 */
#include "site/InstrumentPropertyAccess.h"

#include "files/InstrumentKind.h"

#include <array>

namespace {

std::array<std::optional<InstrumentPropertyAccessor>, InstrumentKindCount>& PropertyAccessors()
{
    static std::array<std::optional<InstrumentPropertyAccessor>, InstrumentKindCount> accessors;
    return accessors;
}

} // namespace

namespace InstrumentPropertyAccess {

const InstrumentPropertyAccessor* Find(int kind)
{
    if (!IsValidKind(kind) || !PropertyAccessors()[size_t(kind)])
        return nullptr;
    // Points into the table itself, so it must not be kept across a Register that clears this
    // kind.
    return &*PropertyAccessors()[size_t(kind)];
}

void Register(int kind, InstrumentPropertyAccessor accessor)
{
    if (!IsValidKind(kind))
        return;
    if (!accessor.Read || !accessor.Store)
        PropertyAccessors()[size_t(kind)].reset();
    else
        PropertyAccessors()[size_t(kind)] = std::move(accessor);
}

} // namespace InstrumentPropertyAccess
