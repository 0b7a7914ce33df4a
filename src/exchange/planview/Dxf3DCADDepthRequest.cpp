#include "exchange/planview/Dxf3DCADModule.h"

#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "document/depthprofile/CDepthProfileFigure.h"
#include "exchange/planview/DepthProfileSources.h"
#include "files/SafeFile.h"
#include "platform/Cp932.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Dxf3DCADModule {
namespace {

void SetDepthError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

// Appends `value` with at least one and at most `decimals` decimals, as the
// formats "####0.0##" and "#####0.0###" write it; false for a value that is
// not finite, which has no text.
bool AppendDepthNumber(QByteArray& out, double value, int decimals)
{
    char text[LocaleNumber::FixedTextRoom];
    qsizetype length = LocaleNumber::WriteFixed(value, decimals, text);
    if (length == 0)
        return false;
    for (int kept = decimals; kept > 1 && text[length - 1] == '0'; --kept)
        --length;
    out.append(text, length);
    return true;
}

// A field of a depth row: a value left out of the request, or missing, is a blank.
void AppendDepthField(QByteArray& out, double value, bool written)
{
    if (!written || value == MissingValue || !AppendDepthNumber(out, value, 3))
        out.append(' ');
}

void AppendDepthInteger(QByteArray& out, int64_t value)
{
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    out.append(text, length);
}

// "yyyy/mm/dd"; a blank for a date that has no calendar day.
void AppendDepthDate(QByteArray& out, double date)
{
    const std::optional<DateTimeParts> d = OleDate::ToParts(date);
    if (!d) {
        out.append(' ');
        return;
    }
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%04d/%02d/%02d", d->year, d->month, d->day);
    out.append(text, length);
}

// The axis code of line 1: which of X and Y the rows carry.
char DepthAxisCode(const CDepthProfileFigure& figure, bool singleValue)
{
    if (singleValue)
        return '0';
    switch (figure.DrawStyle) {
    case 0: return '1'; // X only
    case 1: return '2'; // Y only
    case 2: return '3';
    case 3: return '4';
    default: return '0';
    }
}

QByteArray DepthRequestBytes(const DepthProfileExport& values, const CDepthProfileFigure& figure,
                             const DepthProfileSource& source, int32_t gaugeIndex, const QString& scaleLine)
{
    const char axis = DepthAxisCode(figure, source.singleValue);
    const bool withX = axis == '1' || axis == '3' || axis == '4';
    const bool withY = axis == '2' || axis == '3' || axis == '4';
    const QString layout = source.layoutCode ? source.layoutCode(gaugeIndex) : QStringLiteral("0");

    QByteArray out;
    size_t rows = 0;
    for (const DepthProfileDate& entry : values.Dates)
        rows += entry.Rows.size();
    out.reserve(qsizetype(256 + rows * 28 + values.Dates.size() * 16));

    Cp932::AppendEncoded(values.Name, out);
    out.append(',');
    AppendDepthInteger(out, values.Count);
    out.append(',');
    out.append(axis);
    out.append(',');
    out.append(layout.toLatin1());
    out.append("\r\n", 2);
    out.append(scaleLine.toLatin1());
    out.append("\r\n", 2);

    const size_t entries = std::min(values.Dates.size(), size_t(std::max<int32_t>(values.Count, 0)));
    for (size_t e = 0; e < entries; ++e) {
        const DepthProfileDate& entry = values.Dates[e];
        const size_t count = std::min(entry.Rows.size(), size_t(std::max<int32_t>(entry.RowCount, 0)));
        // The drawer learns of a date without rows only from the count of line 1.
        if (count == 0)
            continue;
        AppendDepthDate(out, entry.Date);
        out.append(',');
        AppendDepthInteger(out, int64_t(count));
        out.append(entry.IsBaseDate != 0 ? ",1\r\n" : ",0\r\n");
        for (size_t r = 0; r < count; ++r) {
            const DepthProfileRow& row = entry.Rows[r];
            AppendDepthField(out, row.Depth, true);
            out.append(',');
            if (source.singleValue) {
                AppendDepthField(out, row.X, true);
            } else {
                AppendDepthField(out, row.X, withX);
                out.append(',');
                AppendDepthField(out, row.Y, withY);
            }
            out.append("\r\n", 2);
        }
    }
    return out;
}

} // namespace

std::optional<QString> FigureScaleLine(const CFigure& figure, QString* errorText)
{
    const auto* depth = dynamic_cast<const CDepthProfileFigure*>(&figure);
    if (!depth) {
        SetDepthError(errorText, QStringLiteral("柱状図ではない図です。"));
        return std::nullopt;
    }
    // Both are divisors of the line: a figure set to 0 has no scale to hand on.
    if (depth->DrawDepth == 0 || !std::isfinite(depth->DrawDepth)) {
        SetDepthError(errorText, QStringLiteral("図の深度が 0 です。"));
        return std::nullopt;
    }
    if (depth->MoveRate == 0 || !std::isfinite(depth->MoveRate)) {
        SetDepthError(errorText, QStringLiteral("図の変位の縮尺が 0 です。"));
        return std::nullopt;
    }
    const double values[] = {depth->DrawDepth,
                             (figure.Height() - depth->SiHeight) / depth->DrawDepth,
                             depth->BaseMoveRate / depth->MoveRate,
                             depth->BaseMoveRate,
                             depth->MePitch,
                             depth->MeSubPitch};
    QByteArray line;
    for (double value : values) {
        if (!line.isEmpty())
            line.append(',');
        if (!AppendDepthNumber(line, value, 4)) {
            SetDepthError(errorText, QStringLiteral("図の縮尺を数値にできません。"));
            return std::nullopt;
        }
    }
    return QString::fromLatin1(line);
}

QString PipeStrainLayoutCode(int16_t gaugeLayout)
{
    return gaugeLayout == 0 ? QStringLiteral("1") : QStringLiteral("2");
}

bool WriteDepthGaugeRequest(int32_t kind, const QString& path, int32_t gaugeIndex, const CFigure& figure,
                            QString* errorText)
{
    const DepthProfileSource* source = kind == 2 || kind == 3 || kind == 4 ? DepthProfileSources::ForKindCode(kind)
                                                                           : nullptr;
    const auto* depth = dynamic_cast<const CDepthProfileFigure*>(&figure);
    if (!source || !source->calcSheet || !depth || depth->FigType() != source->figureType) {
        SetDepthError(errorText, QStringLiteral("柱状図として出力できない種別です。"));
        return false;
    }
    // The scale line is checked before anything is computed: a figure that
    // cannot give it produces no request at all.
    const std::optional<QString> scaleLine = FigureScaleLine(figure, errorText);
    if (!scaleLine)
        return false;
    DepthProfileExport values;
    if (!source->calcSheet(gaugeIndex, *depth, values)) {
        SetDepthError(errorText, QStringLiteral("計算書の値を求められません。"));
        return false;
    }
    return SafeFile::WriteFileWhole(path, DepthRequestBytes(values, *depth, *source, gaugeIndex, *scaleLine),
                                    errorText);
}

} // namespace Dxf3DCADModule
