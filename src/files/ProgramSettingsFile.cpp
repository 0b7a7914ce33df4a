#include "files/ProgramSettingsFile.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/TypeModule.h"
#include "files/DamagedSettingsFile.h"
#include "files/FileModule.h"
#include "files/SafeFile.h"
#include "files/SystemModule.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

#include <algorithm>

namespace {

SystemModule::SettingsFileState& ProgramSettingsState()
{
    static SystemModule::SettingsFileState state = SystemModule::SettingsFileState::NotRead;
    return state;
}

// The placement is stored in 16 bits.
int16_t NarrowPlacement(int32_t twips)
{
    return int16_t(std::clamp<int32_t>(twips, INT16_MIN, INT16_MAX));
}

void SetSettingsError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// Reads the file into the program settings. When it cannot be read or is
// damaged they stay unchanged, and the file is kept aside to be written anew
// (Damaged) or, when that fails, left as it is for this run (ReadWithErrors).
SystemModule::SettingsFileState ReadProgramSettingsFile(const QString& path)
{
    using SystemModule::SettingsFileState;
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    QString reason = QStringLiteral("ファイルを開けません。");
    if (bytes && SystemModule::ReadProgramSettingsBytes(*bytes, ProgramSettings, &reason))
        return SettingsFileState::Read;
    return DamagedSettingsFile::KeepAside(path, bytes, QStringLiteral("システム設定ファイル"), reason)
               ? SettingsFileState::Damaged
               : SettingsFileState::ReadWithErrors;
}

// Folders stored by an earlier run may be gone since.
void ReplaceMissingSettingsFolders()
{
    if (!FileModule::FolderExists(ProgramSettings.SiteListFolder))
        ProgramSettings.SiteListFolder = SystemModule::DefaultSiteListFolder();
    if (!FileModule::FolderExists(ProgramSettings.TextFileFolder))
        ProgramSettings.TextFileFolder = ProgramSettings.SiteListFolder;
    if (!FileModule::FolderExists(ProgramSettings.ConversionFolder))
        ProgramSettings.ConversionFolder = ProgramSettings.SiteListFolder;
}

void TellSettingsNotSaved()
{
    MessageBoxes::Show(nullptr, MessageBoxes::ProgramTitle() + QStringLiteral("のシステム設定ファイルが保存できませんでした。"),
                       MessageBoxes::Icon::Warning);
}

} // namespace

namespace SystemModule {

QString ProgramSettingsPath()
{
    return DataRoot() + QStringLiteral("/GraphSys.ini");
}

bool ReadProgramSettingsBytes(const QByteArray& bytes, ProgramSettingsRecord& settings, QString* errorText)
{
    ProgramSettingsRecord read = settings;
    try {
        BinaryReader file(bytes);
        for (int i = 0; i < ProgramSettingsRecord::EnterDirectionCount - 1; ++i)
            read.EnterDirection[size_t(i)] = file.ReadInt16();
        read.DateFormat = file.ReadInt16();
        read.SiteListFolder = file.ReadLengthString();
        read.TextFileFolder = file.ReadLengthString();
        read.ConversionFolder = file.ReadLengthString();
        read.NewInstCoordType = file.ReadInt16();
        read.NewWeatherCoordType = file.ReadInt16();
        read.MainWindowState = file.ReadInt16();
        read.MainLeft = file.ReadInt16();
        read.MainTop = file.ReadInt16();
        read.MainWidth = file.ReadInt16();
        read.MainHeight = file.ReadInt16();
        // The interval, work folder and end state follow a known switch only.
        const int16_t autoSaveOn = file.ReadInt16();
        if (autoSaveOn == 0 || autoSaveOn == 1) {
            read.AutoSaveOn = autoSaveOn;
            const int16_t interval = file.ReadInt16();
            if (interval >= 1 && interval <= 99)
                read.AutoSaveInterval = interval;
            read.WorkFolder = file.ReadLengthString();
            read.EndState = file.ReadLengthString();
        }
        read.DefaultLineKessokuType = file.ReadInt16() == 1 ? 1 : 0;
        read.InclinoDrawBelowDeepest = file.ReadInt16() == 1 ? 1 : 0;
        read.SheetScreenFixed = file.ReadInt16();
        read.EnterDirection[ProgramSettingsRecord::EnterDirectionCount - 1] = file.ReadInt16();
        // Older releases wrote the file without the two last fields.
        if (file.Remaining() >= 2)
            read.LoadOnDemand = file.ReadBool();
        if (file.Remaining() >= 2)
            read.DrawingCache = file.ReadInt16();
    } catch (const DataFileError& error) {
        SetSettingsError(errorText, error.Message());
        return false;
    }
    settings = read;
    return true;
}

std::optional<QByteArray> ProgramSettingsBytes(const ProgramSettingsRecord& settings, QString* errorText)
{
    BinaryWriter out;
    try {
        for (int i = 0; i < ProgramSettingsRecord::EnterDirectionCount - 1; ++i)
            out.WriteInt16(settings.EnterDirection[size_t(i)]);
        out.WriteInt16(settings.DateFormat);
        out.WriteLengthString(settings.SiteListFolder);
        out.WriteLengthString(settings.TextFileFolder);
        out.WriteLengthString(settings.ConversionFolder);
        out.WriteInt16(settings.NewInstCoordType);
        out.WriteInt16(settings.NewWeatherCoordType);
        out.WriteInt16(settings.MainWindowState);
        out.WriteInt16(NarrowPlacement(settings.MainLeft));
        out.WriteInt16(NarrowPlacement(settings.MainTop));
        out.WriteInt16(NarrowPlacement(settings.MainWidth));
        out.WriteInt16(NarrowPlacement(settings.MainHeight));
        // The reader takes the three fields after the switch only behind 0 or 1.
        out.WriteInt16(settings.AutoSaveOn == 0 ? 0 : 1);
        out.WriteInt16(settings.AutoSaveInterval);
        out.WriteLengthString(settings.WorkFolder);
        out.WriteLengthString(settings.EndState);
        out.WriteInt16(settings.DefaultLineKessokuType);
        out.WriteInt16(settings.InclinoDrawBelowDeepest);
        out.WriteInt16(settings.SheetScreenFixed);
        out.WriteInt16(settings.EnterDirection[ProgramSettingsRecord::EnterDirectionCount - 1]);
        out.WriteBool(settings.LoadOnDemand);
        out.WriteInt16(settings.DrawingCache);
    } catch (const DataFileError& error) {
        SetSettingsError(errorText, error.Message());
        return std::nullopt;
    }
    return out.TakeData();
}

SettingsFileState ProgramSettingsFileState()
{
    return ProgramSettingsState();
}

void ForgetProgramSettingsFileState()
{
    ProgramSettingsState() = SettingsFileState::NotRead;
}

LoadSettingsResult LoadProgramSettings()
{
    TypeModule::InitCheckMessages();
    if (!CreateProgramFolders()) {
        MessageBoxes::Show(nullptr, DataRoot() + QStringLiteral("の下にフォルダが作成できませんでした。"),
                           MessageBoxes::Icon::Warning);
        return LoadSettingsResult::FoldersNotMade;
    }
    // A template that could not be copied is told of by the command that needs it.
    SeedGraphTemplates();
    LoadSettingsResult result = LoadSettingsResult::NoFile;
    const QString path = ProgramSettingsPath();
    if (QFileInfo::exists(path)) {
        ProgramSettingsState() = ReadProgramSettingsFile(path);
        if (ProgramSettingsState() == SettingsFileState::Read) {
            ReplaceMissingSettingsFolders();
            XmlCautionCheck = 1;
            result = LoadSettingsResult::Loaded;
        } else {
            result = LoadSettingsResult::LoadedWithErrors;
        }
    }
    // Read even without a settings file: the depth comments dialog writes its
    // file whole, and would drop the stored comments it never saw.
    if (LoadDepthCommentsHook)
        LoadDepthCommentsHook();
    if (result != LoadSettingsResult::NoFile) {
        ProgramSettings.EndState = EndStateRunning.toString();
        // A file left as it is has just been told of; the save would only refuse.
        if (ProgramSettingsState() != SettingsFileState::ReadWithErrors)
            SaveProgramSettings();
    }
    return result;
}

SaveSettingsResult SaveProgramSettings()
{
    if (ProgramSettingsState() == SettingsFileState::ReadWithErrors) {
        TellSettingsNotSaved();
        return SaveSettingsResult::Refused;
    }
    const std::optional<QByteArray> bytes = ProgramSettingsBytes(ProgramSettings);
    if (!bytes || !SafeFile::WriteFileWhole(ProgramSettingsPath(), *bytes)) {
        TellSettingsNotSaved();
        return SaveSettingsResult::Failed;
    }
    return SaveSettingsResult::Saved;
}

} // namespace SystemModule
