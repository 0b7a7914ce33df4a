// Late-bound calls by dispatch identifier: one table entry per identifier,
// whose arguments are converted to the member's own parameter types.

#include "cadcontrol/module/CBrindleCtrl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Brindle {

namespace {

// ---- Argument conversion: false when the value does not fit the type ----

template <typename Int>
bool DispatchInteger(const QVariant& v, Int& out)
{
    // Both limits are held as long long so that one range test serves 16-bit and 32-bit parameters
    // alike. The limits of these two types are also exact as doubles, which the floating-point
    // branch relies on.
    constexpr auto lo = static_cast<long long>(std::numeric_limits<Int>::min());
    constexpr auto hi = static_cast<long long>(std::numeric_limits<Int>::max());
    const QMetaType type = v.metaType();
    if (type == QMetaType::fromType<double>() || type == QMetaType::fromType<float>()) {
        // Floating values are rounded before the range test, with halves going to the even
        // neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. For a 16-bit
        // parameter 32767.4 rounds to 32767 and passes, while 32767.6 becomes 32768 and is
        // refused.
        const double d = std::nearbyint(v.toDouble());
        // This test must come before the cast, because converting NaN, an infinity or an
        // out-of-range double to an integer is undefined behaviour in C++.
        if (!std::isfinite(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
            return false;
        out = static_cast<Int>(d);
        return true;
    }
    // Whether the type can convert says nothing about the value: a string passes here, but "abc"
    // fails in toLongLong, which the flag below catches.
    if (!v.canConvert<qlonglong>())
        return false;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // A value too large for the parameter is refused rather than cut down, so 40000 for an int16_t
    // fails instead of arriving as a negative number.
    if (!ok || n < lo || n > hi)
        return false;
    out = static_cast<Int>(n);
    return true;
}

bool DispatchArg(const QVariant& v, int16_t& out)
{
    return DispatchInteger(v, out);
}

bool DispatchArg(const QVariant& v, int32_t& out)
{
    return DispatchInteger(v, out);
}

bool DispatchArg(const QVariant& v, double& out)
{
    if (!v.canConvert<double>())
        return false;
    bool ok = false;
    out = v.toDouble(&ok);
    return ok;
}

// toBool has no success flag, so any value of a convertible type is accepted: a number is true
// unless it is zero.
bool DispatchArg(const QVariant& v, bool& out)
{
    if (!v.canConvert<bool>())
        return false;
    out = v.toBool();
    return true;
}

bool DispatchArg(const QVariant& v, QString& out)
{
    if (!v.canConvert<QString>())
        return false;
    out = v.toString();
    return true;
}

bool DispatchArg(const QVariant& v, ShapeRecordData& out)
{
    // The type must match exactly. No conversion is tried, so a record can only come from a
    // variant that already holds one.
    if (v.metaType() != QMetaType::fromType<ShapeRecordData>())
        return false;
    out = v.value<ShapeRecordData>();
    return true;
}

// The dash lengths of AddLineType2: a list of numbers, or one number.
bool DispatchArg(const QVariant& v, std::vector<double>& out)
{
    out.clear();
    if (v.metaType() == QMetaType::fromType<QVariantList>() || v.metaType() == QMetaType::fromType<QList<double>>() ||
        v.metaType() == QMetaType::fromType<std::vector<double>>()) {
        if (v.metaType() == QMetaType::fromType<std::vector<double>>()) {
            out = v.value<std::vector<double>>();
            return true;
        }
        const QVariantList list = v.toList();
        out.reserve(static_cast<size_t>(list.size()));
        // One element that is not a number fails the whole argument. The list is then left partly
        // filled, which does no harm because CallMember drops its values without calling the
        // member.
        for (const QVariant& item : list) {
            double d = 0.0;
            if (!DispatchArg(item, d))
                return false;
            out.push_back(d);
        }
        return true;
    }
    // A lone number becomes a list of one, so 2.5 arrives as {2.5}.
    double single = 0.0;
    if (!DispatchArg(v, single))
        return false;
    out.push_back(single);
    return true;
}

// ---- Binding a member to the table ----

template <typename Param>
struct DispatchStorage {
    using type = std::remove_cvref_t<Param>;
};
// A span owns nothing, so the numbers are kept in a vector that turns into a span at the call. The
// vector lives in CallMember's tuple, so the span is valid only until CallMember returns; a member
// that needs the lengths later must copy them.
template <>
struct DispatchStorage<std::span<const double>> {
    using type = std::vector<double>;
};

// A by-reference parameter: its value goes back into the caller's argument. It
// may come in empty (a fresh record, a count to be set).
template <typename Param>
constexpr bool IsByReference =
    std::is_lvalue_reference_v<Param> && !std::is_const_v<std::remove_reference_t<Param>>;

// The result is stored under the member's exact return type, so an int16_t comes back as a variant
// of that type and not as an int.
template <typename T>
QVariant DispatchResult(const T& value)
{
    return QVariant::fromValue(value);
}

// Takes a member pointer's type apart into result and parameter types. Only pointers to members of
// CBrindleCtrl itself match, so a table entry needs its member declared in that class; one merely
// inherited from the base has another pointer type and does not compile.
template <typename M>
struct MemberOf;
template <typename R, typename... A>
struct MemberOf<R (CBrindleCtrl::*)(A...)> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <typename R, typename... A>
struct MemberOf<R (CBrindleCtrl::*)(A...) const> : MemberOf<R (CBrindleCtrl::*)(A...)> {};

// An invalid variant is accepted for a by-reference parameter and leaves the stored value at its
// initial state, which is 0 for the item count of GetLayerInfo. A valid variant of the wrong type
// is still refused.
template <typename Param, typename Stored>
bool ReadDispatchArg(const QVariant& v, Stored& out)
{
    if constexpr (IsByReference<Param>) {
        if (!v.isValid())
            return true;
    }
    return DispatchArg(v, out);
}

// Converts all arguments first, then calls the member, then copies the by-reference values back.
// The unnamed tuple pointer is never read; it only lets the compiler deduce the parameter types.
template <auto Member, typename... A, size_t... I>
QVariant CallMember(CBrindleCtrl& control, QVariantList& args, bool& ok, std::tuple<A...>*,
                    std::index_sequence<I...>)
{
    using Result = typename MemberOf<decltype(Member)>::Result;
    std::tuple<typename DispatchStorage<A>::type...> values;
    // The count is compared first, and && stops there on a mismatch, so no index below can run
    // past the list. Conversion likewise stops at the first argument that fails.
    ok = args.size() == static_cast<qsizetype>(sizeof...(A)) &&
         (ReadDispatchArg<A>(args[static_cast<qsizetype>(I)], std::get<I>(values)) && ...);
    // On failure the member has not run and the caller's arguments are unchanged.
    if (!ok)
        return {};
    // Stays invalid for a void member, so an invalid result alone does not mean failure; only ok
    // tells the two apart. In turn, a LoadFile that returns false still sets ok to true.
    QVariant result;
    if constexpr (std::is_void_v<Result>)
        (control.*Member)(std::get<I>(values)...);
    else
        result = DispatchResult((control.*Member)(std::get<I>(values)...));
    (
        [&] {
            // The member worked on the stored value, not on the caller's variant, so its changes
            // reach the caller only through this copy. It runs whatever the member returned.
            if constexpr (IsByReference<A>)
                args[static_cast<qsizetype>(I)] = QVariant::fromValue(std::get<I>(values));
        }(),
        ...);
    return result;
}

// Gives every member the same plain function signature, which is what allows members with
// different parameters to share one table.
template <auto Member>
QVariant Call(CBrindleCtrl& control, QVariantList& args, bool& ok)
{
    using Params = typename MemberOf<decltype(Member)>::Params;
    return CallMember<Member>(control, args, ok, static_cast<Params*>(nullptr),
                              std::make_index_sequence<std::tuple_size_v<Params>>());
}

using DispatchHandler = QVariant (*)(CBrindleCtrl&, QVariantList&, bool&);

// Ties an identifier to its handlers. A null propPut marks a method, and Invoke tests it before
// use.
struct DispatchEntry {
    int32_t id;
    DispatchHandler call;     // a method, or a property read (no argument)
    DispatchHandler propPut;  // a property write (one argument); none for methods
};

using C = CBrindleCtrl;

// Searched from the top, so the order matters only if two entries had the same identifier: the
// first would win. Argument counts and types come from the member declarations, so changing a
// signature also changes what late-bound callers must pass.
const DispatchEntry DispatchTable[] = {
    {DispClientBorder, &Call<&C::GetClientBorder>, &Call<&C::SetClientBorder>},
    {DispStaticBorder, &Call<&C::GetStaticBorder>, &Call<&C::SetStaticBorder>},
    {DispAddPoint, &Call<&C::AddPoint>, nullptr},
    {DispEntryShape, &Call<&C::EntryShape>, nullptr},
    {DispLoadFile, &Call<&C::LoadFile>, nullptr},
    {DispSaveFile, &Call<&C::SaveFile>, nullptr},
    {DispCreateLine, &Call<&C::CreateLine>, nullptr},
    {DispUpdateView, &Call<&C::UpdateView>, nullptr},
    {DispSetPaperInfo, &Call<&C::SetPaperInfo>, nullptr},
    {DispSetDefaultLineType, &Call<&C::SetDefaultLineType>, nullptr},
    {DispInitLineType, &Call<&C::InitLineType>, nullptr},
    {DispSetLayerName, &Call<&C::SetLayerName>, nullptr},
    {DispSetPropScale, &Call<&C::SetPropScale>, nullptr},
    {DispSetPropLineType, &Call<&C::SetPropLineType>, nullptr},
    {DispSetPropLayer, &Call<&C::SetPropLayer>, nullptr},
    {DispSetPropGroup, &Call<&C::SetPropGroup>, nullptr},
    {DispCreateCircle, &Call<&C::CreateCircle>, nullptr},
    {DispCreateArc, &Call<&C::CreateArc>, nullptr},
    {DispCreateEllipseCs, &Call<&C::CreateEllipseCs>, nullptr},
    {DispCreateEllipseOp, &Call<&C::CreateEllipseOp>, nullptr},
    {DispCreateSplineSc, &Call<&C::CreateSplineSc>, nullptr},
    {DispCreateSplineOp, &Call<&C::CreateSplineOp>, nullptr},
    {DispCreateCrossHatch, &Call<&C::CreateCrossHatch>, nullptr},
    {DispCreatePatternHatch, &Call<&C::CreatePatternHatch>, nullptr},
    {DispCreateArrow, &Call<&C::CreateArrow>, nullptr},
    {DispCreateSizeLine, &Call<&C::CreateSizeLine>, nullptr},
    {DispSetCoordSpacifyOnthePaper, &Call<&C::SetCoordSpacifyOnthePaper>, nullptr},
    {DispSetCoordSpacifyRealscale, &Call<&C::SetCoordSpacifyRealscale>, nullptr},
    {DispAddLineType, &Call<&C::AddLineType>, nullptr},
    {DispCreateText, &Call<&C::CreateText>, nullptr},
    {DispInitialize, &Call<&C::Initialize>, nullptr},
    {DispQueryShape, &Call<&C::QueryShape>, nullptr},
    {DispEndQueryShape, &Call<&C::EndQueryShape>, nullptr},
    {DispPreQueryShape, &Call<&C::PreQueryShape>, nullptr},
    {DispGetLayerInfo, &Call<&C::GetLayerInfo>, nullptr},
    {DispSetSizeLineExt, &Call<&C::SetSizeLineExt>, nullptr},
    {DispSetDependLinetypeId, &Call<&C::SetDependLinetypeId>, nullptr},
    {DispCreateSizeLine2, &Call<&C::CreateSizeLine2>, nullptr},
    {DispSetUseColorType, &Call<&C::SetUseColorType>, nullptr},
    {DispCreateArrow2, &Call<&C::CreateArrow2>, nullptr},
    {DispGetFieldOrignX, &Call<&C::GetFieldOrignX>, nullptr},
    {DispGetFieldOrignY, &Call<&C::GetFieldOrignY>, nullptr},
    {DispSetSenSyakudo, &Call<&C::SetSenSyakudo>, nullptr},
    {DispSetDXFColorKind, &Call<&C::SetDXFColorKind>, nullptr},
    {DispSetMouseWheel, &Call<&C::SetMouseWheel>, nullptr},
    {DispCreateArrow3, &Call<&C::CreateArrow3>, nullptr},
    {DispAddLineType2, &Call<&C::AddLineType2>, nullptr},
    {DispLaterBuild48, &Call<&C::LaterBuild48>, nullptr},
    {DispLaterBuild55, &Call<&C::LaterBuild55>, nullptr},
    {DispBackColor, &Call<&C::GetBackColor>, &Call<&C::SetBackColor>},
    {DispAboutBox, &Call<&C::AboutBox>, nullptr},
};

} // namespace

// Finds the entry and runs its handler. An unknown identifier gives an invalid result and sets ok
// to false, the same outcome as arguments that do not fit.
QVariant CBrindleCtrl::Invoke(int32_t dispId, QVariantList& args, bool* ok)
{
    bool called = false;
    QVariant result;
    const auto* entry = std::find_if(std::begin(DispatchTable), std::end(DispatchTable),
                                     [dispId](const DispatchEntry& e) { return e.id == dispId; });
    if (entry != std::end(DispatchTable)) {
        // The argument count alone separates writing a property from reading it. DispBackColor
        // with one argument calls SetBackColor and with none GetBackColor; with two it goes to the
        // read handler, which refuses them. A method with one argument, such as SetPropLayer, has
        // no propPut and so takes the other branch.
        if (entry->propPut && args.size() == 1)
            result = entry->propPut(*this, args, called);
        else
            result = entry->call(*this, args, called);
    }
    // The caller may pass no flag, but then cannot tell a refused call from a void one.
    if (ok)
        *ok = called;
    return result;
}

} // namespace Brindle
