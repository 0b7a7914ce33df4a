#pragma once

#include "document/polar/PolarSettingsForm.h"

#include <algorithm>
#include <vector>

// The direction-figure dialog of a kind whose instruments are records of a
// table with a reading count, readings carrying `Date` and an input interval.
template <class Record>
class PolarSeriesForm : public PolarSettingsForm {
protected:
    PolarSeriesForm(KindSpec spec, std::vector<Record>& table, QWidget* parent)
        : PolarSettingsForm(std::move(spec), parent), table_(table)
    {
    }

    // The record at the index; null outside the table.
    const Record* Gauge(int32_t index) const
    {
        return index >= 0 && size_t(index) < table_.size() ? &table_[size_t(index)] : nullptr;
    }

    QStringList InstrumentNames() const override
    {
        QStringList names;
        for (const Record& gauge : table_)
            names << gauge.Header.Name;
        return names;
    }
    int32_t ReadingCount(int32_t index) const override
    {
        const Record* gauge = Gauge(index);
        return gauge ? std::clamp(gauge->PointCount, 0, int32_t(gauge->Points.size())) : 0;
    }
    double ReadingDate(int32_t index, int32_t i) const override
    {
        return i >= 0 && i < ReadingCount(index) ? table_[size_t(index)].Points[size_t(i)].Date : NoDate;
    }
    int16_t InputInterval(int32_t index) const override
    {
        const Record* gauge = Gauge(index);
        return gauge ? int16_t(gauge->InpType) : int16_t(0);
    }
    void EditDates(int32_t index) override { EditPlotDates(index); }

private:
    std::vector<Record>& table_;
};
