/*
 * Writes one clinopole gauge's header and readings as comma-separated lines in code page 932,
 * through a buffering line writer that turns numbers, dates and missing values into text. The
 * exporter loads the gauge first, works out its plane position and reports a position it cannot
 * convert before the file is begun. It then hands SafeFile a callback that fills the writer field
 * by field and puts in the commas itself. Write errors stay inside the writer until its last
 * Flush, so the callback must end with that call.
 */
#include "exchange/planview/Dxf3DCADModule.h"

#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "common/basCommon.h"
#include "files/GenbaRecord.h"
#include "files/SafeFile.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "platform/PlaneRectProjection.h"

#include <QIODevice>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace Dxf3DCADModule {
namespace {

// Lines are gathered into one buffer and handed to the file in large blocks:
// a million readings are written without a call per field.
class ClinoCsvLines {
public:
    // The extra 256 bytes make room for the line that carries the buffer past Chunk, since EndLine
    // tests the size after a line is complete.
    explicit ClinoCsvLines(QIODevice& out) : out_(out) { bytes_.reserve(Chunk + 256); }

    void Text(const char* text, size_t length) { bytes_.append(text, qsizetype(length)); }
    void Text(const QByteArray& text) { bytes_.append(text); }
    void Char(char c) { bytes_.append(c); }
    void EndLine()
    {
        bytes_.append("\r\n", 2);
        if (bytes_.size() >= Chunk)
            Flush();
    }

    // A number with one to `decimals` decimals: "####0.0##" and its kin.
    void Number(double value, int decimals)
    {
        char text[LocaleNumber::FixedTextRoom];
        qsizetype length = LocaleNumber::WriteFixed(value, decimals, text);
        // A value WriteFixed gives no text for becomes a blank, so the line keeps its number of
        // fields.
        if (length == 0) {
            Char(' ');
            return;
        }
        // Trims closing zeros but keeps one decimal: with 3 decimals 1.500 becomes 1.5 and 2.000
        // becomes 2.0. The bound on `decimals` also stops the loop before it reaches the decimal
        // point.
        while (decimals > 1 && text[length - 1] == '0') {
            --length;
            --decimals;
        }
        Text(text, size_t(length));
    }
    // A value that may be missing, which is written as a single blank.
    void Value(double value, int decimals)
    {
        if (value == MissingValue)
            Char(' ');
        else
            Number(value, decimals);
    }
    void Integer(int64_t value)
    {
        // Room for the longest 64-bit value, 20 characters with its sign, and the closing null.
        char text[24];
        const int length = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        Text(text, size_t(length));
    }
    // "yyyy/mm/dd h:nn:ss", the hour without a leading zero.
    void DateTime(double date)
    {
        const std::optional<DateTimeParts> d = OleDate::ToParts(date);
        if (!d) {
            Char(' ');
            return;
        }
        // The longest result, such as 2024/03/05 14:07:09, has 19 characters. No closing null is
        // needed because the length is passed on.
        char text[24];
        char* p = text;
        auto two = [&p](int v) {
            *p++ = char('0' + v / 10);
            *p++ = char('0' + v % 10);
        };
        two(d->year / 100);
        two(d->year % 100);
        *p++ = '/';
        two(d->month);
        *p++ = '/';
        two(d->day);
        *p++ = ' ';
        if (d->hour >= 10)
            *p++ = char('0' + d->hour / 10);
        *p++ = char('0' + d->hour % 10);
        *p++ = ':';
        two(d->minute);
        *p++ = ':';
        two(d->second);
        Text(text, size_t(p - text));
    }

    // A short write counts as a failure, and the first failure sticks: later blocks are dropped
    // unwritten. EndLine ignores the result, so an early failure is learned from the Flush at the
    // end.
    bool Flush()
    {
        if (!failed_ && !bytes_.isEmpty() && out_.write(bytes_) != bytes_.size())
            failed_ = true;
        // Emptied after a failure too, so the buffer does not keep growing through the remaining
        // readings.
        bytes_.clear();
        return !failed_;
    }

private:
    static constexpr qsizetype Chunk = 1 << 20;
    QIODevice& out_;
    QByteArray bytes_;
    bool failed_ = false;
};

// One missing part makes the whole angle unusable; its marker would otherwise be reckoned as real
// degrees, minutes or seconds.
bool ClinoAngleGiven(const InstAngle& a)
{
    return a.Degrees != MissingInt16 && a.Minutes != MissingInt16 && a.Seconds != MissingInt16 &&
           a.Fraction != MissingInt16;
}

// Fraction counts ten-thousandths of a second: Seconds 12 and Fraction 3456 go in as 12.3456.
// Missing parts are not recognised here, so ClinoAngleGiven has to be asked first.
double ClinoAngleDegrees(const InstAngle& a)
{
    double degrees = 0;
    basCommon::DmsToDegrees(a.Degrees, a.Minutes, a.Seconds + a.Fraction / 10000.0, degrees);
    return degrees;
}

// X and Y by the position's coordinate type; a latitude and longitude that
// cannot be converted give 0, 0 and the reason in `notice`.
void ClinoPlanePosition(const InstPosition& position, int32_t zone, double& x, double& y, QString& notice)
{
    x = 0;
    y = 0;
    switch (position.CoordType) {
    case 0:
        x = position.X;
        y = position.Y;
        break;
    case 1:
        // The tests run from zone to angles to conversion and stop at the first that fails, so
        // `notice` holds one reason even when several apply.
        if (zone < PlaneRectProjection::FirstZone || zone > PlaneRectProjection::LastZone) {
            notice = QStringLiteral("現場の平面直角座標系の番号（%1）が1～19の範囲にありません。").arg(zone);
        } else if (!ClinoAngleGiven(position.Latitude) || !ClinoAngleGiven(position.Longitude)) {
            notice = QStringLiteral("緯度・経度が設定されていません。");
        } else if (!PlaneRectProjection::ConvertBlToJpRectPos(zone, ClinoAngleDegrees(position.Latitude),
                                                               ClinoAngleDegrees(position.Longitude), x, y)) {
            notice = QStringLiteral("緯度・経度を平面直角座標に変換できません。");
        } else {
            x = basCommon::RoundHalfAway(x, 4);
            y = basCommon::RoundHalfAway(y, 4);
        }
        break;
    case 2:
        x = position.PlaneX;
        y = position.PlaneY;
        break;
    default:
        break;
    }
    // Types 0 and 2 copy stored values that may be the missing marker. Each axis is turned to 0 by
    // itself, without a notice.
    if (x == MissingValue)
        x = 0;
    if (y == MissingValue)
        y = 0;
}

// 0-based position of the last reading whose date is a reference date; 0 when none is.
int32_t ClinoReferenceIndex(const ClinoPoleGaugeRecord& record, int32_t count)
{
    if (!record.RefDates || record.RefDates->count() == 0)
        return 0;
    // Searching from the end meets the last match first: with reference dates at positions 2 and 5
    // the result is 5. A result of 0 may also mean that the first reading matched.
    for (int32_t i = count - 1; i >= 0; --i)
        if (record.RefDates->SearchDate(record.Points[size_t(i)].date) == 1)
            return i;
    return 0;
}

} // namespace

QString WriteFailedMessage()
{
    return QStringLiteral("データファイル出力中にエラーが発生したため、処理を中断しました。");
}

bool WriteClinoPoleCsv(const QString& path, int32_t gaugeIndex, int16_t scaleKind, double magnification,
                       bool extended, QString* errorText)
{
    std::vector<ClinoPoleGaugeRecord>& gauges = ClinoPoleModule::Gauges();
    // The index is tested before the load is asked for, and the record is taken from the list only
    // once the load has succeeded.
    if (gaugeIndex < 0 || size_t(gaugeIndex) >= gauges.size() || !ClinoPoleModule::EnsureClinoPoleLoaded(gaugeIndex)) {
        if (errorText)
            *errorText = QStringLiteral("クリノポールのデータを読み込めません。");
        return false;
    }
    const ClinoPoleGaugeRecord& record = gauges[size_t(gaugeIndex)];
    // The reading loop indexes Points up to `count`, so the stored Count is held to the points
    // present: Count 10 with 8 points writes 8 readings and gives 8 as the count.
    const int32_t count = std::clamp<int32_t>(record.Count, 0, int32_t(record.Points.size()));
    const InstHeader& header = record.Header;
    const int32_t zone = OpenGenba.JpCoordNo;

    double x = 0, y = 0;
    QString notice;
    ClinoPlanePosition(header.Position, zone, x, y, notice);
    if (!notice.isEmpty())
        MessageBoxes::Show(nullptr,
                           QStringLiteral("クリノポール「%1」: %2\r\n位置を 0, 0 として出力します。")
                               .arg(header.Name, notice),
                           MessageBoxes::Icon::Warning);
    const double z = header.Position.Elevation == MissingValue ? 0 : header.Position.Elevation;
    // A missing direction is written as -9999.0, unlike a missing reading, which becomes a blank.
    const double direction = header.ClinoPoleDirection == MissingValue ? -9999 : header.ClinoPoleDirection;
    const QByteArray name = Cp932::Encode(header.Name);
    const int32_t referenceIndex = extended ? ClinoReferenceIndex(record, count) : 0;

    return SafeFile::WriteFileStreamed(
        path,
        [&](QIODevice& out) {
            ClinoCsvLines csv(out);
            csv.Text(name);
            csv.EndLine();
            csv.Integer(zone);
            csv.Char(',');
            csv.Number(x, 3);
            csv.Char(',');
            csv.Number(y, 3);
            csv.Char(',');
            csv.Number(z, 3);
            csv.EndLine();
            csv.Number(direction, 1);
            csv.EndLine();
            if (extended) {
                csv.Integer(scaleKind);
                csv.Char(',');
                csv.Number(magnification, 1);
                csv.EndLine();
                csv.Integer(count);
                csv.Char(',');
                csv.Integer(referenceIndex);
            } else {
                csv.Integer(count);
            }
            csv.EndLine();
            for (int32_t i = 0; i < count; ++i) {
                const ClinoPoleObservationPoint& p = record.Points[size_t(i)];
                csv.DateTime(p.date);
                csv.Char(',');
                csv.Value(p.X, 3);
                csv.Char(',');
                csv.Value(p.Y, 3);
                csv.Char(',');
                csv.Value(p.Temperature, 3);
                csv.EndLine();
            }
            return csv.Flush();
        },
        errorText);
}

} // namespace Dxf3DCADModule
