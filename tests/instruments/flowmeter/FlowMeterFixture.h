/*
 * Tests built on this fixture start from blank global state and leave it blank, since the site,
 * gauge table, hooks, window slots and kind registry are shared by the whole program. SetUp resets
 * each of them and registers the flow-meter kinds, and TearDown resets them again, so that nothing
 * carries over to the next test. Message texts gather in messages and each box is answered with
 * OK.
 */
#pragma once

// An empty open site with the flow-meter kind registered and message boxes
// that record their texts instead of blocking.

#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include <QStringList>

#include <gtest/gtest.h>

class FlowMeterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset precedes the registration, which would otherwise add to kinds left by an earlier
        // test.
        KindRegistry::Reset();
        RegisterFlowMeterKinds();
        OpenGenba = GenbaRecord{};
        FlowMeterModule::ResizeFlowMeterTable(0);
        InstrumentHooks::SetRecalcNeedByKeiki = {};
        FlowMeterModule::WindowHooks = {};
        EditFormSlots::Table(EditFormKind::FlowMeter).assign(1, EditFormSlot{});
        FileModule::LoadDynaActive = false;
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        // The handler captures this, so it has to go before the fixture is destroyed.
        MessageBoxes::SetHandler({});
        KindRegistry::Reset();
        OpenGenba = GenbaRecord{};
        FlowMeterModule::ClearFlowMeterTable();
        InstrumentHooks::SetRecalcNeedByKeiki = {};
        FlowMeterModule::WindowHooks = {};
        EditFormSlots::Table(EditFormKind::FlowMeter).assign(1, EditFormSlot{});
        FileModule::LoadDynaActive = false;
    }

    // at() throws on an index outside the table, including a negative one once cast to size_t.
    static FlowMeterGaugeRecord& Entry(int32_t index) { return FlowMeterModule::FlowMeterTable.at(size_t(index)); }

    // A new flow meter holding readings of the given dates (value = position).
    static int32_t AddWithDates(const QString& name, const std::vector<double>& dates)
    {
        const int32_t index = FlowMeterModule::NewFlowMeterGauge(name);
        FlowMeterGaugeRecord& record = Entry(index);
        FlowMeterModule::ResizeFlowMeterPoints(record, int32_t(dates.size()));
        for (size_t i = 0; i < dates.size(); ++i) {
            record.Points[i].date = dates[i];
            // Values count from 0, so three dates give 0, 1 and 2.
            record.Points[i].value = double(i);
        }
        return index;
    }

    QStringList messages;
};
