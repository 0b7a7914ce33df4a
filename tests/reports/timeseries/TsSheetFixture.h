/*
 * Lets the sheet builders run without writing a real workbook. SetUp installs a factory in
 * TsXlsWriter::Create, so a builder that asks it for a writer gets a RecordingXlsWriter, which
 * files the requests page by page in the fixture's XlsLog and returns an empty text for success or
 * an error text for the step named in failAt. The writer holds just a reference to the log, so the
 * log belongs to the fixture and outlives the build. Tests fill a print header with Whole, run a
 * builder, then read xls; assigning an empty log between two builds keeps their pages apart.
 */
#pragma once

// The time-series instruments of an empty site, the print settings their
// print dialogs fill, and a workbook writer that records what it is asked.

#include "EmptySiteTest.h"
#include "SeriesChartReadings.h"

#include "common/TypeModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsXlsWriter.h"

#include "IndependentReaders.h"

#include <QProcess>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>

// What a workbook writer was asked, page by page.
struct XlsLog {
    struct Page {
        QString templateSheet;
        std::map<QString, QString> texts;
        std::map<QString, QStringList> columns;
        std::map<QString, std::vector<int32_t>> colors;
        // Row heights by key and row offset.
        std::map<std::pair<QString, int>, double> rowHeights;
        std::map<QString, std::vector<double>> fontSizes;
        // Wrapped boxes by key and row offset: their widths in columns.
        std::map<std::pair<QString, int>, int> wrapped;
    };
    std::vector<Page> sheets;
    QStringList files;
    // Step names in the order of their first use, each held once; a repeated step adds nothing, so
    // this tells whether a step ran, not how often.
    QStringList calls;
    // Kept for the whole workbook rather than by page, so a later page that uses the same key
    // replaces the step of an earlier one.
    std::map<QString, int> rowSteps;
    int flashed = 0;
    bool shown = false;
    QString suggestedName;
    bool quit = false;
    // The step that fails, with its error; empty: none.
    QString failAt;
    // Called after each sheet is written, with the number written so far.
    std::function<void(int flashed)> afterFlash;
};

// A step stores its data before it asks Call for the answer, so a step that is told to fail has
// still left its trace in the log.
class RecordingXlsWriter final : public TsXlsWriter {
public:
    explicit RecordingXlsWriter(XlsLog& log) : log_(log) {}

    QString CreateExcelApplication() override { return Call(QStringLiteral("CreateExcelApplication")); }
    QString AddXlsFile(const QString& path) override
    {
        log_.files << path;
        return Call(QStringLiteral("AddXlsFile"));
    }
    QString AddTemplateSheet(int, const QString& name) override
    {
        log_.sheets.emplace_back().templateSheet = name;
        return Call(QStringLiteral("AddTemplateSheet"));
    }
    QString AddClone(int index) override
    {
        // The name is copied out before the new page is added, because growing the vector may move
        // its pages and leave a reference dangling. The clone takes over the template name alone;
        // its texts and columns start empty.
        const QString templateSheet = log_.sheets.at(size_t(index - 1)).templateSheet;
        log_.sheets.emplace_back().templateSheet = templateSheet;
        return Call(QStringLiteral("AddClone"));
    }
    int SheetCount() const override { return int(log_.sheets.size()); }
    QString SetCellText(int sheet, const QString& key, const QString& text) override
    {
        // Sheets are numbered from 1, so sheet 1 is sheets[0]. A number outside the pages added so
        // far makes at() throw instead of writing to a wrong page.
        log_.sheets.at(size_t(sheet - 1)).texts[key] = text;
        return Call(QStringLiteral("SetCellText"));
    }
    QString SetCellLiteral(int sheet, const QString& key, const QString& text) override
    {
        log_.sheets.at(size_t(sheet - 1)).texts[key] = text;
        return Call(QStringLiteral("SetCellLiteral"));
    }
    QString AppendCellText(int sheet, const QString& key, const QString& text) override
    {
        // A key not set before starts as an empty text, so appending to it works like setting it.
        log_.sheets.at(size_t(sheet - 1)).texts[key] += text;
        return Call(QStringLiteral("AppendCellText"));
    }
    QString SetCellColumn(int sheet, const QString& key, const QStringList& values) override
    {
        return SetCellColumnStep(sheet, key, values, 1);
    }
    QString SetCellColumnStep(int sheet, const QString& key, const QStringList& values, int rowStep) override
    {
        log_.sheets.at(size_t(sheet - 1)).columns[key] = values;
        log_.rowSteps[key] = rowStep;
        // Logged as SetCellColumn, also for calls that give their own row step, so one failAt
        // value stops both forms.
        return Call(QStringLiteral("SetCellColumn"));
    }
    QString SetCellLiteralColumn(int sheet, const QString& key, const QStringList& values) override
    {
        log_.sheets.at(size_t(sheet - 1)).columns[key] = values;
        log_.rowSteps[key] = 1;
        return Call(QStringLiteral("SetCellLiteralColumn"));
    }
    QString SetCellColorColumn(int sheet, const QString& key, const QStringList& values,
                               const std::vector<int32_t>& colors) override
    {
        log_.sheets.at(size_t(sheet - 1)).columns[key] = values;
        log_.sheets.at(size_t(sheet - 1)).colors[key] = colors;
        return Call(QStringLiteral("SetCellColorColumn"));
    }
    QString SetCellLiteralColorColumn(int sheet, const QString& key, const QStringList& values,
                                      const std::vector<int32_t>& colors) override
    {
        log_.sheets.at(size_t(sheet - 1)).columns[key] = values;
        log_.sheets.at(size_t(sheet - 1)).colors[key] = colors;
        return Call(QStringLiteral("SetCellLiteralColorColumn"));
    }
    QString SetCellRowHeight(int sheet, const QString& key, int rowOffset, double points) override
    {
        log_.sheets.at(size_t(sheet - 1)).rowHeights[{key, rowOffset}] = points;
        return Call(QStringLiteral("SetCellRowHeight"));
    }
    QString SetCellColumnFontSizes(int sheet, const QString& key, const std::vector<double>& points) override
    {
        log_.sheets.at(size_t(sheet - 1)).fontSizes[key] = points;
        return Call(QStringLiteral("SetCellColumnFontSizes"));
    }
    QString SetCellWrapped(int sheet, const QString& key, int rowOffset, int columns) override
    {
        log_.sheets.at(size_t(sheet - 1)).wrapped[{key, rowOffset}] = columns;
        return Call(QStringLiteral("SetCellWrapped"));
    }
    QString Flash(int) override
    {
        ++log_.flashed;
        // Runs after the count is raised and before the result is known, so the callback sees 1
        // for the first sheet, even when Flash is the step that fails.
        if (log_.afterFlash)
            log_.afterFlash(log_.flashed);
        return Call(QStringLiteral("Flash"));
    }
    QString CleanUp() override { return Call(QStringLiteral("CleanUp")); }
    QString Show(QWidget*, const QString& suggestedName) override
    {
        log_.suggestedName = suggestedName;
        log_.shown = true;
        return Call(QStringLiteral("Show"));
    }
    void Quit() override { log_.quit = true; }

private:
    QString Call(const QString& name)
    {
        if (!log_.calls.contains(name))
            log_.calls << name;
        // An empty failAt matches no step name, so everything succeeds. A named step fails each
        // time it is called, not just the first time.
        return name == log_.failAt ? QStringLiteral("テンプレートがありません") : QString();
    }
    XlsLog& log_;
};

// The missing value, short.
inline constexpr double M = MissingValue;

class TsSheetFixture : public EmptySiteTest, protected SeriesChartReadings {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ClearSeriesGauges();
        CurrentDateFormat = 1;
        OpenGenba.Name = QStringLiteral("赤倉地区");
        // The headers are globals that outlast a test; without this reset a name or row range from
        // an earlier test would carry over.
        for (PrintHeader* h : {&PrintModule::SheetPrintHeader, &PrintModule::OtherPrintHeader,
                               &PrintModule::GpsPrintHeader, &PrintModule::ClinoPolePrintHeader,
                               &PrintModule::AnchorLdmPrintHeader})
            *h = PrintHeader{};
        // The factory captures this fixture, so TearDown has to empty it before the fixture is
        // destroyed. Writers it makes share the one log.
        TsXlsWriter::Create = [this] { return std::make_unique<RecordingXlsWriter>(xls); };
    }
    void TearDown() override
    {
        TsXlsWriter::Create = {};
        ClearSeriesGauges();
        EmptySiteTest::TearDown();
    }

    // The header of the kind with the whole list as its range and the instrument's name.
    static void Whole(PrintHeader& header, const QString& name, int32_t count)
    {
        PrintModule::PrintItemName = name;
        header.GenbaName = QStringLiteral("赤倉地区");
        header.KeikiName = name;
        // Both ends are inclusive row indexes: a count of 3 gives 0..2, and a count of 0 gives
        // -1..-1, the empty range.
        header.StartIndex = count > 0 ? 0 : -1;
        header.EndIndex = count - 1;
    }

    // Puts n blanks in front of the text; n is not the total width. Blanks(8, "2.47") is 12
    // characters long.
    static QString Blanks(int n, const QString& text) { return QString(n, u' ') + text; }

    XlsLog xls;
};
