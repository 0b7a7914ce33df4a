#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// A multi-layer text known by its pieces, never written out whole: the code
// line, then for each date its line and one row a layer, the layer's lead
// (its depth and the separator) followed by its value of the date.
class LayeredDepthText {
public:
    virtual ~LayeredDepthText() = default;
    virtual QByteArrayView CodeLine() const = 0;
    virtual size_t Dates() const = 0;
    virtual size_t Layers() const = 0;
    virtual QByteArrayView DateLine(size_t date) const = 0;
    virtual QByteArrayView Lead(size_t layer) const = 0;
    virtual QByteArrayView Value(size_t date, size_t layer) const = 0;
    virtual qsizetype LongestValue() const = 0;
    // The pieces written out, each line ended by CR LF.
    QByteArray Text() const;
};

// Reads an instrument text file into one existing instrument of the open
// site, named by kind and name; never creates one. The file is read whole
// before the instrument changes: a line that cannot be read (a date line the
// depth kinds cannot read, an overlong line, bytes that are no character)
// gives a message naming the file and the line and leaves the instrument as
// it was. Values that do not pass their checks are stored missing (or cut)
// and "変換できない値がありました。" follows once.
class InstTextReader {
public:
    // The target: kind (InstrumentKind) and name.
    int16_t Kind = -1;
    QString InfoName;
    // Time-series kinds: the reading before which the file's readings are inserted.
    int32_t Row = 0;
    // Inclinometers and pipe strain gauges: 0 append, 1 clear the surveys first.
    int16_t ReadStyle = 0;
    // 1 blank-separated, else comma-separated.
    int16_t Separator = 0;
    // The file's name in messages; the path's file name when empty.
    QString ShownName;
    QWidget* Parent = nullptr;
    // In append mode, asks how a survey whose date exists is handled (0 skip,
    // 1 replace); false when the user cancels. Skip when unset.
    std::function<bool(int16_t& duplicate)> AskDuplicate;

    // The time-series kinds (water level, tiltmeter, extensometer, other
    // series, the weather kinds, GPS, clinopole, anchor load, flow meter) at
    // the time resolution `resolution` (0 day ... 3 second).
    bool ReadSeries(const QString& path, int16_t resolution);
    // The depth kinds (inclinometer, pipe strain gauge, multi-layer gauge).
    bool ReadDepth(const QString& path, int16_t resolution);
    // The same over converted text held in memory, named ShownName in messages.
    bool ReadDepthText(QByteArrayView text, int16_t resolution);
    // The same over the pieces of a multi-layer text, read as its text would be.
    bool ReadLayeredText(const LayeredDepthText& text);
    // A clinopole's readings from the cloud service's comma-separated file.
    bool ReadClinoPoleCloud(const QString& path);

private:
    using LineCallback = std::function<bool(int64_t number, QByteArrayView line)>;
    // Hands every line to the callback as InstTextLines::ForEachBytes does.
    using LineSource = std::function<bool(const LineCallback& line, QString& error)>;
    // A row of a layered text: the line is `lead` then `value`, of the layer's row.
    using RowCallback = std::function<bool(int64_t number, size_t layer, QByteArrayView lead, QByteArrayView value)>;
    using RowSource = std::function<bool(const LineCallback& line, const RowCallback& row, QString& error)>;
    bool ReadDepthLines(const QString& shown, int16_t resolution, const RowSource& lines);

    QString Shown(const QString& path) const;
    void Warn(const QString& text) const;
};
