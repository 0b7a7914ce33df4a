#include "instruments/inclinometer/correction/TaoreNejireModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/SafeFile.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"

#include <QFileInfo>

namespace TaoreNejireModule {

namespace {

// The library file has no version of its own; its records read the same in every version.
const char* const DeviationLibraryLoadVersion = "7.03.000";

void SetDeviationLibraryError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

} // namespace

CDeviationStdSettingCollection& DeviationLibrary()
{
    static CDeviationStdSettingCollection library = [] {
        CDeviationStdSettingCollection made;
        made.AddDefaultSettings();
        return made;
    }();
    return library;
}

QString DeviationLibraryPath()
{
    return SystemModule::DataRoot() + QStringLiteral("/DeviLib.dat");
}

bool LoadDeviationLibrary(QString* errorText)
{
    const QString path = DeviationLibraryPath();
    if (!QFileInfo::exists(path))
        return true;
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    if (!bytes) {
        SetDeviationLibraryError(errorText, QStringLiteral("ファイルを読み込めません。"));
        return false;
    }
    CDeviationStdSettingCollection loaded;
    if (!bytes->isEmpty()) { // an empty file is an empty library
        try {
            BinaryReader reader(*bytes);
            loaded.FileLoad(reader, 0, QString::fromLatin1(DeviationLibraryLoadVersion));
        } catch (const DataFileError& error) {
            SetDeviationLibraryError(errorText, error.Message());
            return false;
        }
    }
    // Bytes behind the last record are left over from a longer library that an
    // older program overwrote in place; nothing reads them.
    DeviationLibrary().ReplaceItems(loaded.TakeItems());
    return true;
}

bool SaveDeviationLibrary(QString* errorText)
{
    BinaryWriter writer;
    try {
        DeviationLibrary().FileSave(writer, 0, SystemModule::SaveFormatVersionText(FileModule::SaveFormatCode));
    } catch (const DataFileError& error) {
        SetDeviationLibraryError(errorText, error.Message());
        return false;
    }
    return SafeFile::WriteFileWhole(DeviationLibraryPath(), writer.Data(), errorText);
}

} // namespace TaoreNejireModule
