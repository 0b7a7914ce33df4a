/*
 * Reads the coefficient registry into four global lists at start-up and writes them back at the
 * end. LoadCoefRegistry and SaveCoefRegistry handle the file and the messages, while
 * ReadCoefRegistryBytes and CoefRegistryBytes convert between bytes and lists and must keep the
 * same field order. The two ends are linked by the load state: if a damaged file could not be
 * backed up, the later save refuses to overwrite it. The load therefore has to run before the
 * save.
 */
#include "files/CoefRegModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/DamagedSettingsFile.h"
#include "files/SafeFile.h"
#include "files/SystemModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The smallest entry: the coefficient and two empty texts.
constexpr qsizetype SmallestCoefEntryBytes = 8 + 2 + 2;
constexpr int16_t CoefVersionLength = 8;

// Whether the file read at start-up was damaged and could not be kept aside,
// and the lists as read then: such a file is never written over, and the user
// hears of it at the end only when there were changes to lose.
struct CoefRegistryLoadState {
    // Set only by a load and cleared only by the next one, so a refusal holds for every save in
    // between.
    bool keptAsIs = false;
    CoefRegModule::CoefRegLists asLoaded;
};

CoefRegistryLoadState& CoefLoadState()
{
    static CoefRegistryLoadState state;
    return state;
}

CoefRegModule::CoefRegLists CurrentCoefLists()
{
    using namespace CoefRegModule;
    // This order is that of CoefListNo and of the file; SetCurrentCoefLists must unpack in the
    // same order or the lists change places.
    return {InclinoCoefList, DistCoefList, TiltCoefList, OtherCoefList};
}

void SetCurrentCoefLists(CoefRegModule::CoefRegLists lists)
{
    using namespace CoefRegModule;
    InclinoCoefList = std::move(lists[0]);
    DistCoefList = std::move(lists[1]);
    TiltCoefList = std::move(lists[2]);
    OtherCoefList = std::move(lists[3]);
}

void SetCoefError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

CoefRegModule::CoefRegEntry ReadCoefEntry(BinaryReader& file)
{
    CoefRegModule::CoefRegEntry entry;
    // Separate statements fix the reading order. When the data runs out, the exception leaves
    // before the entry is returned, so no half-filled entry reaches a list.
    entry.Coef = file.ReadDouble();
    entry.Maker = file.ReadLengthString();
    entry.InstrType = file.ReadLengthString();
    return entry;
}

void TellCoefRegistryNotSaved(const QString& path, const QString& reason)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("補正係数の登録ファイルを保存できませんでした。") + crlf + path;
    if (!reason.isEmpty())
        text += crlf + reason;
    MessageBoxes::Show(nullptr, text, MessageBoxes::Icon::Warning);
}

void TellCoefChangesNotSaved(const QString& path)
{
    const QString crlf = QStringLiteral("\r\n");
    MessageBoxes::Show(nullptr,
                       QStringLiteral("補正係数の登録ファイルは起動時に正しく読み込めなかったため、上書きしませんでした。") +
                           crlf + path + crlf + QStringLiteral("今回の補正係数の変更内容は保存されていません。"),
                       MessageBoxes::Icon::Warning);
}

} // namespace

namespace CoefRegModule {

CoefRegList* CoefList(int listNo)
{
    switch (listNo) {
    case CoefListInclino:
        return &InclinoCoefList;
    case CoefListDist:
        return &DistCoefList;
    case CoefListTilt:
        return &TiltCoefList;
    case CoefListOther:
        return &OtherCoefList;
    default:
        return nullptr;
    }
}

QString CoefListName(int listNo)
{
    switch (listNo) {
    case CoefListInclino:
        return QStringLiteral("孔内傾斜計");
    case CoefListDist:
        return QStringLiteral("パイプ式歪計");
    case CoefListTilt:
        return QStringLiteral("地盤傾斜計");
    case CoefListOther:
        return QStringLiteral("その他時系列");
    default:
        return {};
    }
}

void ClearCoefLists()
{
    SetCurrentCoefLists({});
}

bool ReadCoefRegVersion(BinaryReader& file, QString& version)
{
    try {
        // A file of the older form starts with the count of its first list. If that list happens
        // to have 8 entries this test passes too, and the three parts at "." decide.
        if (file.ReadInt16() == CoefVersionLength) {
            const QString text = Cp932::Decode(file.ReadBytes(CoefVersionLength));
            if (text.split(QLatin1Char('.')).size() == 3) {
                version = text;
                return true;
            }
        }
    } catch (const DataFileError&) {
        // Too short for a header: a file of the older form, or none at all.
    }
    // Reached after a wrong count, a wrong text or a file that is too short; in each case the
    // bytes already taken are read again as list data.
    file.Seek(0);
    return false;
}

bool ReadCoefRegistryBytes(const QByteArray& bytes, CoefRegLists& lists, QString* errorText)
{
    lists = {};
    BinaryReader file(bytes);
    QString version;
    // The answer is not needed: with or without a header, the position is now at the first list's
    // count.
    ReadCoefRegVersion(file, version);
    QString damage;
    try {
        for (CoefRegList& list : lists) {
            const int16_t count = file.ReadInt16();
            // The lists after a negative count are still where the file says.
            if (count < 0) {
                // Only the first damage found is reported; later checks leave the text alone.
                if (damage.isEmpty())
                    damage = QStringLiteral("件数が正しくありません。");
                continue;
            }
            // The reservation is capped by what the remaining bytes could hold at 12 bytes per
            // entry, so a count of 30000 with 120 bytes left reserves 10 and not 30000.
            list.Entries.reserve(size_t(std::min<qsizetype>(count, file.Remaining() / SmallestCoefEntryBytes)));
            for (int16_t i = 0; i < count; ++i)
                list.Entries.push_back(ReadCoefEntry(file));
        }
        if (damage.isEmpty() && !file.AtEnd())
            damage = QStringLiteral("最後の一覧の後に余分なデータがあります。");
    } catch (const DataFileError& error) {
        if (damage.isEmpty())
            damage = error.Message();
    }
    // On success this also empties the caller's text.
    SetCoefError(errorText, damage);
    return damage.isEmpty();
}

std::optional<QByteArray> CoefRegistryBytes(const CoefRegLists& lists, QString* errorText)
{
    BinaryWriter out;
    try {
        // The length string gives the count of 8 and the characters that ReadCoefRegVersion looks
        // for.
        out.WriteLengthString(CoefRegVersion.toString());
        for (const CoefRegList& list : lists) {
            // Checked before the cast: 32768 entries would become a count of -32768, which the
            // reader takes for damage.
            if (list.Count() > MaxCoefEntries)
                throw DataFileError(QStringLiteral("登録数が多すぎるため書き込めません。(%1件まで)").arg(MaxCoefEntries));
            out.WriteInt16(int16_t(list.Count()));
            for (const CoefRegEntry& entry : list.Entries) {
                out.WriteDouble(entry.Coef);
                out.WriteLengthString(entry.Maker);
                out.WriteLengthString(entry.InstrType);
            }
        }
    } catch (const DataFileError& error) {
        SetCoefError(errorText, error.Message());
        return std::nullopt;
    }
    return out.TakeData();
}

QString CoefRegistryPath()
{
    return SystemModule::DataRoot() + QStringLiteral("/CoefReg.ini");
}

LoadCoefResult LoadCoefRegistry()
{
    // Lists and load state are both reset before the file is looked for, so a missing file leaves
    // empty lists and no refusal from an earlier load.
    ClearCoefLists();
    CoefLoadState() = {};
    const QString path = CoefRegistryPath();
    if (!QFileInfo(path).isFile())
        return LoadCoefResult::NoFile;

    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    CoefRegLists lists;
    QString reason;
    // An empty file holds nothing that a rewrite could lose.
    const bool whole = bytes && (bytes->isEmpty() || ReadCoefRegistryBytes(*bytes, lists, &reason));
    // Damaged files fill the lists too, with the whole entries read before the damage.
    SetCurrentCoefLists(lists);
    // The baseline is what was really read, so a later comparison shows only changes made since
    // the load.
    CoefLoadState().asLoaded = lists;
    if (whole)
        return LoadCoefResult::Loaded;
    // When the file could not be read at all there is no parser message, so the reason is set
    // here.
    if (!bytes)
        reason = QStringLiteral("ファイルを開けません。");
    // KeepAside answers whether a backup exists. Without bytes there can be none, so an unreadable
    // file is also left as it is.
    CoefLoadState().keptAsIs =
        !DamagedSettingsFile::KeepAside(path, bytes, QStringLiteral("補正係数の登録ファイル"), reason);
    return LoadCoefResult::LoadedWithErrors;
}

SaveCoefResult SaveCoefRegistry()
{
    const QString path = CoefRegistryPath();
    const CoefRegLists lists = CurrentCoefLists();
    if (CoefLoadState().keptAsIs) {
        // Without changes there is nothing to lose, so the refusal is only returned and no message
        // is shown.
        if (lists != CoefLoadState().asLoaded)
            TellCoefChangesNotSaved(path);
        return SaveCoefResult::Refused;
    }
    QString reason;
    const std::optional<QByteArray> bytes = CoefRegistryBytes(lists, &reason);
    // The write is tried only when the bytes could be built, and `reason` carries the message of
    // whichever step failed.
    if (!bytes || !SafeFile::WriteFileWhole(path, *bytes, &reason)) {
        TellCoefRegistryNotSaved(path, reason);
        return SaveCoefResult::Failed;
    }
    CoefLoadState().asLoaded = lists;
    return SaveCoefResult::Saved;
}

} // namespace CoefRegModule
