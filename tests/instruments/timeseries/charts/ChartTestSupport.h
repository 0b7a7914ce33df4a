#pragma once

// A site with extensometers, tiltmeters, anchor load meters, other series and
// clinopoles to chart, the chart classes entered in the figure factory, and the
// recording view of the chart drawing tests.

#include "ChartRecordingView.h"
#include "SeriesChartReadings.h"
#include "SeriesTestSupport.h"

#include "common/DataFileHeader.h"
#include "document/FigureFactory.h"
#include "instruments/timeseries/charts/CFigAnchorLdm.h"
#include "instruments/timeseries/charts/CFigClinoPoleA.h"
#include "instruments/timeseries/charts/CFigExpand.h"
#include "instruments/timeseries/charts/CFigOther.h"
#include "instruments/timeseries/charts/CFigTiltA.h"

#include <QRegularExpression>

#include <vector>

class ChartTest : public SeriesTest, protected ChartRecordingView, protected SeriesChartReadings {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        FigureFactory::Register(CFigExpand::TypeCode, [] { return std::make_unique<CFigExpand>(); });
        CacheModule::RegisterCacheClear(CFigExpand::TypeCode,
                                        [](CFigure& f) { static_cast<CFigExpand&>(f).CacheClear(); });
        FigureFactory::Register(CFigTiltA::TypeCode, [] { return std::make_unique<CFigTiltA>(); });
        CacheModule::RegisterCacheClear(CFigTiltA::TypeCode,
                                        [](CFigure& f) { static_cast<CFigTiltA&>(f).CacheClear(); });
        FigureFactory::Register(CFigAnchorLdm::TypeCode, [] { return std::make_unique<CFigAnchorLdm>(); });
        CacheModule::RegisterCacheClear(CFigAnchorLdm::TypeCode,
                                        [](CFigure& f) { static_cast<CFigAnchorLdm&>(f).CacheClear(); });
        FigureFactory::Register(CFigOther::TypeCode, [] { return std::make_unique<CFigOther>(); });
        CacheModule::RegisterCacheClear(CFigOther::TypeCode,
                                        [](CFigure& f) { static_cast<CFigOther&>(f).CacheClear(); });
        for (const int16_t code : CFigClinoPoleA::FactoryTypeCodes) {
            FigureFactory::Register(code, [code] { return CFigClinoPoleA::NewOfType(code); });
            CacheModule::RegisterCacheClear(code, [](CFigure& f) { static_cast<CFigClinoPoleA&>(f).CacheClear(); });
        }
        ClearSeriesGauges();
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigExpand::TypeCode);
        CacheModule::UnregisterCacheClear(CFigExpand::TypeCode);
        FigureFactory::Unregister(CFigTiltA::TypeCode);
        CacheModule::UnregisterCacheClear(CFigTiltA::TypeCode);
        FigureFactory::Unregister(CFigAnchorLdm::TypeCode);
        CacheModule::UnregisterCacheClear(CFigAnchorLdm::TypeCode);
        FigureFactory::Unregister(CFigOther::TypeCode);
        CacheModule::UnregisterCacheClear(CFigOther::TypeCode);
        for (const int16_t code : CFigClinoPoleA::FactoryTypeCodes) {
            FigureFactory::Unregister(code);
            CacheModule::UnregisterCacheClear(code);
        }
        ClearSeriesGauges();
        FileModule::ResetDrawSignature();
        TearDownView();
        SeriesTest::TearDown();
    }
};
