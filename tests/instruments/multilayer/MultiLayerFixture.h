/*
 * Gives multi-layer tests a clean start by putting the shared static state back before and after
 * each one, since the registry, the stratum table and the hooks outlive a test. A test builds its
 * gauges with the helpers and reaches them by index through Entry, then reads `messages` and
 * `boxes` for what the code under test told the user. Gauges with surveys carry one empty survey
 * more than SurveyCount says, and the helpers keep to that layout.
 */
#pragma once

// An empty open site with the multi-layer kind registered, message boxes that
// record their texts and forms (and answer with a chosen button) instead of blocking,
// and a sample gauge matching MultiLayerGolden::Body.

#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/multilayer/MultiLayerKinds.h"
#include "instruments/multilayer/StratumModule.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include <QStringList>

#include <vector>

#include <gtest/gtest.h>

class MultiLayerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset empties the kind registry, so it has to run before the kinds are registered.
        Reset();
        RegisterMultiLayerKinds();
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            boxes.push_back(box);
            return answer;
        });
    }

    void TearDown() override
    {
        // The handler holds a pointer to this fixture and must go before the fixture is destroyed.
        MessageBoxes::SetHandler({});
        Reset();
    }

    static void Reset()
    {
        KindRegistry::Reset();
        OpenGenba = GenbaRecord{};
        StratumModule::ClearStratumTable();
        StratumModule::ResizeStratumTable(0);
        StratumModule::WindowHooks = {};
        InstrumentHooks::SetRecalcNeedByKeiki = {};
        InstrumentHooks::RemoveWaterGauge = {};
        // The table is left with one blank slot, not empty.
        EditFormSlots::Table(EditFormKind::Stratum).assign(1, EditFormSlot{});
        FileModule::LoadDynaActive = false;
    }

    // An index outside the table throws instead of reading past its end.
    static StratumGaugeRecord& Entry(int32_t index) { return StratumModule::StratumRecords.at(size_t(index)); }

    // A survey of the given (depth, value) rows.
    static StratumSurvey MakeSurvey(double date, std::vector<std::pair<double, double>> rows, const QString& remark = {})
    {
        StratumSurvey survey;
        survey.SurveyDate = date;
        survey.Remark = remark;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Cells count from 1, with the depth in column 1 and the value in column 2.
            StratumModule::SetStratumCell(survey, int32_t(i) + 1, 1, rows[i].first);
            StratumModule::SetStratumCell(survey, int32_t(i) + 1, 2, rows[i].second);
        }
        return survey;
    }

public:
    // The gauge that MultiLayerGolden::Body describes.
    static StratumGaugeRecord SampleRecord(bool useFollow = true)
    {
        StratumGaugeRecord record;
        StratumModule::ClearStratumRecord(record);
        record.Header.Name = QStringLiteral("S1");
        record.Header.Kind = 3;
        record.Header.ValueMode = 1;
        record.Header.Position.Elevation = 12.5;
        record.Header.DrillDepth = 20.0;
        record.Header.DecimalDigits = 2;
        record.Memo = QStringLiteral("メモ");
        record.SurveyCount = 2;
        // The third, empty survey is the spare, so SurveyCount stays 2.
        record.Surveys = {MakeSurvey(45000.0, {{1.0, 0.5}, {2.0, MissingValue}}, QStringLiteral("初回")),
                          MakeSurvey(45030.5, {}), StratumSurvey{}};
        record.CurrentDate = 45030.5;
        record.UseFollow = useFollow;
        record.Loaded = true;
        return record;
    }

protected:
    // A new gauge holding surveys of the given dates, each with one row.
    static int32_t AddWithDates(const QString& name, const std::vector<double>& dates)
    {
        const int32_t index = StratumModule::NewStratumGauge(name);
        StratumGaugeRecord& record = Entry(index);
        record.Loaded = true;
        record.SurveyCount = int32_t(dates.size());
        record.Surveys.clear();
        for (size_t i = 0; i < dates.size(); ++i)
            record.Surveys.push_back(MakeSurvey(dates[i], {{1.0, double(i)}}));
        // Dates {45000, 45010} give SurveyCount 2 and three surveys, the last one blank; without
        // dates the list stays empty and gets no spare.
        if (!dates.empty())
            record.Surveys.emplace_back();
        return index;
    }

    QStringList messages;
    std::vector<MessageBoxes::Box> boxes;
    // The button every box returns; a test sets it before the step that asks.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};
