/*
 * Sends a sheet to a printer or PDF file, to the clipboard, or to a CAD file. All three routes run
 * the same whole-sheet DrawSheet pass and differ in the surface and view they give it. Dialogs are
 * reached through static hooks, and a missing hook counts as a cancel when its answer is needed.
 * Running out of memory while drawing is caught on each route, reported to the user and returned
 * as Failed.
 */
#include "document/CDrawInfo.h"

#include "common/ErrorMessages.h"
#include "common/forms/WaitCursor.h"
#include "document/SheetCadOrigin.h"
#include "drawing/CViewInfo.h"
#include "drawing/CadWriteSession.h"
#include "platform/MessageBoxes.h"
#include "platform/PainterSurface.h"
#include "platform/printdoc/PrintJobName.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <limits>
#include <new>

namespace {

constexpr double TwipsPerMm = 56.7;
constexpr int16_t PrintCancelled = -32768;
// Resolution of the clipboard's SVG (one unit 0.1 mm) and of its PNG rendering.
constexpr int SvgDotsPerInch = 254;
constexpr double PngPixelsPerMm = 150.0 / 25.4;

QPrinter& SheetPrinter()
{
    // The hook may be set and still have no printer to give. The fallback is built on first use,
    // because a QPrinter needs the application object to exist, and then keeps its settings
    // between jobs.
    if (CDrawInfo::CurrentPrinter) {
        if (QPrinter* printer = CDrawInfo::CurrentPrinter())
            return *printer;
    }
    static QPrinter fallback(QPrinter::HighResolution);
    return fallback;
}

void ReportPrintFailure()
{
    MessageBoxes::Show(nullptr, QStringLiteral("印刷に失敗しました。"), MessageBoxes::Icon::Warning);
}

// A PDF file chosen as the printer's output is written beside itself and put in
// its place only once whole, so a failed job leaves the old file as it was.
class WholePdfOutput {
public:
    explicit WholePdfOutput(QPrinter& printer) : printer_(printer)
    {
        if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
            return;
        target_ = printer.outputFileName();
        const QFileInfo target(target_);
        // The temporary file lies in the target's own folder, so the later rename stays within one
        // file system. For "plan.pdf" the pattern is ".plan-XXXXXX.pdf", with the X's replaced to
        // make the name unique.
        QTemporaryFile temporary(target.dir().filePath(QStringLiteral(".%1-XXXXXX.pdf").arg(target.completeBaseName())));
        // This object dies at the end of the constructor, but the printer still has to write to
        // the file, so removal is left to the destructor.
        temporary.setAutoRemove(false);
        if (!temporary.open()) {
            failed_ = true;
            return;
        }
        temporary_ = temporary.fileName();
        temporary.close();
        printer.setOutputFileName(temporary_);
    }
    // Runs on success and failure alike. The printer outlives the job, so it must get its chosen
    // file name back or the next job would go to the temporary name.
    ~WholePdfOutput()
    {
        if (!temporary_.isEmpty())
            QFile::remove(temporary_);
        if (!target_.isEmpty())
            printer_.setOutputFileName(target_);
    }
    WholePdfOutput(const WholePdfOutput&) = delete;
    WholePdfOutput& operator=(const WholePdfOutput&) = delete;

    bool Failed() const { return failed_; }
    // Puts the written file in the target's place; true when there was nothing to move.
    bool Commit()
    {
        if (temporary_.isEmpty())
            return !failed_;
        // QTemporaryFile creates its file for the owner alone; the finished PDF should be readable
        // by others too.
        QFile::setPermissions(temporary_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (std::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0)
            return false;
        // An empty name tells the destructor that there is nothing left to delete.
        temporary_.clear();
        return true;
    }

private:
    QPrinter& printer_;
    QString target_;
    QString temporary_;
    bool failed_ = false;
};

} // namespace

// A 210 x 297 mm page for a 420 x 297 mm paper gives the ratios 0.5 and 1.0; the width is further
// from 1, so the result is 50. On a tie the width decides.
int16_t CDrawInfo::PrintScaleRate(double pageWidthTwips, double pageHeightTwips, double paperWidth,
                                  double paperHeight)
{
    const double a = pageWidthTwips / TwipsPerMm / paperWidth;
    const double b = pageHeightTwips / TwipsPerMm / paperHeight;
    // A paper or page without a size has no ratio to follow.
    if (!std::isfinite(a) || !std::isfinite(b) || a <= 0.0 || b <= 0.0)
        return 100;
    // The reciprocal makes shrinking and enlarging comparable: 0.5 counts as 2, just as far from 1
    // as a ratio of 2.
    const double a1 = a >= 1.0 ? a : 1.0 / a;
    const double b1 = b >= 1.0 ? b : 1.0 / b;
    const double percent = std::nearbyint((a1 >= b1 ? a : b) * 100.0);
    // The limit is applied before the cast, since a double outside the range of int16_t has no
    // defined conversion. The lower bound of 1 keeps a tiny ratio from rounding to zero percent.
    if (percent > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    return int16_t(std::max(percent, 1.0));
}

int16_t CDrawInfo::FIntGetPrintScaleRate() const
{
    const QRectF page = SheetPrinter().pageLayout().fullRect(QPageLayout::Millimeter);
    return PrintScaleRate(page.width() * TwipsPerMm, page.height() * TwipsPerMm, paperInfo_->Length_X(),
                          paperInfo_->Length_Y());
}

SheetOutputResult CDrawInfo::PrintOutSerial(CViewInfo& view, bool /*useReferenceScale*/)
{
    QPrinter& printer = SheetPrinter();
    // The job in the printer's queue, or the PDF file's title, names the sheet.
    printer.setDocName(PrintJobName::Clean(Caption));
    // Declared before the painter, so on every return the painter is destroyed first and the
    // printer's file name is restored only after painting has ended.
    WholePdfOutput output(printer);
    QPainter painter;
    if (output.Failed() || !painter.begin(&printer)) {
        ReportPrintFailure();
        return SheetOutputResult::Failed;
    }
    bool outOfMemory = false;
    {
        PainterSurface surface(painter);
        view.SetHdc(&surface);
        view.SetMode(printer.colorMode() == QPrinter::Color ? 10 : 11);
        // Puts the origin of the paper-centred coordinates in the middle of the printable area:
        // with a height of 2000, a width of 1000 and a rate of 0.1, Top is 100 and Left is -50.
        view.Top = view.Height / 2.0 * view.rate();
        view.Left = view.rate() * (view.Width * -0.5);
        try {
            DrawSheet(view, false, false);
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
        // The view belongs to the caller and outlives the surface, so it must not keep the
        // pointer.
        view.SetHdc(nullptr);
    }
    if (outOfMemory) {
        // The half-drawn page is not sent; a PDF target keeps its old file.
        printer.abort();
        if (painter.isActive())
            painter.end();
        ErrorMessages::ReportOutOfMemory();
        return SheetOutputResult::Failed;
    }
    // The order matters: ending the painter completes the output file, and only then may it
    // replace the target. If ending fails, Commit is not called and the destructor deletes the
    // temporary file.
    if (!painter.end() || !output.Commit()) {
        ReportPrintFailure();
        return SheetOutputResult::Failed;
    }
    return SheetOutputResult::Done;
}

SheetOutputResult CDrawInfo::PrintOut(double /*zoom*/)
{
    if (!AskPrintScale)
        return SheetOutputResult::Cancelled;
    const int16_t scale = AskPrintScale(paperInfo_->Length_X(), paperInfo_->Length_Y(),
                                        paperInfo_->PaperView == 1 ? int16_t(1) : int16_t(2), Caption);
    // Tested before the range check, because the cancel value is itself negative and would
    // otherwise be reported as a print failure.
    if (scale == PrintCancelled)
        return SheetOutputResult::Cancelled;
    if (scale <= 0) {
        ReportPrintFailure();
        return SheetOutputResult::Failed;
    }
    CViewInfo view;
    view.Zoom = scale / 100.0;
    WaitCursor wait;
    return PrintOutSerial(view, false);
}

SheetOutputResult CDrawInfo::CopyToClipboad()
{
    if (!AskClipboardZoom)
        return SheetOutputResult::Cancelled;
    const std::optional<double> zoom = AskClipboardZoom();
    if (!zoom)
        return SheetOutputResult::Cancelled;
    const double z = *zoom;
    if (!std::isfinite(z) || z <= 0.0)
        return SheetOutputResult::Failed;
    WaitCursor wait;

    const double h = LstFigure.SetGraphsHeight();
    const double w = graphInfo_->WidthTotal();
    // Adds 5 mm on each side. A graph area of 200 x 100 mm gives a picture of 210 x 110 mm, with
    // Top at 105 and Left at -5 in graph millimetres, y pointing up.
    const double W = w + 10.0;
    const double H = h + 10.0;

    // The picture is always drawn from the figures, never copied from the
    // window's image, so it stays a vector drawing at every magnification.
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setResolution(SvgDotsPerInch);
        // One unit is 0.1 mm, so a width of 210 mm becomes 2100 units at magnification 1 and 4200
        // at 2.
        const QSize size(int(std::lround(W * z * 10.0)), int(std::lround(H * z * 10.0)));
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(Caption);
        PainterSurface surface(generator);
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(100);
        view.Zoom = z;
        view.Height = int32_t(std::lround(H / view.rate()));
        view.Width = int32_t(std::lround(W / view.rate()));
        view.Top = H - 5.0;
        view.Left = -5.0;
        try {
            DrawSheet(view, false, false);
        } catch (const std::bad_alloc&) {
            surface.End();
            ErrorMessages::ReportOutOfMemory();
            return SheetOutputResult::Failed;
        }
        // The generator completes the SVG document when painting ends, so this must come before
        // the buffer is read.
        surface.End();
    }
    const QByteArray svgBytes = svg.data();

    QSvgRenderer renderer(svgBytes);
    // At magnification 1 a width of 210 mm gives 1240 pixels. The minimum of 1 avoids a null
    // image, which could not be painted on.
    const QSize pngSize(std::max(1, int(std::lround(W * z * PngPixelsPerMm))),
                        std::max(1, int(std::lround(H * z * PngPixelsPerMm))));
    QImage png(pngSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and whatever the SVG leaves unpainted would show them.
    png.fill(Qt::white);
    {
        QPainter painter(&png);
        renderer.render(&painter);
    }
    if (svgBytes.isEmpty() || !renderer.isValid())
        return SheetOutputResult::Failed;

    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("image/svg+xml"), svgBytes);
    mime->setImageData(png);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return SheetOutputResult::Failed;
    clipboard->clear();
    // The clipboard takes ownership of the data; until here the unique_ptr frees it on an early
    // return.
    clipboard->setMimeData(mime.release());
    return SheetOutputResult::Done;
}

SheetOutputResult CDrawInfo::SaveAsDXF(const QString& fileName)
{
    QString name = fileName;
    return WriteCadFile(name);
}

// An empty name is replaced by the one chosen in the dialog, and the caller gets it back through
// the reference. SaveAsDXF passes a copy, so its caller's name stays unchanged.
SheetOutputResult CDrawInfo::WriteCadFile(QString& fileName)
{
    if (fileName.isEmpty()) {
        if (AskCadFileName)
            fileName = AskCadFileName(Caption);
        if (fileName.isEmpty())
            return SheetOutputResult::Cancelled;
    }
    CadPaper paper;
    paper.sizeIndex = paperInfo_->PaperSize();
    paper.orientation = paperInfo_->PaperView;
    paper.width = paperInfo_->Length_X();
    paper.height = paperInfo_->Length_Y();

    CadWriteResult result;
    bool outOfMemory = false;
    {
        WaitCursor wait;
        result = CadWriteSession::Write(fileName, paper, graphInfo_->OrgX, graphInfo_->OrgY,
                                        [this, &outOfMemory](CViewInfo& view) {
                                            SaveDXFModule::SetCadOrigin(*this);
                                            try {
                                                DrawSheet(view, false, false);
                                            } catch (const std::bad_alloc&) {
                                                // The session writes nothing after a failed pass.
                                                outOfMemory = true;
                                                // Rethrown so that the session learns the pass
                                                // failed; the flag keeps the reason, which
                                                // CadWriteResult cannot express.
                                                throw;
                                            }
                                        });
    }
    // Checked before the result, so that the user sees the memory message alone and not a second
    // one about the failed save.
    if (outOfMemory) {
        ErrorMessages::ReportOutOfMemory();
        return SheetOutputResult::Failed;
    }
    switch (result) {
    case CadWriteResult::Saved:
        return SheetOutputResult::Done;
    case CadWriteResult::SaveFailed:
        MessageBoxes::Show(nullptr,
                           QStringLiteral("%1 への出力に失敗しました。\r\n他の形式で出力してみてください。").arg(fileName),
                           MessageBoxes::Icon::Critical);
        return SheetOutputResult::FormatFailed;
    case CadWriteResult::Failed:
        break;
    }
    MessageBoxes::Show(nullptr, QStringLiteral("CAD データの保存に失敗しました。"), MessageBoxes::Icon::Warning);
    return SheetOutputResult::Failed;
}
