#include "mapviewer/engine/CManageCore.h"

#include "files/SafeFile.h"
#include "mapviewer/app/PlanArchive.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>

QString GetAppTitleStr() { return QStringLiteral("Tervix 平面図"); }

QString GetAppVersionStr(int parts)
{
    return parts <= 1 ? QStringLiteral("2") : QStringLiteral("2.02");
}

QString GetAppSubTitleStr() { return {}; }

QString PlanFileTitle()
{
    return GetAppTitleStr() + QStringLiteral(" Version") + GetAppVersionStr(2) + GetAppSubTitleStr();
}

namespace {

// A body holds a few cases; a count the file cannot hold is refused before
// anything is made. A case takes at least its name, map byte, rotation, view
// state, six counts and five selections.
constexpr uint64_t MinCaseBytes = 4 + 1 + 8 + 52 + 4 * 6 + 4 * 5;

// A body from revision 2 on opens with this tag and its revision. A body of
// revision 1 has none: it opens with the site's name, whose first byte is the
// wide-string mark 0xFF, which the tag's first byte is not.
constexpr uint32_t BodyTag = 0x59444F42;  // "BODY"
constexpr uint8_t WideStringMark = 0xFF;

// The body's revision, after its tag; 0 when the bytes are no body.
int ReadBodyRevision(PlanArchiveReader& archive)
{
    PlanArchiveReader probe = archive;
    uint8_t first = 0;
    if (!probe.ReadByte(first))
        return 0;
    if (first == WideStringMark)
        return CCase::FirstRevision;
    uint32_t tag = 0;
    int32_t revision = 0;
    if (!archive.ReadUInt32(tag) || tag != BodyTag || !archive.ReadInt32(revision) ||
        revision <= CCase::FirstRevision || revision > CCase::Revision)
        return 0;
    return revision;
}

// A new plan's kind is measured up to the last date its files hold, so its
// displacements show at once.
std::optional<double> LastDateOfFiles(EngineKind kind, const std::vector<CEngineInstrument>& instruments)
{
    std::optional<double> last;
    for (const CEngineInstrument& instrument : instruments) {
        const PerDateFileFacts facts = PerDateData::ReadFileFacts(kind, instrument);
        if (!facts.dates.empty() && (!last || facts.dates.back() > *last))
            last = facts.dates.back();
    }
    return last;
}

} // namespace

CManageCore::CManageCore() { cases_.push_back(std::make_unique<CCase>()); }

CManageCore::~CManageCore() = default;

bool CManageCore::InitCore() { return InitCore(QDir::currentPath()); }

bool CManageCore::InitCore(const QString& viewerFolder)
{
    folder = viewerFolder;
    lastError_.clear();
    planFilePath.clear();
    request_.reset();
    const QString path = QDir(folder).filePath(QStringLiteral("Request.txt"));
    if (!QFileInfo::exists(path)) {
        lastError_ = QStringLiteral("Request.txt が見つかりません。");
        return true;
    }
    request_ = RequestText::ReadFile(path, &lastError_);
    if (!request_)
        return false;
    planFilePath = QDir(folder).filePath(request_->planName + QStringLiteral(".hei"));
    return true;
}

void CManageCore::ImportRequest()
{
    auto plan = std::make_unique<CCase>();
    if (request_) {
        name = request_->siteName;
        for (int kind = 0; kind < EngineKindCount; ++kind) {
            for (const QString& path : request_->dataPaths[size_t(kind)]) {
                CEngineInstrument instrument;
                instrument.name = QFileInfo(path).completeBaseName();
                instrument.dataPath = path;
                plan->instruments[size_t(kind)].push_back(std::move(instrument));
            }
            // Every listed instrument takes part in its kind's editing command.
            plan->selectedCount[size_t(kind)] = int(plan->instruments[size_t(kind)].size());
        }
    }
    plan->name = name;
    plan->mapMode = mapMode;
    for (int kind = 0; kind < EngineKindCount; ++kind)
        plan->Dates(EngineKind(kind)).activeDate = LastDateOfFiles(EngineKind(kind), plan->Instruments(EngineKind(kind)));
    std::vector<std::unique_ptr<CCase>> cases;
    cases.push_back(std::move(plan));
    TakeCases(std::move(cases), 0);
    ReloadPerDate();
}

void CManageCore::ReloadPerDate()
{
    leftOut_ = ReloadKinds(0, EngineKindCount - 1);
    TellNewLeftOut(leftOut_);
}

void CManageCore::ReloadPerDate(EngineKind kind)
{
    leftOut_ = ReloadKinds(int(kind), int(kind));
    TellNewLeftOut(leftOut_);
}

QStringList CManageCore::ReloadKinds(int first, int last)
{
    const RequestPoints where = requestPoints ? requestPoints() : RequestPoints{};
    const RequestPointIndex index(where.parts);
    const InstrumentPlacing placing{where.parts ? &index : nullptr, where.mapMode};
    QStringList refusals;
    for (int kind = first; kind <= last; ++kind)
        refusals += perDate_.Reload(*GetActiveCase(), EngineKind(kind), placing);
    return refusals;
}

void CManageCore::TellNewLeftOut(const QStringList& refusals)
{
    QStringList fresh;
    for (const QString& refusal : refusals)
        if (!told_.contains(refusal) && !fresh.contains(refusal))
            fresh.append(refusal);
    if (fresh.isEmpty() || !tellLeftOutFiles)
        return;
    told_ += fresh;
    tellLeftOutFiles(fresh);
}

void CManageCore::TakeCases(std::vector<std::unique_ptr<CCase>> cases, int active)
{
    std::unique_ptr<CCase> kept = std::move(cases_[size_t(activeIndex_)]);
    *kept = std::move(*cases[size_t(active)]);
    cases[size_t(active)] = std::move(kept);
    cases_ = std::move(cases);
    activeIndex_ = active;
}

CCase* CManageCore::GetActiveCase() const { return cases_[size_t(activeIndex_)].get(); }

CCase* CManageCore::GetAt(int index) const
{
    if (index < 0 || index >= GetCaseCount())
        return nullptr;
    return cases_[size_t(index)].get();
}

QString CManageCore::GetFileName() const { return QFileInfo(planFilePath).fileName(); }

bool CManageCore::IsModify() const
{
    for (const auto& plan : cases_)
        if (plan->IsModify())
            return true;
    return false;
}

void CManageCore::StoreCore(PlanArchiveWriter& archive, int) const
{
    archive.WriteUInt32(BodyTag);
    archive.WriteInt32(CCase::Revision);
    archive.WriteWideString(name);
    archive.WriteByte(mapMode);
    archive.WriteUInt32(static_cast<uint32_t>(cases_.size()));
    archive.WriteInt32(activeIndex_);
    for (const auto& plan : cases_)
        plan->Store(archive);
}

bool CManageCore::LoadCore(PlanArchiveReader& archive, int version)
{
    if (version != PlanFile::FormatVersion)
        return false;
    const int revision = ReadBodyRevision(archive);
    if (revision == 0)
        return false;
    QString readName;
    uint8_t readMapMode = 0;
    uint32_t count = 0;
    int32_t active = 0;
    if (!archive.ReadWideString(readName) || !archive.ReadByte(readMapMode) || !archive.ReadUInt32(count) ||
        !archive.ReadInt32(active))
        return false;
    if (readMapMode > 1 || count == 0 || count > static_cast<uint64_t>(archive.Remaining()) / MinCaseBytes ||
        active < 0 || static_cast<uint32_t>(active) >= count)
        return false;
    std::vector<std::unique_ptr<CCase>> read;
    read.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        auto plan = std::make_unique<CCase>();
        if (!plan->Load(archive, revision))
            return false;
        read.push_back(std::move(plan));
    }
    // Bytes after the body mean a file that is not what it claims.
    if (!archive.Ok() || archive.Remaining() != 0)
        return false;
    for (const auto& plan : read)
        plan->background.LoadPictures();
    name = std::move(readName);
    mapMode = readMapMode;
    TakeCases(std::move(read), active);
    ReloadPerDate();
    return true;
}

bool CManageCore::SavePlan(QWidget* parent) const
{
    if (!PlanFile::SavePlanFile(planFilePath, PlanFileTitle(), *this, parent))
        return false;
    const QString marker = QDir(QFileInfo(planFilePath).path()).filePath(QLatin1String(SaveMarkerName));
    if (SafeFile::WriteFileWhole(marker, QByteArray()))
        return true;
    MessageBoxes::Box box;
    box.text = QStringLiteral("File Save Failed.");
    box.title = QString::fromUtf8(PlanFile::Caption);
    box.icon = MessageBoxes::Icon::Warning;
    MessageBoxes::Show(parent, box);
    return false;
}

bool CManageCore::LoadPlan(QWidget* parent) { return PlanFile::LoadPlanFile(planFilePath, GetAppTitleStr(), *this, parent); }
