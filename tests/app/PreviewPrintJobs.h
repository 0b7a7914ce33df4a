#pragma once

// The print commands of a preview window as a user gives them, with the
// printer taken where the preview control hands it over: the names the jobs
// reach the printer's queue with.

#include "FileDialogDriving.h"

#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// "全印刷..." and "このページを印刷..." (the printer dialog answered at once),
// then both again with the box unticked; the box is left ticked as it was.
inline QStringList PrintedJobNames(PreviewDlg& preview)
{
    QStringList names;
    PrintPreviewControl::ShowPrinterDialog = [](QPrinter&, QWidget*) { return true; };
    PrintPreviewControl::SendToPrinter = [&names](const PrintDocument&, QPrinter& printer, int32_t, int32_t,
                                                  std::optional<int16_t>) {
        names << printer.docName();
        return PrintDocumentOutput::Result{};
    };
    for (int pass = 0; pass < 2; ++pass) {
        QTest::mouseClick(preview.Command5, Qt::LeftButton);
        QTest::mouseClick(preview.Command7, Qt::LeftButton);
        QTest::mouseClick(preview.Check1, Qt::LeftButton);
    }
    PrintPreviewControl::ShowPrinterDialog = {};
    PrintPreviewControl::SendToPrinter = {};
    return names;
}

// What PrintedJobNames answers when every job carries the name.
inline QStringList JobsNamed(const QString& name)
{
    return QStringList(4, name);
}

// The heading the document's first page prints, read from the texts it drew:
// the one text that stands in a font larger than every other; empty for a
// page without one (its largest font holds more texts, or none).
inline QString FirstPageHeading(const PrintDocument& document)
{
    QStringList largest;
    double size = 0;
    for (const PrintDocument::Element& e : document.Elements(1)) {
        if (e.kind != PrintDocument::ElementKind::Text || e.text.trimmed().isEmpty() || e.fontSize < size)
            continue;
        if (e.fontSize > size)
            largest.clear();
        size = e.fontSize;
        largest << e.text;
    }
    return largest.size() == 1 ? largest.first() : QString();
}

// The name of every job of the preview when it is named after the heading its
// first page prints, followed by the item's name for a sheet of one item.
inline QString JobNameAfterHeading(PreviewDlg& preview, const QString& item = {})
{
    const QString heading = FirstPageHeading(preview.vsPrint->Document());
    return item.isEmpty() ? heading : heading + u' ' + item;
}

// What a sheet goes by, from its print dialog: the names of its print jobs
// and the PDF file its preview proposes, and the file its workbook proposes.
struct SheetNames {
    QStringList jobs;
    QString pdf;
    QString workbook;
};

// `print` opens the sheet's preview, whose print commands are given and whose
// PDF is saved at `pdfPath`; then `excel` writes its workbook, whose save is
// cancelled once it has offered its file.
inline SheetNames NamesOfSheet(QAbstractButton* print, QAbstractButton* excel, const QString& pdfPath)
{
    SheetNames names;
    const auto asked = PreviewDlg::AskPdfFileName;
    PreviewDlg::AskPdfFileName = [&](QWidget*, const QString& name) {
        names.pdf = name;
        return pdfPath;
    };
    OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
        names.jobs = PrintedJobNames(preview);
        QTest::mouseClick(preview.CommandPdf, Qt::LeftButton);
        preview.reject();
    });
    QTest::mouseClick(print, Qt::LeftButton);
    PreviewDlg::AskPdfFileName = asked;
    CancelNextFileDialog(names.workbook);
    QTest::mouseClick(excel, Qt::LeftButton);
    return names;
}

// The sheet goes by `job`: every print job, the PDF's file and the workbook's.
inline void ExpectGoesBy(const SheetNames& sheet, const QString& job)
{
    EXPECT_EQ(sheet.jobs, JobsNamed(job)) << job.toStdString();
    EXPECT_EQ(sheet.pdf, job + QStringLiteral(".pdf"));
    EXPECT_EQ(sheet.workbook, job + QStringLiteral(".xlsx"));
}
