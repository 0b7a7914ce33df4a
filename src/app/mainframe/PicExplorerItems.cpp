/*
 * Opens the window of a tree item and moves an item up or down within its kind. Both actions take
 * the kind from the parent folder's key and the item from the leaf's text, then hand over to the
 * module that keeps that kind. Those modules work with positions in their own records, so each
 * name is looked up again at the time of use. A move changes the stored order first, and the tree
 * then swaps two leaf texts to match.
 */
#include "app/mainframe/PicExplorer.h"

#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/ItemTargets.h"
#include "common/NotYetAvailable.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstModuleMoves.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/ItemViewerHooks.h"
#include "site/OpenSite.h"

#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

// Unloads the entry window in a pool's slot, if one is open there. A window
// that refuses to close keeps its slot.
void UnloadEntryWindow(EditFormKind pool, int32_t slot, void (*freeSlot)(int32_t))
{
    const auto& table = EditFormSlots::Table(pool);
    // Slots are 1-based, so slot 3 is table[2]. A value below 1 or past the end is ignored, which
    // lets callers pass a finder's result unchecked.
    if (slot < 1 || size_t(slot) > table.size())
        return;
    QWidget* window = table[size_t(slot) - 1].Window;
    // A slot without a window is freed as well; close() returns false when the window refuses.
    if (!window || window->close())
        freeSlot(slot);
}

void UnloadWaterWindow(const QString& name)
{
    UnloadEntryWindow(EditFormKind::Water, WaterModule::FindWaterWindow(name), WaterModule::FreeWaterWindow);
}

// The window of the borehole instrument that keeps the water level `name`.
void UnloadBoreholeWindow(int16_t ownerKind, const QString& name)
{
    // The instrument is looked up under the water level's own name. Any other owner kind closes
    // nothing.
    switch (ownerKind) {
    case KindInclino:
        UnloadEntryWindow(EditFormKind::Inclino, InclinoModule::FindInclinoWindow(name),
                          InclinoModule::FreeInclinoWindow);
        break;
    case KindDist:
        UnloadEntryWindow(EditFormKind::Dist, DistModule::FindDistWindow(name), DistModule::FreeDistWindow);
        break;
    case KindStratum:
        UnloadEntryWindow(EditFormKind::Stratum, StratumModule::FindStratumWindow(name),
                          StratumModule::FreeStratumWindow);
        break;
    default:
        break;
    }
}

// A water level and its borehole instrument are never open together.
void OpenWaterItem(const QString& name)
{
    const int32_t i = WaterModule::FindWaterGauge(name, true);
    if (i < 0)
        return;
    const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(i)];
    // The other window is asked to close before this one opens, and only for a record marked as
    // tied to a borehole instrument.
    if (record.Header.WaterObserve != 0)
        UnloadBoreholeWindow(record.OwnerKind, name);
    WaterModule::OpenWaterWindow(i);
}

// The counterpart of OpenWaterItem for the three borehole kinds. It is a template because each
// module has its own record container; that container must be indexed by what find returns, and
// its elements must have Header.WaterObserve.
template <class Records>
void OpenBoreholeItem(const QString& name, int32_t (*find)(const QString&, bool), const Records& records,
                      void (*open)(int32_t))
{
    const int32_t i = find(name, true);
    if (i < 0)
        return;
    if (records[size_t(i)].Header.WaterObserve != 0)
        UnloadWaterWindow(name);
    open(i);
}

void OpenSeriesItem(const QString& name, int32_t (*find)(const QString&, bool), void (*open)(int32_t))
{
    const int32_t i = find(name, true);
    // Positions are 0-based, so 0 is a real record and only a negative result means there is
    // nothing to open.
    if (i >= 0)
        open(i);
}

// A sheet whose body cannot be read is reported, and stays in the site as it is.
void ShowSheet(QWidget* owner, const QString& caption)
{
    ColDrawInfo& sheets = ProgramSheets::Current();
    CDrawInfo* sheet = sheets.Item(sheets.GetIdFromName(caption, false));
    // A caption that gives no sheet is passed over silently; only a failed ShowView brings up the
    // message.
    if (sheet && !sheet->ShowView(true, true))
        MessageBoxes::Show(owner, sheet->LoadError(), MessageBoxes::Icon::Warning);
}

// Plan views and cross sections are looked up by name only; their viewers read them.
void ShowDrawing(int kind, const QString& name, const std::function<void(const QString&)>& viewer)
{
    // An unset viewer or a name no longer in the list does nothing.
    if (viewer && OpenGenba.NameList[size_t(kind)].contains(name))
        viewer(name);
}

// The neighbour a graph sheet changed places with; none when the sheet's body
// cannot be read, and then nothing moves.
std::optional<QString> MoveSheet(const QString& caption, bool up)
{
    ColDrawInfo& sheets = ProgramSheets::Current();
    const int32_t i = sheets.GetIdFromName(caption, true);
    if (i < 0)
        return std::nullopt;
    if (up)
        sheets.UpItem(caption);
    else
        sheets.DownItem(caption);
    GenbaModule::SetGraphNameList();
    // The position was taken before the move, so it now holds the sheet that was passed. With A,
    // B, C and B moved up, i is 1, the order becomes B, A, C and Item(1) is A. Had nothing moved,
    // it would be the sheet's own caption.
    return sheets.Item(i)->Caption;
}

// Weather gauges are moved only from a place where they can move.
QString MoveWeather(int kind, const QString& name, bool up)
{
    const QStringList& names = OpenGenba.NameList[size_t(kind)];
    const qsizetype place = names.indexOf(name);
    // Returning the item's own name means "not moved". In a list of three that happens for place 0
    // going up, place 2 going down, and a name not found.
    if (place < 0 || (up && place == 0) || (!up && place == names.size() - 1))
        return name;
    return up ? WetModule::MoveWeatherUp(kind, name) : WetModule::MoveWeatherDown(kind, name);
}

} // namespace

void PicExplorer::OpenTreeItem(QTreeWidgetItem* leaf)
{
    // The root stops here. A folder stops at the next test, because its parent is the root, whose
    // key names no kind.
    if (!leaf || !leaf->parent())
        return;
    const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(NodeKey(leaf->parent()));
    if (!kind)
        return;
    // A double-click cannot be disabled: the user is told instead.
    if (!ItemTargets::CanOpen(*kind)) {
        NotYetAvailable::Tell(this);
        return;
    }
    const QString name = leaf->text(0);
    switch (*kind) {
    case KindWater:
        OpenWaterItem(name);
        break;
    case KindInclino:
        OpenBoreholeItem(name, InclinoModule::FindInclinoGauge, InclinoModule::InclinoRecords,
                         InclinoModule::OpenInclinoWindow);
        break;
    case KindDist:
        OpenBoreholeItem(name, DistModule::FindDistGauge, DistModule::DistGauges, DistModule::OpenDistWindow);
        break;
    case KindStratum:
        OpenBoreholeItem(name, StratumModule::FindStratumGauge, StratumModule::StratumRecords,
                         StratumModule::OpenStratumWindow);
        break;
    case KindTilt:
        OpenSeriesItem(name, TiltModule::FindTiltGauge, TiltModule::OpenTiltWindow);
        break;
    case KindExpand:
        OpenSeriesItem(name, ExpandModule::FindExpandGauge, ExpandModule::OpenExpandWindow);
        break;
    case KindGps:
        OpenSeriesItem(name, GpsModule::FindGpsGauge, GpsModule::OpenGpsWindow);
        break;
    case KindOther:
        OpenSeriesItem(name, OtherModule::FindOtherGauge, OtherModule::OpenOtherWindow);
        break;
    case KindClinoPole:
        OpenSeriesItem(name, ClinoPoleModule::FindClinoPoleGauge, ClinoPoleModule::OpenClinoPoleWindow);
        break;
    case KindAnchorLdm:
        OpenSeriesItem(name, AnchorLdmModule::FindAnchorLdmGauge, AnchorLdmModule::OpenAnchorLdmWindow);
        break;
    case KindFlowMeter:
        OpenSeriesItem(name, FlowMeterModule::FindFlowMeterGauge, FlowMeterModule::OpenFlowMeterWindow);
        break;
    // The four weather kinds share one module, so the kind goes into the lookup together with the
    // name.
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat:
        if (const int32_t i = WeatherModule::FindWeatherGauge(*kind, name, true); i >= 0)
            WeatherModule::OpenWeatherWindow(i);
        break;
    case KindGraph:
        ShowSheet(this, name);
        break;
    case KindPlane:
        ShowDrawing(KindPlane, name, ItemViewerHooks::ShowPlaneView);
        break;
    case KindCross:
        ShowDrawing(KindCross, name, ItemViewerHooks::ShowCrossView);
        break;
    default:
        break;
    }
}

void PicExplorer::MoveSelectedItem(bool up)
{
    QTreeWidgetItem* moved = GenbaTreeView->currentItem();
    // Only a leaf can move: the root has no parent, and a folder has children.
    if (!moved || !moved->parent() || moved->childCount() > 0)
        return;
    QTreeWidgetItem* folder = moved->parent();
    const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(NodeKey(folder));
    if (!kind)
        return;
    // Kept from before the swap, since it is written into the other leaf after this leaf's text
    // has been replaced.
    const QString name = moved->text(0);

    // The name of the item that changed places with this one, or the item's own name when it
    // stayed where it was.
    QString neighbour;
    if (IsWeatherKind(*kind)) {
        neighbour = MoveWeather(*kind, name, up);
    } else if (*kind == KindGraph) {
        const std::optional<QString> sheet = MoveSheet(name, up);
        // Leaves before the tree, the selection and the changed mark are touched.
        if (!sheet)
            return;
        neighbour = *sheet;
    } else {
        neighbour = up ? InstModule::MoveItemUp(*kind, name) : InstModule::MoveItemDown(*kind, name);
    }

    // The two leaves keep their places; their texts follow the new order.
    int32_t target = FindLeafNodeIndex(neighbour, NodeIndex(folder));
    // With no leaf of that name in the folder, the item is paired with itself and the swap below
    // changes nothing.
    if (target < 0)
        target = NodeIndex(moved);
    QTreeWidgetItem* shown = Node(target);
    // Capped at 32767, the largest value the 16-bit field holds.
    SelectedNodeIndex = int16_t(std::min<int32_t>(target, std::numeric_limits<int16_t>::max()));
    // Only texts change, so nodes_ and every index stay valid. With leaves A, B, C and B moving
    // up, the second leaf takes "A" and the first takes "B", giving B, A, C.
    moved->setText(0, shown->text(0));
    shown->setText(0, name);

    // The item's name now sits on this leaf, so selecting it makes the selection follow the item
    // and lets repeated moves carry it further.
    SelectNode(shown);
    GenbaTreeView->scrollToItem(shown);
    NotifyMenus();
    GenbaModule::SetGenbaChanged();
}
