// Opens the pipe strain gauge figure's settings dialog on a gauge of 1,000 and
// 10,000 surveys, with base dates, undrawn dates and individual styles, and
// closes it once it has been painted. Beside it a bare QTableWidget is filled
// with the same texts of the survey grid (drawn box, date, coefficient, base
// mark), shown and painted once, in alternating rounds of the same run.
// Goal: the dialog opens in at most 2x the bare grid fill.

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "instruments/pipestrain/figure/DistCtlForm.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));

struct GaugeOnSite {
    CFigDist figure;
    std::vector<std::array<QString, 4>> texts;

    GaugeOnSite()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        figure.SetHeight(230.0);
        figure.fileName = QStringLiteral("P-1");
        figure.DrawDepth = 50;
        figure.MoveRate = 0.01;
    }

    // A gauge of `count` daily surveys of three rows, every tenth survey
    // undrawn, two base dates and a style on every hundredth date.
    void Fill(int32_t count)
    {
        DistModule::DistGauges.clear();
        OpenGenba.NameList[KindDist].clear();
        const int32_t g = DistModule::NewDistGauge(QStringLiteral("P-1"));
        DistGaugeRecord& record = DistModule::DistGauges[size_t(g)];
        record.Header.DrillDepth = 30;
        record.GaugeLayout = 1;
        record.Surveys.resize(size_t(count));
        figure.LstDateUndraw.Reset();
        figure.ListDateStandard.Reset();
        figure.PCLsIndivStyleList.FSUbClear();
        texts.assign(size_t(count), {});
        for (int32_t i = 0; i < count; ++i) {
            DistSurvey& s = record.Surveys[size_t(i)];
            s.SurveyDate = FirstDay + i;
            s.Coefficient = 1.0 + (i % 7) / 100.0;
            DistModule::SizeSurveyRows(s, 3, false);
            const bool undrawn = i % 10 == 9;
            if (undrawn)
                figure.LstDateUndraw.Add(s.SurveyDate);
            if (i % 100 == 50) {
                classlIndivStyle::Member style =
                    figure.PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(s.SurveyDate));
                style->PDAtDate = s.SurveyDate;
                style->PINtLineColor = int16_t(i % 16);
            }
            texts[size_t(i)] = {undrawn ? QStringLiteral("0") : QStringLiteral("1"),
                                CDepthProfileFigure::FormatSurveyDate(s.SurveyDate, QStringLiteral("yyyy/MM/dd")),
                                TypeModule::FormatNumberOrBlank(s.Coefficient, MissingValue, 0, 0, 2),
                                i == 0 || i == count / 2 ? QStringLiteral("○") : QString()};
        }
        record.SurveyCount = count;
        figure.ListDateStandard.Add(FirstDay);
        figure.ListDateStandard.Add(FirstDay + count / 2);
    }

    // Opens the dialog and closes it after its first paint.
    void OpenDialog()
    {
        DistCtlForm form;
        QTimer::singleShot(0, &form, [&form] {
            QApplication::processEvents();
            form.reject();
        });
        form.ShowInDirect(figure);
    }

    // The same texts in a plain table, shown and painted once.
    void BareGrid() const
    {
        QTableWidget table(int(texts.size()), 8);
        for (size_t r = 0; r < texts.size(); ++r) {
            for (int c = 0; c < 4; ++c) {
                if (!texts[r][size_t(c)].isEmpty())
                    table.setItem(int(r), c, new QTableWidgetItem(texts[r][size_t(c)]));
            }
        }
        table.resize(900, 560);
        table.show();
        QApplication::processEvents();
    }
};

GaugeOnSite* Site = nullptr;

void BM_OpenDialog(benchmark::State& state)
{
    Site->Fill(int32_t(state.range(0)));
    for (auto _ : state)
        Site->OpenDialog();
    const BestTimes best = BestOfAlternatingRounds(
        3, [] { return SecondsOf([] { Site->OpenDialog(); }); },
        [] { return SecondsOf([] { Site->BareGrid(); }); });
    state.counters["x_bare_grid"] = best.Ratio();
    state.counters["dialog_ms"] = best.subject * 1e3;
    state.counters["grid_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of a bare QTableWidget fill of %2 rows")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(Site->texts.size())
                       .toStdString());
}

BENCHMARK(BM_OpenDialog)->ArgName("surveys")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QApplication>(argc, argv, Site);
}
