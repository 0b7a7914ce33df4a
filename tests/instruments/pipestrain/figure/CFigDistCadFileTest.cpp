// The DXF file of the pipe strain gauge figure, written through the CAD
// control as a sheet writes it: the bytes of a few figures stay exactly those
// recorded, whatever the CAD target and the DXF writer do to get there faster.

#include "EmptySiteTest.h"

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "drawing/CadWriteSession.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/classlIndivStyle.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

const double FirstDay = double(OleDate::DayNumber(2019, 6, 1));

class CFigDistCadFileTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        DistModule::DistGauges.clear();
        graph.SetWidthTotal(200.0);
        graph.SetWidthTitle(30.0);
        graph.SetWidthLegend(40.0);
    }
    void TearDown() override
    {
        DistModule::DistGauges.clear();
        EmptySiteTest::TearDown();
    }

    // `surveys` surveys of `rows` rows down to 30 m, each value off a round
    // number in its own way (integer steps over primes), one reading in
    // seventeen missing and followed from earlier surveys.
    void AddGauge(int32_t surveys, int32_t rows)
    {
        DistGaugeRecord& gauge = DistModule::DistGauges[size_t(DistModule::NewDistGauge(QStringLiteral("P-7")))];
        gauge.GaugeLayout = 2;
        gauge.UseFollow = true;
        for (int32_t s = 0; s < surveys; ++s) {
            DistSurvey survey;
            survey.SurveyDate = FirstDay + 3 * s;
            DistModule::SizeSurveyRows(survey, rows, false);
            for (int32_t r = 0; r < rows; ++r) {
                const int32_t k = s * 7919 + r * 104729;
                survey.Depth[size_t(r)] = 30.0 * (r + 1) / rows;
                survey.XN[size_t(r)] = (s * rows + r) % 17 == 5 ? MissingValue : 120.0 + (k % 2003) / 37.0;
                survey.XR[size_t(r)] = -110.0 - (k % 997) / 53.0;
                survey.YN[size_t(r)] = 60.0 + (k % 409) / 29.0 + 0.125 * s;
                survey.YR[size_t(r)] = -55.0 - (k % 211) / 7.0;
            }
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = surveys;
        graph.DateStart = FirstDay - 1;
        graph.DateEnd = FirstDay + 3 * surveys;
    }

    static std::unique_ptr<CFigDist> Placed(int32_t pattern, int16_t style)
    {
        auto f = std::make_unique<CFigDist>();
        f->SetLeft(12.5);
        f->SetBottom(-235.0);
        f->SetHeight(221.3);
        f->fileName = QStringLiteral("P-7");
        f->DrawDepth = 30;
        f->DrawPattern = pattern;
        f->DrawStyle = style;
        f->MoveRate = 0.013;
        f->AccumFromBottom = -1;
        f->ListDateStandard.Add(FirstDay);
        return f;
    }

    // The SHA-256 of the DXF file the figure writes, in hexadecimal.
    QByteArray DxfDigest(CFigDist& f)
    {
        TolvaOCXModule::ResetCadPen();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("figure.dxf"));
        const auto draw = [&](CViewInfo& cadView) { f.Draw(cadView, graph, 1.0); };
        EXPECT_EQ(CadWriteSession::Write(path, CadPaper{}, 3.25, 251.5, draw), CadWriteResult::Saved);
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_GT(bytes.size(), 100'000) << "the profiles are drawn";
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }

    CGraphInfo graph;
};

TEST_F(CFigDistCadFileTest, TheDxfBytesOfEachPatternAndStyleStayAsRecorded)
{
    struct Case {
        int32_t pattern;
        int16_t style;
        const char* digest;
    };
    const Case cases[] = {
        {1, 2, "f8e31523f1444599bd7718628f9c31e0eb4a1e13c6885624bb274610d72c6aa3"},
        {1, 3, "bdc8209b8ce3698679e0c0758c0bb173627fa41eb516f1314c9bb38935c2c306"},
        {0, 0, "33e09fc3f12483aba33daf4c195e1ae96362131bc144a8f0bf53d73171edf7ab"},
        {2, 1, "1db274fd50546d1e377c6be8137b8eaf417395320a862a788afdaa0b9c820b46"},
    };
    AddGauge(40, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << ", style " << c.style);
        auto f = Placed(c.pattern, c.style);
        EXPECT_EQ(DxfDigest(*f).toStdString(), c.digest);
    }
}

// Marks drawn after each survey's line, and one survey in its own colour,
// line style and mark: the same bytes as recorded.
TEST_F(CFigDistCadFileTest, MarksAndAnIndividualStyleStayAsRecorded)
{
    AddGauge(12, 20);
    auto f = Placed(1, 2);
    f->LMarkX = 2;
    f->LMarkY = 0;
    const double date = FirstDay + 3 * 5;
    classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(date));
    ASSERT_TRUE(style);
    style->PDAtDate = date;
    style->PINtLineColor = 6;
    style->PINtLineStyle = 3;
    style->PINtMarkStyle = 5;
    EXPECT_EQ(DxfDigest(*f).toStdString(), "235467b13ee94025955da38a8d6148e58573946899923747b19cf3ddd7b158c3");
}

} // namespace
