#pragma once

#include "reports/timeseries/TsXlsWriter.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

// One workbook of the water-level reports through the program's workbook
// writer: the template opened, pages filled, then flashed under the wait
// window and handed to the user. The first failure of any step is reported
// once ("Excelファイルをオープンできませんでした。" and what failed), the
// writer quits and every later step does nothing, so no half-made workbook
// is ever shown.
class WaterWorkbook {
public:
    explicit WaterWorkbook(QWidget* owner);
    ~WaterWorkbook();

    // False when the program has no workbook writer (nothing happens then).
    bool Available() const { return writer_ != nullptr; }
    bool Failed() const { return failed_; }

    bool Open(const QString& templateFile, const QString& sheet);
    // Appends a page of another template sheet of the open template.
    bool AddPage(const QString& sheet);
    bool Clone(int sheet);
    bool Text(int sheet, const QString& key, const QString& text);
    bool Column(int sheet, const QString& key, const QStringList& values, int rowStep = 1);
    // A name or remark as the user gave it (TsXlsWriter::SetCellLiteral).
    bool Literal(int sheet, const QString& key, const QString& text);
    bool LiteralColumn(int sheet, const QString& key, const QStringList& values);
    bool RowHeight(int sheet, const QString& key, int rowOffset, double points);
    bool ColumnFontSizes(int sheet, const QString& key, const std::vector<double>& points);
    bool Wrapped(int sheet, const QString& key, int rowOffset, int columns);
    // Flashes every page, then cleans up and shows, or quits after a cancel.
    void Finish(const QString& suggestedName);

private:
    bool Step(const QString& error);

    QWidget* owner_;
    std::unique_ptr<TsXlsWriter> writer_;
    bool failed_ = false;
};
