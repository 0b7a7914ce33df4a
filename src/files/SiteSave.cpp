#include "files/SiteSave.h"

#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/CGenbaItem.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/RecInfoModule.h"
#include "files/SafeFile.h"
#include "files/SafeFileBatch.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "files/TextLineWriter.h"
#include "files/WorkFolder.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <functional>
#include <utility>

namespace {

bool savingNow = false;

// Clears the running flag on every way out of a save.
class SaveGuard {
public:
    SaveGuard() { savingNow = true; }
    ~SaveGuard() { savingNow = false; }
    SaveGuard(const SaveGuard&) = delete;
    SaveGuard& operator=(const SaveGuard&) = delete;
};

void Progress(int percent)
{
    if (FileModule::SaveProgressHook)
        FileModule::SaveProgressHook(percent);
}

bool IsOlderFormat(int32_t code)
{
    return code >= 1 && code <= 6;
}

QString SaveVersion()
{
    return SystemModule::SaveFormatVersionText(FileModule::SaveFormatCode);
}

bool IsUsableName(const QString& name)
{
    return !name.trimmed().isEmpty() && FileModule::IsValidFileName(name);
}

// The site file is the index of the site: an item or sheet listed there under
// another form of its name than its data file's is lost at the next opening.
bool IsListableName(const QString& name)
{
    return IsUsableName(name) && TextLineWriter::WritesUnchanged(name);
}

// The kinds that a save version holds: plan views and cross sections from
// "6.00.001", clinopoles, anchor load meters and flow meters from "6.90.009".
bool KindInVersion(int kind, const QString& version)
{
    if (kind == KindPlane || kind == KindCross)
        return version >= QLatin1String("6.00.001");
    if (kind == KindClinoPole || kind == KindAnchorLdm || kind == KindFlowMeter)
        return version >= QLatin1String("6.90.009");
    return true;
}

// The sheet files that more than one sheet of the site would be written to.
QSet<QString> SharedSheetFiles(const ColDrawInfo& sheets)
{
    QSet<QString> seen;
    QSet<QString> shared;
    for (int32_t index = 1; index <= sheets.count(); ++index) {
        const QString fileName = sheets.Item(index)->Caption + GenbaModule::GetKindExt(KindGraph);
        if (seen.contains(fileName))
            shared.insert(fileName);
        seen.insert(fileName);
    }
    return shared;
}

bool ShouldWrite(int kind, bool unsaved, int32_t code)
{
    if (kind == KindClinoPole || kind == KindAnchorLdm || kind == KindFlowMeter)
        return (unsaved && code == 0) || code == FileModule::SaveAsFormatCode;
    return unsaved || code != 0;
}

class SiteWriter {
public:
    SiteWriter()
        : code_(FileModule::SaveFormatCode), version_(SaveVersion()),
          target_(FileModule::AddTrailingBackslash(FileModule::SaveTargetFolder()))
    {
    }

    void SaveKind(int kind)
    {
        if (OpenGenba.Count(kind) == 0 || !KindInVersion(kind, version_))
            return;
        const int32_t base = OpenGenba.WeatherBase(kind);
        for (int32_t position = 0; position < OpenGenba.Count(kind); ++position)
            SaveItem(kind, base + position, OpenGenba.NameList[kind].at(position));
    }

    bool SaveItem(int kind, int32_t slot, const QString& name)
    {
        if (name.startsWith(QLatin1Char('<')))
            return true; // another site's item: never written here
        const KindDescriptor* kindOps = KindRegistry::Find(kind);
        if (!kindOps) {
            CarryOver(kind, name);
            return true;
        }
        const bool unsaved = kindOps->IsUnsaved(slot);
        if (!ShouldWrite(kind, unsaved, code_))
            return true;
        // An item read on demand is read whole first: what is written must be
        // the item, not just its header.
        if (!IsListableName(name) || kindOps->Find(name, true) != slot)
            return Fail(name + GenbaModule::GetKindExt(kind));
        const QString fileName = name + GenbaModule::GetKindExt(kind);
        // The body goes to the file as it is written: a long series is never
        // held whole as bytes beside its readings.
        const bool written = batch_.Write(target_ + fileName, [&](QIODevice& out) {
            BinaryWriter writer(out);
            FileModule::WriteFileHeader(writer, version_, KindDataSignature(kind));
            try {
                return kindOps->Write(writer, slot, version_) && writer.Finish();
            } catch (const DataFileError&) {
                return false;
            }
        });
        if (!written) {
            kindOps->SetUnsaved(slot, true);
            return Fail(fileName);
        }
        written_.insert(fileName);
        AfterCommit(fileName, [this, kindOps, slot, unsaved, path = target_ + fileName](bool replaced) {
            if (!replaced)
                kindOps->SetUnsaved(slot, true);
            else if (IsOlderFormat(code_))
                kindOps->SetUnsaved(slot, unsaved); // a copy in an older format saves nothing of the site itself
            else
                kindOps->SetDataPath(slot, path);
        });
        return true;
    }

    void SaveSheets()
    {
        ColDrawInfo& sheets = ProgramSheets::Current();
        const QSet<QString> shared = SharedSheetFiles(sheets);
        QSet<QString> refused;
        for (int32_t index = 1; index <= sheets.count(); ++index) {
            CDrawInfo* sheet = sheets.Item(index);
            if (!sheet || !(code_ != 0 || sheet->IsChanged))
                continue;
            const QString fileName = sheet->Caption + GenbaModule::GetKindExt(KindGraph);
            // One sheet's file would replace another's: none of them is written
            // and the site stays unsaved until the user renames one.
            if (shared.contains(fileName)) {
                if (!refused.contains(fileName))
                    Fail(fileName + QStringLiteral("（同じ名前のグラフが複数あります）"));
                refused.insert(fileName);
                continue;
            }
            if (!IsListableName(sheet->Caption) || !sheet->FileLoadBody()) {
                Fail(fileName);
                continue;
            }
            const bool changed = sheet->IsChanged;
            BinaryWriter writer;
            FileModule::WriteFileHeader(writer, version_, QString::fromLatin1(DataFileSignature::Draw));
            bool written = true;
            try {
                sheet->FileSave(writer, 0, version_);
            } catch (const DataFileError&) {
                written = false;
            }
            written = written && batch_.Write(target_ + fileName, writer.Data());
            if (!written) {
                sheet->IsChanged = true;
                Fail(fileName);
                continue;
            }
            written_.insert(fileName);
            AfterCommit(fileName, [this, sheet, changed, path = target_ + fileName](bool replaced) {
                if (!replaced)
                    sheet->IsChanged = true;
                else if (IsOlderFormat(code_))
                    sheet->IsChanged = changed;
                else
                    sheet->sPath = path;
            });
        }
    }

    // A save as or an older-format copy takes the files of kinds this program
    // cannot write yet as they are, so nothing of the site is left behind. The
    // work folder holds the newest copy written since the site was opened.
    void CarryOver(int kind, const QString& name)
    {
        if (code_ == 0 || !IsUsableName(name))
            return;
        const QString fileName = name + GenbaModule::GetKindExt(kind);
        CarryFile(fileName);
    }

    // Save as: plan views and cross sections take their companion files along.
    void CarryCompanions()
    {
        const std::pair<int, const char*> companions[] = {{KindPlane, ".hei"}, {KindCross, ".dan"}};
        for (const auto& [kind, extension] : companions)
            for (const QString& name : OpenGenba.NameList[kind])
                if (!name.startsWith(QLatin1Char('<')) && IsUsableName(name))
                    CarryFile(name + QLatin1String(extension));
    }

    void CarryFile(const QString& fileName)
    {
        if (written_.contains(fileName))
            return;
        const QString siteName = code_ == FileModule::SaveAsFormatCode ? FileModule::SaveAsOldName : OpenGenba.Name;
        QString source = FileModule::WorkFolderPath.isEmpty()
                             ? QString()
                             : FileModule::AddTrailingBackslash(FileModule::WorkFolderPath) + fileName;
        if ((source.isEmpty() || !QFileInfo(source).isFile()) && !PendingDeletions::Current().IsSetAside(fileName))
            source = FileModule::ResolveDataPath(
                FileModule::AddTrailingBackslash(FileModule::AddTrailingBackslash(FileModule::GenbaListFolder) + siteName) +
                fileName);
        if (!QFileInfo(source).isFile())
            return;
        if (!batch_.Copy(source, target_ + fileName)) {
            Fail(fileName);
            return;
        }
        written_.insert(fileName);
        AfterCommit(fileName, [](bool) {});
    }

    // Puts every file written since the last commit in place, all flushed to
    // the disk together, then settles the records they were written from. A
    // record counts as saved only once its file is in place.
    void Commit()
    {
        const QStringList failed = batch_.Commit();
        const QSet<QString> failedTargets(failed.begin(), failed.end());
        std::vector<Written> committed;
        committed.swap(pending_);
        for (Written& file : committed) {
            const bool replaced = !failedTargets.contains(target_ + file.fileName);
            file.settle(replaced);
            if (!replaced)
                Fail(file.fileName);
        }
    }

    // `settle` runs at the commit, told whether the file took its target's place.
    void AfterCommit(const QString& fileName, std::function<void(bool)> settle)
    {
        pending_.push_back({fileName, std::move(settle)});
    }

    bool Fail(const QString& what)
    {
        failures_.append(what);
        return false;
    }

    const QString& Version() const { return version_; }
    const QStringList& Failures() const { return failures_; }

private:
    // A file in the batch and what its record is told at the commit.
    struct Written {
        QString fileName;
        std::function<void(bool)> settle;
    };

    int32_t code_;
    QString version_;
    QString target_;
    QSet<QString> written_;
    QStringList failures_;
    SafeFileBatch batch_;
    std::vector<Written> pending_;
};

} // namespace

namespace FileModule {

bool IsSaving()
{
    return savingNow;
}

bool WriteGenbaFile()
{
    const QString path = AddTrailingBackslash(SaveTargetFolder()) + OpenGenba.Name + QStringLiteral(".gen");
    TextLineWriter writer;
    writer.WriteLine(QString::fromLatin1(DataFileSignature::Genba));
    writer.WriteLine(SaveVersion());
    GenbaModule::WriteGenbaRecord(writer);
    if (!SaveTargetFolder().isEmpty() && IsUsableName(OpenGenba.Name) && writer.SaveTo(path))
        return true;
    OpenGenba.Changed = true;
    if (!AutoSaving)
        MessageBoxes::Show(nullptr, QStringLiteral("現場ファイルの保存に失敗しました。\r") + OpenGenba.Name,
                           MessageBoxes::Icon::Warning);
    return false;
}

bool WriteRirekiFile()
{
    // Without a target folder the path would name the root of the file system.
    if (SaveTargetFolder().isEmpty())
        return false;
    const QString path = AddTrailingBackslash(SaveTargetFolder()) + QString::fromLatin1(RecInfoModule::RirekiFileName);
    try {
        return SafeFile::WriteFileWhole(path, RecInfoModule::RirekiFileBytes(SaveVersion()));
    } catch (const DataFileError&) {
        return false;
    }
}

bool SaveItemFile(int kind, int32_t slot)
{
    if (!IsValidKind(kind) || slot < 0)
        return false;
    const int32_t position = slot - OpenGenba.WeatherBase(kind);
    if (position < 0 || position >= OpenGenba.Count(kind))
        return false;
    SiteWriter writer;
    writer.SaveItem(kind, slot, OpenGenba.NameList[kind].at(position));
    writer.Commit();
    return writer.Failures().isEmpty();
}

SaveResult SaveGenbaData()
{
    if (savingNow)
        return {false, {QStringLiteral("保存中")}};
    SaveGuard guard;
    const bool changedBefore = OpenGenba.Changed;
    const int32_t code = SaveFormatCode;
    // Nothing is written without a folder to write into: every path would
    // otherwise begin at the root of the file system.
    if (SaveTargetFolder().isEmpty()) {
        OpenGenba.Changed = true;
        return {false, {QStringLiteral("保存先フォルダ")}};
    }
    Progress(0);
    // What a crash left half-written is dropped before anything new is written.
    SafeFile::RemoveLeftTemporaries(SaveTargetFolder());
    if (code == 0 && IsUsableName(OpenGenba.Name))
        SafeFile::RemoveLeftTemporaries(AddTrailingBackslash(GenbaListFolder) + OpenGenba.Name);

    SiteWriter writer;
    struct Step {
        int kind;
        int progress;
    };
    for (const Step step : {Step{KindWater, 10}, Step{KindInclino, 20}, Step{KindDist, 30}, Step{KindStratum, 40},
                            Step{KindTilt, 50}, Step{KindExpand, 55}, Step{KindGps, 60}, Step{KindOther, 70}}) {
        writer.SaveKind(step.kind);
        Progress(step.progress);
    }
    for (int kind : {KindRain, KindSnow, KindMeltSnow, KindTemperat})
        writer.SaveKind(kind);
    Progress(80);
    writer.SaveSheets();
    Progress(85);
    for (int kind : {KindPlane, KindCross, KindClinoPole, KindAnchorLdm, KindFlowMeter})
        writer.SaveKind(kind);
    if (code == SaveAsFormatCode)
        writer.CarryCompanions();
    // The site file lists the items: their files are in place before it.
    writer.Commit();
    Progress(90);

    // The site-file writer and the commit show their own failures; an
    // auto-save's are told by its caller.
    bool ok = WriteGenbaFile();
    if (!ok && AutoSaving)
        writer.Fail(OpenGenba.Name + QStringLiteral(".gen"));
    if (!WriteRirekiFile())
        writer.Fail(QString::fromLatin1(RecInfoModule::RirekiFileName));
    ok = ok && writer.Failures().isEmpty();
    if (AutoSaving || IsOlderFormat(code)) {
        // Neither an auto-save nor a copy in an older format saves the site.
        OpenGenba.Changed = changedBefore || !ok;
    } else if (!ok) {
        OpenGenba.Changed = true; // nothing committed, nothing deleted
    } else {
        const QString siteFolder = AddTrailingBackslash(AddTrailingBackslash(GenbaListFolder) + OpenGenba.Name);
        // A save as writes the whole site into the new folder; the old work
        // folder's files (the old site file, files of items deleted or renamed
        // since) are not the new site's and are never copied there.
        const bool committed = code == SaveAsFormatCode || CommitWorkFolder();
        if (!committed) {
            OpenGenba.Changed = true;
            ok = false;
        } else {
            PendingDeletions::Current().DeleteGenbaItem(siteFolder);
        }
    }
    Progress(100);
    return {ok, writer.Failures()};
}

bool SaveGenba()
{
    const SaveResult result = SaveGenbaData();
    if (!result.failures.isEmpty())
        MessageBoxes::Show(nullptr,
                           QStringLiteral("保存に失敗しました。\r\n") + result.failures.join(QStringLiteral("\r\n")),
                           MessageBoxes::Icon::Warning);
    return result.ok;
}

void MarkAllChanged()
{
    for (int kind = 0; kind < InstrumentKindCount; ++kind) {
        const KindDescriptor* kindOps = KindRegistry::Find(kind);
        if (!kindOps || kind == KindGraph)
            continue;
        const int32_t base = OpenGenba.WeatherBase(kind);
        for (int32_t position = 0; position < OpenGenba.Count(kind); ++position)
            kindOps->SetUnsaved(base + position, true);
    }
    ColDrawInfo& sheets = ProgramSheets::Current();
    for (int32_t index = 1; index <= sheets.count(); ++index)
        if (CDrawInfo* sheet = sheets.Item(index))
            sheet->IsChanged = true;
}

} // namespace FileModule
