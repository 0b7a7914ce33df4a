/*
 * Keeps the table of multi-layer gauges in step with the site's name list: record i belongs to
 * name i, and one cleared spare stands behind the last gauge. Adding and removing a gauge change
 * both, while resizing and clearing touch the table alone. Lookups compare the name held in the
 * record and can load the surveys on the way.
 */
#include "instruments/multilayer/StratumModule.h"

#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include <QWidget>

namespace {

QStringList& StratumNames()
{
    return OpenGenba.NameList[KindStratum];
}

int32_t StratumGaugeCount()
{
    return OpenGenba.Count(KindStratum);
}

} // namespace

namespace StratumModule {

void ClearStratumSurvey(StratumSurvey& survey)
{
    survey = StratumSurvey{};
}

void ClearStratumRecord(StratumGaugeRecord& record)
{
    record = StratumGaugeRecord{};
    InstModule::ClearInstHeader(record.Header);
}

void CopyStratumRecord(StratumGaugeRecord& destination, const StratumGaugeRecord& source)
{
    if (&destination != &source)
        destination = source;
}

void CopyStratumSurvey(StratumSurvey& destination, const StratumSurvey& source)
{
    if (&destination != &source)
        destination = source;
}

void MarkStratumModified(StratumGaugeRecord& record)
{
    record.Unsaved = true;
    record.Changed = true;
    // The hook is optional; without it the edit is still flagged for saving.
    if (InstrumentHooks::SetRecalcNeedByKeiki)
        InstrumentHooks::SetRecalcNeedByKeiki(KindStratum, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

void ResizeStratumTable(int32_t count)
{
    // Replaces all records, so nothing held before survives. Count 3 gives four entries, and zero
    // or less still leaves the spare.
    StratumRecords.assign(size_t(count > 0 ? count : 0) + 1, StratumGaugeRecord{});
    for (StratumGaugeRecord& record : StratumRecords)
        ClearStratumRecord(record);
}

void ClearStratumTable()
{
    StratumRecords.clear();
}

int32_t NewStratumGauge(const QString& name)
{
    // Taken before the name is appended, this is the old spare's position. With two gauges the new
    // one becomes index 2 and the table grows to four entries. Growing may move the records, so
    // references into the table do not outlive this call.
    const int32_t index = StratumGaugeCount();
    StratumRecords.resize(size_t(index) + 2);
    ClearStratumRecord(StratumRecords[size_t(index)]);
    ClearStratumRecord(StratumRecords[size_t(index) + 1]);
    StratumRecords[size_t(index)].Header.Name = name;
    // Whole in memory from the start: once a save has given the gauge its file,
    // later lookups must not read that file back over later edits.
    StratumRecords[size_t(index)].Loaded = true;
    StratumNames().append(name);
    return index;
}

void RemoveStratumRow(int32_t index)
{
    const int32_t count = StratumGaugeCount();
    if (index < 0 || index >= count)
        return;
    StratumNames().removeAt(index);
    if (size_t(index) < StratumRecords.size())
        StratumRecords.erase(StratumRecords.begin() + index);
    // Uses the count from before the removal: three gauges and a spare become two and a spare,
    // three entries. A table of another length is brought to that size too.
    StratumRecords.resize(size_t(count - 1) + 1);
    ClearStratumRecord(StratumRecords.back());
}

bool RemoveStratumGauge(const QString& name)
{
    const int32_t index = FindStratumGauge(name, true);
    if (index < 0)
        return false;
    if (StratumRecords[size_t(index)].Header.WaterObserve != 0 && InstrumentHooks::RemoveWaterGauge)
        InstrumentHooks::RemoveWaterGauge(name);
    RemoveStratumRow(index);
    const int32_t slot = FindStratumWindow(name);
    // Window slots count from 1, so slot 3 is entry 2 of the table.
    if (slot > 0) {
        if (QWidget* window = EditFormSlots::Table(EditFormKind::Stratum)[size_t(slot - 1)].Window)
            window->close();
    }
    return true;
}

// Returns true when the name is already taken, after telling the user. Case is ignored, so "a1"
// clashes with "A1". Passing a gauge's own index as skip lets it keep its name.
bool CheckStratumNameUnique(const QString& name, int32_t skip)
{
    const QString wanted = name.toUpper();
    for (int32_t index = 0; index < StratumGaugeCount() && size_t(index) < StratumRecords.size(); ++index) {
        if (index != skip && StratumRecords[size_t(index)].Header.Name.toUpper() == wanted) {
            MessageBoxes::Show(nullptr, QStringLiteral("この呼称はすでに存在するので使用できません。"),
                               MessageBoxes::Icon::Warning);
            return true;
        }
    }
    return false;
}

// Matches case exactly, unlike the uniqueness check. With load set, -1 can also mean that the
// gauge exists but its surveys could not be loaded.
int32_t FindStratumGauge(const QString& name, bool load)
{
    for (int32_t index = 0; index < StratumGaugeCount() && size_t(index) < StratumRecords.size(); ++index) {
        if (StratumRecords[size_t(index)].Header.Name != name)
            continue;
        if (load && !EnsureStratumLoaded(index))
            return -1;
        return index;
    }
    return -1;
}

} // namespace StratumModule
