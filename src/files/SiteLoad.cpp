#include "files/SiteLoad.h"

#include "common/BinaryReader.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/forms/WaitCursor.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/SafeFile.h"
#include "files/RecInfoModule.h"
#include "files/ReferencedItems.h"
#include "files/SiteFileState.h"
#include "files/SiteLoadMessages.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <new>
#include <optional>

namespace {

void WarnItem(const QString& text)
{
    MessageBoxes::Show(nullptr, text, MessageBoxes::Icon::Warning);
}

void ReportLoadFailure(const QString& detail = {})
{
    QString text = QStringLiteral("現場の読み込みに失敗しました。");
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n") + detail;
    MessageBoxes::Show(nullptr, text, MessageBoxes::Icon::Critical);
}

// A depth instrument leaves the site together with its borehole water level.
void DropWaterPartner(const QString& name)
{
    const KindDescriptor* water = KindRegistry::Find(KindWater);
    if (!water)
        return;
    const int32_t slot = water->Find(name, false);
    if (slot >= 0)
        water->RemoveRow(slot);
}

// The whole file of an item into `bytes` (left empty when it cannot be opened).
// False when it is larger than memory holds: that item is unreadable, while
// the rest of the site can still be opened.
bool ReadItemBytes(const QString& path, std::optional<QByteArray>& bytes)
{
    try {
        bytes = SafeFile::ReadFileWhole(path);
        return true;
    } catch (const std::bad_alloc&) {
        bytes.reset();
        return false;
    }
}

} // namespace

namespace FileModule {

bool LoadItemFiles(int kind, const QString& siteFolder)
{
    const KindDescriptor* kindOps = KindRegistry::Find(kind);
    if (!kindOps)
        return true; // not built yet: its names stay listed and its files untouched
    const bool weather = IsWeatherKind(kind);
    if (!weather)
        kindOps->Resize(OpenGenba.Count(kind));
    const int32_t base = OpenGenba.WeatherBase(kind);
    const QString signature = KindDataSignature(kind);

    int32_t position = 0;
    while (position < OpenGenba.Count(kind)) {
        const QString name = OpenGenba.NameList[kind].at(position);
        const int32_t slot = base + position;
        const bool reference = name.startsWith(QLatin1Char('<'));
        auto drop = [&](const QString& message, bool withPartner) {
            WarnItem(message);
            if (withPartner && IsBoreholeKind(kind))
                DropWaterPartner(name);
            kindOps->RemoveRow(slot);
        };

        QString path;
        if (reference) {
            path = ReferencedDataFile(name, QString::number(kind));
            if (path.isEmpty()) {
                // A link out of the referenced site counts as a missing file.
                const QString named = RefItemDataPath(name, QString::number(kind));
                drop(SiteLoadMessages::NotFound(kind, named.isEmpty() ? name : named), true);
                continue;
            }
        } else {
            if (!FileModule::IsUsableItemName(name)) {
                drop(SiteLoadMessages::NotFound(kind, name), true);
                continue;
            }
            path = ResolveDataPath(siteFolder + name + GenbaModule::GetKindExt(kind));
            if (!QFileInfo::exists(path)) {
                drop(SiteLoadMessages::NotFound(kind, name), true);
                continue;
            }
        }

        // Read in pieces: a body kept on demand is not read at all, and a
        // long series is never held twice, as bytes and as readings.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        BinaryReader reader(file);
        QString version;
        const QString refusal = SiteLoadMessages::HeaderRefused(kind, ReadFileHeader(reader, signature, version), name);
        if (!refusal.isEmpty()) {
            drop(refusal, true);
            continue;
        }

        if (!KindRegistry::ReadBody(*kindOps, reader, slot, version, path)) {
            drop(SiteLoadMessages::ReadFailed(kind, name), false); // the water level stays
            continue;
        }
        if (IsBoreholeKind(kind) && kindOps->WaterObserve && kindOps->WaterObserve(slot) != 0 &&
            !OpenGenba.NameList[KindWater].contains(name, Qt::CaseSensitive)) {
            drop(SiteLoadMessages::NoWaterLevel(name), false);
            continue;
        }
        kindOps->SetDataPath(slot, path);
        // The site file is the index of the site: an item is known by its
        // listed name even when its file was saved under another.
        kindOps->SetRecordName(slot, name);
        ++position;
    }
    return true;
}

void RemoveGraphName(int32_t position)
{
    QStringList& names = OpenGenba.NameList[KindGraph];
    if (position >= 0 && position < names.size())
        names.removeAt(position);
}

bool LoadGraphFiles(const QString& siteFolder)
{
    ColDrawInfo& sheets = ProgramSheets::Current();
    const QString signature = QString::fromLatin1(DataFileSignature::Draw);
    int32_t position = 0;
    while (position < OpenGenba.Count(KindGraph)) {
        const QString name = OpenGenba.NameList[KindGraph].at(position);
        auto drop = [&](const QString& message) {
            WarnItem(message);
            RemoveGraphName(position);
        };
        if (!FileModule::IsUsableItemName(name)) {
            drop(SiteLoadMessages::NotFound(KindGraph, name));
            continue;
        }
        const QString path = ResolveDataPath(siteFolder + name + GenbaModule::GetKindExt(KindGraph));
        if (!QFileInfo::exists(path)) {
            drop(SiteLoadMessages::NotFound(KindGraph, name));
            continue;
        }
        std::optional<QByteArray> bytes;
        if (!ReadItemBytes(path, bytes)) {
            drop(SiteLoadMessages::ReadFailed(KindGraph, name));
            continue;
        }
        if (!bytes)
            return false;
        BinaryReader reader(*bytes);
        QString version;
        const QString refusal =
            SiteLoadMessages::HeaderRefused(KindGraph, ReadFileHeader(reader, signature, version), name);
        if (!refusal.isEmpty()) {
            drop(refusal);
            continue;
        }
        std::shared_ptr<CDrawInfo> sheet;
        try {
            sheet = std::make_shared<CDrawInfo>();
            sheet->FileLoad(reader, 0, version, path);
        } catch (const DataFileError&) {
            // A damaged sheet is dropped like any unreadable item, not half-loaded.
            drop(SiteLoadMessages::ReadFailed(KindGraph, name));
            continue;
        } catch (const std::bad_alloc&) {
            drop(SiteLoadMessages::ReadFailed(KindGraph, name));
            continue;
        }
        sheet->sPath = path;
        // As for the items: a sheet is known by its listed name, so a file
        // copied under another name opens as a sheet of its own.
        sheet->Caption = name;
        sheets.Add(std::move(sheet), -1);
        ++position;
    }
    return true;
}

namespace {

bool LoadSiteData(const QString& siteName)
{
    WaitCursor cursor;
    if (!FileModule::IsUsableItemName(siteName)) {
        ReportLoadFailure();
        return false;
    }
    if (!PrepareWorkFolder(siteName))
        return false;
    if (SaveProgramSettingsHook)
        SaveProgramSettingsHook();
    const QString siteFolder = AddTrailingBackslash(AddTrailingBackslash(GenbaListFolder) + siteName);

    for (int kind : {KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindGps, KindOther,
                     KindClinoPole, KindAnchorLdm, KindFlowMeter}) {
        if (!LoadItemFiles(kind, siteFolder)) {
            ReportLoadFailure();
            return false;
        }
    }
    if (GenbaModule::GetWeatherCount() != 0) {
        for (int kind : {KindRain, KindSnow, KindMeltSnow, KindTemperat}) {
            if (const KindDescriptor* weather = KindRegistry::Find(kind)) {
                weather->Resize(GenbaModule::GetWeatherCount()); // one shared table, sized once
                break;
            }
        }
        for (int kind : {KindRain, KindSnow, KindMeltSnow, KindTemperat}) {
            if (!LoadItemFiles(kind, siteFolder)) {
                ReportLoadFailure();
                return false;
            }
        }
    }
    if (!LoadGraphFiles(siteFolder) || !LoadItemFiles(KindPlane, siteFolder) ||
        !LoadItemFiles(KindCross, siteFolder)) {
        ReportLoadFailure();
        return false;
    }

    const QString notesPath = ResolveDataPath(siteFolder + QStringLiteral("Rireki.rec"));
    if (!QFileInfo::exists(notesPath)) {
        RecInfoModule::ClearRireki();
        return true;
    }
    std::optional<QByteArray> notes;
    if (!ReadItemBytes(notesPath, notes) || !notes) {
        ReportLoadFailure();
        return false;
    }
    BinaryReader reader(*notes);
    QString version;
    FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Rireki), version);
    bool notesRead = true;
    try {
        RecInfoModule::ReadRireki(reader);
    } catch (const DataFileError&) {
        notesRead = false;
    } catch (const std::bad_alloc&) {
        notesRead = false;
    }
    if (!notesRead) {
        // Opening with no notes would let the next save overwrite the damaged file.
        ReportLoadFailure(QStringLiteral("現場の履歴ファイル(Rireki.rec)が壊れています。"));
        return false;
    }
    return true;
}

} // namespace

bool LoadGenbaData(const QString& siteName)
{
    const bool loaded = LoadSiteData(siteName);
    // After a failed take-over the work folder holds the only copy of the
    // auto-saved changes: the release that follows must leave it for the next start.
    if (!loaded && OpenedFromWorkFolder)
        WorkFolderPath.clear();
    return loaded;
}

} // namespace FileModule
