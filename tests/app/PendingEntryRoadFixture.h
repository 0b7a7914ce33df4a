#pragma once

// The composed program on a site of one instrument of each family, opened in
// the shown main window, with the user's text typed into an entry window
// without leaving the cell or the box; the records that text reaches.

#include "GridTyping.h"
#include "InclinoEntryWindows.h"
#include "SheetSiteFixture.h"

#include "common/OleDate.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <functional>

inline double D(int year, int month, int day) { return *OleDate::FromParts(year, month, day, 0, 0, 0); }

// The pipe strain gauge's survey that its window shows first, the later one.
inline const double DistShown = D(2021, 3, 6);

// Where the text is typed, and what the record holds of it.
struct Pending {
    const char* what;
    int16_t kind;
    const char* name;
    // A cell of the grid: its row and column (0: the kind's first value
    // column); or, with `box` set, the box of that name.
    int32_t row;
    int32_t col;
    const char* box;
    const char* text;
    std::function<QString()> stored;
    std::function<int32_t()> revision;
};

template <class Record>
Record& Named(std::vector<Record>& table, int32_t index)
{
    EXPECT_GE(index, 0);
    return table[size_t(std::max(index, 0))];
}

inline WaterGaugeRecord& Water(const char* name)
{
    return Named(WaterModule::WaterRecords, WaterModule::FindWaterGauge(QString::fromUtf8(name), true));
}
inline ExpandGaugeRecord& Expand()
{
    return Named(ExpandGauges, ExpandModule::FindExpandGauge(QStringLiteral("E-1"), true));
}
inline WeatherGaugeRecord& Rain()
{
    return Named(WeatherModule::WeatherRecords, WeatherModule::FindWeatherGauge(KindRain, QStringLiteral("R-1"), true));
}
inline DistGaugeRecord& Dist()
{
    return Named(DistModule::DistGauges, DistModule::FindDistGauge(QStringLiteral("D-1"), true));
}
inline FlowMeterGaugeRecord& Flow()
{
    return Named(FlowMeterModule::FlowMeterTable, FlowMeterModule::FindFlowMeterGauge(QStringLiteral("F-1"), true));
}
inline InclinoGaugeRecord& Inclino()
{
    return Named(InclinoModule::InclinoRecords, InclinoModule::FindInclinoGauge(QStringLiteral("I-1"), true));
}
inline StratumGaugeRecord& Stratum()
{
    return Named(StratumModule::StratumRecords, StratumModule::FindStratumGauge(QStringLiteral("M-1"), true));
}

inline QString Number(double value) { return QString::number(value); }

// The pipe strain gauge's water level at the survey shown.
inline QString DistLevel()
{
    for (const ObservationPoint& point : Water("D-1").Points)
        if (point.date == DistShown)
            return Number(point.value);
    return QStringLiteral("none");
}

class PendingEntryRoadFixture : public SheetSiteFixture {
protected:
    // W-1, E-1, R-1 and F-1 with three daily readings, D-1 with two surveys of
    // three rows and a borehole water level of its own; `more` adds to them.
    void MakeEveryFamily(const std::function<void()>& more = {})
    {
        MakeSite({QStringLiteral("W-1")}, [&more] {
            WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(WaterModule::FindWaterGauge(QStringLiteral("W-1"), true))];
            WaterModule::ResizeWaterPoints(water, 3);
            ExpandGaugeRecord& expand = ExpandGauges[size_t(ExpandModule::NewExpandGauge(QStringLiteral("E-1")))];
            ExpandModule::ResizeExpandPoints(expand, 3);
            const int32_t rain = KindRegistry::Find(KindRain)->New(QStringLiteral("R-1"));
            ASSERT_GE(rain, 0);
            WeatherGaugeRecord& rainGauge = WeatherModule::WeatherRecords[size_t(rain)];
            WeatherModule::ResizeWeatherPoints(rainGauge, 3);
            FlowMeterGaugeRecord& flow =
                FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1")))];
            FlowMeterModule::ResizeFlowMeterPoints(flow, 3);
            for (int32_t i = 0; i < 3; ++i) {
                const ObservationPoint point{D(2024, 3, 1) + i, 1.0 + i, QString()};
                water.Points[size_t(i)] = point;
                expand.Points[size_t(i)] = point;
                rainGauge.Points[size_t(i)] = point;
                flow.Points[size_t(i)] = point;
            }
            water.Loaded = true;
            expand.LoadedFlg = true;
            rainGauge.Loaded = true;
            flow.Loaded = true;

            const int32_t d = KindRegistry::Find(KindDist)->New(QStringLiteral("D-1"));
            ASSERT_GE(d, 0);
            DistGaugeRecord& dist = DistModule::DistGauges[size_t(d)];
            dist.Header.DrillDepth = 10;
            dist.GaugeLayout = 1;
            dist.Header.WaterObserve = 1;
            for (int s = 0; s < 2; ++s) {
                DistSurvey survey;
                survey.SurveyDate = D(2021, 3, 5 + s);
                DistModule::ResizeSurveyRows(survey, 3);
                for (int r = 0; r < 3; ++r) {
                    survey.Depth[size_t(r)] = r + 1;
                    survey.XN[size_t(r)] = 100 * s + r;
                }
                dist.Surveys.push_back(survey);
            }
            dist.SurveyCount = 2;
            dist.Loaded = true;
            WaterGaugeRecord& level = WaterModule::WaterRecords[size_t(WaterModule::NewWaterGauge(QStringLiteral("D-1")))];
            level.Header.WaterObserve = 1;
            level.OwnerKind = KindDist;

            const int32_t inclino = KindRegistry::Find(KindInclino)->New(QStringLiteral("I-1"));
            ASSERT_GE(inclino, 0);
            AddThreeEvenSurveys(InclinoModule::InclinoRecords[size_t(inclino)], 2);
            const int32_t stratum = KindRegistry::Find(KindStratum)->New(QStringLiteral("M-1"));
            ASSERT_GE(stratum, 0);
            StratumGaugeRecord& layers = StratumModule::StratumRecords[size_t(stratum)];
            layers.Header.DrillDepth = 30;
            layers.Loaded = true;
            StratumModule::AddSurvey(D(2021, 3, 5), stratum);
            for (int r = 1; r <= 2; ++r) {
                StratumModule::SetStratumCell(layers.Surveys[0], r, 1, 2.0 * r);
                StratumModule::SetStratumCell(layers.Surveys[0], r, 2, r + 0.5);
            }
            if (more)
                more();
        });
    }

    // The site made with `more` and opened in the shown main window, and the
    // window of the instrument `name` opened from its leaf. Null, with a
    // failure, when it did not open.
    QWidget* OpenWindow(int16_t kind, const char* name, const std::function<void()>& more = {})
    {
        MakeEveryFamily(more);
        if (HasFatalFailure() || !Open())
            return nullptr;
        Frame().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        return OpenEntryWindow<QWidget>(kind, QString::fromUtf8(name));
    }

    // The site opened in the shown main window, the case's window opened from
    // its leaf and active, and the case's text typed without leaving the cell
    // or the box. Null, with a failure, when the window did not open.
    QWidget* OpenAndType(const Pending& c)
    {
        QWidget* form = OpenWindow(c.kind, c.name);
        if (!form)
            return nullptr;
        QApplication::setActiveWindow(form->window());
        QApplication::processEvents();
        const QString text = QString::fromUtf8(c.text);
        if (c.box) {
            auto* box = Child<QLineEdit>(*form, QString::fromUtf8(c.box));
            if (!box)
                return nullptr;
            TypeInto(box, text);
            EXPECT_TRUE(box->hasFocus()) << "the caret stays in the box";
        } else {
            SpreadGrid* grid = form->findChild<SpreadGrid*>();
            if (!grid)
                return nullptr;
            int32_t col = c.col;
            if (col == 0)
                if (auto* entry = qobject_cast<EntryForm*>(form))
                    col = entry->Sheet().Kind().ValueCol(0);
            GridTyping::Activate(*grid, c.row, col);
            GridTyping::Type(text);
            EXPECT_TRUE(grid->IsEditing()) << "the cell's editor stays open";
            EXPECT_EQ(grid->EditText(), text);
        }
        EXPECT_NE(c.stored(), text) << "nothing is taken before the cell or the box is left";
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        return form;
    }

    // The site opened again from the site folder holds the typed text.
    void ExpectSaved(const Pending& c)
    {
        answer = QMessageBox::No;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(c.stored(), QString::fromUtf8(c.text)) << "the reopened site holds what was typed";
    }
};

// A way out of the program or of the window, and whether it went through.
struct WayOut {
    const char* what;
    std::function<void()> take;
    std::function<bool()> done;
};

// Every survey date of the borehole instruments, 2021-03-05 to 03-07.
inline constexpr int SurveyDays = 3;

// The borehole instrument `name` observes water, and its paired gauge holds
// `level` on every survey date.
inline void PairLevel(InstHeader& header, const QString& name, int16_t owner, double level)
{
    header.WaterObserve = 1;
    int32_t w = WaterModule::FindWaterGauge(name, false);
    if (w < 0)
        w = WaterModule::NewWaterGauge(name);
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(w)];
    gauge.Header.WaterObserve = 1;
    gauge.OwnerKind = owner;
    WaterModule::ResizeWaterPoints(gauge, SurveyDays);
    for (int i = 0; i < SurveyDays; ++i)
        gauge.Points[size_t(i)] = {D(2021, 3, 5 + i), level, QString()};
    gauge.Loaded = true;
}

inline QString Levels(const char* name)
{
    QStringList levels;
    for (const ObservationPoint& point : Water(name).Points)
        levels << Number(point.value);
    return levels.join(u' ');
}

template <class Survey>
inline QString Remarks(const std::vector<Survey>& surveys, QString Survey::*remark)
{
    QStringList remarks;
    for (const Survey& survey : surveys)
        remarks << survey.*remark;
    return remarks.join(u'|');
}

// Rejects and counts the dialogs other than message boxes that open while it
// lives: the name box of a save as, the print dialog.
class OtherDialogs {
public:
    OtherDialogs()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && !qobject_cast<QMessageBox*>(dialog)) {
                ++count;
                dialog->reject();
            }
        });
        timer_.start(5);
    }
    int count = 0;

private:
    QTimer timer_;
};

// Values typed into boxes that their checks refuse: "abc" for a number, a
// remark of 32 bytes.
inline const std::vector<Pending>& RefusedBoxes()
{
    static const char* longRemark = "いいいいいいいいいいいいいいいい";
    static const std::vector<Pending> cases = {
        {"pipe strain level", KindDist, "D-1", 0, 0, "Text1", "abc", [] { return Levels("D-1"); }, {}},
        {"pipe strain remark", KindDist, "D-1", 0, 0, "Text2", longRemark,
         [] { return Remarks(Dist().Surveys, &DistSurvey::Remark); }, {}},
        {"inclinometer level", KindInclino, "I-1", 0, 0, "Text1", "abc", [] { return Levels("I-1"); }, {}},
        {"inclinometer note", KindInclino, "I-1", 0, 0, "Text2", longRemark,
         [] { return Remarks(Inclino().Surveys, &InclinoSurvey::Note); }, {}},
        {"multi-layer level", KindStratum, "M-1", 0, 0, "Text1", "abc", [] { return Levels("M-1"); }, {}},
        {"multi-layer remark", KindStratum, "M-1", 0, 0, "Text2", longRemark,
         [] { return Remarks(Stratum().Surveys, &StratumSurvey::Remark); }, {}},
        {"water level's step", KindWater, "W-1", 0, 0, "Text2", "abc", [] { return Levels("W-1"); }, {}},
    };
    return cases;
}

// Levels of 1.5 m at the surveys of the three borehole instruments.
inline void PairLevels()
{
    PairLevel(Dist().Header, QStringLiteral("D-1"), KindDist, 1.5);
    PairLevel(Inclino().Header, QStringLiteral("I-1"), KindInclino, 1.5);
    PairLevel(Stratum().Header, QStringLiteral("M-1"), KindStratum, 1.5);
}
