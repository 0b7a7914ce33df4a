#pragma once

// An open site holding the extensometers and other series that the prediction
// tests read, filled by hand.

#include "InstrumentTables.h"

#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"

#include <vector>

struct CollapseReading {
    double date;
    double value;
};

class CollapseSiteTest : public InstrumentSiteTest {
protected:
    static constexpr double Base = 45000.0; // 2023-03-15
    static constexpr double Minute = 1.0 / 1440.0;

    static ExpandGaugeRecord& AddExpand(const QString& name, const std::vector<CollapseReading>& readings)
    {
        ExpandGaugeRecord& gauge = ExpandGauges[size_t(ExpandModule::NewExpandGauge(name))];
        Fill(gauge, readings);
        return gauge;
    }

    static OtherGaugeRecord& AddOther(const QString& name, double coef, const std::vector<CollapseReading>& readings)
    {
        OtherGaugeRecord& gauge = OtherGauges[size_t(OtherModule::NewOtherGauge(name))];
        Fill(gauge, readings);
        gauge.Coef = coef;
        return gauge;
    }

private:
    template <class Record>
    static void Fill(Record& record, const std::vector<CollapseReading>& readings)
    {
        for (const CollapseReading& r : readings)
            record.Points.push_back({r.date, r.value, {}});
        record.PointCount = int32_t(readings.size());
    }
};
