#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;
class CElementScatter;

// A series of dated points in strictly ascending PlotDate order, no two points on
// one date. Pairing, fitting, scales, drawing and the records read it in that
// order.
using ColElementScatter = std::vector<CElementScatter>;

// One dated point: a sampled value (with a second component while a
// two-component instrument is sampled), a paired (x, y) value, or a plain point.
class CElementScatter {
public:
    // Bytes of the record: PlotDate, DataX, DataY.
    static constexpr int RecordSize = 24;

    double PlotDate = NoDate;
    double DataX = MissingValue;
    double DataY = MissingValue;
    // Readings added together into the values while a sampler averages one date.
    int32_t SumCount = 1;

    CElementScatter() = default;
    CElementScatter(double plotDate, double valueX, double valueY) : PlotDate(plotDate), DataX(valueX), DataY(valueY) {}

    void InitData() { *this = CElementScatter(); }
    CElementScatter Copy() const { return *this; }

    // The record; mode and version do not change it, so a template keeps its points.
    // SumCount is not stored: a loaded point counts one reading.
    void DataFileLoad(BinaryReader& reader, int16_t mode, const QString& version);
    void DataFileSave(BinaryWriter& writer, int16_t mode, const QString& version) const;

    void SetData(double plots, double value1, double value2)
    {
        PlotDate = plots;
        DataX = value1;
        DataY = value2;
    }
    void SetSubData(double value2) { DataY = value2; }
    void SetValue(double valueX, double valueY)
    {
        DataX = valueX;
        DataY = valueY;
    }
    void ResetValue()
    {
        DataX = MissingValue;
        DataY = MissingValue;
    }

    // False without a date, or when DataX (and, with withDataY, DataY) equals
    // falseValue exactly.
    bool IsValid(double falseValue, bool withDataY) const;

    // Where this point's date stands in an ascending series: the 1-based position
    // of an equal date (isAlreadyExist), the position before which a date strictly
    // between two points is to be inserted, or -1 for no date, an empty series, or
    // a date before the first or after the last point. Logarithmic: the last point
    // first, a bisection down to a window of 11, then a scan.
    void GetDateRanking(const ColElementScatter& dataArray, int32_t& getRank, bool& isAlreadyExist) const;
};
