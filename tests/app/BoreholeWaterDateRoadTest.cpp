// 観測日変更... of each borehole window whose water level moves with the
// survey, through the window opened from the site tree of the real main
// window: a date that already holds another water reading is refused with its
// date named and nothing changes; a free date takes survey and reading along.
// Both are saved with the site and read back.

#include "DatePicking.h"
#include "InclinoEntryWindows.h"
#include "SaveFrameFixture.h"

#include "app/mainframe/MainMenus.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <utility>
#include <vector>

namespace {

// The water readings of a gauge as (date, level), in stored order.
using Readings = std::vector<std::pair<double, double>>;

struct BoreholeKind {
    const char* label;
    int16_t kind;
    // The survey dates of the loaded instrument of that name.
    std::function<std::vector<double>(const QString&)> surveyDates;
    // Whether the instrument waits to be saved.
    std::function<bool(const QString&)> unsaved;
};

template <class Record>
std::vector<double> DatesOf(const Record* record)
{
    std::vector<double> dates;
    if (record)
        for (int32_t s = 0; s < record->SurveyCount && size_t(s) < record->Surveys.size(); ++s)
            dates.push_back(record->Surveys[size_t(s)].SurveyDate);
    return dates;
}

const DistGaugeRecord* Dist(const QString& name)
{
    const int32_t i = DistModule::FindDistGauge(name, true);
    return i < 0 ? nullptr : &DistModule::DistGauges[size_t(i)];
}

const InclinoGaugeRecord* Inclino(const QString& name)
{
    const int32_t i = InclinoModule::FindInclinoGauge(name, true);
    return i < 0 ? nullptr : &InclinoModule::InclinoRecords[size_t(i)];
}

const StratumGaugeRecord* Stratum(const QString& name)
{
    const int32_t i = StratumModule::FindStratumGauge(name, true);
    return i < 0 ? nullptr : &StratumModule::StratumRecords[size_t(i)];
}

const BoreholeKind Kinds[] = {
    {"pipe strain", KindDist, [](const QString& n) { return DatesOf(Dist(n)); },
     [](const QString& n) { return Dist(n) && Dist(n)->Unsaved; }},
    {"inclinometer", KindInclino, [](const QString& n) { return DatesOf(Inclino(n)); },
     [](const QString& n) { return Inclino(n) && Inclino(n)->Unsaved; }},
    {"multi-layer", KindStratum, [](const QString& n) { return DatesOf(Stratum(n)); },
     [](const QString& n) { return Stratum(n) && Stratum(n)->Unsaved; }},
};

class BoreholeWaterDateRoadTest : public SaveFrameFixture {
protected:
    // One instrument of each kind observing water, surveyed on 3/5 and 3/6;
    // its water gauge reads on both survey dates and on 3/10 besides.
    void MakeBoreholeSite()
    {
        WriteSite([] {
            for (const BoreholeKind& k : Kinds) {
                const QString name = Name(k);
                const int32_t index = KindRegistry::Find(k.kind)->New(name);
                ASSERT_GE(index, 0) << k.label;
                if (k.kind == KindDist) {
                    DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
                    record.GaugeLayout = 1;
                    record.Header.WaterObserve = 1;
                    for (int s = 0; s < 2; ++s) {
                        DistSurvey survey;
                        survey.SurveyDate = Day(2021, 3, 5 + s);
                        DistModule::ResizeSurveyRows(survey, 2);
                        survey.Depth = {1, 2};
                        record.Surveys.push_back(survey);
                    }
                    record.SurveyCount = 2;
                    record.Loaded = true;
                } else if (k.kind == KindInclino) {
                    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
                    record.Header.WaterObserve = 1;
                    AddThreeEvenSurveys(record, 2);
                    record.Surveys.pop_back();
                    record.SurveyCount = 2;
                } else {
                    StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
                    record.Header.WaterObserve = 1;
                    record.Loaded = true;
                    for (int s = 0; s < 2; ++s)
                        StratumModule::AddSurvey(Day(2021, 3, 5 + s), index);
                }
                WaterGaugeRecord& level = WaterModule::WaterRecords[size_t(WaterModule::NewWaterGauge(name))];
                level.Header.WaterObserve = 1;
                level.OwnerKind = k.kind;
                level.Points = {ObservationPoint{Day(2021, 3, 5), 1.5, {}}, ObservationPoint{Day(2021, 3, 6), 1.75, {}},
                                ObservationPoint{Day(2021, 3, 10), 2.5, {}}};
                level.PointCount = 3;
            }
        });
    }

    static QString Name(const BoreholeKind& k) { return QStringLiteral("H-%1").arg(k.kind); }

    static Readings WaterOf(const QString& name)
    {
        Readings readings;
        const int32_t w = WaterModule::FindWaterGauge(name, true);
        if (w >= 0)
            for (const ObservationPoint& p : WaterModule::WaterRecords[size_t(w)].Points)
                readings.emplace_back(p.date, p.value);
        return readings;
    }

    // Opens the instrument's window from the tree, presses 観測日変更... and
    // answers the date; the window is closed again.
    void ChangeDate(const BoreholeKind& k, double date)
    {
        MainFrame* frame = MainFrame::Current();
        ASSERT_NE(frame, nullptr);
        QWidget* form = OpenEntryFromTree<QWidget>(*frame, k.kind, Name(k));
        ASSERT_NE(form, nullptr) << k.label;
        PickDateThrough(*form, "ComDate", date);
        Press(*form, QStringLiteral("ComClose"));
        QApplication::processEvents();
        ASSERT_TRUE(frame->MdiArea().subWindowList().isEmpty()) << k.label;
    }

    void SaveAndReopen()
    {
        ASSERT_TRUE(MainFrame::Current()->Menus().Run(QStringLiteral("mnuGenbaSave")));
        ASSERT_NE(Open(), nullptr);
    }
};

TEST_F(BoreholeWaterDateRoadTest, ADateHoldingAnotherWaterReadingIsRefusedAndAFreeDateTakesTheReadingAlong)
{
    MakeBoreholeSite();
    ASSERT_NE(Open(), nullptr);
    const Readings before{{Day(2021, 3, 5), 1.5}, {Day(2021, 3, 6), 1.75}, {Day(2021, 3, 10), 2.5}};

    // The window shows the latest survey, 3/6; 3/10 holds a reading of its own.
    for (const BoreholeKind& k : Kinds) {
        ChangeDate(k, Day(2021, 3, 10));
        ASSERT_EQ(messages.size(), 1) << k.label;
        EXPECT_EQ(messages.takeFirst(),
                  QStringLiteral("2021/03/10 には孔内水位がすでに登録されているため、観測日を変更できません。"))
            << k.label;
        EXPECT_EQ(k.surveyDates(Name(k)), (std::vector<double>{Day(2021, 3, 5), Day(2021, 3, 6)})) << k.label;
        EXPECT_FALSE(k.unsaved(Name(k))) << k.label;
        EXPECT_EQ(WaterOf(Name(k)), before) << k.label;
    }
    SaveAndReopen();
    for (const BoreholeKind& k : Kinds) {
        EXPECT_EQ(k.surveyDates(Name(k)), (std::vector<double>{Day(2021, 3, 5), Day(2021, 3, 6)})) << k.label;
        EXPECT_EQ(WaterOf(Name(k)), before) << k.label;
    }

    // 3/20 is free: the survey and its reading go there, back into date order.
    for (const BoreholeKind& k : Kinds)
        ChangeDate(k, Day(2021, 3, 20));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    SaveAndReopen();
    const Readings after{{Day(2021, 3, 5), 1.5}, {Day(2021, 3, 10), 2.5}, {Day(2021, 3, 20), 1.75}};
    for (const BoreholeKind& k : Kinds) {
        EXPECT_EQ(k.surveyDates(Name(k)), (std::vector<double>{Day(2021, 3, 5), Day(2021, 3, 20)})) << k.label;
        EXPECT_EQ(WaterOf(Name(k)), after) << k.label;
    }
}

} // namespace
