// The lines of the variation-by-depth charts on random gauges, solid and
// dashed, with and without marks, running out of the period and the view:
// the surface calls of a screen pass, the PDF page and the DXF file stay
// exactly those recorded, whatever path the lines take to the surface.
#include "ChartRecordingView.h"
#include "DepthCalcFixtures.h"

#include "drawing/CadWriteSession.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "instruments/depthcharts/CFigDstAcc.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/CFigStraAcc.h"
#include "platform/PainterSurface.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <thread>

using namespace DepthCalcFixtures;

namespace {

// Puts the gauge tables of one base together with the recording surface, view and period of the
// other. A test fills a gauge with RandomGauge, builds a chart on it with Chart, and boils each
// output down to a short digest or an image.
class DepthChartLinesTest : public DepthCalcTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        DepthCalcTest::SetUp();
        SetUpView();
    }
    // Undoes SetUp in reverse, so the view goes before the gauge data.
    void TearDown() override
    {
        TearDownView();
        DepthCalcTest::TearDown();
    }

    // 40 random surveys of each kind two days apart from day 1 of the view.
    static QString RandomGauge(int16_t type, uint32_t seed)
    {
        // The seed fixes the whole gauge, so a digest belongs to one seed. The standard leaves the
        // algorithm of the real distributions to the library, so the recorded values also rest on
        // the library in use.
        std::mt19937 random(seed);
        constexpr int32_t Surveys = 40;
        if (type == CFigIncacc::TypeCode) {
            std::vector<InclinoSurvey> surveys;
            for (int32_t s = 0; s < Surveys; ++s)
                surveys.push_back(Inclino(RandomReadingRows(random, s)));
            const int32_t g = AddInclinoGauge(surveys, 0, int16_t(seed % 2 == 0 ? -1 : 0));
            // The dates are written over after the gauge is added: day 1, 3, 5 and so on to day 79
            // for the 40 surveys.
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
            for (int32_t s = 0; s < Surveys; ++s)
                record.Surveys[size_t(s)].SurveyDate = Day0 + 2.0 * s + 1;
            return record.Header.Name;
        }
        if (type == CFigDstAcc::TypeCode) {
            std::vector<DistSurvey> surveys;
            for (int32_t s = 0; s < Surveys; ++s)
                surveys.push_back(Dist(RandomReadingRows(random, s)));
            const int32_t g = AddDistGauge(surveys);
            DistGaugeRecord& record = DistModule::DistGauges[size_t(g)];
            for (int32_t s = 0; s < Surveys; ++s)
                record.Surveys[size_t(s)].SurveyDate = Day0 + 2.0 * s + 1;
            return record.Header.Name;
        }
        // The step is scaled by 20 - r below, so the first row ranges from -8 to 6 and the
        // twentieth from -0.4 to 0.3.
        std::uniform_real_distribution<double> step(-0.4, 0.3);
        std::uniform_real_distribution<double> unit(0, 1);
        std::vector<StratumSurvey> surveys;
        for (int32_t s = 0; s < Surveys; ++s) {
            std::vector<LayerRow> rows;
            // The first survey has no missing reading and draws nothing from unit; later ones lose
            // about one row in twenty, and a lost row draws no step. Reordering these draws
            // changes every value after them, and with them the digests.
            for (int32_t r = 0; r < 20; ++r)
                rows.push_back({r + 1.0, s > 0 && unit(random) < 0.05 ? M : step(random) * (20 - r)});
            surveys.push_back(Stratum(rows));
        }
        const int32_t g = AddStratumGauge(surveys, int16_t(seed % 2));
        StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(g)];
        for (int32_t s = 0; s < Surveys; ++s)
            record.Surveys[size_t(s)].SurveyDate = Day0 + 2.0 * s + 1;
        return record.Header.Name;
    }

    // A chart of six depths in styles 0 to 5, half of them marked, against
    // three reference dates, over a period that starts and ends amid the
    // surveys; a narrow scale by hand sends lines out of the view.
    static std::unique_ptr<CDepthChartFigure> Chart(int16_t type, const QString& gauge, uint32_t seed)
    {
        std::unique_ptr<CDepthChartFigure> chart;
        if (type == CFigIncacc::TypeCode)
            chart = std::make_unique<CFigIncacc>();
        else if (type == CFigDstAcc::TypeCode)
            chart = std::make_unique<CFigDstAcc>();
        else
            chart = std::make_unique<CFigStraAcc>();
        PlaceInView(*chart);
        chart->fileName = gauge;
        chart->DateStd = Day0 + 1;
        // Reset first, since a new chart already carries one reference date. Days 1, 31 and 53 are
        // all odd, so each falls on a survey of RandomGauge.
        chart->CLSRefDateList.Reset();
        for (const double d : {1.0, 31.0, 53.0})
            chart->CLSRefDateList.Add(Day0 + d);
        for (int16_t i = 0; i < 6; ++i) {
            // Depths 2, 5, 8, 11, 14 and 17 with marks 0, 1, 0, 3, 0 and 5: the even lines are
            // unmarked, the odd ones take their own index as mark.
            chart->SetDepth(i, 2.0 + 3 * i);
            chart->SetLStyle(i, i);
            chart->SetLMark(i, int16_t(i % 2 == 0 ? 0 : i));
            chart->SetlColor(i, i);
        }
        // The remainders of the seed spread the settings over the cases. Seed 11, for example,
        // gives DrawHistGram 1, HistStyle 1, HistMark 3, DrawStyle 2, no summing from the bottom,
        // join rule 1 and an automatic scale.
        chart->DrawHistGram = int16_t(seed % 3 == 2 ? 1 : 0);
        chart->HistStyle = int16_t(seed % 2);
        chart->HistMark = int16_t(seed % 4 == 0 ? 0 : 3);
        chart->DrawStyle = int16_t(seed % 3);
        chart->AccumFromBottom = seed % 2 == 0;
        chart->LineKessokuType = int16_t(seed % 5 == 1 ? 1 : 0);
        // Seeds 3, 7 and 11 scale themselves; the others get the fixed range of -4 to 4, which the
        // random values can exceed.
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = seed % 4 == 3;
        if (seed % 4 != 3) {
            chart->DataYMax = 4;
            chart->DataYMin = -4;
            chart->MePitch = 2;
            chart->MeSubPitch = 0;
        }
        return chart;
    }

    static QByteArray Digest(const QByteArray& bytes)
    {
        // Keeps the first 16 hex digits, 8 of the 32 hash bytes, which is the length of the
        // recorded values.
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
    }

    QByteArray CallsDigest(CDepthChartFigure& chart)
    {
        // Drops the calls of the former chart, which would otherwise enter this digest.
        surface.Clear();
        // Day 6.5 lies between the surveys of days 5 and 7, and day 70 between those of days 69
        // and 71, so lines cross both ends of the period.
        graph.DateStart = Day0 + 6.5;
        graph.DateEnd = Day0 + 70.0;
        chart.Draw(view, graph, 1.0);
        QByteArray all;
        for (const SurfaceCall& call : surface.Calls())
            all += call.Describe().toUtf8() + '\n';
        // Guards against recording a digest of a chart that drew next to nothing.
        EXPECT_GT(surface.Count(QStringLiteral("LineTo")), 100);
        return Digest(all);
    }

    // Draws with the period the caller has left in graph; it sets none itself. DxfDigest and
    // Picture do the same.
    QByteArray PdfDigest(CDepthChartFigure& chart)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.pdf"));
        {
            QPdfWriter pdf(path);
            // 254 dots per inch is 10 dots per millimetre.
            pdf.setResolution(254);
            PainterSurface painter(pdf);
            view.SetHdc(&painter);
            chart.Draw(view, graph, 1.0);
            painter.End();
            // The view must point back at the recording surface before the painter goes out of
            // scope. Leaving the block also destroys the writer, so the file is complete when it
            // is read below.
            view.SetHdc(&surface);
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        // The creation time differs on every run, so its line is cut out up to the line break
        // before hashing.
        const qsizetype at = bytes.indexOf("/CreationDate");
        if (at >= 0)
            bytes.remove(at, bytes.indexOf('\n', at) - at);
        return Digest(bytes);
    }

    // The chart on a white screen image through the painter.
    QImage Picture(CDepthChartFigure& chart)
    {
        QImage image(1000, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The pen position and dash phase live outside the chart and would carry over from the
        // picture before, shifting the dashes of this one.
        DrawDC::CurrentPointX = DrawDC::CurrentPointY = 0;
        DrawDC::DashPhase = {};
        {
            PainterSurface painter(image);
            view.SetHdc(&painter);
            chart.Draw(view, graph, 1.0);
            painter.End();
            view.SetHdc(&surface);
        }
        return image;
    }

    QByteArray DxfDigest(CDepthChartFigure& chart)
    {
        TolvaOCXModule::ResetCadPen();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.dxf"));
        // The session hands over its own view, so the recording view stays untouched here.
        const auto draw = [&](CViewInfo& cadView) { chart.Draw(cadView, graph, 1.0); };
        EXPECT_EQ(CadWriteSession::Write(path, CadPaper{}, 3.25, 251.5, draw), CadWriteResult::Saved);
        // The origin is module state; it goes back to zero so that later drawing does not start
        // from that of this file.
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return Digest(file.readAll());
    }
};

TEST_F(DepthChartLinesTest, TheSurfaceCallsOfRandomChartsStayAsRecorded)
{
    struct Case {
        int16_t type;
        uint32_t seed;
        const char* digest;
    };
    // Between them the seeds reach both values of DrawHistGram, all three of DrawStyle, both join
    // rules, and scales set by hand and automatically.
    const Case cases[] = {
        {CFigIncacc::TypeCode, 1, "557a8c6398e28d8b"},
        {CFigIncacc::TypeCode, 2, "6fad10eb60a9902d"},
        {CFigIncacc::TypeCode, 3, "83bd900c1d473027"},
        {CFigIncacc::TypeCode, 8, "8ff032bc6d075c5f"},
        {CFigDstAcc::TypeCode, 4, "5fd822fc2d7c0c88"},
        {CFigDstAcc::TypeCode, 5, "209ea3c8e8d376a3"},
        {CFigStraAcc::TypeCode, 6, "7685816621a81f01"},
        {CFigStraAcc::TypeCode, 7, "185ec510a4dd5b2e"},
        {CFigStraAcc::TypeCode, 11, "3e437b613626858b"},
    };
    for (const Case& c : cases) {
        // Each case adds a gauge of its own, and the chart finds it by the name returned.
        const std::unique_ptr<CDepthChartFigure> chart = Chart(c.type, RandomGauge(c.type, c.seed), c.seed);
        const QByteArray digest = CallsDigest(*chart);
        EXPECT_EQ(digest.toStdString(), c.digest) << c.type << " seed " << c.seed;
    }
}

TEST_F(DepthChartLinesTest, ThePdfPageAndTheDxfFileOfAChartStayAsRecorded)
{
    struct Case {
        int16_t type;
        const char* pdf;
        const char* dxf;
    };
    const Case cases[] = {
        {CFigIncacc::TypeCode, "6b83bb83c3c92c47", "09d991804e718cca"},
        {CFigStraAcc::TypeCode, "39f32a6eda6e9136", "a53fc94d35c6e4a8"},
    };
    for (const auto& [type, pdfDigest, dxfDigest] : cases) {
        // Seed 9 gives DrawHistGram 0, DrawStyle 0, join rule 0 and the fixed scale of -4 to 4.
        const std::unique_ptr<CDepthChartFigure> chart = Chart(type, RandomGauge(type, 9), 9);
        graph.DateStart = Day0 + 6.5;
        graph.DateEnd = Day0 + 70.0;
        const QByteArray pdf = PdfDigest(*chart);
        const QByteArray dxf = DxfDigest(*chart);
        EXPECT_EQ(pdf.toStdString(), pdfDigest) << type;
        EXPECT_EQ(dxf.toStdString(), dxfDigest) << type;
    }
}

// Off the application's thread the surfaces make every font and shape every
// text anew: the picture with texts kept (drawn twice) is the same.
TEST_F(DepthChartLinesTest, TheScreenPictureIsTheSameWithTheTextsKept)
{
    for (const int16_t type : {CFigIncacc::TypeCode, CFigStraAcc::TypeCode}) {
        const std::unique_ptr<CDepthChartFigure> chart = Chart(type, RandomGauge(type, 9), 9);
        graph.DateStart = Day0 + 6.5;
        graph.DateEnd = Day0 + 70.0;
        QImage fresh;
        std::thread worker([&] { fresh = Picture(*chart); });
        // Both threads use the same chart, view and pen state, so the worker must be done before
        // this thread draws.
        worker.join();
        const QImage first = Picture(*chart);
        const QImage again = Picture(*chart);
        EXPECT_TRUE(first == fresh) << type;
        EXPECT_TRUE(again == fresh) << type;
        // Two blank images would also be equal, so this counts the pixels that are not white.
        // Every second pixel each way gives 250,000 samples, of which more than 2,000 must be
        // inked; the mask leaves out the alpha byte.
        int ink = 0;
        for (int y = 0; y < fresh.height(); y += 2)
            for (int x = 0; x < fresh.width(); x += 2)
                ink += (fresh.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        EXPECT_GT(ink, 2000) << type;
    }
}

} // namespace
