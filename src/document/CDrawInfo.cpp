/*
 * Holds one graph sheet (frame, paper and lists of drawn objects) and moves it between memory,
 * file and window. Loading can stop after remark and caption and remember the path; FileLoadBody
 * then reads the rest when the sheet is first shown or its properties are opened. Saving and
 * loading walk the same untagged sequence of fields, with version gates deciding which sections
 * exist, so the two must change together. A body that could not be read sets a flag that blocks
 * saving until a load succeeds. Windows, dialogs, list converters and cache clearing are reached
 * through replaceable hooks or pointers tested before use.
 */
#include "document/CDrawInfo.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/ErrorMessages.h"
#include "common/Values.h"
#include "document/ISheetWindow.h"
#include "document/SheetListConverters.h"
#include "document/detail/HookTable.h"
#include "drawing/CBitmapBuffer.h"
#include "drawing/CViewInfo.h"
#include "platform/MessageBoxes.h"

#include <QFile>

#include <new>

namespace {

// The only body layout this build writes; a larger one comes from a newer program.
constexpr int16_t SheetRecordVersion = 2;

// The comparison is by characters, not by numbers, so it relies on versions written with equally
// wide fields: "6.90.006" sorts before "6.90.013" because '0' comes before '1' in the last field.
bool VersionAtLeast(const QString& version, const char* gate)
{
    return version >= QLatin1String(gate);
}

// Whether a file of this version holds the leader list.
bool HoldsQuoteList(const QString& version)
{
    // One early version is matched exactly and the rest start at 2.00.000, so a version such as
    // "1.13.000" counts as having no list. Save and load both ask here, which keeps them agreeing
    // on whether the section is in the stream.
    return version == QLatin1String("1.12.000") || VersionAtLeast(version, "2.00.000");
}

// An empty list needs no converter: its older form is the empty list.
ColFigure ConvertedWithFrame(const ColFigure& list, const CGraphInfo& frame,
                             const SheetListConverters::ConvertWithFrame& convert)
{
    if (list.count() == 0)
        return ColFigure();
    // A missing converter stops the save instead of leaving the objects out. FileSave calls this
    // inside its all-or-nothing write, so the exception also takes back the fields already
    // written.
    if (!convert)
        throw DataFileError(QStringLiteral("この形式では保存できない図形が含まれています。"));
    return convert(list, frame);
}

} // namespace

// The window is made last, so the factory is handed a sheet whose frame, paper, callbacks and
// offsets are already in place. Without a factory the sheet simply has no window, which is why the
// methods below test paperView_.
CDrawInfo::CDrawInfo()
    : graphInfo_(std::make_unique<CGraphInfo>()), paperInfo_(std::make_unique<CPaperInfo>()),
      buffer_(std::make_unique<CBitmapBuffer>())
{
    WireEvents();
    RecomputePaperOffset();
    if (WindowFactory)
        paperView_ = WindowFactory(*this);
}

CDrawInfo::~CDrawInfo() = default;

// The callbacks are stored in the frame and paper objects themselves and capture this sheet.
// Whenever either object is replaced this must run again, or changes to the new one would no
// longer reach the figures' width or the paper offset.
void CDrawInfo::WireEvents()
{
    graphInfo_->ChangedGraphWidth = [this] { LstFigure.SetGraphWidth(graphInfo_->WidthTotal()); };
    paperInfo_->ChangedPaperOrg = [this] { RecomputePaperOffset(); };
}

// The offsets place the paper's lower left corner relative to its centre: a paper 420 by 297 gives
// -210 and -148.5. They are derived values, so each path that replaces the paper recomputes them.
void CDrawInfo::RecomputePaperOffset()
{
    offsetX_ = -paperInfo_->Length_X() / 2.0;
    offsetY_ = -paperInfo_->Length_Y() / 2.0;
}

void CDrawInfo::SetPrivateValue(bool value)
{
    RecomputePaperOffset();
    active_ = value;
}

// Takes ownership of what is passed; a null argument leaves the present frame or paper in place.
// Rewiring an object that stayed only sets the same callback again.
void CDrawInfo::TakeFrameAndPaper(std::unique_ptr<CGraphInfo> graph, std::unique_ptr<CPaperInfo> paper)
{
    if (graph)
        graphInfo_ = std::move(graph);
    if (paper)
        paperInfo_ = std::move(paper);
    WireEvents();
    RecomputePaperOffset();
}

// Frame, paper and lists are copied deeply, so later edits on one sheet do not reach the other.
// With setShown, shownValue replaces both the shown and the active state; otherwise both come from
// the source. The window, the load path and the load state are not touched.
void CDrawInfo::DataCopy(const CDrawInfo& source, bool setShown, bool shownValue)
{
    graphInfo_ = source.graphInfo_->Copy();
    paperInfo_ = source.paperInfo_->Copy();
    // Needed because the two objects above are new and must report to this sheet, not to the
    // source.
    WireEvents();
    LstFigure = source.LstFigure.Copy();
    LstText = source.LstText.Copy();
    LstQuote = source.LstQuote.Copy();
    LstDimension = source.LstDimension.Copy();
    lstbar = source.lstbar.Copy();
    Caption = source.Caption;
    Remark = source.Remark;
    AutoFinish = source.AutoFinish;
    IsShown = setShown ? shownValue : source.IsShown;
    SetPrivateValue(setShown ? shownValue : source.active_);
}

std::unique_ptr<CDrawInfo> CDrawInfo::Copy() const
{
    // A copy shares the window, so it must not make one of its own.
    auto factory = std::move(WindowFactory);
    // Moving from the factory does not by itself guarantee that it is empty, and the constructor
    // decides by testing it.
    WindowFactory = nullptr;
    auto copy = std::make_unique<CDrawInfo>();
    WindowFactory = std::move(factory);
    copy->paperView_ = paperView_;
    copy->DataCopy(*this, false, false);
    return copy;
}

// Captions double as file names, so a leading dot, path and wildcard characters, comma, semicolon
// and control characters are refused: "a:b" fails. An empty caption passes.
bool CDrawInfo::IsValidCaption(const QString& caption)
{
    if (caption.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : caption) {
        if (QLatin1String("\\/:,;*?<>\"|").contains(c) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Field order is the format: nothing in the stream names a section, so one written out of turn or
// under a different gate than in FileLoad shifts everything after it. For version "4.00.006" the
// record holds remark, caption, frame, paper, figures, converted texts, quotes and dimensions,
// then a false flag and no bars.
void CDrawInfo::WriteRecord(BinaryWriter& out, int16_t Mode, const QString& v, const RecordParts& parts)
{
    out.WriteInt16(SheetRecordVersion);
    out.WriteLengthString(parts.Remark);
    // Mode 1 still writes an empty string, so the caption keeps its place in the sequence.
    out.WriteLengthString(Mode == 1 ? QString() : parts.Caption);
    parts.GraphInfo.FileSave(out, Mode, v);
    parts.PaperInfo.FileSave(out, Mode, v);
    parts.LstFigure.FileSave(out, Mode, v);

    const bool dateAnchoredForms = VersionAtLeast(v, "6.90.006");
    if (dateAnchoredForms)
        parts.LstText.FileSave(out, Mode, v);
    else
        ConvertedWithFrame(parts.LstText, parts.GraphInfo, SheetListConverters::CFigTextToDownConvertNotSpecifyDate)
            .FileSave(out, Mode, v);

    // Three forms are possible: before 4.00.000 the old quote form, from there up to 6.90.006 the
    // current form without date anchoring, and after that the list as it stands.
    if (HoldsQuoteList(v)) {
        if (!VersionAtLeast(v, "4.00.000"))
            ConvertedWithFrame(parts.LstQuote, parts.GraphInfo, SheetListConverters::CFigQuoteToDownConvertQuote)
                .FileSave(out, Mode, v);
        else if (!dateAnchoredForms)
            ConvertedWithFrame(parts.LstQuote, parts.GraphInfo,
                               SheetListConverters::CFigQuoteToDownConvertNotSpecifyDate)
                .FileSave(out, Mode, v);
        else
            parts.LstQuote.FileSave(out, Mode, v);
    }
    if (VersionAtLeast(v, "4.00.000")) {
        if (dateAnchoredForms)
            parts.LstDimension.FileSave(out, Mode, v);
        else
            ConvertedWithFrame(parts.LstDimension, parts.GraphInfo,
                               SheetListConverters::CFigDimensionToDownConvertNotSpecifyDate)
                .FileSave(out, Mode, v);
    }
    // The flag has a place in the file from 4.00.006, but its real value is written only from
    // 6.90.000; versions between always get false.
    if (VersionAtLeast(v, "4.00.006"))
        out.WriteBool(VersionAtLeast(v, "6.90.000") && parts.AutoFinish);
    if (VersionAtLeast(v, "6.90.013"))
        parts.lstbar.FileSave(out, Mode, v);
}

void CDrawInfo::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion)
{
    // Both checks come before the first byte is written. The first keeps default contents from
    // replacing a body that is still intact on disk.
    if (bodyUnreadable_)
        throw DataFileError(QStringLiteral("グラフ「%1」は読み込めなかったため保存できません。").arg(Caption));
    if (Mode != 1 && !IsValidCaption(Caption))
        throw DataFileError(QStringLiteral("グラフ名「%1」はファイル名に使えません。").arg(Caption));
    // Written straight into the file's writer, which takes the record back on
    // a failure: the file's bytes are left as they were, and a sheet of large
    // figures is never copied.
    fn.WriteWholeOrNothing([&] {
        WriteRecord(fn, Mode, SaveVersion,
                    {Remark, Caption, *graphInfo_, *paperInfo_, LstFigure, LstText, LstQuote, LstDimension, lstbar,
                     AutoFinish});
    });
    // A figure lent out for a drag was written as it stands mid-drag; the sheet
    // stays changed so that where the drag ends, or its undoing, is saved too.
    IsChanged = lender_.HasMigrated();
}

// Has four outcomes: mode 1 takes the remark alone, a newer record keeps only its names and is
// marked unreadable, a lazy load notes the path for FileLoadBody, and otherwise the whole body is
// read. Errors are thrown before any member has changed.
void CDrawInfo::FileLoad(BinaryReader& fn, int16_t Mode, const QString& LoadVersion, const QString& path)
{
    const int16_t recordVersion = fn.ReadInt16();
    const QString remark = fn.ReadLengthString();
    if (Mode == 1) {
        Remark = remark;
        RecomputePaperOffset();
        return;
    }
    const QString caption = fn.ReadLengthString();
    if (!IsValidCaption(caption))
        throw DataFileError(QStringLiteral("グラフ名「%1」はファイル名に使えません。").arg(caption));

    if (recordVersion > SheetRecordVersion) {
        Remark = remark;
        Caption = caption;
        // The rest of the body is unknown; the defaults in its place must never
        // be written back over the file.
        bodyUnreadable_ = true;
        loadError_ = QStringLiteral("ファイルの読込みに失敗しました。新しいバージョンの%1から読込んでください。")
                         .arg(MessageBoxes::ProgramTitle());
        MessageBoxes::Show(nullptr, {.text = loadError_, .title = QStringLiteral("読込み")});
        RecomputePaperOffset();
        return;
    }
    if (recordVersion < 0)
        throw DataFileError(QStringLiteral("グラフの形式が正しくありません。"));

    // Only a caller that passes a path can get a deferred load. FileLoadBody passes an empty one,
    // which is what takes it past this branch.
    if (!path.isEmpty() && UseLazyLoading) {
        Remark = remark;
        Caption = caption;
        sPath = path;
        bLoad = false;
        IsChanged = false;
        bodyUnreadable_ = false;
        RecomputePaperOffset();
        return;
    }

    // Everything is read aside and taken only when the whole body has been read.
    const QString& v = LoadVersion;
    auto graph = std::make_unique<CGraphInfo>();
    graph->FileLoad(fn, Mode, v);
    auto paper = std::make_unique<CPaperInfo>();
    paper->FileLoad(fn, Mode, v);
    ColFigure figures;
    figures.FileLoad(fn, Mode, recordVersion, v);
    ColFigure texts;
    texts.FileLoad(fn, Mode, recordVersion, v);
    // Starts from the list already held, so a file too old to have this section leaves it
    // unchanged. Dimensions, the finish flag and bars below follow the same rule.
    ColFigure quotes = LstQuote.Copy();
    if (HoldsQuoteList(v)) {
        quotes.FileLoad(fn, Mode, recordVersion, v);
        // The old form is converted only when there is something in it, so an empty list loads
        // even if no converter is installed.
        if (quotes.count() > 0 && !VersionAtLeast(v, "4.00.000")) {
            if (!SheetListConverters::OldQuoteDataToCFigQuote)
                throw DataFileError(QStringLiteral("旧形式の引出線を読み込めません。"));
            quotes = SheetListConverters::OldQuoteDataToCFigQuote(quotes);
        }
    }
    ColFigure dimensions = LstDimension.Copy();
    if (VersionAtLeast(v, "4.00.000"))
        dimensions.FileLoad(fn, Mode, recordVersion, v);
    bool autoFinish = AutoFinish;
    if (VersionAtLeast(v, "4.00.006"))
        autoFinish = fn.ReadBool();
    ColFigure bars = lstbar.Copy();
    if (VersionAtLeast(v, "6.90.013"))
        bars.FileLoad(fn, Mode, recordVersion, v);

    Remark = remark;
    Caption = caption;
    graphInfo_ = std::move(graph);
    paperInfo_ = std::move(paper);
    WireEvents();
    LstFigure = std::move(figures);
    LstText = std::move(texts);
    LstQuote = std::move(quotes);
    LstDimension = std::move(dimensions);
    AutoFinish = autoFinish;
    lstbar = std::move(bars);
    // Read whole: a later first display must not read the file over edits made since.
    bLoad = true;
    bodyUnreadable_ = false;
    loadError_.clear();
    RecomputePaperOffset();
}

// Returns true at once when there is no path or the body is already in. A failure leaves bLoad
// false, so the next call tries again, and a successful read clears the unreadable flag.
bool CDrawInfo::FileLoadBody()
{
    if (sPath.isEmpty() || bLoad)
        return true;
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly)) {
        bodyUnreadable_ = true;
        loadError_ = QStringLiteral("ファイル %1 を開けません。").arg(sPath);
        return false;
    }
    BinaryReader reader(file.readAll());
    QString version;
    const auto check = FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), version);
    if (check == FileModule::HeaderCheckResult::OtherKind || check == FileModule::HeaderCheckResult::UnknownVersion) {
        bodyUnreadable_ = true;
        loadError_ = QStringLiteral("ファイル %1 はグラフのファイルではないか、読めない版です。").arg(sPath);
        return false;
    }
    // The sheet keeps the name the site lists it under, whatever its file holds.
    const QString listedName = Caption;
    try {
        FileLoad(reader, 0, version, QString());
    } catch (const DataFileError& e) {
        bodyUnreadable_ = true;
        loadError_ = QStringLiteral("ファイル %1 を読み込めません。").arg(sPath) + QStringLiteral("\r\n") + e.Message();
        return false;
    } catch (const std::bad_alloc&) {
        bodyUnreadable_ = true;
        loadError_ = ErrorMessages::OutOfMemoryText();
        return false;
    }
    Caption = listedName;
    // FileLoad reports a newer record by setting this flag and returning normally, so the absence
    // of an exception does not yet mean success.
    if (bodyUnreadable_)
        return false;
    bLoad = true;
    return true;
}

bool CDrawInfo::ShowView(bool IsShow, bool WinMax)
{
    // Only showing needs the body; hiding must work even for a sheet that cannot be read.
    if (IsShow && !FileLoadBody())
        return false;
    if (paperView_)
        paperView_->ShowWindow(IsShow, WinMax);
    return true;
}

void CDrawInfo::ViewRefresh()
{
    if (paperView_)
        paperView_->Refresh();
}

void CDrawInfo::ZoomIn()
{
    ZoomInWithoutRefresh();
    ViewRefresh();
}

void CDrawInfo::ZoomOut()
{
    ZoomOutWithoutRefresh();
    ViewRefresh();
}

void CDrawInfo::ViewWholePaper()
{
    ViewWholePaperWithoutRefresh();
    ViewRefresh();
}

void CDrawInfo::ZoomInWithoutRefresh()
{
    if (paperView_)
        paperView_->SetZoom(paperView_->Zoom() * 1.5);
}

void CDrawInfo::ZoomOutWithoutRefresh()
{
    if (paperView_)
        paperView_->SetZoom(paperView_->Zoom() / 1.5);
}

void CDrawInfo::ViewWholePaperWithoutRefresh()
{
    if (paperView_)
        paperView_->ReSetZoom();
}

int32_t CDrawInfo::PENmPaperViewWinState() const
{
    return paperView_ ? paperView_->WindowState() : 0;
}

void CDrawInfo::SetPENmPaperViewWinState(int32_t state)
{
    if (paperView_)
        paperView_->SetWindowState(int16_t(state));
}

bool CDrawInfo::PBLnPaperVisibleState() const
{
    return paperView_ && paperView_->IsWindowVisible();
}

void CDrawInfo::SetPBLnPaperVisibleState(bool visible)
{
    if (paperView_)
        paperView_->SetWindowVisible(visible);
}

// Window y grows downwards and graph y upwards, hence the subtraction. With rate 0.5, Left -210,
// OrgX 30 and offsetX_ -210, window x 100 becomes 50 - 210 + 180 = 20.
QPointF CDrawInfo::WindowToGraph(const CViewInfo& view, double x, double y) const
{
    const double rate = view.rate();
    return QPointF(x * rate + view.Left - (graphInfo_->OrgX + offsetX_),
                   view.Top - (graphInfo_->OrgY + offsetY_) - y * rate);
}

void CDrawInfo::AddText()
{
    if (paperView_)
        paperView_->StartCommand(10);
}

void CDrawInfo::AddTextArticle()
{
    if (paperView_)
        paperView_->StartCommand(12);
}

void CDrawInfo::AddQuote()
{
    if (paperView_)
        paperView_->StartCommand(15);
}

void CDrawInfo::AddBar()
{
    if (paperView_)
        paperView_->StartCommand(24);
}

namespace {

HookTable<CDrawInfo::SheetDialog, CDrawInfo::DialogOpener, CDrawInfo::SheetDialogCount>& Dialogs()
{
    // Built on first use, so openers can be registered during static initialisation in whatever
    // order that runs.
    static HookTable<CDrawInfo::SheetDialog, CDrawInfo::DialogOpener, CDrawInfo::SheetDialogCount> dialogs;
    return dialogs;
}

} // namespace

void CDrawInfo::RegisterDialog(SheetDialog dialog, DialogOpener opener)
{
    Dialogs().Register(dialog, std::move(opener));
}

bool CDrawInfo::HasDialog(SheetDialog dialog)
{
    return Dialogs().Has(dialog);
}

// False means either that no opener is registered or that the opener itself returned false;
// callers cannot tell the two apart.
bool CDrawInfo::OpenDialog(CDrawInfo& sheet, SheetDialog dialog, int16_t argument)
{
    const DialogOpener opener = Dialogs().Find(dialog);
    return opener && opener(sheet, argument);
}

bool CDrawInfo::ShowProperty(int16_t showmode)
{
    // Told as opening the sheet tells it, or the command would seem to do nothing.
    if (!FileLoadBody()) {
        MessageBoxes::Show(nullptr, loadError_, MessageBoxes::Icon::Warning);
        return false;
    }
    return OpenDialog(*this, SheetDialog::Property, showmode);
}

// The sheet counts as changed only when the editor returns true. The flag is never reset here, so
// earlier unsaved changes stay marked.
void CDrawInfo::OpenListEditor(SheetDialog dialog)
{
    if (OpenDialog(*this, dialog, 0))
        IsChanged = true;
}

void CDrawInfo::ShowTextForm()
{
    OpenListEditor(SheetDialog::TextList);
}

void CDrawInfo::ShowTextQuote()
{
    OpenListEditor(SheetDialog::QuoteList);
}

void CDrawInfo::ShowDimensionForm()
{
    OpenListEditor(SheetDialog::DimensionList);
}

void CDrawInfo::ShowBarForm()
{
    OpenListEditor(SheetDialog::BarList);
}

void CDrawInfo::Export3DDXF(int16_t isClinoPole)
{
    OpenDialog(*this, SheetDialog::Export3D, isClinoPole);
}

void CDrawInfo::CacheClear()
{
    if (ClearListCache)
        ClearListCache(LstFigure);
}

// Figures are recalculated before the period is looked at, because the period is taken from them.
// A partner reached through FigShare is brought up to date as well.
void CDrawInfo::RecalcOperation()
{
    for (const auto& figure : LstFigure) {
        figure->RecalcIfNeeded();
        if (CFigure* partner = figure->FigShare())
            partner->RecalcIfNeeded();
    }
    if (!AutoFinish)
        return;
    double start = NoDate;
    double end = NoDate;
    // Both dates go in as NoDate, so a value still at NoDate afterwards means no figure supplied
    // one.
    graphInfo_->CoverTermFigureList(LstFigure, start, end);
    // A sheet whose graphs hold no data, or a single reading, keeps its period.
    if (start == NoDate || end == NoDate || !(start < end))
        return;
    // An unchanged period leaves early, which keeps the recorded drawings usable instead of
    // forcing a full redraw.
    if (start == graphInfo_->DateStart && end == graphInfo_->DateEnd)
        return;
    graphInfo_->DateStart = start;
    graphInfo_->DateEnd = end;
    // What was drawn for the old period must not be shown again.
    CacheClear();
}
