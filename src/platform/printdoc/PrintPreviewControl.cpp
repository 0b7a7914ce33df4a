/*
 * Shows one page of a print document as scaled paper in a scrolling viewport, and sends its pages
 * to a printer or a PDF file. Zoom and preview page together decide the paper's pixel size, from
 * which both the scroll ranges and the painting are worked out, so a change to either refreshes
 * both. Printing checks a command code, may run a dialog, settles page range and orientation, and
 * then hands the document to the PDF writer, an installed hook or the printer.
 */
#include "platform/printdoc/PrintPreviewControl.h"

#include "platform/printdoc/PrintProgressWindow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int PageGap = 12;

// Either dialog works on `printer` itself, so the caller reads the chosen range, format and file
// name back from it.
bool AskPrinter(QPrinter& printer, QWidget* parent)
{
    if (PrintPreviewControl::ShowPrinterDialog)
        return PrintPreviewControl::ShowPrinterDialog(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

PrintPreviewControl::PrintPreviewControl(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

PrintPreviewControl::~PrintPreviewControl() = default;

void PrintPreviewControl::SetZoom(double percent)
{
    // The negated test also catches NaN, for which every comparison is false; infinity needs the
    // second check.
    if (!(percent > 0) || !std::isfinite(percent))
        return;
    zoom_ = percent;
    UpdateScrollBars();
    viewport()->update();
}

void PrintPreviewControl::SetPreviewPage(int32_t page)
{
    // The upper bound is held at 1 or more because std::clamp is undefined when it lies below the
    // lower one, as a page count of 0 would make it.
    previewPage_ = std::clamp(page, 1, std::max(1, document_.PageCount()));
    UpdateScrollBars();
    viewport()->update();
}

QString PrintPreviewControl::DeviceName()
{
    return QPrinterInfo::defaultPrinterName();
}

double PrintPreviewControl::PixelsPerTwip() const
{
    // A twip is 1/1440 inch: at zoom 100 and 96 dpi this gives 96 / 1440, so 15 twips make one
    // pixel, and at zoom 50 it takes 30.
    return zoom_ / 100.0 * logicalDpiX() / 1440.0;
}

QSize PrintPreviewControl::PageSizePixels() const
{
    const QSizeF twips = document_.PageSizeTwips(previewPage_);
    const double f = PixelsPerTwip();
    return {int(std::ceil(twips.width() * f)), int(std::ceil(twips.height() * f))};
}

void PrintPreviewControl::UpdateScrollBars()
{
    // The gap counts on both sides. A page 794 pixels wide needs 818; in a view of 600 the range
    // ends at 218, where the paper's right edge stands at 12 - 218 + 794 = 588 and the gap still
    // shows.
    const QSize page = PageSizePixels() + QSize(2 * PageGap, 2 * PageGap);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void PrintPreviewControl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void PrintPreviewControl::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QSize page = PageSizePixels();
    const QSize view = viewport()->size();
    // Centred while it fits, scrolled otherwise.
    const int x = page.width() + 2 * PageGap <= view.width() ? (view.width() - page.width()) / 2
                                                              : PageGap - horizontalScrollBar()->value();
    const int y = page.height() + 2 * PageGap <= view.height() ? (view.height() - page.height()) / 2
                                                                : PageGap - verticalScrollBar()->value();
    const QRect paper(x, y, page.width(), page.height());
    // The shadow is drawn before the clip is set, which would cut it away.
    painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(paper, Qt::white);
    // Clipping comes before the translation and scaling, since `paper` is in viewport pixels and
    // would otherwise be taken as twips.
    painter.setClipRect(paper);
    painter.translate(x, y);
    const double f = PixelsPerTwip();
    painter.scale(f, f);
    document_.RenderPage(painter, previewPage_);
}

PrintDocumentOutput::Result PrintPreviewControl::PrintDoc(int command)
{
    const bool all = command == PrintAll || command == PrintAllAsk;
    const bool ask = command == PrintPageShownAsk || command == PrintAllAsk;
    // An unknown command ends here, before a printer is opened or a dialog shown.
    if (!all && command != PrintPageShown && command != PrintPageShownAsk)
        return {PrintDocumentOutput::Status::Failed, QStringLiteral("印刷の指定が正しくありません。")};
    int32_t first = all ? 1 : previewPage_;
    int32_t last = all ? document_.PageCount() : previewPage_;
    // The page shown prints as it is shown; every page in its own orientation.
    const std::optional<int16_t> orientation = all ? std::nullopt : std::optional<int16_t>(document_.Orientation());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document_.DocName());
    if (all)
        printer.setFromTo(1, std::max(1, document_.PageCount()));
    if (ask) {
        if (!AskPrinter(printer, this))
            return {};
        // Only a range typed by the user narrows the pages: 3 to 99 in a document of 10 pages
        // prints 3 to 10.
        if (all && printer.printRange() == QPrinter::PageRange) {
            first = std::max(1, printer.fromPage());
            last = std::min(document_.PageCount(), printer.toPage());
        }
    }
    // Asked only after the dialog, where the user may have switched to a file.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const QString device = printer.printerName().isEmpty() ? QStringLiteral("(プリンタなし)") : printer.printerName();
    const QString port = toFile ? printer.outputFileName() : QPrinterInfo(printer).location();
    PrintProgressWindow progressWindow(device, port, this);
    // The window is captured by reference, so it must outlive the output call that uses this
    // callback.
    const auto progress = [&progressWindow](int32_t page) { return progressWindow.ShowPage(page); };
    // A file chosen in the printer dialog is replaced only when the new one is whole.
    if (toFile)
        return PrintDocumentOutput::WritePdf(document_, printer.outputFileName(), first, last, orientation, progress);
    // The hook gets the range and orientation settled above; output to a PDF file has already
    // returned and does not reach it.
    if (SendToPrinter)
        return SendToPrinter(document_, printer, first, last, orientation);
    return PrintDocumentOutput::Print(document_, printer, first, last, orientation, progress);
}

PrintDocumentOutput::Result PrintPreviewControl::WritePdf(const QString& path)
{
    return PrintDocumentOutput::WritePdf(document_, path);
}
