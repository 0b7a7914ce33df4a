/*
 * Copies one item of the open site under a new name, together with its partner when a borehole
 * instrument and a water level belong together. DuplicateKeikiData asks for the name first, then
 * settles the partner, and only then adds anything, so a cancelled box or a declined question
 * leaves the site as it was. Templates over the kind types build each copy as a local record and
 * hand it to RegisterCopy, while graph sheets go through the shared sheet collection. Partners are
 * found by name, which is why both copies get the same one.
 */
#include "exchange/derived/FileImpoterDuplicate.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "exchange/derived/DerivedKinds.h"
#include "exchange/derived/NewItemName.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "platform/MessageBoxes.h"
#include "site/OpenSite.h"

#include <memory>

namespace FileImpoter {

namespace {

using namespace DerivedKinds;

// The record at `index`, copied with everything it holds, with the interval
// set; the caller registers it.
template <class T>
typename T::Record CopyOf(int32_t index, int16_t interval)
{
    typename T::Record copy;
    // The index is not checked here, so callers test it against the table first. The interval is
    // set after the copy so that the chosen one stands.
    T::Copy(copy, T::Table()[size_t(index)]);
    T::SetInterval(copy, interval);
    return copy;
}

template <class T>
bool DuplicatePlain(int32_t index, int16_t interval, const QString& name)
{
    if (index < 0 || size_t(index) >= T::Table().size())
        return false;
    // A negative slot from RegisterCopy counts as failure, while slot 0 is a success.
    return RegisterCopy<T>(CopyOf<T>(index, interval), name) >= 0;
}

const QString DuplicateTitle = QStringLiteral("データ複製");

// Whether to go on without the missing partner, naming the kind of the item duplicated.
bool GoOnAlone(QWidget* owner, int kind)
{
    QString kindName;
    switch (kind) {
    case KindWater: kindName = QStringLiteral("孔内水位"); break;
    case KindInclino: kindName = QStringLiteral("孔内傾斜計"); break;
    case KindDist: kindName = QStringLiteral("パイプ式歪計"); break;
    default: kindName = QStringLiteral("多層移動量計"); break;
    }
    MessageBoxes::Box box;
    box.text = QStringLiteral("同時観測している計器のデータが存在しません。データ複製処理を続行しますか？") +
               QStringLiteral("\r\n\r\n[はい] ") + kindName + QStringLiteral("だけ複製する\r\n[いいえ] 処理を中止します");
    box.title = DuplicateTitle;
    box.icon = MessageBoxes::Icon::Question;
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.defaultButton = QMessageBox::Yes;
    return MessageBoxes::Show(owner, box) == QMessageBox::Yes;
}

// The depth instrument of a borehole kind, copied with the interval (none for
// a multi-layer gauge); `alone` drops its water level.
bool DuplicateDepth(int kind, int32_t index, int16_t interval, const QString& name, bool alone)
{
    // The null pointer passed to `run` only carries the kind's type into the template; it is never
    // dereferenced.
    const auto run = [&]<class T>(T*) {
        if (index < 0 || size_t(index) >= T::Table().size())
            return false;
        typename T::Record copy = CopyOf<T>(index, interval);
        // Cleared before registering, since a nonzero value would send a later duplication of this
        // copy looking for a water level that was not made.
        if (alone)
            copy.Header.WaterObserve = 0;
        return RegisterCopy<T>(std::move(copy), name) >= 0;
    };
    switch (kind) {
    case KindInclino: return run(static_cast<InclinoKind*>(nullptr));
    case KindDist: return run(static_cast<DistKind*>(nullptr));
    case KindStratum: return run(static_cast<StratumKind*>(nullptr));
    default: return false;
    }
}

bool DuplicateWater(int32_t index, int16_t interval, const QString& name, bool alone)
{
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return false;
    WaterGaugeRecord copy = CopyOf<WaterKind>(index, interval);
    if (alone)
        WaterKind::StandAlone(copy);
    return RegisterCopy<WaterKind>(std::move(copy), name) >= 0;
}

bool DuplicateWeather(int kind, int32_t index, int16_t interval, const QString& name)
{
    return WithWeatherKind(kind, [&]<class K>(K*) { return DuplicatePlain<K>(index, interval, name); });
}

bool DuplicateSheet(int32_t index, const QString& name)
{
    ColDrawInfo& sheets = ProgramSheets::Current();
    const CDrawInfo* source = sheets.Item(index);
    if (!source)
        return false;
    auto copy = std::make_shared<CDrawInfo>();
    copy->DataCopy(*source, true, false);
    // Set after DataCopy, so the new name stands whatever the copy brings over.
    copy->Caption = name;
    copy->IsChanged = true;
    sheets.Add(copy);
    // IsGraphNameFree tests this name list rather than the sheets, so the list must follow the new
    // sheet or its name would still pass as free.
    GenbaModule::SetGraphNameList();
    return true;
}

// The new name, asked until it is free; empty when the user gave none.
QString AskFreeName(QWidget* owner, int kind, const QString& sourceName)
{
    QString proposed = sourceName;
    for (;;) {
        const QString name = NewItemName::Ask(owner, kind == KindGraph ? KindGraph : -1, proposed);
        if (name.isEmpty())
            return {};
        if (kind == KindGraph ? NewItemName::IsGraphNameFree(owner, name) : !GenbaModule::ExistItemName(name))
            return name;
        // The taken name is proposed next, so the user can edit it: with source A and a taken
        // answer B, the box reopens showing B.
        proposed = name;
    }
}

} // namespace

bool DuplicateKeikiData(int kind, int32_t index, int16_t interval, const QString& sourceName, QString& newName,
                        QWidget* owner)
{
    // Plan views and cross sections are refused before any box opens. The upper end of the index
    // is tested later, by the helper of the kind.
    if (kind < 0 || kind == KindPlane || kind == KindCross || !IsValidKind(kind) || index < 0)
        return false;
    const QString name = AskFreeName(owner, kind, sourceName);
    if (name.isEmpty())
        return false;

    // The partner: the borehole instrument of a water level kept for one, or
    // the water level of a borehole instrument that keeps one.
    int partnerKind = -1;
    if (kind == KindWater && size_t(index) < WaterModule::WaterRecords.size()) {
        // Inside this block `owner` is the instrument kind stored in the water level and hides the
        // window parameter of the same name.
        const int16_t owner = WaterModule::WaterRecords[size_t(index)].OwnerKind;
        if (IsBoreholeKind(owner))
            partnerKind = owner;
    } else if (IsBoreholeKind(kind)) {
        const KindDescriptor* descriptor = KindRegistry::Find(kind);
        if (descriptor && descriptor->WaterObserve && descriptor->WaterObserve(index) != 0)
            partnerKind = KindWater;
    }
    int32_t partner = -1;
    if (partnerKind >= 0) {
        // The search goes by the source's name, so `sourceName` must be the name the item really
        // has, or its partner is not found.
        partner = GenbaModule::FindItemIndex(partnerKind, sourceName, false);
        if (partner < 0 && !GoOnAlone(owner, kind))
            return false;
    }
    // True only when a partner was expected, was not found, and the user agreed to go on. A water
    // level whose OwnerKind is no borehole kind leaves partnerKind at -1, so it is copied with
    // `alone` false.
    const bool alone = partnerKind >= 0 && partner < 0;

    bool made = false;
    switch (kind) {
    case KindWater: made = DuplicateWater(index, interval, name, alone); break;
    case KindInclino:
    case KindDist:
    case KindStratum: made = DuplicateDepth(kind, index, interval, name, alone); break;
    case KindTilt: made = DuplicatePlain<TiltKind>(index, interval, name); break;
    case KindExpand: made = DuplicatePlain<ExpandKind>(index, interval, name); break;
    case KindOther: made = DuplicatePlain<OtherKind>(index, interval, name); break;
    case KindGps: made = DuplicatePlain<GpsKind>(index, interval, name); break;
    case KindClinoPole: made = DuplicatePlain<ClinoPoleKind>(index, interval, name); break;
    case KindAnchorLdm: made = DuplicatePlain<AnchorLdmKind>(index, interval, name); break;
    case KindFlowMeter: made = DuplicatePlain<FlowMeterKind>(index, interval, name); break;
    case KindGraph: made = DuplicateSheet(index, name); break;
    default:
        if (IsWeatherKind(kind))
            made = DuplicateWeather(kind, index, interval, name);
        break;
    }
    if (!made)
        return false;
    // The partner's index, found before the first copy was added, still holds: the two kinds
    // always differ, so that copy went to another table.
    if (partner >= 0) {
        if (kind == KindWater)
            DuplicateDepth(partnerKind, partner, interval, name, false);
        else
            DuplicateWater(partner, interval, name, false);
    }
    newName = name;
    return true;
}

} // namespace FileImpoter
