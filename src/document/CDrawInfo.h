#pragma once

#include "document/CFigMigrater.h"
#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/ColFigure.h"

#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class CBitmapBuffer;
class CFigText2;
class CViewInfo;
class DrawSurface;
class ISheetWindow;
class QPrinter;
struct SiteNote;

// How a print, a clipboard copy or a CAD save of a sheet ended.
enum class SheetOutputResult {
    Done,
    Cancelled,
    // Nothing was written: no printer, no picture, the CAD control failed, or
    // memory ran out while drawing (the user has been told).
    Failed,
    // The CAD control could not write this format; another may work.
    FormatFailed,
};

// One graph sheet of a site: its name and remark, graph frame, paper, five
// figure lists and window, and the state behind loading on demand, change
// tracking and interactive editing. Each sheet is stored in its own file,
// "<Caption>.grf", whose header the file code writes and checks and whose body
// is the record written by FileSave.
class CDrawInfo {
public:
    // Loading on demand: the program setting, read by FileLoad.
    static inline bool UseLazyLoading = false;
    // Makes the window of a new sheet (not shown). Without one a sheet has no
    // window, and the window commands do nothing.
    static inline std::function<std::shared_ptr<ISheetWindow>(CDrawInfo& sheet)> WindowFactory;
    // Marks the open site changed; set by the site code.
    static inline std::function<void()> SetGenbaChanged;
    // The version text of the current file format.
    static constexpr const char* CurrentVersion = "7.03.000";

    CDrawInfo();
    ~CDrawInfo();
    CDrawInfo(const CDrawInfo&) = delete;
    CDrawInfo& operator=(const CDrawInfo&) = delete;

    ColFigure LstFigure;
    ColFigure LstText;
    ColFigure LstQuote;
    ColFigure LstDimension;
    ColFigure lstbar;
    QString Caption;
    QString Remark;
    bool IsShown = false;
    bool AutoFinish = true;
    QString sPath;
    bool bLoad = false;
    bool IsChanged = false;

    CGraphInfo& GraphInfo() const { return *graphInfo_; }
    CPaperInfo& PaperInfo() const { return *paperInfo_; }
    // The sheet's window; shared with copies of the sheet. None without a factory.
    ISheetWindow* PaperView() const { return paperView_.get(); }

    // Replaces frame, paper and lists with deep copies of the source's and takes
    // its caption, remark and auto-finish flag. With `setShown` IsShown and the
    // active flag both become `shownValue`, otherwise they follow the source.
    void DataCopy(const CDrawInfo& source, bool setShown, bool shownValue);
    // A new sheet sharing this sheet's window, with copies of everything else
    // but the file state (sPath, bLoad, IsChanged) and the editing state.
    std::unique_ptr<CDrawInfo> Copy() const;
    // Re-derives the paper-centre offset, then sets the active flag.
    void SetPrivateValue(bool value);
    // Takes an edited frame and paper as the sheet's own, releasing the
    // previous ones, and centres the paper anew. A missing one is kept.
    void TakeFrameAndPaper(std::unique_ptr<CGraphInfo> graph, std::unique_ptr<CPaperInfo> paper);
    bool Activate() const { return active_; }

    // The body record for the save version; mode 0 a sheet file, 1 a template
    // (no caption, no dates). Throws DataFileError, writing nothing, for a sheet
    // whose body could not be read (it would overwrite its file with defaults),
    // a name that cannot be stored, or a list that needs an older form no
    // converter has been entered for. Clears IsChanged on success.
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion);
    // What a sheet record is written from. A template is written straight from
    // the settings dialog's working objects, which it only reads.
    struct RecordParts {
        const QString& Remark;
        const QString& Caption;
        const CGraphInfo& GraphInfo;
        const CPaperInfo& PaperInfo;
        const ColFigure& LstFigure;
        const ColFigure& LstText;
        const ColFigure& LstQuote;
        const ColFigure& LstDimension;
        const ColFigure& lstbar;
        bool AutoFinish;
    };
    // The body record of these parts as FileSave writes it (no caption check).
    // Throws DataFileError as FileSave does; `out` may then hold part of it.
    static void WriteRecord(BinaryWriter& out, int16_t Mode, const QString& SaveVersion, const RecordParts& parts);
    // Reads the body record of a file of version `LoadVersion`. Mode 1 reads only
    // the template's description. With a path and loading on demand only the
    // remark and caption are read. A body from a newer program is reported and
    // leaves the sheet unreadable (see BodyUnreadable). A damaged body throws
    // DataFileError and leaves the sheet as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, const QString& LoadVersion, const QString& path);
    // Reads the body from sPath once, when it was loaded on demand, keeping the
    // caption the sheet is listed under. False when the file is missing, of
    // another kind or cannot be read whole; the sheet is then left unreadable
    // and LoadError() says why.
    bool FileLoadBody();
    // The body in memory is not the file's: it came from a newer program or
    // could not be read. Such a sheet is never written over its file.
    bool BodyUnreadable() const { return bodyUnreadable_; }
    const QString& LoadError() const { return loadError_; }

    // The dialogs a sheet opens on itself, made by the folders above this one.
    enum class SheetDialog { Property, TextList, QuoteList, DimensionList, BarList, Export3D };
    static constexpr int SheetDialogCount = int(SheetDialog::Export3D) + 1;
    // Opens its dialog modally on the sheet (the argument is the show mode or
    // the pole flag) and answers true when the user confirmed a change.
    using DialogOpener = std::function<bool(CDrawInfo& sheet, int16_t argument)>;
    // Enters the opener of one dialog; an empty opener takes it out. A dialog
    // that has none is not part of the program yet: opening it does nothing,
    // and the windows disable the commands that would.
    static void RegisterDialog(SheetDialog dialog, DialogOpener opener);
    static bool HasDialog(SheetDialog dialog);

    // Loads the body when needed, then shows or closes the window. False, and
    // no window shown, when the body cannot be read.
    bool ShowView(bool IsShow, bool WinMax);
    void ViewRefresh();
    // Zoom steps of exactly 1.5, then a repaint; the window refuses a zoom
    // outside 0.01 to 100 and keeps the one it had.
    void ZoomIn();
    void ZoomOut();
    void ViewWholePaper();
    void ZoomInWithoutRefresh();
    void ZoomOutWithoutRefresh();
    void ViewWholePaperWithoutRefresh();
    // The window's state (0 normal, 1 minimised, 2 maximised) and visibility;
    // 0 and false without a window.
    int32_t PENmPaperViewWinState() const;
    void SetPENmPaperViewWinState(int32_t state);
    bool PBLnPaperVisibleState() const;
    void SetPBLnPaperVisibleState(bool visible);
    // Follows the window's activation.
    void SetActivate(bool active) { active_ = active; }
    // The date under x (mm from the graph origin) on the time axis: the period's
    // start left of the axis, its end right of it, else the latest whole minute
    // strictly left of x and before the end (the start, seconds dropped, when
    // none lies after it). A period of no length gives its start.
    double calcDate(const double& xClick) const;
    // A window position (picture millimetres from the top left, y down) as graph
    // millimetres (from the graph origin, y up).
    QPointF WindowToGraph(const CViewInfo& view, double x, double y) const;
    // Add modes of the window: text, texts from site articles, leader, bar.
    void AddText();
    void AddTextArticle();
    void AddQuote();
    void AddBar();

    // What the window's add modes place, from its clicks: each asks for the
    // annotation's content in its dialog and, on OK only, adds it to its list
    // and marks sheet and site changed. True when something was added. `vinfo`
    // is the window's view, on which a new leader, dimension line or bar is
    // laid out once.
    bool AddTextAtClick(CViewInfo& vinfo);
    bool AddArticleTextsAtClick(CViewInfo& vinfo);
    bool AddQuoteFromClicks(CViewInfo& vinfo);
    // `dimensionType` 0 parallel to the measured points, 1 horizontal, 2 vertical.
    bool AddDimensionFromClicks(CViewInfo& vinfo, int32_t dimensionType);
    bool AddBarFromClicks(CViewInfo& vinfo);
    // Build an annotation from the window's clicked points and the dialog's
    // answer, lay it out, append it and mark the sheet (not the site) changed.
    void AddNewQuote(CViewInfo& vinfo, const CFigText2& figText, const QString& figtext2, int16_t lineThick,
                     bool specify, double pointedDate);
    void AddNewDimension(CViewInfo& vinfo, const CFigText2& figText, const QString& figtext2,
                         int32_t aDimensionType, int16_t lineThick, bool specify, double dateStart, double dateEnd);
    // Appends a bar with default contents; it takes nothing from its arguments.
    void AddNewBar(CViewInfo& vinfo, const CFigText2& figText, int16_t lineThick, bool specify, double date);
    // The dated notes of the open site for the texts made from them; entered
    // by the site code, without it there are none.
    static inline std::function<void(std::vector<SiteNote>& notes)> SiteNotes;
    // The settings dialog, after loading the body; true when confirmed. A body
    // that cannot be read is reported (LoadError) and no dialog opens.
    bool ShowProperty(int16_t showmode);
    // The list editors and the 3D export; a confirmed change marks the sheet changed.
    void ShowTextForm();
    void ShowTextQuote();
    void ShowDimensionForm();
    void ShowBarForm();
    void Export3DDXF(int16_t isClinoPole);
    // Clears the recorded drawings of the graphs (not of texts, leaders,
    // dimension lines or bars) through the drawing cache's entry.
    void CacheClear();
    static inline std::function<void(ColFigure& list)> ClearListCache;

    // The drawing pass on any target; with both flags false the whole sheet.
    void DrawSheet(CViewInfo& view, bool movingOnly, bool overlayOnly);
    // The window's redraw; `viewChanged` after a zoom or an explicit update.
    void Redraw(CViewInfo& view, bool viewChanged);
    // The window's redraw after its view moved at the same zoom: the last
    // picture is moved by whole pixels and only what it uncovers is drawn,
    // equal to a whole redraw there. False, and nothing drawn, when the last
    // picture cannot be moved (none, another zoom or size, a frozen screen, a
    // figure being moved or added): the caller redraws whole.
    bool RedrawScrolled(CViewInfo& view);
    // The whole sheet drawn onto another surface with the view.
    void DrawSheetInto(CViewInfo& view, DrawSurface* dc);
    // Paints (0, 0)-(width, height) of the surface in the colour (0x00BBGGRR).
    static void FillArea(DrawSurface& dc, int32_t width, int32_t height, uint32_t colour);
    // Draws the graphs list of a pass; the drawing cache enters itself here so
    // that figures on the screen may replay their recorded drawing. Without it
    // the list draws every figure afresh.
    static inline std::function<void(ColFigure& list, CViewInfo& view, CGraphInfo& frame, double rate)>
        DrawFigureList;
    // Brings computed figures and the automatic period up to date before a
    // whole-sheet pass: predictions flagged for it are computed again, and a
    // sheet that follows its data takes the period its graphs' data cover.
    void RecalcOperation();


    // Editing state read by the drawing pass; set by the window commands.
    CFigMigrater& FigureLender() { return lender_; }
    CBitmapBuffer& BitmapBuffer() const { return *buffer_; }
    bool Panning = false;
    bool Moving = false;
    bool Adding = false;
    bool FixedScreen = false;

    // Paper-centred coordinates minus the coordinates from the lower-left corner.
    double PaperOffsetX() const { return offsetX_; }
    double PaperOffsetY() const { return offsetY_; }

    // Printing on the current printer. PrintOut asks for the scale (starting at
    // 100 %); PrintOutSerial prints with the view's zoom as the caller set it.
    // The centre of the paper lands on the centre of the printable area; the
    // print job is named after the sheet's caption (PrintJobName::Clean).
    SheetOutputResult PrintOut(double zoom);
    SheetOutputResult PrintOutSerial(CViewInfo& view, bool useReferenceScale);
    // The batch print's reference scale in percent for the current printer's page.
    int16_t FIntGetPrintScaleRate() const;
    // The same from a page size in twips and a paper size in millimetres: the
    // page-to-paper ratio of the side furthest from 1; 100 when a size is missing.
    static int16_t PrintScaleRate(double pageWidthTwips, double pageHeightTwips, double paperWidth,
                                  double paperHeight);
    // Asks for a magnification and puts the graph area with a 5 mm margin on the
    // clipboard as SVG and PNG, both drawn from the figures.
    SheetOutputResult CopyToClipboad();
    // Writes the sheet as a CAD file in the format of the name's extension; an
    // empty name is asked for. Failures are reported to the user and returned.
    SheetOutputResult SaveAsDXF(const QString& fileName);
    SheetOutputResult WriteCadFile(QString& fileName);

    // The printer that printing uses; without one a default printer is made.
    static inline std::function<QPrinter*()> CurrentPrinter;
    // The print dialog: paper width and height in mm, orientation (1 portrait,
    // 2 landscape) and the name the job will carry in, the chosen scale in
    // percent out, -32768 for cancel.
    static inline std::function<int16_t(double paperWidth, double paperHeight, int16_t orientation,
                                        const QString& jobName)>
        AskPrintScale;
    // The copy dialog: the magnification as a factor (1.0 for 100 %), none for cancel.
    static inline std::function<std::optional<double>()> AskClipboardZoom;
    // The save dialog of a CAD file, starting at the caption; empty for cancel.
    static inline std::function<QString(const QString& initialName)> AskCadFileName;

    // A caption read from a file or typed: usable as a file name in the site
    // folder (no \ / : , ; * ? < > " | or control character, no leading dot).
    // The empty caption passes (a template's).
    static bool IsValidCaption(const QString& caption);

private:
    void WireEvents();
    // A placement ended with OK: the sheet and the site must be saved.
    void MarkPlaced();
    void RecomputePaperOffset();
    void DrawOverlay(CViewInfo& view, double rate);

    std::unique_ptr<CGraphInfo> graphInfo_;
    std::unique_ptr<CPaperInfo> paperInfo_;
    std::shared_ptr<ISheetWindow> paperView_;
    std::unique_ptr<CBitmapBuffer> buffer_;
    // The raster offset of the buffer's last window picture; none when the
    // buffer holds anything else.
    std::optional<QPoint> drawnRaster_;
    // The part of the buffer a scrolled redraw draws; empty for a whole one.
    QRegion scrolledPart_;
    CFigMigrater lender_;
    double offsetX_ = 0.0;
    double offsetY_ = 0.0;
    bool active_ = false;
    bool bodyUnreadable_ = false;
    QString loadError_;

    // False, opening nothing, for a dialog without an opener.
    static bool OpenDialog(CDrawInfo& sheet, SheetDialog dialog, int16_t argument);
    void OpenListEditor(SheetDialog dialog);
};
