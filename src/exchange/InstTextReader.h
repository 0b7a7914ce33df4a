#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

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
    // A clinopole's readings from the cloud service's comma-separated file.
    bool ReadClinoPoleCloud(const QString& path);

private:
    using LineCallback = std::function<bool(int64_t number, QByteArrayView line)>;
    // Hands every line to the callback as InstTextLines::ForEachBytes does.
    using LineSource = std::function<bool(const LineCallback& line, QString& error)>;
    bool ReadDepthLines(const QString& shown, int16_t resolution, const LineSource& lines);

    QString Shown(const QString& path) const;
    void Warn(const QString& text) const;
};
