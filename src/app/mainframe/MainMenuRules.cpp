// The rules that enable, show and re-caption the main window's menu items and
// toolbar buttons for the site tree's selected node.

#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/ItemTargets.h"
#include "app/mainframe/MainMenuTable.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"

#include <QAction>
#include <QTreeWidget>

#include <array>
#include <optional>

namespace {

// What the selected node stands for; the columns of the pop-up table below.
enum SelectionClass {
    RootNode,
    WaterFolder,
    InstrumentFolder,
    WeatherFolder,
    GraphFolder,
    PlaneFolder,
    CrossFolder,
    SeriesLeaf, // an instrument or weather item
    GraphLeaf,
    PlaneLeaf,
    CrossLeaf,
    // A leaf under no known folder: nothing fits it.
    UnknownLeaf,
};

struct Selection {
    SelectionClass type = UnknownLeaf;
    QString key;
    QString parentKey;
    QString text;
};

SelectionClass FolderClass(int kind)
{
    switch (kind) {
    case KindWater: return WaterFolder;
    case KindGraph: return GraphFolder;
    case KindPlane: return PlaneFolder;
    case KindCross: return CrossFolder;
    default: return IsWeatherKind(kind) ? WeatherFolder : InstrumentFolder;
    }
}

SelectionClass LeafClass(std::optional<int> parentKind)
{
    if (!parentKind)
        return UnknownLeaf;
    switch (*parentKind) {
    case KindGraph: return GraphLeaf;
    case KindPlane: return PlaneLeaf;
    case KindCross: return CrossLeaf;
    default: return SeriesLeaf;
    }
}

std::optional<Selection> Selected(const PicExplorer& tree)
{
    const QTreeWidgetItem* node = tree.GenbaTreeView->currentItem();
    if (!node)
        return std::nullopt;
    Selection selection;
    selection.key = PicExplorer::NodeKey(node);
    selection.parentKey = PicExplorer::NodeKey(node->parent());
    selection.text = node->text(0);
    if (selection.key == GenbaTreeKey::RootKey)
        selection.type = RootNode;
    else if (const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(selection.key))
        selection.type = FolderClass(*kind);
    else
        selection.type = LeafClass(GenbaTreeKey::KindOfFolderKey(selection.parentKey));
    return selection;
}

bool IsLeaf(SelectionClass type) { return type >= SeriesLeaf; }

// Which tree pop-up entries each selection shows: one mark per class, in the
// order of SelectionClass up to CrossLeaf ('V' shown, '-' hidden).
struct PopupRow {
    const char* item;
    const char* shown;
};

constexpr auto PopupRows = std::to_array<PopupRow>({
    {"mnuPopupTreeEdit", "-------V---"},
    {"mnuPopupTreeView", "--------VVV"},
    {"mnuPopupTreeSet", "-------VVVV"},
    {"hyphonPT1", "-------VVVV"},
    {"mnuPopupTreeGenbaInfo", "V----------"},
    {"hyphonPT2", "V----------"},
    {"mnuPopupTreeWaterPrint", "-V---------"},
    {"hyphonPT3", "-V---------"},
    {"mnuPopupTreeNewInst", "VVV--------"},
    {"mnuPopupTreeNewWet", "V--V-------"},
    {"mnuPopupTreeNewGraph", "V---V------"},
    {"mnuPopupTreeNewPlane", "V----V-----"},
    {"mnuPopupTreeNewCross", "V-----V----"},
    {"mnuPopupAddFromFile", "VVVVVVV----"},
    {"hyphonPT6", "VVVVVVV----"},
    {"mnuPopupDataWork", "-------V---"},
    {"mnuPopupTreeDelete", "-------VVVV"},
    {"hyphonPT5", "-------VVVV"},
    {"mnuPopupTreeUp", "-------VVVV"},
    {"mnuPopupTreeDown", "-------VVVV"},
    {"hyphonPT8", "V---V------"},
    {"mnuPopup_SeialPrint", "V---V------"},
    {"mnuPopup_BunchCAD", "V---V------"},
});

// The kinds that keep seconds, and the weather kinds kept in days or hours only.
bool KeepsSeconds(int kind)
{
    return kind == KindOther || kind == KindGps || kind == KindAnchorLdm || kind == KindFlowMeter;
}
bool DaysOrHoursOnly(int kind) { return kind == KindSnow || kind == KindMeltSnow || kind == KindTemperat; }

// The interval items of the data-work submenu, by what they convert.
struct IntervalItems {
    bool dayToHour = false;
    bool dayToMinute = false;
    bool dayToSecond = false;
    bool hourToMinute = false;
    bool hourToSecond = false;
    bool minuteToSecond = false;
    bool firstBar = false;
    bool dayMerge = false;
};

// Nothing for an item that is not found: the items keep their state.
std::optional<IntervalItems> IntervalItemsFor(int32_t interval, int kind)
{
    const bool seconds = KeepsSeconds(kind);
    IntervalItems items;
    switch (interval) {
    case -1: return std::nullopt;
    case IntervalDay:
        if (kind == KindStratum)
            break;
        items.dayToHour = true;
        items.dayToMinute = !DaysOrHoursOnly(kind);
        items.dayToSecond = !DaysOrHoursOnly(kind) && seconds;
        items.firstBar = true;
        break;
    case IntervalHour:
        items.dayMerge = true;
        if (DaysOrHoursOnly(kind))
            break;
        items.hourToMinute = true;
        items.hourToSecond = seconds;
        items.firstBar = true;
        break;
    case IntervalMinute:
        items.minuteToSecond = seconds;
        items.firstBar = seconds;
        items.dayMerge = true;
        break;
    case IntervalSecond: items.dayMerge = true; break;
    default:
        // An interval the program does not know converts nothing.
        break;
    }
    return items;
}

} // namespace

namespace Place = MainMenuTable::Place;

void MainMenus::ChangeMainMenu(const PicExplorer& tree)
{
    const std::optional<Selection> selection = Selected(tree);
    if (!selection)
        return;
    const SelectionClass type = selection->type;
    const QString& key = selection->key;

    // XML import entries fit the kinds that survey data sheets carry.
    SetShown(QStringLiteral("mnuPopupAddFromXML"),
             key == QLatin1String("WATER") || key == QLatin1String("TILT") || key == QLatin1String("EXPAND"));
    SetShown(QStringLiteral("mnuPopupAddFromXMLMenu"), type == RootNode);
    SetShown(QStringLiteral("mnuPopupAddFromXMLforDist"), key == QLatin1String("DIST"));
    SetShown(QStringLiteral("hyphonPT8"), false);
    SetShown(QStringLiteral("mnuPopup_SeialPrint"), false);
    SetShown(QStringLiteral("mnuPopup_BunchCAD"), false);

    // The main menu, Toolbar1's item buttons and Toolbar2 by class, each on
    // only while the window or service it reaches for the item is there.
    const bool leaf = IsLeaf(type) && type != UnknownLeaf;
    const int leafKind = leaf ? GenbaTreeKey::KindOfFolderKey(selection->parentKey).value_or(-1) : -1;
    const bool canSet = leaf && ItemTargets::CanSet(leafKind);
    const bool canDelete = leaf && ItemTargets::CanDelete(leafKind);
    const bool canOpen = leaf && ItemTargets::CanOpen(leafKind);
    SetOn(QStringLiteral("mnuDataSet"), canSet);
    SetOn(QStringLiteral("mnuDataDelete"), canDelete);
    SetOn(QStringLiteral("mnuDataEdit"), type == SeriesLeaf && canOpen);
    SetOn(QStringLiteral("mnuDataView"), type != SeriesLeaf && canOpen);
    SetToolbar1On(Place::Toolbar1Set, canSet);
    // The button opens a series item's entry window too.
    SetToolbar1On(Place::Toolbar1View, canOpen);
    if (type == GraphLeaf)
        SetViewCaption(QStringLiteral("グラフを表示(&V)"));
    else if (type == PlaneLeaf)
        SetViewCaption(QStringLiteral("平面図") + QStringLiteral("を表示(&V)"));
    else if (type == CrossLeaf)
        SetViewCaption(QStringLiteral("断面図") + QStringLiteral("を表示(&V)"));
    ChangeTreeToolbar(leaf);
    SetToolbar2On(Place::Delete, canDelete);
    SetToolbar2On(Place::Set, canSet);
    SetToolbar2On(Place::View, canOpen);
    if (type == RootNode)
        SetToolbar2On(Place::NewItem, false);

    for (const PopupRow& row : PopupRows)
        SetShown(QString::fromLatin1(row.item), type <= CrossLeaf && row.shown[type] == 'V');
    // The daily conversion works on an instrument or weather item only.
    SetOn(QStringLiteral("mnuPopupDataWork_Day"), type == SeriesLeaf);
    SetShown(QStringLiteral("hyphonPT4"), false);

    if (leaf) {
        if (type == GraphLeaf) {
            const ColDrawInfo& sheets = ProgramSheets::Current();
            const int32_t place = sheets.GetIdFromName(selection->text, true);
            SetOn(QStringLiteral("mnuPopupTreeUp"), place != 1);
            SetOn(QStringLiteral("mnuPopupTreeDown"), place != sheets.count());
        }
        ChangeUpDownMenu(selection->parentKey, selection->text);
    }

    HideCopyMenus();

    const bool graphLeaf = GetSelectedKind(tree) == KindGraph;
    SetShown(QStringLiteral("hyphonPT4"), graphLeaf);
    SetShown(QStringLiteral("mnuPopupAddFileCopyNormal"), graphLeaf);

    const bool anyWater = OpenGenba.Count(KindWater) > 0 && ItemTargets::CanPrintWaterList();
    SetOn(QStringLiteral("mnuDataPrintWaterList"), anyWater);
    SetOn(QStringLiteral("mnuPopupTreeWaterPrint"), anyWater);
    SetToolbar1On(Place::Toolbar1Water, anyWater);

    ApplyAll();
}

void MainMenus::SetViewCaption(const QString& caption)
{
    Item(QStringLiteral("mnuDataView"))->setText(caption);
    Item(QStringLiteral("mnuPopupTreeView"))->setText(caption);
}

void MainMenus::ChangeUpDownMenu(const QString& folderKey, const QString& name)
{
    const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(folderKey);
    if (!kind)
        return;
    int32_t place = -1;
    if (*kind == KindGraph) {
        place = ProgramSheets::Current().GetIdFromName(name, true);
        place = place < 0 ? -1 : place - 1;
    } else if (*kind == KindPlane || *kind == KindCross) {
        // Their modules keep them in the site's name list order.
        place = int32_t(OpenGenba.NameList[size_t(*kind)].indexOf(name));
    } else if (const KindDescriptor* descriptor = KindRegistry::Find(*kind); descriptor && descriptor->Find) {
        // These three keep their data lazily and are looked up with it.
        const bool load = *kind == KindClinoPole || *kind == KindAnchorLdm || *kind == KindFlowMeter;
        place = descriptor->Find(name, load);
        // The weather kinds share one table; the place counts within the kind.
        if (place >= 0)
            place -= OpenGenba.WeatherBase(*kind);
    }
    if (place < 0)
        return;
    const int32_t count = OpenGenba.Count(*kind);
    SetOn(QStringLiteral("mnuPopupTreeUp"), place != 0);
    SetOn(QStringLiteral("mnuPopupTreeDown"), place != count - 1);
    SetToolbar2On(Place::Up, IsOn(QStringLiteral("mnuPopupTreeUp")));
    SetToolbar2On(Place::Down, IsOn(QStringLiteral("mnuPopupTreeDown")));
    ApplyAll();
}

void MainMenus::ChangeTreeToolbar(bool leafSelected)
{
    SetToolbar2On(Place::NewItem, !leafSelected);
    for (int button : {Place::Delete, Place::Set, Place::View})
        SetToolbar2On(button, leafSelected);
    // With a leaf selected the move buttons follow the item's place instead.
    if (!leafSelected) {
        SetToolbar2On(Place::Up, false);
        SetToolbar2On(Place::Down, false);
    }
    ApplyAll();
}

void MainMenus::HideCopyMenus()
{
    for (const char* name :
         {"hyphonPT7", "mnuPopupAddFileCopy0", "mnuPopupAddFileCopy1", "mnuPopupAddFileCopy2", "mnuPopupAddFileCopy3",
          "mnuPopupAddFileCopyNormal", "hyphonC1", "mnuDataCopy", "mnuDataCopyMenu", "mnuDataCopyByDay",
          "mnuDataCopyByHour", "mnuDataCopyByMinute"})
        SetShown(QString::fromLatin1(name), false);
    // Inside the hidden copy menu, so never seen.
    SetShown(QStringLiteral("mnuDataCopyBySecond"), true);
}

int16_t MainMenus::GetSelectedKind(const PicExplorer& tree)
{
    const std::optional<Selection> selection = Selected(tree);
    if (!selection || !IsLeaf(selection->type))
        return 0;
    const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(selection->parentKey);
    if (!kind || *kind == KindPlane || *kind == KindCross)
        return -1;
    return int16_t(*kind);
}

void MainMenus::SetDataWorkMenu(const PicExplorer& tree, const QString& text)
{
    const std::optional<Selection> selection = Selected(tree);
    const int16_t kind = GetSelectedKind(tree);
    // Looking the item up reads an item kept on demand.
    const int32_t interval = GenbaModule::GetInpType(kind, text);

    const bool root = selection && selection->type == RootNode;
    SetShown(QStringLiteral("mnuPopupOUTPUT"), root);
    SetShown(QStringLiteral("mnuPopupINPUT"), root);

    if (const std::optional<IntervalItems> items = IntervalItemsFor(interval, kind)) {
        SetShown(QStringLiteral("mnuPopupDataWork_D_hour"), items->dayToHour);
        SetShown(QStringLiteral("mnuPopupDataWork_D_sec"), items->dayToMinute);
        SetShown(QStringLiteral("mnuPopupDataWork_D_min"), items->dayToSecond);
        SetShown(QStringLiteral("mnuPopupDataWork_H_sec"), items->hourToMinute);
        SetShown(QStringLiteral("mnuPopupDataWork_H_min"), items->hourToSecond);
        SetShown(QStringLiteral("mnuPopupDataWork_S_min"), items->minuteToSecond);
        SetShown(QStringLiteral("mnuPopupDataWork_bar1"), items->firstBar);
        SetShown(QStringLiteral("mnuPopupDataWork_Day"), items->dayMerge);
        SetShown(QStringLiteral("mnuPopupDataWork_bar2"), items->dayMerge);
    }
    // A multi-layer gauge's readings are no series of days to merge.
    if (kind == KindStratum) {
        SetShown(QStringLiteral("mnuPopupDataWork_Day"), false);
        SetShown(QStringLiteral("mnuPopupDataWork_bar2"), false);
    }

    bool threeToFour = false;
    bool fourToThree = false;
    if (kind == KindWater || kind == KindInclino || kind == KindOther) {
        threeToFour = GenbaModule::GetDecimalDigits(kind, text) == 3;
        fourToThree = !threeToFour;
    }
    SetShown(QStringLiteral("mnuPopupDataWork_3to4Copy"), threeToFour);
    SetShown(QStringLiteral("mnuPopupDataWork_4to3Copy"), fourToThree);
    if (fourToThree) {
        for (const char* name : {"mnuPopupDataWork_4to3Copy_Round", "mnuPopupDataWork_4to3Copy_RoundDown",
                                 "mnuPopupDataWork_4to3Copy_RoundUp"})
            SetShown(QString::fromLatin1(name), true);
    }

    for (const char* name : {"mnuPopupDataWork_Copy", "mnuPopupDataWork_bar3", "mnuPopupDataWork_Combination"})
        SetShown(QString::fromLatin1(name), true);
}
