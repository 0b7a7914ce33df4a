#pragma once

#include "document/CDrawInfo.h"
#include "drawing/SaveDXFModule.h"
#include "platform/MessageBoxes.h"

#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A sheet printed to PDF or written through the CAD back end into a temporary
// folder, message boxes logged instead of shown.
class SheetOutputFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        CDrawInfo::CurrentPrinter = nullptr;
        CDrawInfo::AskPrintScale = nullptr;
        CadControl = nullptr;
        MessageBoxes::SetHandler(nullptr);
    }

    // Prints the sheet at 100 % to a PDF of the paper's size, A3 landscape.
    SheetOutputResult PrintToPdf(const QString& pdf)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A3));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFileName(pdf);
        CDrawInfo::CurrentPrinter = [&] { return &printer; };
        CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
        const SheetOutputResult result = sheet.PrintOut(1.0);
        CDrawInfo::CurrentPrinter = nullptr;
        return result;
    }

    CDrawInfo sheet;
    QStringList messages;
    QTemporaryDir dir;
};
