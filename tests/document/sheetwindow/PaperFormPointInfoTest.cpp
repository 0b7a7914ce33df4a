// The information text where the pointer rests over a sheet window. The sheet
// asks the rain charts whose height band holds the point, the last one in list
// order answering; the window asks only once the pointer has rested, shows the
// answer in a tip at the pointer, hides it as soon as the pointer moves on,
// leaves or presses, and asks nothing while a command is in force.

#include "SheetWindowTestSupport.h"

#include "document/IPointInfoFigure.h"
#include "document/sheetwindow/detail/PointInfoTip.h"
#include "drawing/Vector.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// A chart of a type code that answers its name at every point.
class AnsweringChart final : public CFigure, public IPointInfoFigure {
public:
    AnsweringChart(int16_t type, double bottom, double height, QString name)
        : type_(type), name_(std::move(name))
    {
        SetBottom(bottom);
        SetHeight(height);
        SetWidth(300.0);
    }
    int16_t FigType() const override { return type_; }
    QString GetInfoOnPoint(const CViewInfo&, const CGraphInfo&, double rate, const Vector&) const override
    {
        return rate == 0.0 ? name_ : QStringLiteral("rate given");
    }

private:
    int16_t type_;
    QString name_;
};

constexpr int16_t RainType = 11;

class PaperFormPointInfoTest : public SheetWindowTest {
protected:
    void SetUp() override
    {
        SheetWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // Over the sketched rows, which answer nothing: two rain charts that
        // overlap from 40 to 60 mm and an answering figure of another kind.
        sheet->LstFigure.Add(std::make_unique<AnsweringChart>(RainType, 0.0, 60.0, QStringLiteral("下段")));
        sheet->LstFigure.Add(std::make_unique<AnsweringChart>(RainType, 40.0, 40.0, QStringLiteral("上段")));
        sheet->LstFigure.Add(std::make_unique<AnsweringChart>(150, 100.0, 20.0, QStringLiteral("他種")));
        form->PointInfo().SetRestInterval(0);
    }

    // The picture position, in millimetres, of the graph point.
    QPointF PictureMm(double gx, double gy) const
    {
        const CViewInfo& v = form->ViewInfo;
        const double baseX = sheet->GraphInfo().OrgX + sheet->PaperOffsetX();
        const double baseY = sheet->GraphInfo().OrgY + sheet->PaperOffsetY();
        return QPointF((gx + baseX - v.Left) / v.rate(), (v.Top - baseY - gy) / v.rate());
    }
    QPoint PixelOf(double gx, double gy) const
    {
        const QPointF mm = PictureMm(gx, gy);
        return Pixels(mm.x(), mm.y());
    }
    // The text the sheet answers at the graph point, starting from `before`.
    QString SheetAnswer(double gx, double gy, const QString& before = QStringLiteral("前のまま"))
    {
        SheetViewEvents events(*sheet);
        CViewInfo view = form->ViewInfo;
        QString info = before;
        events.GrRequestFigureIndexOnPoint(view, PictureMm(gx, gy), info);
        return info;
    }
    void Move(QPoint at)
    {
        QWidget& picture = form->Picture();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), picture.mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&picture, &move);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&form->Picture(), &leave);
    }
    int Requests() const { return int(log.count(QStringLiteral("GrRequestFigureIndexOnPoint"))); }
    QString Tip() const { return form->PointInfo().Text(); }
};

TEST_F(PaperFormPointInfoTest, TheSheetAsksTheRainChartsWhoseHeightHoldsThePoint)
{
    struct Case {
        double y;
        const char* answer;
    };
    const Case cases[] = {
        {20.0, "下段"},
        {0.0, "下段"},      // a chart's bottom belongs to it
        {50.0, "上段"},     // the later chart wins where they overlap
        {80.0, "上段"},     // and its top belongs to it
        {90.0, "前のまま"}, // between the charts the text is left as it was
        {110.0, "前のまま"}, // a figure of another kind is not asked
        {-20.0, "前のまま"}, // below every figure
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetAnswer(150.0, c.y), QString::fromUtf8(c.answer)) << c.y;
    // The point's x is not tested against the chart.
    EXPECT_EQ(SheetAnswer(-500.0, 20.0), QStringLiteral("下段"));
}

TEST_F(PaperFormPointInfoTest, ARestingPointerShowsTheAnswerBesideItAndAMoveHidesIt)
{
    const QPoint over = PixelOf(150.0, 20.0);
    for (int i = 0; i < 5; ++i)
        Move(over + QPoint(i, 0));
    EXPECT_EQ(Requests(), 0) << "moving asks nothing";
    EXPECT_TRUE(Tip().isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(Requests(), 1) << "one rest, one question";
    EXPECT_EQ(Tip(), QStringLiteral("下段"));
    const QLabel* tip = form->PointInfo().Window();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    const QPoint hotSpot = form->Picture().mapToGlobal(over + QPoint(4, 0));
    EXPECT_TRUE(tip->geometry().adjusted(-24, -24, 24, 24).contains(hotSpot)) << "the tip stands at the pointer";

    Move(PixelOf(150.0, 50.0));
    EXPECT_TRUE(Tip().isEmpty()) << "a move hides the tip at once";
    QApplication::processEvents();
    EXPECT_EQ(Tip(), QStringLiteral("上段"));

    for (const double y : {90.0, 110.0}) {
        Move(PixelOf(150.0, y));
        QApplication::processEvents();
        EXPECT_TRUE(Tip().isEmpty()) << "nothing to tell at " << y;
        EXPECT_FALSE(tip->isVisible());
    }
    EXPECT_EQ(Requests(), 4);
}

TEST_F(PaperFormPointInfoTest, TheTipGoesWhenThePointerLeavesOrPresses)
{
    const QPoint over = PixelOf(150.0, 20.0);
    Move(over);
    QApplication::processEvents();
    ASSERT_EQ(Tip(), QStringLiteral("下段"));
    Leave();
    EXPECT_TRUE(Tip().isEmpty());

    Move(over + QPoint(1, 0));
    Leave();
    QApplication::processEvents();
    EXPECT_TRUE(Tip().isEmpty());
    EXPECT_EQ(Requests(), 1) << "a rest still awaited is forgotten when the pointer leaves";

    Move(over);
    QApplication::processEvents();
    ASSERT_EQ(Tip(), QStringLiteral("下段"));
    QTest::mouseClick(&form->Picture(), Qt::LeftButton, Qt::NoModifier, over);
    EXPECT_TRUE(Tip().isEmpty()) << "a press hides it";
}

TEST_F(PaperFormPointInfoTest, NothingIsAskedWhileACommandIsInForce)
{
    Click("GR_QUOTE");
    ASSERT_EQ(form->CommandID(), 15);
    Move(PixelOf(150.0, 20.0));
    QApplication::processEvents();
    EXPECT_EQ(Requests(), 0);
    EXPECT_TRUE(Tip().isEmpty());

    QTest::keyClick(&form->Picture(), Qt::Key_Escape);
    ASSERT_EQ(form->CommandID(), -1);
    Move(PixelOf(150.0, 21.0));
    QApplication::processEvents();
    EXPECT_EQ(Tip(), QStringLiteral("下段")) << "idle again";
}

} // namespace
