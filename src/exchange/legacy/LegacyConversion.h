#pragma once

#include "exchange/InstTextReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The files of the older MS-DOS edition turned into the instrument text
// formats that the text readers take. Each routine writes the converted text
// (CP932, lines ended by CR LF) to `target` and answers true, or answers false
// with the message to show in `error`, having written nothing the caller
// keeps. A data-file name comes from the user's grid or from a format file: it
// must be a plain file name, so that only files of the chosen folder are read.
namespace LegacyConversion {

// The rows of the converters' file grids.
inline constexpr int32_t GridRows = 100;

// "ファイルが見つかりません。"
QString NotFoundMessage();

// The water-level, tiltmeter, extensometer, other-series and weather files:
// the kind's code line, then every line of the file unchanged.
bool CopyWithCodeLine(const QString& source, const QString& codeLine, const QString& target, QString& error);

// Pipe strain data files (*.str), one survey each: the file names by grid row
// (index 0 is row 1; empty rows are skipped), read from `folder`. Each reading
// line gets the negative of its XN value as XR. `blank` 1: blank-separated.
bool DistHenkan(const QStringList& names, const QString& folder, int16_t blank, const QString& target,
                QString& error);

// A grid row (1-based) and the text put into it.
using GridText = std::pair<int32_t, QString>;

// A pipe strain format file (*.stf): the data-file names it gives, by row.
bool ReadDistFormatFile(const QString& path, std::vector<GridText>& names, QString& error);

// The number of depths of a depth range, (end - start) / pitch + 1 to the
// nearest whole number, a half to the even neighbour; nothing when the pitch
// is not positive or a value is no number. Zero or less gives no depth.
std::optional<int32_t> DepthCount(double start, double end, double pitch);
// The k-th depth (1-based) as the depth column shows it.
QString DepthText(double start, double pitch, int32_t k);
// "深度の数が多すぎます。..." for a range of more depths than the grid has rows.
QString TooManyDepthsMessage();

// One row of the multi-layer grid: the layer's depth and its data file.
struct StratumRow {
    QString depth;
    QString name;
};

// Multi-layer data files (*.mlm), one layer each, regrouped by observation
// date (dates as texts, in the order first met) into one block per date.
bool StratumHenkan(const std::vector<StratumRow>& rows, const QString& folder, int16_t blank, const QString& target,
                   QString& error);
// The same text held in memory, for a reader that takes it from there.
bool StratumHenkanText(const std::vector<StratumRow>& rows, const QString& folder, int16_t blank, QByteArray& text,
                       QString& error);

// The same regrouped, its pieces kept apart: the date lines, the layers'
// leads (depth and separator) and each layer's value of each date, as spans
// of the bytes read from its file. Its Text() is the converted text.
class StratumGroups : public LayeredDepthText {
public:
    struct Span {
        int32_t begin = -1; // -1: the layer has no line of the date
        int32_t length = 0;
    };
    QByteArray dateText;             // the date lines one after another
    std::vector<qsizetype> dateEnds; // where each ends in dateText
    std::vector<QByteArray> leads;
    std::vector<QByteArray> layerBytes;
    std::vector<std::vector<Span>> spans; // by layer, then date
    qsizetype longestValue = 0;

    QByteArrayView CodeLine() const override { return "STA"; }
    size_t Dates() const override { return dateEnds.size(); }
    size_t Layers() const override { return leads.size(); }
    QByteArrayView DateLine(size_t date) const override;
    QByteArrayView Lead(size_t layer) const override { return leads[layer]; }
    QByteArrayView Value(size_t date, size_t layer) const override;
    qsizetype LongestValue() const override { return longestValue; }
};
bool StratumRegroup(const std::vector<StratumRow>& rows, const QString& folder, int16_t blank, StratumGroups& groups,
                    QString& error);

// A multi-layer format file (*.mlf): its depths (rows 1 on) and data-file
// names by row. Line 1 is split with `blank` as the data files are.
struct StratumFormat {
    QStringList depths;
    std::vector<GridText> names;
};
bool ReadStratumFormatFile(const QString& path, int16_t blank, StratumFormat& format, QString& error);

} // namespace LegacyConversion
