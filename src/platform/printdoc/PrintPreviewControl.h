#pragma once

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"

#include <QAbstractScrollArea>

#include <functional>
#include <optional>

class QPrinter;

// The print-preview control: holds one page document, shows one page of it at
// a zoom in percent, and prints the page shown or every page, with or without
// the printer dialog first, or writes the pages as PDF.
class PrintPreviewControl final : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Print commands: the page shown (8), the same after the printer dialog (9),
    // every page (11), the same after the printer dialog (12).
    static constexpr int PrintPageShown = 8;
    static constexpr int PrintPageShownAsk = 9;
    static constexpr int PrintAll = 11;
    static constexpr int PrintAllAsk = 12;

    // The printer dialog: false when the user cancelled. Empty: Qt's print dialog.
    static inline std::function<bool(QPrinter& printer, QWidget* parent)> ShowPrinterDialog;
    // Sends pages to the printer. Empty: the pages are printed on it.
    static inline std::function<PrintDocumentOutput::Result(const PrintDocument& document, QPrinter& printer,
                                                            int32_t first, int32_t last,
                                                            std::optional<int16_t> orientation)>
        SendToPrinter;

    explicit PrintPreviewControl(QWidget* parent = nullptr);
    ~PrintPreviewControl() override;

    PrintDocument& Document() { return document_; }
    const PrintDocument& Document() const { return document_; }

    // Zoom in percent; values of 0 or less are refused.
    double Zoom() const { return zoom_; }
    void SetZoom(double percent);
    // The page shown, kept within the document (1 for an empty one).
    int32_t PreviewPage() const { return previewPage_; }
    void SetPreviewPage(int32_t page);
    int32_t PageCount() const { return document_.PageCount(); }
    // The orientation the page shown is printed in.
    int16_t Orientation() const { return document_.Orientation(); }
    void SetOrientation(int16_t orientation) { document_.SetOrientation(orientation); }

    // The printer the control prints to; "" when the system has none.
    static QString DeviceName();

    // Runs a print command; Done also when the user cancelled the dialog. The
    // job, or the PDF file chosen in the dialog, carries the document's name.
    PrintDocumentOutput::Result PrintDoc(int command);
    PrintDocumentOutput::Result WritePdf(const QString& path);

    // The page shown in device pixels at the current zoom.
    QSize PageSizePixels() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollBars();
    double PixelsPerTwip() const;

    PrintDocument document_;
    double zoom_ = 100;
    int32_t previewPage_ = 1;
};
