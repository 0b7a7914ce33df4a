// The data-work commands of the site tree's pop-up on an item leaf: copies of
// the item (with its own or a finer input interval, or with the other number
// of decimals) and the combination of two data sets. Each new item is made in
// memory, shown in the tree and written at the next save; the source stays.
#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/Values.h"
#include "common/TypeModule.h"
#include "exchange/derived/DataCombination.h"
#include "exchange/derived/FileImpoterDuplicate.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"

#include <QTimer>
#include <QTreeWidget>

#include <optional>

namespace {

struct DataWorkItem {
    int16_t kind;
    QString name;
};

// The kind and name of the selected leaf; nothing for the root or a folder.
std::optional<DataWorkItem> SelectedDataWorkItem(const PicExplorer& tree)
{
    const QTreeWidgetItem* node = tree.GenbaTreeView->currentItem();
    if (!node || !node->parent() || node->childCount() > 0)
        return std::nullopt;
    const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(PicExplorer::NodeKey(node->parent()));
    if (!kind)
        return std::nullopt;
    return DataWorkItem{int16_t(*kind), node->text(0)};
}

// Runs a command's dialogs with the auto-save clock stopped, as every dialog
// that edits the site does; a clock that was stopped stays stopped.
template <class Dialog>
bool WithClockPaused(QTimer& clock, const Dialog& dialog)
{
    const bool running = clock.isActive();
    clock.stop();
    const bool made = dialog();
    if (running)
        clock.start();
    return made;
}

void CannotDuplicate(QWidget* owner)
{
    MessageBoxes::Show(owner, {.text = QStringLiteral("複製データを作成できません。"),
                               .title = QStringLiteral("データ複製"),
                               .icon = MessageBoxes::Icon::Warning});
}

// One reading at the item's new number of decimals; a missing one stays.
double ConvertDecimals(double value, int32_t digits, int16_t mode)
{
    if (value == MissingValue)
        return value;
    const auto d = int16_t(digits);
    switch (mode) {
    case 1: return TypeModule::RoundDown(value, d);
    case 2: return TypeModule::RoundUp(value, d);
    default:
        // As the number pattern writes it: 15 significant digits, then half
        // away from zero at the last decimal shown.
        return TypeModule::RoundHalfUp(QString::number(value, 'g', 15).toDouble(), d);
    }
}

template <class Points>
void ConvertPointValues(Points& points, int32_t count, int32_t digits, int16_t mode)
{
    const size_t n = std::min(size_t(std::max(count, 0)), points.size());
    for (size_t i = 0; i < n; ++i)
        points[i].value = ConvertDecimals(points[i].value, digits, mode);
}

// The other count of decimals, for 3 or 4; nothing for any other count.
std::optional<int32_t> OtherDigitCount(int32_t digits)
{
    if (digits == 3)
        return 4;
    if (digits == 4)
        return 3;
    return std::nullopt;
}

} // namespace

void MainFrame::ConnectDataWorkCommands()
{
    MainMenus& menus = *menus_;
    for (const char* item : {"mnuPopupDataWork_Copy", "mnuPopupAddFileCopyNormal", "mnuDataCopy"})
        menus.Connect(QLatin1String(item), [this] { CopySelectedItem(); });
    // The items' names do not follow their captions: the interval follows the caption.
    const std::pair<const char*, int16_t> intervals[] = {
        {"mnuPopupDataWork_D_hour", 1}, {"mnuPopupDataWork_D_sec", 2}, {"mnuPopupDataWork_D_min", 3},
        {"mnuPopupDataWork_H_sec", 2},  {"mnuPopupDataWork_H_min", 3}, {"mnuPopupDataWork_S_min", 3},
        {"mnuDataCopyByDay", 0},        {"mnuDataCopyByHour", 1},      {"mnuDataCopyByMinute", 2},
        {"mnuDataCopyBySecond", 3},     {"mnuPopupAddFileCopy0", 0},   {"mnuPopupAddFileCopy1", 1},
        {"mnuPopupAddFileCopy2", 2},    {"mnuPopupAddFileCopy3", 3},
    };
    for (const auto& [item, interval] : intervals)
        menus.Connect(QLatin1String(item), [this, interval] { DuplicateSelectedItem(interval); });
    const std::pair<const char*, int16_t> decimals[] = {
        {"mnuPopupDataWork_3to4Copy", 0},
        {"mnuPopupDataWork_4to3Copy_Round", 0},
        {"mnuPopupDataWork_4to3Copy_RoundDown", 1},
        {"mnuPopupDataWork_4to3Copy_RoundUp", 2},
    };
    for (const auto& [item, mode] : decimals)
        menus.Connect(QLatin1String(item), [this, mode] { CopyWithDecimalChange(mode); });
    menus.Connect(QStringLiteral("mnuPopupDataWork_Combination"), [this] { CombineSelectedItem(); });
}

void MainFrame::CopySelectedItem()
{
    const std::optional<DataWorkItem> item = SelectedDataWorkItem(*PicExplorer_);
    // An item that is not found has no interval, and the copy then says so.
    DuplicateSelectedItem(item ? int16_t(GenbaModule::GetInpType(item->kind, item->name)) : int16_t(-1));
}

void MainFrame::DuplicateSelectedItem(int16_t interval)
{
    const std::optional<DataWorkItem> item = SelectedDataWorkItem(*PicExplorer_);
    const int32_t index = interval < 0 || !item ? -1 : GenbaModule::FindItemIndex(item->kind, item->name, false);
    if (index < 0) {
        CannotDuplicate(this);
        return;
    }
    QString newName;
    const bool made = WithClockPaused(*Timer1_, [&] {
        return FileImpoter::DuplicateKeikiData(item->kind, index, interval, item->name, newName, this);
    });
    if (made) {
        GenbaModule::SetGenbaChanged();
        PicExplorer_->SetGenbaTree();
    }
    FocusIfEnabled();
}

void MainFrame::CopyWithDecimalChange(int16_t mode)
{
    const std::optional<DataWorkItem> item = SelectedDataWorkItem(*PicExplorer_);
    const int32_t index = item ? GenbaModule::FindItemIndex(item->kind, item->name, false) : -1;
    if (index < 0) {
        CannotDuplicate(this);
        return;
    }
    const auto interval = int16_t(GenbaModule::GetInpType(item->kind, item->name));
    QString newName;
    const bool made = WithClockPaused(*Timer1_, [&] {
        return FileImpoter::DuplicateKeikiData(item->kind, index, interval, item->name, newName, this);
    });
    if (made) {
        ChangeDecimalDigits(item->kind, newName, mode);
        GenbaModule::SetGenbaChanged();
        PicExplorer_->SetGenbaTree();
    }
    FocusIfEnabled();
}

bool MainFrame::ChangeDecimalDigits(int16_t kind, const QString& name, int16_t mode)
{
    const int32_t index = GenbaModule::FindItemIndex(kind, name, false);
    if (index < 0)
        return false;
    switch (kind) {
    case KindWater: {
        WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(index)];
        const std::optional<int32_t> digits = OtherDigitCount(water.Header.DecimalDigits);
        if (!digits)
            return false;
        water.Header.DecimalDigits = *digits;
        ConvertWaterDecimals(index, mode);
        if (water.Header.WaterObserve != 0 && water.OwnerKind == KindInclino) {
            const int32_t partner = GenbaModule::FindItemIndex(KindInclino, name, false);
            if (partner >= 0) {
                InclinoModule::InclinoRecords[size_t(partner)].Header.DecimalDigits = *digits;
                ConvertInclinoDecimals(partner, mode);
            }
        }
        return true;
    }
    case KindInclino: {
        InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(index)];
        const std::optional<int32_t> digits = OtherDigitCount(inclino.Header.DecimalDigits);
        if (!digits)
            return false;
        inclino.Header.DecimalDigits = *digits;
        ConvertInclinoDecimals(index, mode);
        if (inclino.Header.WaterObserve != 0) {
            const int32_t partner = GenbaModule::FindItemIndex(KindWater, name, false);
            if (partner >= 0) {
                WaterModule::WaterRecords[size_t(partner)].Header.DecimalDigits = *digits;
                ConvertWaterDecimals(partner, mode);
            }
        }
        return true;
    }
    case KindOther: {
        OtherGaugeRecord& other = OtherGauges[size_t(index)];
        const std::optional<int32_t> digits = OtherDigitCount(other.Header.DecimalDigits);
        if (!digits)
            return false;
        other.Header.DecimalDigits = *digits;
        ConvertOtherDecimals(index, mode);
        return true;
    }
    default: return false;
    }
}

void MainFrame::ConvertWaterDecimals(int32_t index, int16_t mode)
{
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return;
    WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
    ConvertPointValues(record.Points, record.PointCount, record.Header.DecimalDigits, mode);
}

void MainFrame::ConvertOtherDecimals(int32_t index, int16_t mode)
{
    if (index < 0 || size_t(index) >= OtherGauges.size())
        return;
    OtherGaugeRecord& record = OtherGauges[size_t(index)];
    ConvertPointValues(record.Points, record.PointCount, record.Header.DecimalDigits, mode);
}

void MainFrame::ConvertInclinoDecimals(int32_t index, int16_t mode)
{
    if (index < 0 || size_t(index) >= InclinoModule::InclinoRecords.size())
        return;
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    const int32_t digits = record.Header.DecimalDigits;
    const size_t surveys = std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size());
    for (size_t s = 0; s < surveys; ++s) {
        InclinoSurvey& survey = record.Surveys[s];
        // Depths stay; rows beyond any of the columns are not there.
        const size_t rows = std::min({size_t(std::max<int16_t>(survey.RowCount, 0)), survey.X0.size(),
                                      survey.X180.size(), survey.Y0.size(), survey.Y180.size()});
        for (size_t r = 0; r < rows; ++r)
            for (std::vector<double>* column : {&survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
                (*column)[r] = ConvertDecimals((*column)[r], digits, mode);
    }
}

void MainFrame::CombineSelectedItem()
{
    const std::optional<DataWorkItem> item = SelectedDataWorkItem(*PicExplorer_);
    // Graph sheets, plan views and cross sections are not combined.
    if (!item || !(IsInstrumentKind(item->kind) || IsWeatherKind(item->kind)) ||
        GenbaModule::FindItemIndex(item->kind, item->name, false) < 0)
        return;
    const bool made =
        WithClockPaused(*Timer1_, [&] { return DataCombination::ShowForm(this, item->kind, item->name); });
    if (made) {
        GenbaModule::SetGenbaChanged();
        PicExplorer_->SetGenbaTree();
    }
    FocusIfEnabled();
}
