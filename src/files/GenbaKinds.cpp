#include "files/GenbaModule.h"

#include "common/ResourceFolder.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/KindRegistry.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <optional>

namespace {

// GetKindFromName's order; the graph sheet comes last, as no list of items
// offers it.
constexpr std::array<int16_t, InstrumentKindCount> KindNameOrder = {
    KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindGps, KindOther, KindRain,
    KindSnow, KindMeltSnow, KindTemperat, KindPlane, KindCross, KindClinoPole, KindAnchorLdm, KindFlowMeter,
    KindGraph};

constexpr std::array<int16_t, 11> CountedInstrumentKinds = {
    KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand,
    KindGps, KindOther, KindClinoPole, KindAnchorLdm, KindFlowMeter};

// The name checks in the order they are asked; the first that finds the name warns.
constexpr std::array<int16_t, 17> NameCheckOrder = {
    KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindGps, KindOther, KindRain,
    KindSnow, KindMeltSnow, KindTemperat, KindPlane, KindCross, KindClinoPole, KindAnchorLdm, KindFlowMeter};

std::array<GenbaModule::ItemFieldAccess, InstrumentKindCount>& ItemFieldTable()
{
    static std::array<GenbaModule::ItemFieldAccess, InstrumentKindCount> table;
    return table;
}

// Characters that no path may hold where site files are made.
bool HoldsNoPathCharacter(QStringView text)
{
    for (QChar c : text)
        if (QLatin1String("<>\"|?*").contains(c) || c.category() == QChar::Other_Control)
            return true;
    return false;
}

bool NamesVisibleEntry(const QString& path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QFileInfo entry(path);
    return entry.exists() && !entry.isHidden();
}

QString& ManualFolderOverride()
{
    static QString folder;
    return folder;
}

void ShowHelpPicture(const QString& fileName, const QString& title)
{
    if (GenbaModule::ShowPictureHook)
        GenbaModule::ShowPictureHook(GenbaModule::ManualFolder() + QLatin1Char('/') + fileName, title);
}

} // namespace

namespace GenbaModule {

QString GetKindName(int kind)
{
    return IsValidKind(kind) ? QString::fromUtf8(InstrumentKinds[size_t(kind)].name) : QString();
}

QString GetKindExt(int kind)
{
    return IsValidKind(kind) ? QString::fromLatin1(InstrumentKinds[size_t(kind)].extension) : QString();
}

int16_t GetKindFromExt(const QString& extension)
{
    const QString text = extension.contains(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
    for (int16_t kind = 0; kind < InstrumentKindCount; ++kind) {
        if (text == QLatin1String(InstrumentKinds[size_t(kind)].extension))
            return kind;
    }
    return -1;
}

int16_t GetKindFromName(const QString& name)
{
    for (int16_t kind : KindNameOrder) {
        if (name == QString::fromUtf8(InstrumentKinds[size_t(kind)].name))
            return kind;
    }
    return 0;
}

int32_t GetInstCount()
{
    int32_t count = 0;
    for (int16_t kind : CountedInstrumentKinds)
        count += OpenGenba.Count(kind);
    return count;
}

int32_t GetWeatherCount()
{
    return OpenGenba.Count(KindRain) + OpenGenba.Count(KindSnow) + OpenGenba.Count(KindMeltSnow) +
           OpenGenba.Count(KindTemperat);
}

int32_t FindItemIndex(int kind, const QString& name, bool relative)
{
    if (kind < 0 || kind == KindPlane || kind == KindCross || kind >= InstrumentKindCount)
        return -1;
    if (kind == KindGraph)
        return ProgramSheets::Current().GetIdFromName(name, true);

    const KindDescriptor* descriptor = KindRegistry::Find(kind);
    if (descriptor == nullptr || !descriptor->Find)
        return -1;
    int32_t index = descriptor->Find(name, true);
    if (index < 0)
        return -1;
    if (relative && IsWeatherKind(kind)) {
        for (int weather = KindRain; weather < kind; ++weather)
            index -= OpenGenba.Count(weather);
    }
    return index;
}

int32_t GetInpType(int kind, const QString& name)
{
    const int32_t index = FindItemIndex(kind, name, false);
    if (index < 0)
        return -1;
    if (kind == KindStratum || kind == KindGraph)
        return IntervalDay;
    const ItemFieldAccess& access = ItemFieldTable()[size_t(kind)];
    return access.InputInterval ? access.InputInterval(index) : int32_t(IntervalDay);
}

int32_t GetDecimalDigits(int kind, const QString& name)
{
    const int32_t index = FindItemIndex(kind, name, false);
    if (index < 0 || (kind != KindWater && kind != KindInclino && kind != KindOther))
        return 0;
    const ItemFieldAccess& access = ItemFieldTable()[size_t(kind)];
    return access.DecimalDigits ? access.DecimalDigits(index) : 0;
}

bool ExistItemName(const QString& name)
{
    for (int16_t kind : NameCheckOrder) {
        const KindDescriptor* descriptor = KindRegistry::Find(kind);
        if (descriptor != nullptr && descriptor->CheckNameUnique && descriptor->CheckNameUnique(name, -1))
            return true;
    }
    return false;
}

bool ExistGenbaItem(int kind, const QString& name)
{
    return IsValidKind(kind) && OpenGenba.NameList[size_t(kind)].contains(name, Qt::CaseSensitive);
}

bool IsOwnItemName(const QString& name)
{
    if (NamesVisibleEntry(name))
        return true;
    for (qsizetype start = 0; start < name.size(); ++start) {
        const QStringView tail = QStringView(name).mid(start);
        if (HoldsNoPathCharacter(tail) || NamesVisibleEntry(tail.toString()))
            return false;
    }
    return true;
}

void SetItemFieldAccess(int kind, ItemFieldAccess access)
{
    if (IsValidKind(kind))
        ItemFieldTable()[size_t(kind)] = std::move(access);
}

const ItemFieldAccess* FindItemFieldAccess(int kind)
{
    return IsValidKind(kind) ? &ItemFieldTable()[size_t(kind)] : nullptr;
}

QString ManualFolder()
{
    if (!ManualFolderOverride().isEmpty())
        return ManualFolderOverride();
    return ResourceFolder::Path() + QStringLiteral("/Manual");
}

void SetManualFolder(const QString& folder)
{
    ManualFolderOverride() = folder;
}

void ShowPlaneCoordHelp()
{
    ShowHelpPicture(QStringLiteral("refHeimen.bmp"), QStringLiteral("平面直角座標系について"));
}

void ShowCoordFormatHelp()
{
    ShowHelpPicture(QStringLiteral("refCoord.bmp"), QStringLiteral("座標の形式について"));
}

} // namespace GenbaModule
