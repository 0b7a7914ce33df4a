// The frame of the direction figures on a recording view: sides, title line
// and name, axes with the north mark, axis texts through each kind's index
// map, distance rings with their values and unit, and the period.
#include "DirectionFigureTestSupport.h"

#include "common/TypeModule.h"
#include "drawing/FullWidthForm.h"

namespace {

using DirectionFrameTest = DirectionDrawTest;

TEST_F(DirectionFrameTest, SidesTitleLineAndAxesWithTheNorthMark)
{
    auto tilt = Placed<CFigTiltB>();
    tilt->KoName = QStringLiteral("孔");
    DrawFigure(*tilt);
    EXPECT_DOUBLE_EQ(tilt->Width(), 100.0) << "the figure spans the sheet's graph width";
    for (const auto& side : {std::array{0.0, 0.0, 100.0, 0.0}, std::array{0.0, -100.0, 100.0, -100.0},
                             std::array{0.0, 0.0, 0.0, -100.0}, std::array{100.0, 0.0, 100.0, -100.0}})
        EXPECT_TRUE(DrewNear(side[0], side[1], side[2], side[3])) << side[0] << " " << side[1];

    // A title of n characters at size T: centred 5 + 0.6 n T right of Left,
    // underlined over 1.2 n T from Left + 5.
    const TextBox title = TextAt(QStringLiteral("地盤傾斜計傾斜方向図"));
    ASSERT_TRUE(title.found);
    EXPECT_NEAR(title.x, 5.0 + 0.6 * 10 * 5.0, 0.15);
    EXPECT_NEAR(title.y, -4.0, 0.15);
    EXPECT_TRUE(DrewNear(5.0, -7.0, 65.0, -7.0));
    const TextBox name = TextAt(QStringLiteral("孔"));
    ASSERT_TRUE(name.found);
    EXPECT_NEAR(name.x, 65.0 + 3.0 + 3.0, 0.15);

    EXPECT_TRUE(DrewNear(Cx, AxisTop, Cx, AxisBottom));
    EXPECT_TRUE(DrewNear(85.0, Cy, 15.0, Cy));
    EXPECT_TRUE(DrewNear(Cx, AxisTop, Cx - 0.433 * Arrow, AxisTop - 0.75 * Arrow));
    EXPECT_TRUE(DrewNear(Cx - 0.433 * Arrow, AxisTop - 0.75 * Arrow, Cx + 0.433 * Arrow, AxisTop - 1.25 * Arrow));
    EXPECT_EQ(Count("Ellipse"), 0) << "no scale without a maximum";

    for (int16_t side = 0; side < 4; ++side)
        tilt->SetWriteWaku(side, false);
    DrawFigure(*tilt);
    EXPECT_FALSE(DrewNear(0.0, 0.0, 100.0, 0.0));
    EXPECT_FALSE(DrewNear(0.0, 0.0, 0.0, -100.0));

    // Without the title line the name takes the title's place from Left + 5.
    tilt->TiFont.Color = -1;
    DrawFigure(*tilt);
    EXPECT_FALSE(TextAt(QStringLiteral("地盤")).found);
    EXPECT_FALSE(DrewNear(5.0, -7.0, 65.0, -7.0));
    const TextBox alone = TextAt(QStringLiteral("孔"));
    ASSERT_TRUE(alone.found);
    EXPECT_NEAR(alone.x, 5.0 + 1.5, 0.15);
    EXPECT_NEAR(alone.y, -4.0, 0.15);
}

TEST_F(DirectionFrameTest, EachKindShowsItsAxisTextsAtItsEnds)
{
    auto clino = Placed<CFigClinoPoleB>();
    DrawFigure(*clino);
    EXPECT_FALSE(DrewNear(Cx, AxisTop, Cx - 0.433 * Arrow, AxisTop - 0.75 * Arrow)) << "no north mark";
    EXPECT_TRUE(DrewNear(Cx, AxisTop, Cx, AxisBottom)) << "the axis still reaches a above the half-length";
    struct End {
        const char16_t* text;
        double x, y;
    };
    // Symbols of L characters: top (cx, top + K), bottom (cx, bottom - K),
    // right (right + L K, cy), left (left - L K, cy).
    for (const End& e : {End{u"Ｘ－", Cx, AxisTop + 3.0}, End{u"Ｘ＋", Cx, AxisBottom - 3.0},
                         End{u"Ｙ－", 85.0 + 6.0, Cy}, End{u"Ｙ＋", 15.0 - 6.0, Cy}}) {
        const TextBox box = TextAt(QString::fromUtf16(e.text));
        ASSERT_TRUE(box.found) << QString::fromUtf16(e.text).toStdString();
        EXPECT_NEAR(box.x, e.x, 0.15) << QString::fromUtf16(e.text).toStdString();
        EXPECT_NEAR(box.y, e.y, 0.15) << QString::fromUtf16(e.text).toStdString();
    }

    // A subscript begins where its symbol ends, in half the size.
    auto tilt = Placed<CFigTiltB>();
    tilt->SetAxisSmallText(2, QStringLiteral("1"));
    tilt->SetAxisLargeText(3, QString());
    DrawFigure(*tilt);
    const TextBox sub = TextAt(QStringLiteral("１"));
    ASSERT_TRUE(sub.found);
    EXPECT_NEAR(sub.x, 85.0 + 1.5 * 3.0 + 0.75, 0.15);
    EXPECT_NEAR(sub.height, 1.5, 0.15);
    EXPECT_TRUE(TextAt(QStringLiteral("Ｅ")).found);
    EXPECT_FALSE(TextAt(QStringLiteral("Ｗ")).found) << "an empty symbol draws nothing";
}

TEST_F(DirectionFrameTest, RingsWithTheirValuesAndTheUnit)
{
    struct Case {
        double pitch;
        std::vector<const char*> values;
    };
    // s = 35 / 10 = 3.5 mm per second; limit 10 - 4.5 / 3.5 = 8.71.
    const Case cases[] = {{2.0, {"2", "4", "6", "8"}},
                          {0.5, {"0.5", "1.0", "1.5", "8.5"}},
                          {12.0, {}}};
    for (const Case& c : cases) {
        auto tilt = Placed<CFigTiltB>();
        tilt->DataMax = 10.0;
        tilt->MePitch = c.pitch;
        DrawFigure(*tilt);
        EXPECT_EQ(Count("Ellipse"), c.pitch == 0.5 ? 17 : int(c.values.size())) << c.pitch;
        for (const char* v : c.values)
            EXPECT_TRUE(TextAt(QString::fromLatin1(v)).found) << v;
        const TextBox unit = TextAt(QStringLiteral("（秒）"));
        ASSERT_TRUE(unit.found) << c.pitch;
        const double lastValue = c.values.empty() ? 0.0 : QString::fromLatin1(c.values.back()).toDouble();
        EXPECT_NEAR(unit.y, c.values.empty() ? AxisTop : Cy + 3.5 * lastValue + 1.8, 0.15) << c.pitch;
        EXPECT_NEAR(unit.x, Cx + 0.6 * 3.0 * 3.0, 0.15);
    }
    auto gps = Placed<CFigGpsB>();
    gps->DataMax = 1.0;
    gps->MePitch = 0.2;
    DrawFigure(*gps);
    EXPECT_TRUE(TextAt(FullWidthForm(QStringLiteral("(m)"))).found);
    EXPECT_TRUE(TextAt(QStringLiteral("0.8")).found);
    auto clino = Placed<CFigClinoPoleB>();
    clino->DataMax = 1.0;
    clino->MePitch = 0.5;
    DrawFigure(*clino);
    EXPECT_TRUE(TextAt(FullWidthForm(QStringLiteral("(°)"))).found);
}

struct DenseScaleCase {
    const char* name;
    double pitch, dataMax;
    int rings;
};

// Sheets of ten and of fifty direction figures with a scale far finer than
// their boxes can show: every figure costs what its box can show, at most a
// thousand text calls, where each once wrote a thousand values of up to 30
// decimals a character at a time.
TEST_F(DirectionFrameTest, AScaleFinerThanTheBoxDrawsOnlyWhatTheBoxCanShow)
{
    // s = 35 / DataMax mm per unit; M = 3, so half-width values are 1.5 mm a character.
    const DenseScaleCase cases[] = {
        {"a tiny pitch", 1e-300, 10.0, 0},
        {"a pitch of 10^-7", 1e-7, 10.0, 0},
        {"rings 3.5 mm apart of 299 decimals", 1e-299, 1e-298, 8},
    };
    for (const DenseScaleCase& c : cases) {
        for (const int16_t type : {CFigTiltB::TypeCode, CFigGpsB::TypeCode, CFigClinoPoleB::TypeCode}) {
            for (const int sheet : {10, 50}) {
                SCOPED_TRACE(testing::Message() << c.name << ", type " << type << ", " << sheet << " figures");
                std::vector<std::unique_ptr<CPolarFigure>> figures;
                for (int i = 0; i < sheet; ++i) {
                    auto f = NewOfType(type);
                    f->SetLeft(0.0);
                    f->SetBottom(-100.0);
                    f->SetHeight(100.0);
                    f->DataMax = c.dataMax;
                    f->MePitch = c.pitch;
                    figures.push_back(std::move(f));
                }
                surface.Clear();
                for (const auto& f : figures)
                    f->Draw(view, graph, 1.0);
                EXPECT_LE(TextCalls(), 1000 * sheet);
                if (type == CFigTiltB::TypeCode) {
                    EXPECT_EQ(Count("Ellipse"), c.rings * sheet);
                }
            }
        }
    }
    // Values 10 mm high keep the decimals that fit across the box, 200 / 10 of
    // them; rings 7 mm apart at 2 and 4 x 10^-299 leave room for them.
    auto tilt = Placed<CFigTiltB>();
    tilt->DataMax = 1e-298;
    tilt->MePitch = 2e-299;
    tilt->MeFont.Size = 10.0;
    DrawFigure(*tilt);
    const QString value = QStringLiteral("0.") + QString(20, QLatin1Char('0'));
    EXPECT_TRUE(Texts().contains(value + value + QStringLiteral("（秒）"))) << Texts().toStdString();
    tilt->MeFont.Size = 3.0;
    // Without rings the unit stands at the top of the vertical axis.
    tilt->DataMax = 10.0;
    tilt->MePitch = 1e-300;
    DrawFigure(*tilt);
    EXPECT_EQ(Count("Ellipse"), 0);
    EXPECT_NEAR(TextAt(QStringLiteral("（秒）")).y, AxisTop, 0.15);
}

// Sizes no dialog gives once drew for seconds a pass: ring values of a
// negative size moved the rings' limit past the maximum, a thousand rings
// most far outside the box; a negative name size made the margins negative
// and every ring huge.
TEST_F(DirectionFrameTest, ARecordWhoseTextsHaveNoPositiveSizeIsRefused)
{
    for (const int16_t type : {CFigTiltB::TypeCode, CFigGpsB::TypeCode, CFigClinoPoleB::TypeCode}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        auto f = NewOfType(type);
        f->SetLeft(0.0);
        f->SetBottom(-100.0);
        f->SetHeight(100.0);
        // 3.5 mm a unit: values 3 mm high leave rings 1 to 8 of the 10 inside the axes.
        f->DataMax = 10.0;
        f->MePitch = 1.0;
        PolarFigureRecords::ExpectUnusableTextSizesRefused(*this, *f, 35.0);
    }
}

TEST_F(DirectionFrameTest, RingValuesCloserThanHalfTheirHeightAreLeftOutAndOnlyThoseInViewWritten)
{
    // s = 3.5 mm per second: rings 1.4 mm apart leave no room for values 3 mm high.
    auto tilt = Placed<CFigTiltB>();
    tilt->DataMax = 10.0;
    tilt->MePitch = 0.4;
    DrawFigure(*tilt);
    EXPECT_EQ(Count("Ellipse"), 21);
    EXPECT_FALSE(TextAt(QStringLiteral("0.4")).found);
    EXPECT_NEAR(TextAt(QStringLiteral("（秒）")).y, AxisTop, 0.15);
    // 1.75 mm apart there is.
    tilt->MePitch = 0.5;
    DrawFigure(*tilt);
    EXPECT_TRUE(TextAt(QStringLiteral("0.5")).found);

    // A view that shows only the upper half of the figure writes the values there alone,
    // and the unit stands where it stands in the whole view.
    const TextBox unit = TextAt(QStringLiteral("（秒）"));
    view.Height = 40;
    DrawFigure(*tilt);
    EXPECT_TRUE(TextAt(QStringLiteral("8.5")).found);
    EXPECT_FALSE(TextAt(QStringLiteral("0.5")).found) << "at y " << Cy + 1.75 + 1.8 << ", below the view";
    EXPECT_NEAR(TextAt(QStringLiteral("（秒）")).y, unit.y, 1e-9);
}

TEST_F(DirectionFrameTest, ThePeriodIsDatesOnlyForDailyReadingsAndWithTimesOtherwise)
{
    AddTilt(QStringLiteral("T-1"), {{0, 0.0, 0.0}, {5, 1.0, 1.0}});
    auto tilt = Placed<CFigTiltB>(QStringLiteral("T-1"));
    tilt->DateStart = Day0;
    tilt->DateEnd = Day0 + 5.0;
    DrawFigure(*tilt);
    const auto day = [](double d) { return TypeModule::FormatDateSpacedOrBlank(d, NoDate, CurrentDateFormat); };
    const QString daily = day(Day0) + QStringLiteral("～") + day(Day0 + 5.0);
    const TextBox dates = TextAt(FullWidthForm(daily));
    ASSERT_TRUE(dates.found) << Texts().toStdString();
    EXPECT_NEAR(dates.height, 3.0, 0.15);
    EXPECT_NEAR(dates.y, -97.0, 0.15);
    EXPECT_NEAR(dates.x, 100.0 - 5.0 - 3.0 * daily.size() / 2.0, 0.15);

    AddGps(QStringLiteral("G-1"), {{0.25, 0.0, 0.0, 0.0}, {0.5, 1.0, 1.0, 1.0}}, 1);
    auto gps = Placed<CFigGpsB>(QStringLiteral("G-1"));
    gps->DateStart = Day0 + 0.25;
    gps->DateEnd = Day0 + 0.5;
    DrawFigure(*gps);
    const QString hourly = day(Day0) + QStringLiteral(" (06:00) ～ ") + day(Day0) + QStringLiteral(" (12:00)");
    const TextBox times = TextAt(FullWidthForm(hourly));
    ASSERT_TRUE(times.found) << Texts().toStdString();
    EXPECT_NEAR(times.height, 2.1, 0.15);

    // The latest reading ends the period whatever DateEnd holds.
    tilt->IsFigureDateLatest = true;
    tilt->DateEnd = Day0 + 1.0;
    DrawFigure(*tilt);
    EXPECT_EQ(tilt->DrawEndDate(), Day0 + 5.0);
    EXPECT_TRUE(TextAt(FullWidthForm(daily)).found);
}

} // namespace
