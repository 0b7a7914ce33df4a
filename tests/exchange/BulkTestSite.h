#pragma once

// The empty open site of the text-file tests with every kind that has a bulk
// exchange file registered as the program does, and items made with readings.

#include "InstTextTestSite.h"

#include "exchange/InstTextSeries.h"

class BulkTestSite : public InstTextTestSite {
protected:
    void SetUp() override
    {
        InstTextTestSite::SetUp();
        RegisterEveryKind();
    }

    // An item of the kind with readings on the days given (values 1, 2, ...).
    static int32_t Item(int16_t kind, const QString& name, const std::vector<const char*>& days)
    {
        const int32_t index = New(kind, name);
        std::vector<InstTextReading> block;
        double v = 1;
        for (const char* day : days)
            block.push_back(InstTextReading{D(day), {v, v + 0.5, v + 0.25}, QStringLiteral("r%1").arg(v++)});
        InstTextSeriesAccess::For(kind).insertBlock(index, 0, std::move(block));
        return index;
    }
};
