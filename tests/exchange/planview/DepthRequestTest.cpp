/*
 * Checks the request file that WriteDepthGaugeRequest makes for a depth gauge. The kind code leads
 * the writer to a source in the table of DepthProfileSources, which DepthSourceFakes fills so that
 * each calculation returns the values a test has set. The figure passed in supplies the scale line
 * and the draw style. The file then holds a head, the scale, and for each date with rows a date
 * line followed by those rows. Only one DepthSourceFakes may be alive at a time, as its end clears
 * the shared table.
 */
#include "DepthSourceFakes.h"
#include "EmptySiteTest.h"

#include "exchange/planview/Dxf3DCADModule.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class DepthRequestTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        // Assigning over a living object would build the new fakes first and destroy the old ones
        // after, and that would clear the sources just registered.
        fakes.reset(); // its end empties the table
        fakes = std::make_unique<DepthSourceFakes>();
        for (CDepthProfileFigure* figure : {static_cast<CDepthProfileFigure*>(&inclino),
                                            static_cast<CDepthProfileFigure*>(&dist),
                                            static_cast<CDepthProfileFigure*>(&stratum)})
            DepthSourceFakes::SetExampleScale(*figure);
    }
    void TearDown() override
    {
        // The registered sources hold a pointer to the fakes, so both have to go together.
        fakes.reset();
        EmptySiteTest::TearDown();
    }

    // The written file as text, "<no file>" when the writer wrote none, and
    // "<bad ending>" for a line not ended by CR LF.
    QString Write(int32_t kind, const CFigure& figure, int32_t gaugeIndex = 0)
    {
        QString error;
        const bool written = Dxf3DCADModule::WriteDepthGaugeRequest(kind, path, gaugeIndex, figure, &error);
        EXPECT_TRUE(written) << error.toStdString();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<no file>");
        const QByteArray bytes = file.readAll();
        // Both checks are needed: the first finds a last line without its ending, the second a
        // bare LF further up.
        if (!bytes.endsWith("\r\n") || bytes.count('\n') != bytes.count("\r\n"))
            return QStringLiteral("<bad ending>");
        return Cp932::Decode(bytes);
    }
    QStringList Lines(int32_t kind, const CFigure& figure, int32_t gaugeIndex = 0)
    {
        QStringList lines = Write(kind, figure, gaugeIndex).split(QStringLiteral("\r\n"));
        // Drops the empty string after the last CR LF. A marker such as "<no file>" has no CR LF,
        // so it is dropped instead and the list comes back empty. Callers therefore check the size
        // or use value().
        lines.removeLast();
        return lines;
    }

    QTemporaryDir temp;
    QString path = temp.filePath(QStringLiteral("Request.csv"));
    std::unique_ptr<DepthSourceFakes> fakes;
    CFigInclino inclino;
    CFigDist dist;
    CFigStratum stratum;
};

TEST_F(DepthRequestTest, AnInclinometerRequestHoldsTheHeadTheScaleAndEachDrawnDateWithItsRows)
{
    inclino.DrawStyle = 2;
    fakes->values.Name = QStringLiteral("孔内No.1");
    // 12.3456 is written with three decimals as 12.346, and the missing X of the second row
    // becomes a single space.
    fakes->AddDate(2023, 4, 5, false, {{1.5, 12.3456, 12}, {2, MissingValue, -0.5}});
    // Counted in the head, but without rows it gets no date line.
    fakes->AddDate(2023, 5, 1, true, {});
    // The base date flag is stored as -1 and written as 1. The head says 3 dates although only two
    // date lines follow.
    fakes->AddDate(2023, 6, 10, true, {{0.5, 0.001, 100}});

    EXPECT_EQ(Write(3, inclino), QStringLiteral("孔内No.1,3,3,0\r\n"
                                                "50.0,3.0,20.0,20.0,2.5,0.0\r\n"
                                                "2023/04/05,2,0\r\n"
                                                "1.5,12.346,12.0\r\n"
                                                "2.0, ,-0.5\r\n"
                                                "2023/06/10,1,1\r\n"
                                                "0.5,0.001,100.0\r\n"));
    // One request runs the calculation once, even with several dates.
    EXPECT_EQ(fakes->calls, 1);
}

TEST_F(DepthRequestTest, TheDrawStyleChoosesTheAxisCodeAndWhichOfXAndYTheRowsCarry)
{
    struct Case {
        int32_t kind;
        int16_t style;
        const char* head;
        const char* row;
    };
    // Styles 0 to 3 give the axis codes 1 to 4, and any other, such as 7, gives 0. Style 0 carries
    // X, style 1 carries Y, styles 2 and 3 carry both and 7 neither. A value left out leaves a
    // space, so each row keeps three columns.
    const Case cases[] = {
        {3, 0, "孔,1,1,0", "1.5,0.25, "},      {3, 1, "孔,1,2,0", "1.5, ,-0.125"},
        {3, 2, "孔,1,3,0", "1.5,0.25,-0.125"}, {3, 3, "孔,1,4,0", "1.5,0.25,-0.125"},
        {3, 7, "孔,1,0,0", "1.5, , "},         {2, 1, "孔,1,2,1", "1.5, ,-0.125"},
    };
    fakes->values.Name = QStringLiteral("孔");
    fakes->AddDate(2024, 1, 2, false, {{1.5, 0.25, -0.125}, {2.5, 0.5, -0.25}});
    // The pipe strain source looks up its layout in this table with at(), so the record has to
    // exist before kind 2 is written.
    DistModule::DistGauges.resize(1);
    DistModule::DistGauges[0].GaugeLayout = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " style " << c.style);
        CDepthProfileFigure& figure = c.kind == 3 ? static_cast<CDepthProfileFigure&>(inclino) : dist;
        figure.DrawStyle = c.style;
        const QStringList lines = Lines(c.kind, figure);
        // Head, scale, date line and two rows. Stops here on a shorter list, because the lines
        // below are read by index.
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], QString::fromUtf8(c.head));
        EXPECT_EQ(lines[2], QStringLiteral("2024/01/02,2,0"));
        EXPECT_EQ(lines[3], QString::fromUtf8(c.row));
    }
}

TEST_F(DepthRequestTest, APipeStrainGaugeOfFourGaugesHasLayoutTwoAndOneOfTwoGaugesLayoutOne)
{
    fakes->values.Name = QStringLiteral("歪1");
    DistModule::DistGauges.resize(2);
    // The gauge index chooses the record: index 1 has GaugeLayout 1 and gives code 2, index 0
    // gives code 1. No date was added, hence the 0 after the name.
    DistModule::DistGauges[0].GaugeLayout = 0;
    DistModule::DistGauges[1].GaugeLayout = 1;
    dist.DrawStyle = 3;
    EXPECT_EQ(Lines(2, dist, 1).value(0), QStringLiteral("歪1,0,4,2"));
    EXPECT_EQ(Lines(2, dist, 0).value(0), QStringLiteral("歪1,0,4,1"));
}

TEST_F(DepthRequestTest, AMultiLayerGaugeWritesItsValueWhateverTheDrawStyleAndAxisCodeZero)
{
    // With style 1 an inclinometer row would leave X out. This source is registered with a single
    // value, so the row is depth and X, whatever the style, and has no third column.
    stratum.DrawStyle = 1;
    fakes->values.Name = QStringLiteral("多層1");
    fakes->AddDate(2022, 12, 31, true, {{3, 0.75, MissingValue}, {4, MissingValue, MissingValue}});
    EXPECT_EQ(Write(4, stratum), QStringLiteral("多層1,1,0,0\r\n"
                                                "50.0,3.0,20.0,20.0,2.5,0.0\r\n"
                                                "2022/12/31,2,1\r\n"
                                                "3.0,0.75\r\n"
                                                "4.0, \r\n"));
}

TEST_F(DepthRequestTest, TheScaleLineHasSixValuesOfOneToFourDecimals)
{
    EXPECT_EQ(Dxf3DCADModule::FigureScaleLine(inclino), QStringLiteral("50.0,3.0,20.0,20.0,2.5,0.0"));
    // The second value is (height - SiHeight) / DrawDepth: (100 - 20) / 30 = 2.6667, and 3.0 with
    // the example's 170 and 50. The third is BaseMoveRate / MoveRate: 20 / 3 = 6.6667. DrawDepth
    // and MoveRate are thus the divisors that must not be 0.
    inclino.DrawDepth = 30;
    inclino.SetHeight(100);
    inclino.MoveRate = 3;
    inclino.MePitch = 0.12345;
    inclino.MeSubPitch = 12.3456789;
    EXPECT_EQ(Dxf3DCADModule::FigureScaleLine(inclino), QStringLiteral("30.0,2.6667,6.6667,20.0,0.1235,12.3457"));
}

// Each divisor of the scale line is looked at before anything is computed or
// written, as is every other reason the request cannot be made.
TEST_F(DepthRequestTest, ARequestThatCannotBeMadeIsFalseWithAReasonAndNoFile)
{
    struct Case {
        const char* what;
        int32_t kind;
        std::function<void()> arrange;
        // Whether the calculation is expected to have run by the time the request is refused.
        bool calculated;
    };
    // Only two cases get as far as the calculation: the one where it fails itself, and the missing
    // folder, which shows up when the file is written. The others are refused before it.
    const Case cases[] = {
        {"drawn depth 0", 3, [this] { inclino.DrawDepth = 0; }, false},
        {"move rate 0", 3, [this] { inclino.MoveRate = 0; }, false},
        {"the calculation fails", 3, [this] { fakes->calcOk = false; }, true},
        {"a clinopole kind", 1, [] {}, false},
        {"an unknown kind", 5, [] {}, false},
        {"a kind the program left unfilled", 3, [] { DepthProfileSources::Clear(); }, false},
        {"a folder that does not exist", 3,
         [this] { path = temp.filePath(QStringLiteral("無い/Request.csv")); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may spoil the sources, the figure or the path, so all three are set anew before
        // the next one is arranged.
        fakes.reset(); // its end empties the table
        fakes = std::make_unique<DepthSourceFakes>();
        DepthSourceFakes::SetExampleScale(inclino);
        path = temp.filePath(QStringLiteral("Request.csv"));
        // Has to come after the set-up above, which would otherwise undo what the case arranges.
        c.arrange();
        QString error;
        EXPECT_FALSE(Dxf3DCADModule::WriteDepthGaugeRequest(c.kind, path, 0, inclino, &error));
        EXPECT_FALSE(error.isEmpty());
        // The path is read again here because the last case changes it.
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(fakes->calls, c.calculated ? 1 : 0);
    }
    // The last case left a path into a missing folder. With everything valid again, only the
    // figure can be the reason for the refusals below.
    fakes.reset(); // its end empties the table
    fakes = std::make_unique<DepthSourceFakes>();
    DepthSourceFakes::SetExampleScale(inclino);
    path = temp.filePath(QStringLiteral("Request.csv"));
    QString error;
    // A figure of another kind than the row's, or no depth profile at all.
    EXPECT_FALSE(Dxf3DCADModule::WriteDepthGaugeRequest(2, path, 0, inclino, &error));
    // A bare CFigure has none of the scale members, so it yields no scale line at all rather than
    // one of zeros.
    const CFigure plain;
    EXPECT_FALSE(Dxf3DCADModule::WriteDepthGaugeRequest(3, path, 0, plain, &error));
    EXPECT_FALSE(Dxf3DCADModule::FigureScaleLine(plain).has_value());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(messages.isEmpty()) << "the row's caller shows the one message";
}

} // namespace
