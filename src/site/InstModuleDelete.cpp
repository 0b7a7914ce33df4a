/*
 * Deletes an instrument in stages: ask, look up its slot, close its windows, remove its rows, then
 * tell the tree and the pending deletions. Work that differs by kind goes through the
 * KindDescriptor from KindRegistry, whose function members can be unset and are tested before they
 * are called.
 */
#include "site/InstModuleDelete.h"

#include "files/CGenbaItem.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "platform/MessageBoxes.h"
#include "site/MainFrameHooks.h"

namespace {

bool AskDelete(const QString& name)
{
    const QString question = QStringLiteral("「") + name + QStringLiteral("」を現場から削除します。よろしいですか？");
    return MessageBoxes::Show(nullptr, question, MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::Cancel) == QMessageBox::Ok;
}

void ReportNotDeleted(const QString& name, const QString& reason)
{
    MessageBoxes::Show(nullptr, QStringLiteral("「") + name + QStringLiteral("」を削除できませんでした。\r\n") + reason,
                       MessageBoxes::Icon::Warning);
}

// FindForDeletion on a kind's table.
int32_t FindInTable(const KindDescriptor& table, const QString& name)
{
    const int32_t slot = table.Find(name, true);
    if (slot >= 0)
        return slot;
    // A second lookup without loading separates two causes: a name found now is in the table, but
    // its readings could not be loaded.
    if (table.Find(name, false) >= 0)
        ReportNotDeleted(name, QStringLiteral("データファイルを読み込めません。"));
    else
        ReportNotDeleted(name, QStringLiteral("現場にありません。"));
    return -1;
}

bool UnloadWindow(const KindDescriptor& table, const QString& name)
{
    // A kind with no UnloadWindow has nothing to close and counts as closed.
    if (!table.UnloadWindow || table.UnloadWindow(name))
        return true;
    ReportNotDeleted(name, QStringLiteral("入力画面を閉じられません。"));
    return false;
}

void TellTree(int16_t kind, const QString& name, int32_t nodeIndex)
{
    if (MainFrameHooks::ItemLeafDeleted)
        MainFrameHooks::ItemLeafDeleted(kind, name, nodeIndex);
}

} // namespace

namespace InstModule {

int32_t FindForDeletion(int16_t kind, const QString& name)
{
    const KindDescriptor* table = KindRegistry::Find(kind);
    if (!table || !table->Find) {
        ReportNotDeleted(name, QStringLiteral("現場にありません。"));
        return -1;
    }
    return FindInTable(*table, name);
}

bool DeleteInst(int16_t kind, const QString& name, int32_t nodeIndex)
{
    // The kind test comes first, so an unsupported kind is turned down before the question
    // appears.
    if (!IsInstrumentKind(kind) || !AskDelete(name))
        return false;
    const KindDescriptor* table = KindRegistry::Find(kind);
    if (!table || !table->Find || !table->RemoveRow) {
        ReportNotDeleted(name, QStringLiteral("現場にありません。"));
        return false;
    }
    const int32_t slot = FindInTable(*table, name);
    if (slot < 0)
        return false;

    // A borehole's water level leaves with its instrument. Everything is looked
    // up and every window closed before anything is removed, so a failure
    // leaves both items as they were.
    const KindDescriptor* water = nullptr;
    int32_t waterSlot = -1;
    // Water goes along only if WaterObserve is nonzero and a water item of the same name exists;
    // otherwise waterSlot stays -1 and the later steps skip it.
    if (IsBoreholeKind(kind) && table->WaterObserve && table->WaterObserve(slot) != 0) {
        water = KindRegistry::Find(KindWater);
        if (water && water->Find && water->RemoveRow && water->Find(name, false) >= 0) {
            waterSlot = FindInTable(*water, name);
            if (waterSlot < 0)
                return false;
        }
    }
    // The water window closes first; if it refuses, the instrument's window is not touched.
    if ((waterSlot >= 0 && !UnloadWindow(*water, name)) || !UnloadWindow(*table, name))
        return false;

    if (waterSlot >= 0)
        water->RemoveRow(waterSlot);
    table->RemoveRow(slot);

    TellTree(kind, name, kind == KindWater ? 0 : nodeIndex);
    CGenbaItem& pending = PendingDeletions::Current();
    if (waterSlot >= 0) {
        TellTree(KindWater, name, 0);
        pending.EnterDeleteItem(KindWater, name);
    }
    // Recorded by kind and name, because the slot no longer stands for this item once its row is
    // removed.
    pending.EnterDeleteItem(kind, name);
    return true;
}

} // namespace InstModule
