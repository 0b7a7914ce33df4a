/*
 * Brackets each test with the process-wide state the charts depend on. SetUp runs the base fixture
 * first, then pairs each chart type code with a constructor and a cache-clearing call, empties the
 * gauges, sets the draw signature and prepares the view. TearDown takes all of that back and hands
 * over to the base last. None of this state belongs to the fixture object, so a derived fixture
 * that overrides either method has to call this one as well.
 */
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
#include <QtEndian>

#include <bit>
#include <vector>

class ChartTest : public SeriesTest, protected ChartRecordingView, protected SeriesChartReadings {
protected:
    // The record as a sheet of record version 0 holds it: without the stored
    // reference date and the given number of bytes after it.
    static QByteArray WithoutReferenceDate(QByteArray record, double dateStd, qsizetype bytesAfter = 0)
    {
        QByteArray date(8, '\0');
        // The bit pattern is written in little-endian order whatever the host is, so the search
        // matches the bytes as the record stores them.
        qToLittleEndian(std::bit_cast<quint64>(dateStd), date.data());
        const qsizetype at = record.indexOf(date);
        EXPECT_GE(at, 0);
        // The second search starts one byte further on, so an overlapping match counts too. Pick a
        // date whose eight bytes appear nowhere else: 0.0 is eight zero bytes and could match
        // padding.
        EXPECT_EQ(record.indexOf(date, at + 1), -1) << "the date is stored once";
        return record.remove(at, 8 + bytesAfter);
    }

    void SetUp() override
    {
        SeriesTest::SetUp();
        FigureFactory::Register(CFigExpand::TypeCode, [] { return std::make_unique<CFigExpand>(); });
        // The cast is unchecked, so the type code has to be the one of the class named in the
        // cast.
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
        // One class serves several type codes here. The code is captured by value because the
        // constructor call runs long after the loop variable is gone.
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
        // Walks the same code list as SetUp, so a code added there is unregistered here without
        // further change.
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
