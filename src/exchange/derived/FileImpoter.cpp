/*
 * Brings one data file from disk into the open site as a new, unsaved item, and turns records made
 * elsewhere into items in the same way. The file's extension picks the kind, the header is
 * checked, a free name is settled, and then the file is opened again and its body read whole.
 * Records are complete before they touch the site's tables, so a failed read adds nothing. A
 * borehole instrument and its water level come in as a pair, and a plan view or cross section
 * brings its companion document. The instrument kinds share templates driven by the DerivedKinds
 * traits, while graph sheets and plan items have their own paths.
 */
#include "exchange/derived/FileImpoter.h"

#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "exchange/derived/DerivedKinds.h"
#include "exchange/derived/NewItemName.h"
#include "exchange/planview/CrossModule.h"
#include "exchange/planview/PlaneModule.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/SafeFile.h"
#include "files/SiteFileState.h"
#include "platform/MessageBoxes.h"
#include "site/InstrumentHooks.h"
#include "site/OpenSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace FileImpoter {

namespace {

using namespace DerivedKinds;

void Warn(QWidget* owner, const QString& text)
{
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

QString NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A data file read in pieces, standing after a header of the kind's signature
// in a version this program reads; nothing, after a message naming the file,
// otherwise.
struct DataFile {
    // The QFile sits on the heap so that the object handed to the reader keeps its address when
    // this struct is moved out through the optional. Being declared first, it is also destroyed
    // after the reader that uses it.
    std::unique_ptr<QFile> file;
    std::unique_ptr<BinaryReader> reader;
    QString version;
};

std::optional<DataFile> OpenDataFile(QWidget* owner, const QString& path, int kind)
{
    // Refused by its size before any of it is read.
    if (QFileInfo(path).size() > MaxFileBytes) {
        Warn(owner, NativePath(path) + QStringLiteral("\r\nは大きすぎるため読み込めません（2 GB まで）。"));
        return std::nullopt;
    }
    DataFile data;
    data.file = std::make_unique<QFile>(path);
    // QFileInfo gives size 0 for a path that does not exist, so a missing file passes the size
    // test and is caught here.
    if (!data.file->open(QIODevice::ReadOnly)) {
        Warn(owner, NativePath(path) + QStringLiteral("\r\nを開けませんでした。"));
        return std::nullopt;
    }
    data.reader = std::make_unique<BinaryReader>(*data.file);
    // KindGraph takes its signature from the draw constant; the other kinds get theirs from
    // KindDataSignature.
    const QString signature =
        kind == KindGraph ? QString::fromLatin1(DataFileSignature::Draw) : KindDataSignature(kind);
    FileModule::HeaderCheckResult check = FileModule::HeaderCheckResult::OtherKind;
    try {
        check = FileModule::ReadFileHeader(*data.reader, signature, data.version);
    } catch (const DataFileError&) {
        // A DataFileError inside the header, as opposed to the body, is reported as a file of
        // another kind, so it shares the message below.
        check = FileModule::HeaderCheckResult::OtherKind;
    }
    if (check == FileModule::HeaderCheckResult::OtherKind) {
        Warn(owner, NativePath(path) + QStringLiteral("\r\nは") + GenbaModule::GetKindName(kind) +
                        QStringLiteral("のデータファイルではありません。"));
        return std::nullopt;
    }
    if (check == FileModule::HeaderCheckResult::UnknownVersion) {
        // ReadFileHeader has filled in the version even though it is not accepted, and the message
        // shows it to the user.
        Warn(owner, NativePath(path) + QStringLiteral("\r\nはこのプログラムでは読めないバージョン(") + data.version +
                        QStringLiteral(")のデータファイルです。"));
        return std::nullopt;
    }
    // The reader now stands at the first byte after the header, which is where the body readers
    // start. They also need the version, since it is passed on to choose how the body is read.
    return data;
}

void WarnUnreadable(QWidget* owner, const QString& path)
{
    Warn(owner, NativePath(path) + QStringLiteral("\r\nのデータを読み込めませんでした。"));
}

// The body of a data file of the kind, read whole (never left to load on demand).
template <class K>
std::optional<typename K::Record> ReadRecordFile(QWidget* owner, const QString& path)
{
    std::optional<DataFile> data = OpenDataFile(owner, path, K::Code);
    if (!data)
        return std::nullopt;
    typename K::Record record;
    bool read = false;
    try {
        // The record is still a local here, so a read that fails halfway leaves the site's table
        // as it was.
        read = K::Read(*data->reader, record, data->version);
    } catch (const DataFileError&) {
        read = false;
    } catch (const std::bad_alloc&) {
        // Running out of memory while reading the body is handled like damaged data: the user gets
        // the unreadable message and the program goes on.
        read = false;
    }
    if (!read) {
        WarnUnreadable(owner, path);
        return std::nullopt;
    }
    return record;
}

// The file beside `path` with the same base name and the extension, in any
// letter case; empty when there is none.
QString PartnerFile(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    // completeBaseName drops just the last suffix, so "hole.1.hei" gives "hole.1", the same split
    // AddFromFile makes. The extension passed in must carry its own dot, because it is appended as
    // it stands.
    const QString base = info.completeBaseName();
    const QDir folder = info.absoluteDir();
    const QString exact = folder.filePath(base + extension);
    // The exact spelling wins. The folder is listed only when that fails, which matters on file
    // systems that tell "A.HEI" from "A.hei".
    if (QFileInfo(exact).isFile())
        return exact;
    // Hidden files are asked for explicitly, since QDir leaves them out of a listing otherwise.
    // The first entry that matches is taken.
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden))
        if (entry.fileName().compare(base + extension, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    return {};
}

const QString PairMismatch = QStringLiteral("計器データファイルと水位データファイルとの整合性が取れませんでした。");

// A depth instrument, with its water level when it keeps one.
template <class K>
bool CopyDepthFile(QWidget* owner, const QString& path, const QString& name)
{
    // Both files are read and compared before the first Register call, so a missing, unreadable or
    // mismatched water level keeps the instrument out of the site as well.
    std::optional<typename K::Record> depth = ReadRecordFile<K>(owner, path);
    if (!depth)
        return false;
    // Zero means the instrument keeps no water level, so no partner file is looked for.
    if (depth->Header.WaterObserve == 0)
        return Register<K>(std::move(*depth), name) >= 0;
    const QString waterPath = PartnerFile(path, GenbaModule::GetKindExt(KindWater));
    if (waterPath.isEmpty()) {
        Warn(owner, GenbaModule::GetKindName(K::Code) + QStringLiteral("ファイルに対応する孔内水位ファイルが存在しません。"));
        return false;
    }
    std::optional<WaterGaugeRecord> water = ReadRecordFile<WaterKind>(owner, waterPath);
    if (!water)
        return false;
    // The names compared are those stored inside the two files, not the file names. This has to
    // come before Register, which overwrites both with the new item name.
    if (!CheckWaterPair(water->Header.Name, depth->Header)) {
        Warn(owner, PairMismatch);
        return false;
    }
    // The instrument goes in before its water level, and both receive the same name, which keeps
    // them matching under CheckWaterPair.
    if (Register<K>(std::move(*depth), name) < 0)
        return false;
    return Register<WaterKind>(std::move(*water), name) >= 0;
}

// The same pairing reached from the water file: the water level is already read and is handed over
// by value, while the instrument K is still to be read from its own file.
template <class K>
bool RegisterDepthWithWater(const QString& depthPath, QWidget* owner, WaterGaugeRecord water, const QString& name)
{
    std::optional<typename K::Record> depth = ReadRecordFile<K>(owner, depthPath);
    if (!depth)
        return false;
    // Matching names are not enough here: an instrument whose WaterObserve is 0 is refused too,
    // although its water file names it as owner.
    if (!CheckWaterPair(water.Header.Name, depth->Header)) {
        Warn(owner, PairMismatch);
        return false;
    }
    if (Register<K>(std::move(*depth), name) < 0)
        return false;
    return Register<WaterKind>(std::move(water), name) >= 0;
}

// A water level, with the borehole instrument that owns it: the instrument first.
bool CopyWaterFile(QWidget* owner, const QString& path, const QString& name)
{
    std::optional<WaterGaugeRecord> water = ReadRecordFile<WaterKind>(owner, path);
    if (!water)
        return false;
    // The owner kind is copied out first because the record itself is moved away in the branches
    // below.
    const int16_t ownerKind = water->OwnerKind;
    // Zero, the value WaterKind::StandAlone sets, or a negative kind means that no borehole
    // instrument owns this water level, so it is registered alone.
    if (ownerKind <= 0)
        return Register<WaterKind>(std::move(*water), name) >= 0;
    const QString depthPath = PartnerFile(path, GenbaModule::GetKindExt(ownerKind));
    if (depthPath.isEmpty()) {
        Warn(owner, QStringLiteral("孔内水位ファイルに対応する") + GenbaModule::GetKindName(ownerKind) +
                        QStringLiteral("ファイルが存在しません。"));
        return false;
    }
    // The kind is known only at run time, so this switch picks the traits type for the instrument.
    // Any other owner kind registers the water level alone.
    switch (ownerKind) {
    case KindInclino: return RegisterDepthWithWater<InclinoKind>(depthPath, owner, std::move(*water), name);
    case KindDist: return RegisterDepthWithWater<DistKind>(depthPath, owner, std::move(*water), name);
    case KindStratum: return RegisterDepthWithWater<StratumKind>(depthPath, owner, std::move(*water), name);
    default: return Register<WaterKind>(std::move(*water), name) >= 0;
    }
}

template <class K>
bool CopySeriesFile(QWidget* owner, const QString& path, const QString& name)
{
    std::optional<typename K::Record> record = ReadRecordFile<K>(owner, path);
    // The test of the optional comes first, so the record is moved from only when it was read. A
    // full list gives -1 from Register and so false here.
    return record && Register<K>(std::move(*record), name) >= 0;
}

bool CopyDrawFile(QWidget* owner, const QString& path, const QString& name)
{
    std::optional<DataFile> data = OpenDataFile(owner, path, KindGraph);
    if (!data)
        return false;
    auto sheet = std::make_shared<CDrawInfo>();
    try {
        // The sheet is loaded while this function alone holds it; it joins the program's sheets
        // only after a complete load.
        sheet->FileLoad(*data->reader, 0, data->version, QString());
    } catch (const DataFileError&) {
        WarnUnreadable(owner, path);
        return false;
    } catch (const std::bad_alloc&) {
        WarnUnreadable(owner, path);
        return false;
    }
    // AddDrawRecord sets the caption but not this flag, so it is set here, as Register marks an
    // instrument record unsaved.
    sheet->IsChanged = true;
    AddDrawRecord(std::move(sheet), name);
    return true;
}

// A plan view or cross section, and its companion document beside it, which
// goes into the work folder at once: the item's record names no path of it.
template <class Record>
bool CopyPlanItemFile(QWidget* owner, const QString& path, const QString& name, const QString& companionExt,
                      bool (*read)(BinaryReader&, Record&, const QString&), int32_t (*add)(Record, const QString&))
{
    // The record type alone decides the kind, so `read`, `add` and the companion extension must
    // all belong to the same family as Record.
    constexpr int kind = std::is_same_v<Record, PlaneItemRecord> ? KindPlane : KindCross;
    std::optional<DataFile> data = OpenDataFile(owner, path, kind);
    if (!data)
        return false;
    Record record;
    if (!read(*data->reader, record, data->version)) {
        WarnUnreadable(owner, path);
        return false;
    }
    add(std::move(record), name);
    const QString companion = PartnerFile(path, companionExt);
    // A missing companion is not an error: the item is added without it and no message is shown.
    if (companion.isEmpty())
        return true;
    // The copy is named after the new item, not after the source file: an item named "A" with
    // ".hei" goes to "A.hei" in the work folder. The shared name is what ties the two together, so
    // it must be the name the item was added under.
    const QString target = FileModule::WorkFolderPath + QLatin1Char('/') + name + companionExt;
    QString reason;
    // The item is in the site either way; a companion left behind is told, never passed over.
    if (!SafeFile::CopyFileWhole(companion, target, &reason)) {
        QString text = NativePath(companion) + QStringLiteral("\r\nを\r\n") + NativePath(target) +
                       QStringLiteral("\r\nへコピーできませんでした。");
        if (!reason.isEmpty())
            text += QStringLiteral("\r\n") + reason;
        Warn(owner, text);
    }
    // A failed companion copy still counts as success, because the item has already been added.
    return true;
}

bool CopyPlaneFile(QWidget* owner, const QString& path, const QString& name)
{
    return CopyPlanItemFile<PlaneItemRecord>(owner, path, name, QStringLiteral(".hei"), &PlaneModule::ReadPlaneRecord,
                                             &AddPlaneRecord);
}

bool CopyCrossFile(QWidget* owner, const QString& path, const QString& name)
{
    return CopyPlanItemFile<CrossItemRecord>(owner, path, name, QStringLiteral(".dan"), &CrossModule::ReadCrossRecord,
                                             &AddCrossRecord);
}

bool CopyFile(QWidget* owner, int kind, const QString& path, const QString& name)
{
    // By now the header has been checked and the name is free. A kind without a case adds nothing
    // and gives false.
    switch (kind) {
    case KindWater: return CopyWaterFile(owner, path, name);
    case KindInclino: return CopyDepthFile<InclinoKind>(owner, path, name);
    case KindDist: return CopyDepthFile<DistKind>(owner, path, name);
    case KindStratum: return CopyDepthFile<StratumKind>(owner, path, name);
    case KindTilt: return CopySeriesFile<TiltKind>(owner, path, name);
    case KindExpand: return CopySeriesFile<ExpandKind>(owner, path, name);
    case KindOther: return CopySeriesFile<OtherKind>(owner, path, name);
    case KindGps: return CopySeriesFile<GpsKind>(owner, path, name);
    case KindClinoPole: return CopySeriesFile<ClinoPoleKind>(owner, path, name);
    case KindAnchorLdm: return CopySeriesFile<AnchorLdmKind>(owner, path, name);
    case KindFlowMeter: return CopySeriesFile<FlowMeterKind>(owner, path, name);
    // The weather kinds share one record type and one table, so the template argument is what sets
    // them apart: it gives the signature the reader is passed and the kind text that Detach writes
    // into the record.
    case KindRain: return CopySeriesFile<WeatherKind<KindRain>>(owner, path, name);
    case KindSnow: return CopySeriesFile<WeatherKind<KindSnow>>(owner, path, name);
    case KindMeltSnow: return CopySeriesFile<WeatherKind<KindMeltSnow>>(owner, path, name);
    case KindTemperat: return CopySeriesFile<WeatherKind<KindTemperat>>(owner, path, name);
    case KindGraph: return CopyDrawFile(owner, path, name);
    case KindPlane: return CopyPlaneFile(owner, path, name);
    case KindCross: return CopyCrossFile(owner, path, name);
    default: return false;
    }
}

// Whether the name is free where the kind's names must differ: graph names
// among graphs, plan-view and cross-section names within their own family,
// every other name among the site's instruments, weather gauges, plan views
// and cross sections. A taken name has been told.
bool IsNameFreeForKind(QWidget* owner, int kind, const QString& name)
{
    // The graph test answers "free" while the other three answer "used", hence the negations.
    switch (kind) {
    case KindGraph: return IsGraphNameFree(owner, name);
    case KindPlane: return !PlaneModule::IsPlaneNameUsed(name, -1);
    case KindCross: return !CrossModule::IsCrossNameUsed(name, -1);
    default: return !GenbaModule::ExistItemName(name);
    }
}

// A name taken from a file gets the checks of a typed one: asked again while
// its form is refused, it is blank or the name is taken. Empty when the user
// gives up.
QString FreeName(QWidget* owner, int kind, QString name)
{
    // These three kinds have name spaces of their own, so the dialog is told the kind; for the
    // rest it gets -1.
    const bool ownFamily = kind == KindGraph || kind == KindPlane || kind == KindCross;
    for (;;) {
        // The first pass tests the name taken from the file, so no dialog appears when that name
        // is already good. Whether it is taken is looked up only once its form is accepted, which
        // keeps it to one complaint per pass.
        const QString refusal = NewItemName::FormRefusal(name);
        bool usable = refusal.isEmpty() && FileModule::IsUsableItemName(name);
        if (!refusal.isEmpty())
            Warn(owner, refusal);
        else if (usable)
            usable = IsNameFreeForKind(owner, kind, name);
        if (usable)
            return name;
        // The answer is not trusted yet: it goes round the loop and through the same tests, and
        // the refused name is offered as the starting text.
        name = AskNewName(owner, ownFamily ? int16_t(kind) : int16_t(-1), name);
        if (name.isEmpty())
            return {};
    }
}

// Which figures recalculate for an added item: -2 stands for every kind of a
// borehole (water level and the depth instruments).
void MarkFigures(int kind, const QString& name)
{
    // The hook may not be installed, in which case there are no figures to tell.
    if (!InstrumentHooks::SetRecalcNeedByKeiki)
        return;
    // A water level named "B1" and a depth instrument named "B1" both report (-2, "B1"), so either
    // marks the figures of the whole borehole. Kinds outside both tests mark nothing.
    if (kind == KindWater || IsBoreholeKind(kind))
        InstrumentHooks::SetRecalcNeedByKeiki(-2, name);
    else if (kind == KindTilt || kind == KindExpand || kind == KindOther || IsWeatherKind(kind))
        InstrumentHooks::SetRecalcNeedByKeiki(int16_t(kind), name);
}

} // namespace

// A name for an item taken from a file loses any white space at either end.
QString AskNewName(QWidget* owner, int16_t kind, const QString& proposed)
{
    return NewItemName::Ask(owner, kind, proposed, NewItemName::Trim::AnySpace);
}

bool IsGraphNameFree(QWidget* owner, const QString& name)
{
    // Names become file names, and a file system that ignores letter case would give two sheets one file.
    for (const auto& sheet : ProgramSheets::Current()) {
        // The search stops at the first clash, so the user sees one message. "Slope A" and "slope
        // a" clash.
        if (sheet->Caption.compare(name, Qt::CaseInsensitive) == 0) {
            Warn(owner, QStringLiteral("このグラフ名は既に使用されています。別の名前に変更してください。"));
            return false;
        }
    }
    return true;
}

bool CheckWaterPair(const QString& waterName, const InstHeader& depthHeader)
{
    // The comparison is exact, letter case included: "B1" and "b1" do not pair, unlike graph
    // names, which are compared without regard to case.
    return depthHeader.Name == waterName && depthHeader.WaterObserve != 0;
}

bool AddFromFile(QWidget* owner, const QString& path)
{
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    // The last dot splits the name: "hole.1.HEI" gives the extension ".hei" and the proposed name
    // "hole.1". Without a dot the extension is empty and the whole file name is proposed.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? fileName.mid(dot).toLower() : QString();
    const QString proposed = dot >= 0 ? fileName.left(dot) : fileName;
    const int kind = GenbaModule::GetKindFromExt(extension);
    if (kind < 0) {
        Warn(owner, NativePath(path) + QStringLiteral("\r\nは取り込めるデータファイルではありません。"));
        return false;
    }
    // The file is looked at before a name is asked for it.
    if (!OpenDataFile(owner, path, kind))
        return false;
    // The file opened for the check above is already closed again, so it is not held open while
    // the user thinks about a name. CopyFile opens it afresh and repeats the header check.
    const QString name = FreeName(owner, kind, proposed);
    if (name.isEmpty() || !CopyFile(owner, kind, path, name))
        return false;
    // Reached only when the item is in the site, under the name the figures will look for.
    MarkFigures(kind, name);
    return true;
}

// Like the functions that follow for the other instruments, this gives the new slot, or -1 when
// the list is full. The name is taken as given; on the import path FreeName has already tested it.
// The owner fields stay as they are in the record, so a water level meant to stand alone must have
// passed through WaterKind::StandAlone first.
int32_t AddWaterRecord(WaterGaugeRecord record, const QString& name)
{
    return Register<WaterKind>(std::move(record), name);
}
int32_t AddInclinoRecord(InclinoGaugeRecord record, const QString& name)
{
    return Register<InclinoKind>(std::move(record), name);
}
// The record is moved in, not passed through DistKind::Copy, so its depth options are not cloned.
// A caller handing over a plain record copy still shares them with the source.
int32_t AddDistRecord(DistGaugeRecord record, const QString& name)
{
    return Register<DistKind>(std::move(record), name);
}
int32_t AddStratumRecord(StratumGaugeRecord record, const QString& name)
{
    return Register<StratumKind>(std::move(record), name);
}
int32_t AddTiltRecord(TiltGaugeRecord record, const QString& name)
{
    return Register<TiltKind>(std::move(record), name);
}
int32_t AddExpandRecord(ExpandGaugeRecord record, const QString& name)
{
    return Register<ExpandKind>(std::move(record), name);
}
int32_t AddGpsRecord(GpsGaugeRecord record, const QString& name)
{
    return Register<GpsKind>(std::move(record), name);
}
// RefDates is a shared pointer and moves in as it is; a caller that wants the new item to own its
// reference dates must give the record its own beforehand.
int32_t AddClinoPoleRecord(ClinoPoleGaugeRecord record, const QString& name)
{
    return Register<ClinoPoleKind>(std::move(record), name);
}
int32_t AddAnchorLdmRecord(AnchorLdmGaugeRecord record, const QString& name)
{
    return Register<AnchorLdmKind>(std::move(record), name);
}
int32_t AddFlowMeterRecord(FlowMeterGaugeRecord record, const QString& name)
{
    return Register<FlowMeterKind>(std::move(record), name);
}
int32_t AddOtherRecord(OtherGaugeRecord record, const QString& name)
{
    return Register<OtherKind>(std::move(record), name);
}
// The four weather functions take the same record type, so the one called decides the kind: Detach
// overwrites the record's kind text and signature. The slot returned is an index into the table
// all four kinds share, not a position within the kind.
int32_t AddRainRecord(WeatherGaugeRecord record, const QString& name)
{
    return Register<WeatherKind<KindRain>>(std::move(record), name);
}
int32_t AddSnowRecord(WeatherGaugeRecord record, const QString& name)
{
    return Register<WeatherKind<KindSnow>>(std::move(record), name);
}
int32_t AddMeltSnowRecord(WeatherGaugeRecord record, const QString& name)
{
    return Register<WeatherKind<KindMeltSnow>>(std::move(record), name);
}
int32_t AddTemperatRecord(WeatherGaugeRecord record, const QString& name)
{
    return Register<WeatherKind<KindTemperat>>(std::move(record), name);
}

// The record becomes the last item of its family, unsaved and with no data file yet.
template <class Record>
int32_t RegisterPlanItem(Record record, const QString& name, int32_t (*add)(const QString&),
                         std::vector<Record>& table)
{
    // The fields are set on the record, not on the new table entry, because the assignment below
    // replaces that entry whole.
    record.Modified = true;
    record.Name = name;
    record.FilePath.clear();
    const int32_t slot = add(name);
    // The entry is looked up after `add` has grown the table, as growing a vector can move its
    // elements. `table` must therefore be the very vector that `add` appends to.
    table[size_t(slot)] = std::move(record);
    return slot;
}

int32_t AddPlaneRecord(PlaneItemRecord record, const QString& name)
{
    // PlaneModule::AddPlane and PlaneItems belong together: the slot from the first is used as an
    // index into the second.
    return RegisterPlanItem(std::move(record), name, &PlaneModule::AddPlane, PlaneItems);
}

int32_t AddCrossRecord(CrossItemRecord record, const QString& name)
{
    return RegisterPlanItem(std::move(record), name, &CrossModule::AddCross, CrossItems);
}

void AddDrawRecord(std::shared_ptr<CDrawInfo> sheet, const QString& name)
{
    // The caption has to be set before the sheet is moved into the collection, since the pointer
    // is empty afterwards.
    sheet->Caption = name;
    ProgramSheets::Current().Add(std::move(sheet));
    // Comes last, so that the graph names are set with the new sheet already among the program's
    // sheets.
    GenbaModule::SetGraphNameList();
}

} // namespace FileImpoter
