#pragma once

// The depth kinds of the 3D CAD export filled with small fakes: each kind's
// calculation hands back `values` (or fails when `calcOk` is false) and counts
// its calls; the pipe strain gauge's layout comes from its record in the site.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/depthprofile/CDepthProfileFigure.h"
#include "exchange/planview/DepthProfileSources.h"
#include "exchange/planview/Dxf3DCADModule.h"
#include "instruments/pipestrain/DistGaugeRecord.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

struct DepthSourceFakes {
    DepthProfileExport values;
    bool calcOk = true;
    int calls = 0;

    DepthSourceFakes()
    {
        DepthProfileSources::Clear();
        DistModule::DistGauges.clear();
        Add(1, 3, "INCLINO", false, {});
        Add(4, 2, "DIST", false, [](int32_t index) {
            return Dxf3DCADModule::PipeStrainLayoutCode(DistModule::DistGauges.at(size_t(index)).GaugeLayout);
        });
        Add(19, 4, "STRATUM", true, {});
    }
    ~DepthSourceFakes()
    {
        DepthProfileSources::Clear();
        DistModule::DistGauges.clear();
    }
    DepthSourceFakes(const DepthSourceFakes&) = delete;
    DepthSourceFakes& operator=(const DepthSourceFakes&) = delete;

    // Sets the scale members of the Part's example line "50.0,3.0,20.0,20.0,2.5,0.0".
    static void SetExampleScale(CDepthProfileFigure& figure)
    {
        figure.DrawDepth = 50;
        figure.SetHeight(170);
        figure.SiHeight = 20;
        figure.BaseMoveRate = 20;
        figure.MoveRate = 1;
        figure.MePitch = 2.5;
        figure.MeSubPitch = 0;
    }

    // A drawn date with its rows (depth, X, Y).
    void AddDate(int year, int month, int day, bool baseDate, std::initializer_list<DepthProfileRow> rows)
    {
        DepthProfileDate date;
        date.Date = *OleDate::FromParts(year, month, day);
        date.IsBaseDate = baseDate ? int16_t(-1) : int16_t(0);
        date.Rows.assign(rows);
        date.RowCount = int32_t(date.Rows.size());
        values.Dates.push_back(date);
        values.Count = int32_t(values.Dates.size());
    }

private:
    void Add(int16_t figureType, int32_t kindCode, const char* text, bool singleValue,
             std::function<QString(int32_t)> layout)
    {
        DepthProfileSource source;
        source.figureType = figureType;
        source.kindCode = kindCode;
        source.kindText = QString::fromLatin1(text);
        source.findGauge = [](const QString&) { return 0; };
        source.surveyCount = [this](int32_t) { return values.Count; };
        source.calcSheet = [this](int32_t, const CDepthProfileFigure&, DepthProfileExport& out) {
            ++calls;
            out = values;
            return calcOk;
        };
        source.layoutCode = layout ? std::move(layout) : [](int32_t) { return QStringLiteral("0"); };
        source.singleValue = singleValue;
        DepthProfileSources::Register(std::move(source));
    }
};
