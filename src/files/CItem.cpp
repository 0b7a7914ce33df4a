/*
 * Describes a site item by kind and name alone and asks the site, item and plan-mark modules for
 * the rest at each call. Nothing is cached here, so the answers follow the site that is open at
 * that moment.
 */
#include "files/CItem.h"

#include "files/CPlaneMarkCol.h"
#include "files/GenbaModule.h"
#include "files/ItemModule.h"

namespace {

// Gives nullptr for a kind without a mark, which both callers turn into 0.
const CPlaneMark* MarkOfKind(int16_t kind)
{
    const CPlaneMarkCol& marks = ProgramPlaneMarks::Current();
    return marks.Item(marks.itemIndex(kind));
}

bool IsLookedUpKind(int kind)
{
    // The first test relies on the kind codes from KindWater to KindTemperat being consecutive; a
    // new code placed between them would be looked up too.
    return (kind >= KindWater && kind <= KindTemperat) || kind == KindGps || kind == KindClinoPole ||
           kind == KindAnchorLdm || kind == KindFlowMeter;
}

} // namespace

void CItem::Copy(const CItem& source)
{
    Kind = source.Kind;
    name = source.name;
}

bool CItem::IsSame(const CItem& other) const
{
    return Kind == other.Kind && name == other.name;
}

int16_t CItem::IconNo() const
{
    return ItemModule::GetKindIconNo(Kind);
}

QString CItem::KindName() const
{
    return GenbaModule::GetKindName(Kind);
}

void CItem::SetKindName(const QString& kindName)
{
    Kind = GenbaModule::GetKindFromName(kindName);
}

int16_t CItem::MarkTypeNo() const
{
    const CPlaneMark* mark = MarkOfKind(Kind);
    return mark ? mark->Mark : int16_t(0);
}

int32_t CItem::MarkColor() const
{
    const CPlaneMark* mark = MarkOfKind(Kind);
    return mark ? mark->Color : 0;
}

QString CItem::SaveStr() const
{
    // The name is not escaped, but the kind is a plain number, so the first comma is the
    // separator: kind 3 with name "A,1" gives "3,A,1".
    return QString::number(Kind) + QLatin1Char(',') + name;
}

bool CItem::IsExistData() const
{
    // Clinopoles, anchor load meters and flow meters are looked up like every
    // other instrument: a deleted one must not linger in the lists.
    if (!IsLookedUpKind(Kind))
        return true;
    return GenbaModule::FindItemIndex(Kind, name, false) >= 0;
}
