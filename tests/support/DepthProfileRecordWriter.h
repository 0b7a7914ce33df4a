#pragma once

#include "common/BinaryWriter.h"
#include "document/depthprofile/CDepthProfileFigure.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The record of a depth-profile figure as a version wrote it, field after
// field, without a water figure: what the readers' version gates are tested
// against. The fields with odd gates are named; the others follow from the
// version itself.
struct DepthProfileRecordFields {
    bool marks;    // marks, mark size and survey-date lines
    bool grid;     // depth grid lines
    bool accum;    // accumulated from the bottom
    bool pitch;    // depth-scale pitch
    bool subPitch; // sub-pitch and both automatic flags
    // A kind's own flag after the soil column, from 3.01.000 (the inclinometer's).
    std::optional<int16_t> afterSoilColumn;
};

inline bool RecordVersionSince(const char* version, const char* gate)
{
    return QLatin1String(version) >= QLatin1String(gate);
}

// The parts of the record in which the kinds differ, each written in its place.
struct DepthProfileRecordParts {
    std::function<void(BinaryWriter&)> styles; // after the undrawn dates
    std::function<void(BinaryWriter&)> scales; // after LStyleNoInput
    std::function<void(BinaryWriter&)> afterSoilColumn;
    bool directionOrder = true; // the drawing order of X and Y, from 7.00.002
};

inline QByteArray DepthProfileRecordOfParts(const CDepthProfileFigure& s, const char* versionText,
                                            const DepthProfileRecordParts& parts)
{
    const QString version = QString::fromLatin1(versionText);
    const auto since = [versionText](const char* gate) { return RecordVersionSince(versionText, gate); };
    BinaryWriter w;
    w.WriteDoubles(s.Bottom(), s.Left(), s.Width(), s.Height());
    w.WriteInt16(s.Color());
    w.WriteInt16(s.Thick());
    w.WriteInt32(s.Style());
    for (int16_t side = 0; side < 4; ++side)
        w.WriteBool(s.WriteWaku(side));
    w.WriteInt16(0);
    w.WriteLengthString(s.fileName);
    w.WriteDouble(s.OLD_DateStd);
    w.WriteLengthString(s.KoName);
    s.KoFont.FileSave(w, 0);
    w.WriteLengthString(s.Title);
    s.TiFont.FileSave(w, 0);
    s.LstDateUndraw.FileSave(w, 0);
    parts.styles(w);
    w.WriteDouble(s.SiHeight);
    s.SiFont.FileSave(w, 0);
    w.WriteDouble(s.DrawDepth);
    s.MeFont.FileSave(w, 0);
    for (int16_t v : {s.DrawStyle, s.Extend, s.ShowDate})
        w.WriteInt16(v);
    w.WriteDouble(s.MoveRate);
    w.WriteInt16(s.LStyleNoInput);
    parts.scales(w);
    if (since("2.30.001"))
        s.HistogramData.FileSave(w, 0, version);
    if (parts.afterSoilColumn)
        parts.afterSoilColumn(w);
    if (since("4.00.002")) {
        w.WriteDouble(s.BaseMoveRate);
        w.WriteInt32(s.DrawPattern);
        w.WriteInt32(s.DrawFigFromDateStd);
        s.ListDateStandard.FileSave(w, 0);
    }
    if (since("4.00.003")) {
        w.WriteInt16(s.LColorGeneral);
        w.WriteInt16(s.bChangedGeneral);
    }
    if (since("6.90.007")) {
        w.WriteInt16(s.BlnIsOldStyleLegend);
        w.WriteInt32(s.PCLsIndivStyleList.PINtCount());
        for (const classlIndivStyle::Member& style : s.PCLsIndivStyleList) {
            w.WriteDouble(style->PDAtDate);
            w.WriteInt16(style->PINtLineColor);
            w.WriteInt16(style->PINtLineStyle);
            w.WriteInt16(style->PINtMarkStyle);
        }
    }
    if (parts.directionOrder && since("7.00.002"))
        w.WriteInt16(s.XYDrawType);
    return w.TakeData();
}

// The record of the inclinometer and pipe strain figures.
inline QByteArray DepthProfileRecord(const CDepthProfileFigure& s, const char* versionText,
                                     const DepthProfileRecordFields& fields)
{
    DepthProfileRecordParts parts;
    parts.styles = [&](BinaryWriter& w) {
        for (int16_t v : {s.LStyleX, s.LThickX, s.LColorX, s.LStyleY, s.LThickY, s.LColorY, s.LStyleXY, s.LThickXY,
                          s.LColorXY})
            w.WriteInt16(v);
        if (fields.marks) {
            for (int16_t v : {s.LMarkX, s.LMarkY, s.LMarkXY})
                w.WriteInt16(v);
            w.WriteDouble(s.LSize);
        }
    };
    parts.scales = [&](BinaryWriter& w) {
        if (fields.marks)
            for (int16_t v : {s.isLDrawSightDayLine, s.iLStyleSightDayLine, s.iLThickSightDayLine, s.iLColorSightDayLine})
                w.WriteInt16(v);
        if (fields.grid)
            for (int16_t v : {s.isL5mLine, s.iLStyle5mLine, s.iLThick5mLine, s.iLColor5mLine})
                w.WriteInt16(v);
        if (fields.accum)
            w.WriteInt16(s.AccumFromBottom);
        if (fields.pitch)
            w.WriteDouble(s.MePitch);
        if (fields.subPitch) {
            w.WriteDouble(s.MeSubPitch);
            w.WriteInt16(s.AutoMePitch);
            w.WriteInt16(s.AutoMeSubPitch);
        }
    };
    if (fields.afterSoilColumn && RecordVersionSince(versionText, "3.01.000"))
        parts.afterSoilColumn = [flag = *fields.afterSoilColumn](BinaryWriter& w) { w.WriteInt16(flag); };
    return DepthProfileRecordOfParts(s, versionText, parts);
}
