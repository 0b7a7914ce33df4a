/*
 * Sends a range of document pages to a printer or a PDF file through one shared painting routine.
 * Print and WritePdf prepare their device, then PaintPages sets the layout, asks the progress
 * callback and replays each page with twips scaled to the device's resolution. Failure and
 * cancellation come back as a Result. A PDF goes through a save file, so the target path is
 * replaced only after painting and writing have succeeded.
 */
#include "platform/printdoc/PrintDocumentOutput.h"

#include "platform/printdoc/PrintDocument.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <type_traits>

namespace {

QPageLayout LayoutOf(const PrintDocument& document, int32_t page, std::optional<int16_t> orientation)
{
    const QSizeF twips = PrintDocument::PaperTwips(document.PagePaperSize(page));
    // 20 twips make a point, so A4 is 595.3 by 841.9. The size is passed in portrait and
    // QPageLayout does the turning; passing an already turned size would turn it twice.
    const QPageSize size(QSizeF(twips.width() / 20.0, twips.height() / 20.0), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    // A given orientation overrides that of each page in the range.
    const int16_t o = orientation.value_or(document.PageOrientation(page));
    return QPageLayout(size, o == PrintDocument::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Paints pages first..last on a device whose layout is set per page; the
// painter maps twips from the paper's corner.
template <class Device>
PrintDocumentOutput::Result PaintPages(const PrintDocument& document, Device& device, int32_t first, int32_t last,
                                       std::optional<int16_t> orientation,
                                       const PrintDocumentOutput::PageProgress& progress)
{
    using PrintDocumentOutput::Result;
    using PrintDocumentOutput::Status;
    // The range is cut to existing pages: 0 to 99 of a three-page document prints 1 to 3. An empty
    // document leaves last at 0 and fails below.
    first = std::max(first, 1);
    last = std::min(last, document.PageCount());
    if (first > last)
        return {Status::Failed, QStringLiteral("印刷するページがありません。")};
    // Must precede begin(), which opens the first page with the layout then in force.
    device.setPageLayout(LayoutOf(document, first, orientation));
    QPainter painter;
    if (!painter.begin(&device))
        return {Status::Failed, QStringLiteral("出力先を開けません。")};
    for (int32_t page = first; page <= last; ++page) {
        // Asked before each page, the first included, so cancelling there outputs no drawing.
        if (progress && !progress(page)) {
            // Resolved at compile time, because QPdfWriter has no abort().
            if constexpr (std::is_base_of_v<QPrinter, Device>)
                device.abort();
            painter.end();
            return {Status::Cancelled, QStringLiteral("印刷を中止しました。")};
        }
        if (page > first) {
            // The layout takes effect with the next newPage(), so it is set first. The first page
            // was already opened by begin().
            device.setPageLayout(LayoutOf(document, page, orientation));
            if (!device.newPage()) {
                painter.end();
                return {Status::Failed, QStringLiteral("ページを出力できません。")};
            }
        }
        // Without the reset the scales would multiply from page to page. At 1200 dots per inch the
        // factor is 0.833, so 1440 twips cover 1200 dots.
        painter.resetTransform();
        const double scale = device.resolution() / 1440.0;
        painter.scale(scale, scale);
        document.RenderPage(painter, page);
    }
    if (!painter.end())
        return {Status::Failed, QStringLiteral("出力を完了できません。")};
    return {};
}

} // namespace

namespace PrintDocumentOutput {

Result Print(const PrintDocument& document, QPrinter& printer, int32_t first, int32_t last,
             std::optional<int16_t> orientation, const PageProgress& progress)
{
    // Puts the origin at the paper's corner instead of the printable area's, as the page
    // coordinates expect.
    printer.setFullPage(true);
    return PaintPages(document, printer, first, last, orientation, progress);
}

Result WritePdf(const PrintDocument& document, const QString& path, int32_t first, int32_t last,
                std::optional<int16_t> orientation, const PageProgress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Status::Failed, file.errorString()};
    Result result;
    {
        // The inner block destroys the writer before the file is committed or cancelled, so
        // nothing still writes to it.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Tervix"));
        writer.setTitle(document.DocName());
        result = PaintPages(document, writer, first, last, orientation, progress);
    }
    if (!result.Ok() || file.error() != QFileDevice::NoError) {
        // Drops the temporary data and leaves a file already at the path as it was; this covers
        // cancelling as well as errors.
        file.cancelWriting();
        if (result.Ok())
            result = {Status::Failed, file.errorString()};
        return result;
    }
    if (!file.commit())
        return {Status::Failed, file.errorString()};
    return result;
}

} // namespace PrintDocumentOutput
