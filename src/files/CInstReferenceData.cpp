/*
 * Loads, saves and supplies the first contents of the four instrument reference lists. FileLoad
 * turns the file into lists through ReadFileBytes, or fills them from the tables below when there
 * is no file; FileSave goes the other way through FileBytes. The two directions share a fixed
 * order of lists: water, strain, tilt, extensometer. A load that fails and cannot set the file
 * aside raises keptAsIs_, which makes a later FileSave leave the file alone, so loading has to
 * come before saving.
 */
#include "files/CInstReferenceData.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/DamagedSettingsFile.h"
#include "files/InstrumentKind.h"
#include "files/SafeFile.h"
#include "files/SystemModule.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

#include <array>
#include <span>

namespace {

// Plain pointers to string literals let the tables be compile-time constants; the texts become
// QString when a list is filled.
struct DefaultRefRow {
    const char* maker; // UTF-8; empty in the blank rows between makers
    const char* model;
};

constexpr DefaultRefRow BlankRefRow{"", ""};

// Blank rows are real rows and count towards the array size: 20 products and 6 blanks make 26
// here. When a row is added, the size has to grow with it, as too many rows do not compile.
constexpr std::array<DefaultRefRow, 26> DefaultWaterRows{{
    {"応用地質", "S&DL水位計(高性能型 MODEL-4640A)"},
    {"応用地質", "S&DL水位計(普及型 MODEL-4677)"},
    {"応用地質", "S&DL水位計(水位・導電率計 MODEL-4631G)"},
    {"応用地質", "S&DL水位計(水位・pH計 MODEL-4665G)"},
    BlankRefRow,
    {"オサシ・システム", "水圧式水位検出器(DS-1)"},
    {"オサシ・システム", "水圧式水位検出器(DS-3)"},
    {"オサシ・システム", "半導体圧力式水位検出器(PDCR-1730)"},
    {"オサシ・システム", "磁歪式水位センサ(SS-15)"},
    BlankRefRow,
    {"測商技研", "水圧式水位計(KW20S3- )"},
    {"測商技研", "水圧式水位計(KW20S3P- )"},
    {"測商技研", "精密型水位計(JST )"},
    {"測商技研", "精密型水位計(JSST )"},
    {"測商技研", "精密型水位計(PS )"},
    {"測商技研", "投げ込み式水位センサー(MC-1100W)"},
    BlankRefRow,
    {"坂田電機", "地下水位計(EPP-5800H)"},
    {"坂田電機", "水位計(EWL-7000)"},
    {"坂田電機", "自記水位計(HRL)"},
    {"坂田電機", "ポータブル水位計(SKT-2C)"},
    BlankRefRow,
    {"東京測器研究所", "水位計(KW-C)"},
    BlankRefRow,
    {"共和電業", "水位計(BWL-ET)"},
    BlankRefRow,
}};

constexpr std::array<DefaultRefRow, 9> DefaultDistRows{{
    {"オサシ・システム", "パイプ式ひずみ計"},
    BlankRefRow,
    {"測商技研", "パイプ歪計"},
    BlankRefRow,
    {"坂田電機", "パイプひずみ計(EPS-9152)"},
    {"坂田電機", "パイプひずみ計(EPS-9252)"},
    BlankRefRow,
    {"共和電業", "パイプ歪計(VP)"},
    BlankRefRow,
}};

constexpr std::array<DefaultRefRow, 6> DefaultTiltRows{{
    {"応用地質", "バブルティルト(Model-4651)"},
    BlankRefRow,
    {"坂田電機", "地盤傾斜計(EIN-5006EA)"},
    BlankRefRow,
    {"共和電業", "設置型傾斜計(BKK-A)"},
    BlankRefRow,
}};

constexpr std::array<DefaultRefRow, 19> DefaultExpandRows{{
    {"応用地質", "S&DL伸縮計"},
    BlankRefRow,
    {"オサシ・システム", "グラフ付き伸縮計(SLG-30)"},
    {"オサシ・システム", "警報接点付伸縮計(EM-30A)"},
    {"オサシ・システム", "伸縮データ集録装置(NetLG-501)"},
    BlankRefRow,
    {"測商技研", "伸縮計(LV-500)"},
    BlankRefRow,
    {"坂田電機", "伸縮計(ELS-7000)"},
    BlankRefRow,
    {"東京測器研究所", "伸縮計(KLG-A)"},
    {"東京測器研究所", "伸縮計(KLG-B)"},
    {"東京測器研究所", "自記記録式伸縮計(KLG-8S-A)"},
    {"東京測器研究所", "自記記録式伸縮計(KLG-8S-B)"},
    BlankRefRow,
    {"共和電業", "伸縮計(SSD-510TSA)"},
    {"共和電業", "自己記録型伸縮計(SSD-C)"},
    {"共和電業", "自己記録型伸縮計(SSD-D)"},
    BlankRefRow,
}};

// The size is set first because SetMakerInstName ignores an index outside the list. The 26 water
// rows give 27 entries, the last being the spare.
void FillDefaultRefRows(CInstReferenceBase& list, std::span<const DefaultRefRow> rows)
{
    list.SetDimension(true, int32_t(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        list.SetMakerInstName(int32_t(i), QString::fromUtf8(rows[i].maker), QString::fromUtf8(rows[i].model));
}

void SetRefListError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

const QString RefListCrLf = QStringLiteral("\r\n");

} // namespace

// The pointer leads into this object, so changes made through it change the list itself, and it
// must not outlive the object. Callers have to expect nullptr.
CInstReferenceBase* CInstReferenceData::ListOfKind(int32_t instKind)
{
    switch (instKind) {
    case KindWater:
        return &InstWaterRef;
    case KindDist:
        return &InstDistRef;
    case KindTilt:
        return &InstTiltRef;
    case KindExpand:
        return &InstExpandRef;
    default:
        return nullptr;
    }
}

void CInstReferenceData::InitData()
{
    for (CInstReferenceBase* list : {&InstWaterRef, &InstDistRef, &InstTiltRef, &InstExpandRef})
        list->InitData();
}

void CInstReferenceData::CopyData(const CInstReferenceData& basedata)
{
    InstWaterRef.CopyData(basedata.InstWaterRef);
    InstDistRef.CopyData(basedata.InstDistRef);
    InstTiltRef.CopyData(basedata.InstTiltRef);
    InstExpandRef.CopyData(basedata.InstExpandRef);
}

void CInstReferenceData::InitDefinisionMaking()
{
    // One row in one list is enough to keep the built-in rows out of all four. The sum is taken in
    // 64 bits so that four large counts cannot overflow it.
    if (int64_t(InstWaterRef.InstCount()) + InstDistRef.InstCount() + InstTiltRef.InstCount()
            + InstExpandRef.InstCount()
        > 0)
        return;
    FillDefaultRefRows(InstWaterRef, DefaultWaterRows);
    FillDefaultRefRows(InstDistRef, DefaultDistRows);
    FillDefaultRefRows(InstTiltRef, DefaultTiltRows);
    FillDefaultRefRows(InstExpandRef, DefaultExpandRows);
}

// Gives all four lists or nothing: one text that cannot be stored discards the whole buffer, so a
// partial file is never handed on for writing.
std::optional<QByteArray> CInstReferenceData::FileBytes(QString* errorText) const
{
    const QString version = QString::fromUtf16(FileVersion);
    BinaryWriter out;
    try {
        out.WriteLengthString(version);
        for (const CInstReferenceBase* list : {&InstWaterRef, &InstDistRef, &InstTiltRef, &InstExpandRef})
            list->FileSave(out, version);
    } catch (const DataFileError& error) {
        SetRefListError(errorText, error.Message());
        return std::nullopt;
    }
    return out.TakeData();
}

bool CInstReferenceData::ReadFileBytes(const QByteArray& bytes, QString* errorText)
{
    // Clearing all four first is what leaves the unread lists empty after an error. If the tilt
    // record is damaged, water and strain stay, tilt is cleared by its own FileLoad and the
    // extensometer list is never reached.
    InitData();
    BinaryReader file(bytes);
    try {
        // The version is not checked: every release writes the same records.
        const QString version = file.ReadLengthString();
        for (CInstReferenceBase* list : {&InstWaterRef, &InstDistRef, &InstTiltRef, &InstExpandRef})
            list->FileLoad(file, version);
    } catch (const DataFileError& error) {
        // Past a damaged record the position no longer marks a record's start.
        SetRefListError(errorText, error.Message());
        return false;
    }
    return true;
}

QString CInstReferenceData::FilePath()
{
    return SystemModule::DataRoot() + QStringLiteral("/InstRef.ini");
}

CInstReferenceData::LoadResult CInstReferenceData::FileLoad()
{
    // Forgets the outcome of an earlier load, so that a file which now reads well can be saved
    // again.
    keptAsIs_ = false;
    const QString path = FilePath();
    if (!QFileInfo::exists(path)) {
        InitData();
        InitDefinisionMaking();
        return LoadResult::NoFile;
    }
    QString reason;
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    // The file exists but could not be read. This is kept apart from the case without a file, so
    // the built-in rows do not take the place of the user's own.
    if (!bytes) {
        InitData();
        reason = QStringLiteral("ファイルを開けません。");
    } else if (ReadFileBytes(*bytes, &reason)) {
        return LoadResult::Loaded;
    }
    // Only a file that could not be kept aside stays as it is at the end.
    keptAsIs_ = !DamagedSettingsFile::KeepAside(path, bytes, QStringLiteral("計器情報の参照リストのファイル"), reason);
    // Lists read before the damage remain in use, and a later FileSave writes them unless
    // keptAsIs_ is set.
    return LoadResult::LoadedWithErrors;
}

CInstReferenceData::SaveResult CInstReferenceData::FileSave()
{
    const QString path = FilePath();
    // Checked before any bytes are made, since writing here would replace the only copy of a file
    // that could not be read.
    if (keptAsIs_) {
        MessageBoxes::Show(nullptr,
                           QStringLiteral("計器情報の参照リストのファイルは起動時に読み込めなかったため、保存しませんでした。")
                               + RefListCrLf + path,
                           MessageBoxes::Icon::Warning);
        return SaveResult::Refused;
    }
    QString reason;
    const std::optional<QByteArray> bytes = FileBytes(&reason);
    // The bytes are used only when they exist, because the left side is tested first. Whichever
    // step fails puts its cause into the reason shown below.
    if (!bytes || !SafeFile::WriteFileWhole(path, *bytes, &reason)) {
        MessageBoxes::Show(nullptr,
                           QStringLiteral("計器情報の参照リストのファイルが保存できませんでした。") + RefListCrLf + path + RefListCrLf
                               + reason,
                           MessageBoxes::Icon::Warning);
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}
