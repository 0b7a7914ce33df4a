/*
 * Checks how the settings for the XML sheets of tiltmeters and extensometers are first filled and
 * then kept. The Default functions build settings from a header and an instrument. Begin fills the
 * shared working copies CurXmlHeader, CurXmlTilt and CurXmlExpand from the record or, failing
 * that, the defaults, and Commit stores them in the record. The working copies are static and
 * outlive a test, so the fixture clears them on both sides.
 */
#include "instruments/timeseries/XmlSheetDefaults.h"

#include "files/InstrumentKind.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltModule.h"

#include "SeriesTestSupport.h"

class XmlSheetDefaultsTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        // The site name comes back below as the survey title of the header.
        OpenGenba.Name = QStringLiteral("西斜面");
        ClearWorkingCopies();
    }

    void TearDown() override
    {
        ClearWorkingCopies();
        SeriesTest::TearDown();
    }

    static void ClearWorkingCopies()
    {
        XMLStandardModule::CurXmlHeader = XmlHeaderSettings{};
        XMLStandardModule::CurXmlTilt = XmlTiltSettings{};
        XMLStandardModule::CurXmlExpand = XmlExpandSettings{};
    }

    // Dates are day numbers whose fraction is the time of day, so 45000.75 is 18:00 on day 45000.
    static XmlHeaderSettings HeaderDefaults(double start, double end)
    {
        XmlHeaderSettings header;
        header.TestStart = start;
        header.TestEnd = end;
        header.PointName = QStringLiteral("T1");
        return header;
    }
};

TEST_F(XmlSheetDefaultsTest, TiltmeterPartTakesTheTestPeriodInCalendarDays)
{
    InstHeader instrument;
    instrument.Remark = QStringLiteral("尾根");
    // Readings taken at hours: the days between count the calendar days.
    const XmlTiltSettings tilt =
        XMLStandardModule::DefaultXmlTiltSettings(HeaderDefaults(45000.75, 45010.25), instrument);
    EXPECT_EQ(tilt.InstallDate, 45000.75);
    EXPECT_EQ(tilt.MeasureStart, 45000.75);
    EXPECT_EQ(tilt.MeasureEnd, 45010.25);
    // The whole parts are subtracted, 45010 - 45000 = 10, although the true span is just 9.5 days.
    // The start and end themselves keep their fractions.
    EXPECT_EQ(tilt.ElapsedDays, 10);
    EXPECT_EQ(tilt.NsMaker, QStringLiteral("(計器会社名を入力します)"));
    EXPECT_EQ(tilt.EwMaker, QStringLiteral("(計器会社名を入力します)"));
    EXPECT_EQ(tilt.NsSerial, QStringLiteral("(番号入力します)"));
    EXPECT_EQ(tilt.EwSerial, QStringLiteral("(番号入力します)"));
    EXPECT_EQ(tilt.NsCoef, 1);
    EXPECT_EQ(tilt.EwCoef, 1);
    EXPECT_EQ(tilt.Sketch, (std::array<int32_t, 4>{}));
    EXPECT_EQ(tilt.PointNo, QStringLiteral("T1"));
    EXPECT_EQ(tilt.Comment, QStringLiteral("尾根"));

    // Without dates there is no period to count, so the result is 0.
    EXPECT_EQ(XMLStandardModule::DefaultXmlTiltSettings(HeaderDefaults(NoDate, NoDate), instrument).ElapsedDays, 0);
    // Before day 0 a date's day is still its whole part.
    EXPECT_EQ(XMLStandardModule::DefaultXmlTiltSettings(HeaderDefaults(-1.25, 1.5), instrument).ElapsedDays, 2);
}

TEST_F(XmlSheetDefaultsTest, ExtensometerPilesStandAtTheInstallationPlaceOrAPlaceholder)
{
    InstHeader instrument;
    instrument.InstallPlace = QStringLiteral("頭部亀裂");
    instrument.Remark = QStringLiteral("冬期欠測");
    XmlExpandSettings expand = XMLStandardModule::DefaultXmlExpandSettings(HeaderDefaults(45000, 45100), instrument);
    // These three texts start empty, while the recorder pile's specification below starts with a
    // prompt to fill it in.
    EXPECT_TRUE(expand.TargetGround.isEmpty() && expand.FillMaterial.isEmpty() && expand.MovingPileSpec.isEmpty());
    EXPECT_EQ(expand.MaxGrainSize, MissingValue);
    // The header's start date serves for both piles as well as for the start of measurement.
    EXPECT_EQ(expand.MovingPileDate, 45000);
    EXPECT_EQ(expand.RecorderPileDate, 45000);
    EXPECT_EQ(expand.MeasureStart, 45000);
    EXPECT_EQ(expand.MovingPilePlace, QStringLiteral("頭部亀裂"));
    EXPECT_EQ(expand.RecorderPilePlace, QStringLiteral("頭部亀裂"));
    EXPECT_EQ(expand.RecorderPileSpec, QStringLiteral("(杭の仕様を入力します)"));
    EXPECT_EQ(expand.Sketch, (std::array<int32_t, 4>{}));
    EXPECT_EQ(expand.PointNo, QStringLiteral("T1"));
    EXPECT_EQ(expand.Comment, QStringLiteral("冬期欠測"));

    // With no installation place, both piles fall back to the same prompt.
    instrument.InstallPlace.clear();
    expand = XMLStandardModule::DefaultXmlExpandSettings(HeaderDefaults(45000, 45100), instrument);
    EXPECT_EQ(expand.MovingPilePlace, QStringLiteral("(杭の設置場所を入力します)"));
    EXPECT_EQ(expand.RecorderPilePlace, QStringLiteral("(杭の設置場所を入力します)"));
}

TEST_F(XmlSheetDefaultsTest, EachOpeningStartsFromTheRecordOrTheDefaults)
{
    // A first gauge puts T1 at index 1, so the index check below can't be met by a plain zero.
    TiltModule::NewTiltGauge(QStringLiteral("T0"));
    const int32_t tilt = TiltModule::NewTiltGauge(QStringLiteral("T1"));
    TiltGauges[size_t(tilt)].Header.PipeHeight = 0.5; // not a borehole: no section
    TiltGauges[size_t(tilt)].LoadedFlg = true;
    ASSERT_TRUE(XMLStandardModule::BeginTiltXmlSettings(tilt));
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TestCode, QStringLiteral("B1721"));
    // The pipe height of 0.5 set above must not turn up here.
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TopDepth, 0);
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.SurveyTitle, QStringLiteral("西斜面"));
    EXPECT_EQ(XMLStandardModule::CurXmlTilt.Index, tilt);
    // The edit is made in the working copy, and the commit carries it to the record and marks that
    // as unsaved.
    XMLStandardModule::CurXmlTilt.NsCoef = 2.5;
    ASSERT_TRUE(XMLStandardModule::CommitTiltXmlSettings(tilt));
    EXPECT_TRUE(TiltGauges[size_t(tilt)].UnsavedFlg);
    // Spoils the working copy without a commit. Begin must then bring back 2.5, which shows that
    // it reads the record and does not keep what was left in the copy.
    XMLStandardModule::CurXmlTilt.NsCoef = 9;
    ASSERT_TRUE(XMLStandardModule::BeginTiltXmlSettings(tilt));
    EXPECT_EQ(XMLStandardModule::CurXmlTilt.NsCoef, 2.5);
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.Kind, KindTilt);

    const int32_t expand = ExpandModule::NewExpandGauge(QStringLiteral("E1"));
    ExpandGauges[size_t(expand)].LoadedFlg = true;
    ASSERT_TRUE(XMLStandardModule::BeginExpandXmlSettings(expand));
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TestCode, QStringLiteral("B1725"));
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.Kind, KindExpand);
    EXPECT_EQ(XMLStandardModule::CurXmlExpand.Index, expand);
    XMLStandardModule::CurXmlExpand.FillMaterial = QStringLiteral("礫混じり土");
    ASSERT_TRUE(XMLStandardModule::CommitExpandXmlSettings(expand));
    EXPECT_TRUE(ExpandGauges[size_t(expand)].UnsavedFlg);
    // Emptying the copy plays the same part here: the fill material can come back only from the
    // record.
    XMLStandardModule::CurXmlExpand = XmlExpandSettings{};
    ASSERT_TRUE(XMLStandardModule::BeginExpandXmlSettings(expand));
    EXPECT_EQ(XMLStandardModule::CurXmlExpand.FillMaterial, QStringLiteral("礫混じり土"));

    // Two tiltmeters exist, so -1 and 2 are the nearest indexes outside the table on either side.
    for (int32_t outside : {-1, 2}) {
        EXPECT_FALSE(XMLStandardModule::BeginTiltXmlSettings(outside));
        EXPECT_FALSE(XMLStandardModule::CommitTiltXmlSettings(outside));
    }
    // There is one extensometer, so 1 is already past the end. Begin and Commit both refuse by
    // returning false.
    EXPECT_FALSE(XMLStandardModule::BeginExpandXmlSettings(1));
    EXPECT_FALSE(XMLStandardModule::CommitExpandXmlSettings(1));
}
