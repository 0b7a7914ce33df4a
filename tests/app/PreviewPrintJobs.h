#pragma once

// The print commands of a preview window as a user gives them, with the
// printer taken where the preview control hands it over: the names the jobs
// reach the printer's queue with.

#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"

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
