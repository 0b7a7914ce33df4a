#include "files/InstModuleMoves.h"

#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"

namespace {

// `step` is -1 (up) or +1 (down).
QString MoveItem(int kind, const QString& name, int step)
{
    const bool namesOnly = kind == KindPlane || kind == KindCross;
    if (!namesOnly && !IsInstrumentKind(kind))
        return name;
    QStringList& names = OpenGenba.NameList[size_t(kind)];

    int32_t i = -1;
    const KindDescriptor* table = nullptr;
    if (namesOnly) {
        i = int32_t(names.indexOf(name));
        // Plan views and cross sections keep records beside their names once registered.
        table = KindRegistry::Find(kind);
        if (table && !table->Swap)
            table = nullptr;
    } else {
        table = KindRegistry::Find(kind);
        if (!table || !table->Find || !table->Swap)
            return name;
        // An item kept on demand is read first; one that cannot be read stays where it is.
        i = table->Find(name, true);
    }
    const int32_t neighbour = i + step;
    if (i < 0 || i >= names.size() || neighbour < 0 || neighbour >= names.size())
        return name;
    if (table && !table->Swap(i, neighbour))
        return name;
    names.swapItemsAt(i, neighbour);
    return names[i];
}

} // namespace

namespace InstModule {

QString MoveItemUp(int kind, const QString& name)
{
    return MoveItem(kind, name, -1);
}

QString MoveItemDown(int kind, const QString& name)
{
    return MoveItem(kind, name, +1);
}

} // namespace InstModule
