#pragma once

// Installed printers for the tests: each is a Qt printer in PDF mode with its
// driver's own paper, and every printer object made writes its own numbered PDF
// file, so each print job of a test leaves one document behind.

#include "../support/RecordedMessageBoxes.h"

#include "print/ApiPrinterSetupModule.h"
#include "print/GraphPrintLoad.h"
#include "print/PrintViewForm.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

class FakePrintersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApiPrinterSetupModule::Devices.Names = [this] { return names; };
        ApiPrinterSetupModule::Devices.DefaultName = [this] { return defaultName; };
        ApiPrinterSetupModule::Devices.Open = [this](const QString& name) -> std::unique_ptr<QPrinter> {
            if (!names.contains(name))
                return nullptr;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setPageSize(QPageSize(papers.contains(name) ? papers.at(name) : QPageSize::A4));
            printer->setPageOrientation(QPageLayout::Portrait);
            printer->setOutputFileName(dir.filePath(QStringLiteral("job%1.pdf").arg(++opened)));
            openedNames << name;
            return printer;
        };
        ApiPrinterSetupModule::Reset();
        GraphPrintLoad::Reset();
        PrintViewForm::LinkFlag = false;
    }
    void TearDown() override
    {
        ApiPrinterSetupModule::Reset();
        GraphPrintLoad::Reset();
        PrintViewForm::LinkFlag = false;
        ApiPrinterSetupModule::Devices = {};
        ApiPrinterSetupModule::PrintSetupDialog = nullptr;
    }

    // The PDF files of the print jobs that were written, in the order made.
    QStringList WrittenJobs() const
    {
        QStringList written;
        for (int i = 1; i <= opened; ++i) {
            const QString path = dir.filePath(QStringLiteral("job%1.pdf").arg(i));
            if (QFileInfo(path).size() > 0)
                written << path;
        }
        return written;
    }

    QStringList names{QStringLiteral("Office A4"), QStringLiteral("OFFICE A4"), QStringLiteral("Plotter A3")};
    QString defaultName = QStringLiteral("Office A4");
    std::map<QString, QPageSize::PageSizeId> papers{{QStringLiteral("Plotter A3"), QPageSize::A3}};
    QStringList openedNames;
    int opened = 0;
    QTemporaryDir dir;
    RecordedMessageBoxes boxes;
};
