#pragma once

#include "analysis/correlation/SoukanColumnRecord.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <vector>

class SoukanProgressCaption;

// The text of the all-instrument table, built in memory before the file is
// asked for: seven header lines and one line per day, in the Windows Japanese
// code page, every cell padded to its column's width and followed by ",".
namespace SoukanAllModule {

struct SoukanTable {
    std::array<QByteArray, 7> HeaderLines;
    std::vector<QByteArray> RowTexts;
    // The chosen columns left out because their instrument is no longer found
    // or cannot be read, each as its three headings.
    QStringList LeftOutColumns;
};

// Builds the chosen columns of `columns` over the days of the period, showing
// "テキスト作成中 - ..." while each column is written.
SoukanTable BuildTable(const SoukanColumnList& columns, double periodStart, double periodEnd,
                       SoukanProgressCaption& progress);

// A heading as one CSV cell: quoted, its quotes doubled, when it holds a
// comma, a quote or a line break.
QString CsvHeading(const QString& heading);

// The width of a column in bytes: the largest of 10 and its headings' byte lengths.
int32_t HeadingWidth(const SoukanColumnRecord& column);

} // namespace SoukanAllModule
