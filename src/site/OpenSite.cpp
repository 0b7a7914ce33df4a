#include "site/OpenSite.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/CPlaneMarkCol.h"
#include "files/CTimeLine.h"
#include "files/CGenbaItem.h"
#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "files/RecInfoModule.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"

#include <array>
#include <exception>

namespace {

// The kinds whose tables are emptied, in order: instruments, then weather and
// the drawings kept in tables of their own.
constexpr std::array<int16_t, 17> ClearedKindTables = {
    KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindGps, KindOther, KindClinoPole,
    KindAnchorLdm, KindFlowMeter, KindRain, KindSnow, KindMeltSnow, KindTemperat, KindPlane, KindCross};

// A half-loaded site must always be emptied: a step that fails is passed over.
void RunIgnoringFailure(const std::function<void()>& step)
{
    if (!step)
        return;
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

namespace GenbaModule {

void InitGenba()
{
    for (int16_t kind : ClearedKindTables) {
        if (const KindDescriptor* descriptor = KindRegistry::Find(kind))
            RunIgnoringFailure(descriptor->Clear);
    }
    RecInfoModule::ClearRireki();
    ClearGenbaRecord(OpenGenba);
    ProgramSheets::Replace();
    if (SiteHooks.SheetsReplaced)
        SiteHooks.SheetsReplaced(ProgramSheets::Current());
    ProgramTimeLine::Replace();
    ProgramPlaneMarks::Replace();
    PendingDeletions::Replace();
}

void InitEditFormSlots()
{
    for (int kind = 0; kind < EditFormKindCount; ++kind)
        EditFormSlots::Table(EditFormKind(kind)).assign(1, EditFormSlot{});
}

void RefreshEditForms()
{
    for (int kind = 0; kind < EditFormKindCount; ++kind) {
        const auto& refresh = EditFormSlots::Refresh(EditFormKind(kind));
        if (!refresh)
            continue;
        // A refresh may open or close windows; walk by position.
        auto& table = EditFormSlots::Table(EditFormKind(kind));
        for (size_t slot = 0; slot < table.size(); ++slot) {
            if (!table[slot].Free && table[slot].Window)
                refresh(*table[slot].Window);
        }
    }
}

bool ConfirmSaveGenba()
{
    if (!OpenGenba.Changed)
        return true;
    const QMessageBox::StandardButton answer =
        MessageBoxes::Show(nullptr, OpenGenba.Name + QStringLiteral("は変更されています。保存しますか？"),
                           MessageBoxes::Icon::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Yes:
        return SiteHooks.SaveGenba && SiteHooks.SaveGenba();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void SetGraphNameList()
{
    QStringList captions;
    for (const auto& sheet : ProgramSheets::Current())
        captions.append(sheet->Caption);
    OpenGenba.NameList[KindGraph] = captions;
}

} // namespace GenbaModule
