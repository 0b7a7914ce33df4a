/*
 * Looks an item up by kind and name, saves it if it has unsaved changes, and returns its data
 * path.
 */
#include "files/SavedDataPath.h"

#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "files/SiteSave.h"

namespace FileModule2nd {

QString GetSavedDataPath(const QString& name, int16_t kind)
{
    const bool servedKind = (kind >= KindWater && kind <= KindOther) || kind == KindGps;
    const KindDescriptor* kindOps = servedKind ? KindRegistry::Find(kind) : nullptr;
    if (!kindOps)
        return {};
    const int32_t slot = kindOps->Find(name, false);
    if (slot < 0)
        return {};
    if (kindOps->IsUnsaved(slot))
        FileModule::SaveItemFile(kind, slot); // a reference is never written; its path stays
    // Asked for after the save, so a path changed by it is the one returned.
    return kindOps->DataPath(slot);
}

} // namespace FileModule2nd
