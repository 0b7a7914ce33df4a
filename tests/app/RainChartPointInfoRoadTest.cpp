// The date and rainfall under the pointer in the composed program: a sheet of
// a rain chart and a title, opened from the site tree, answers the pointer
// resting over the chart's tenth day at the height of 30 mm with a tip at the
// pointer (RainChartPointInfo.png in the build folder); over the title or the
// empty paper no tip shows.

#include "SheetSiteFixture.h"
#include "WeatherChartReadings.h"

#include "common/LocaleDate.h"
#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/elements/CFigTitle.h"
#include "document/sheetwindow/detail/PointInfoTip.h"
#include "instruments/weather/charts/CFigRain.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

class RainChartPointInfoRoadTest : public SheetSiteFixture, protected WeatherChartReadings {
protected:
    // The chart's plot starts 20 mm right of its left edge and shows 30 days
    // over 180 mm, 6 mm a day; 0 to 100 mm of rain over its 150 mm height.
    static constexpr double PlotLeft = 20.0;
    static constexpr double DayWidth = 6.0;
    static constexpr double MmPerRain = 1.5;
    static constexpr double TitleBottom = 160.0;
    static inline const double Day0 = ChartRecordingView::Day0;

    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSite({QStringLiteral("W-1")}, [] {
            AddWeather(KindRain, QStringLiteral("R-1"), {{9.0, 12.0}, {10.0, 30.0}, {11.0, 4.0}});
            CDrawInfo* sheet = ProgramSheets::Current().Add(std::make_shared<CDrawInfo>());
            sheet->Caption = QStringLiteral("雨量図");
            // The period stays as set, not the readings' own.
            sheet->AutoFinish = false;
            sheet->PaperInfo().SetPaperSize(5);
            sheet->PaperInfo().PaperView = 2;
            CGraphInfo& frame = sheet->GraphInfo();
            frame.OrgX = 30.0;
            frame.OrgY = 20.0;
            frame.SetWidthTotal(200.0);
            frame.SetWidthTitle(PlotLeft);
            frame.SetWidthLegend(0.0);
            frame.DateStart = Day0;
            frame.DateEnd = Day0 + 30.0;

            auto rain = std::make_unique<CFigRain>();
            rain->SetWidth(200.0);
            rain->SetHeight(150.0);
            rain->SetfileName(QStringLiteral("R-1"));
            rain->Title = QStringLiteral("日雨量");
            rain->AutoDataYMax = false;
            rain->DataYMax = 100.0;
            rain->AutoMePitch = false;
            rain->MePitch = 20.0;
            sheet->LstFigure.Add(std::move(rain));

            auto title = std::make_unique<CFigTitle>();
            title->Title = QStringLiteral("北山地区 日雨量");
            title->SetBottom(TitleBottom);
            title->SetWidth(200.0);
            title->SetHeight(15.0);
            sheet->LstFigure.Add(std::move(title));
            GenbaModule::SetGraphNameList();
        });
        ASSERT_NE(Open(), nullptr);
        DoubleClick(SheetLeaf(QStringLiteral("雨量図")));
        ASSERT_EQ(Documents().size(), 1);
        sheet = Sheet(QStringLiteral("雨量図"));
        ASSERT_NE(sheet, nullptr);
        form = dynamic_cast<PaperForm*>(sheet->PaperView());
        ASSERT_NE(form, nullptr);
        Settle();
        // The rest the window waits for runs out at the next turn of the event loop.
        form->PointInfo().SetRestInterval(0);
    }

    // The picture pixel nearest the graph point.
    QPoint PixelOf(double gx, double gy) const
    {
        const CViewInfo& v = form->ViewInfo;
        const QWidget& picture = form->Picture();
        const double baseX = sheet->GraphInfo().OrgX + sheet->PaperOffsetX();
        const double baseY = sheet->GraphInfo().OrgY + sheet->PaperOffsetY();
        const double xmm = (gx + baseX - v.Left) / v.rate();
        const double ymm = (v.Top - baseY - gy) / v.rate();
        return QPoint(int(std::lround(xmm * picture.logicalDpiX() / 25.4)),
                      int(std::lround(ymm * picture.logicalDpiY() / 25.4)));
    }
    QPointF GraphAt(QPoint pixel) const
    {
        const QWidget& picture = form->Picture();
        return sheet->WindowToGraph(form->ViewInfo, pixel.x() * 25.4 / picture.logicalDpiX(),
                                    pixel.y() * 25.4 / picture.logicalDpiY());
    }

    // The pointer comes to rest at the pixel: a move, then the event loop turns.
    QString RestAt(QPoint pixel)
    {
        QWidget& picture = form->Picture();
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), picture.mapToGlobal(QPointF(pixel)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&picture, &move);
        QApplication::processEvents();
        return form->PointInfo().Text();
    }

    // The picture with the tip over it where it stands on the screen.
    QImage PictureWithTip() const
    {
        QWidget& picture = form->Picture();
        QImage image = picture.grab().toImage();
        if (QLabel* tip = form->PointInfo().Window(); tip && tip->isVisible()) {
            QPainter painter(&image);
            painter.drawPixmap(picture.mapFromGlobal(tip->pos()), tip->grab());
        }
        return image;
    }

    CDrawInfo* sheet = nullptr;
    PaperForm* form = nullptr;
};

TEST_F(RainChartPointInfoRoadTest, TheTenthDayAt30mmShowsItsDateAndRainfallBesideThePointer)
{
    const QPoint over = PixelOf(PlotLeft + 10.5 * DayWidth, 30.0 * MmPerRain);
    // The pixel's own graph point lies on the tenth day at 30 mm, as the window measures it.
    const QPointF at = GraphAt(over);
    ASSERT_EQ(std::floor((at.x() - PlotLeft) / DayWidth), 10.0);
    ASSERT_EQ(std::lround(at.y() / MmPerRain), 30);

    const QString text = RestAt(over);
    EXPECT_EQ(text, QStringLiteral("日付：") + LocaleDate::StandardDateText(Day0 + 10.0)
                        + QStringLiteral(", 降水量：30(mm)"));
    EXPECT_EQ(text, QStringLiteral("日付：2024/04/11, 降水量：30(mm)"));
    const QLabel* tip = form->PointInfo().Window();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_GE(tip->width(), tip->fontMetrics().horizontalAdvance(text)) << "the whole text shows";
    EXPECT_TRUE(tip->geometry().adjusted(-24, -24, 24, 24).contains(form->Picture().mapToGlobal(over)));
    PictureWithTip().save(QDir::currentPath() + QStringLiteral("/RainChartPointInfo.png"));

    // A day later and lower on the scale, once the pointer rests again.
    EXPECT_EQ(RestAt(PixelOf(PlotLeft + 11.5 * DayWidth, 4.0 * MmPerRain)),
              QStringLiteral("日付：2024/04/12, 降水量：4(mm)"));
}

TEST_F(RainChartPointInfoRoadTest, NoTipShowsOverTheTitleOrTheEmptyPaper)
{
    ASSERT_FALSE(RestAt(PixelOf(PlotLeft + 10.5 * DayWidth, 30.0 * MmPerRain)).isEmpty());
    struct Place {
        const char* what;
        double gx;
        double gy;
    };
    const Place places[] = {
        {"the title", 100.0, TitleBottom + 7.5},
        {"the paper above the figures", 100.0, TitleBottom + 25.0},
        {"the paper below the chart", 100.0, -10.0},
    };
    for (const Place& place : places) {
        EXPECT_TRUE(RestAt(PixelOf(place.gx, place.gy)).isEmpty()) << place.what;
        EXPECT_FALSE(form->PointInfo().Window()->isVisible()) << place.what;
    }
}

} // namespace
