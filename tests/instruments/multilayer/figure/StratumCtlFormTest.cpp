// The multi-layer figure settings, driven as a user drives them: the gauge
// choice and its drawing depth, the depth and displacement scale boxes, the
// plot-date steps, the base dates each pattern needs, the single style set,
// and what OK and Cancel leave.

#include "../MultiLayerFixture.h"
#include "DepthProfileCtlGrid.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/ColFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "document/dates/CopyUndrawListForm.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "instruments/multilayer/figure/StratumCtlForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <iterator>
#include <vector>

namespace {

using DepthProfileCtlGrid::ClickCell;
using DepthProfileCtlGrid::DrawnRows;
using DepthProfileCtlGrid::MarkedRows;

constexpr double Day0 = 44000;

class StratumCtlFormTest : public MultiLayerFixture {
protected:
    // A gauge of `surveys` surveys one day apart, drilled `drill` m deep.
    static void AddGauge(const QString& name, int32_t surveys, double drill)
    {
        const int32_t g = StratumModule::NewStratumGauge(name);
        StratumGaugeRecord& record = Entry(g);
        record.Header.DrillDepth = drill;
        for (int32_t i = 0; i < surveys; ++i)
            record.Surveys.push_back(MakeSurvey(Day0 + i, {{1, 0}, {2, double(-i)}, {3, 0}}));
        record.SurveyCount = surveys;
        record.Surveys.emplace_back();
    }
    static std::unique_ptr<CFigStratum> Figure(const QString& name)
    {
        auto f = std::make_unique<CFigStratum>();
        f->SetHeight(150);
        f->SiHeight = 20;
        f->fileName = name;
        return f;
    }
    static QByteArray Bytes(const CFigStratum& f)
    {
        BinaryWriter out;
        f.FileSave(out, 0, QStringLiteral("7.03.000"));
        return out.TakeData();
    }
    static bool Edit(CFigStratum& f, std::function<void(StratumCtlForm&)> user)
    {
        OnNextModal<StratumCtlForm>(std::move(user));
        return f.ShowProperty();
    }
};

// Choosing a gauge drilled 30 m on a 150 mm figure with a 20 mm band proposes
// 35 m at a pitch of 5 m; a gauge without a drilled depth keeps the depth set.
TEST_F(StratumCtlFormTest, ChoosingAGaugeProposesItsDrawingDepthAndScale)
{
    AddGauge(QStringLiteral("S0"), 2, 0);
    AddGauge(QStringLiteral("S1"), 4, 30);
    auto f = Figure(QStringLiteral("S0"));
    f->DrawDepth = 0;
    EXPECT_TRUE(Edit(*f, [&](StratumCtlForm& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("多層移動量計(変位柱状図)の詳細設定"));
        EXPECT_EQ(d.Text2->text(), QStringLiteral("50.0")) << "no drilled depth: 50 m, no division by it";
        ChooseEntry(d.Combo1, 1);
        EXPECT_EQ(d.Text2->text(), QStringLiteral("35.0"));
        EXPECT_EQ(d.Text3->text(), QStringLiteral("3.7143"));
        // The scale reads "1mあたり [box] mm で作図", with a blank the pipe strain dialog lacks.
        EXPECT_EQ(d.Label8->text(), QStringLiteral("1mあたり"));
        EXPECT_EQ(d.Label9->text(), QStringLiteral("mm で作図"));
        EXPECT_EQ(d.txtMePitch->text(), QStringLiteral("5.00"));
        EXPECT_EQ(d.Text4->text(), QStringLiteral("S1"));
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 2, 3, 4}));
        EXPECT_TRUE(d.vaSpread1->ColHidden(StratumCtlForm::CoefficientColumn)) << "no coefficients";
        EXPECT_TRUE(d.ExCombo2[1]->isHidden() && d.ExCombo2[2]->isHidden()) << "one style set";
        EXPECT_TRUE(d.Frame6->isHidden() && d.ChkRuiseki->isHidden());
        // Both pages, for looking at.
        EXPECT_TRUE(d.grab().toImage().save(QDir::currentPath() + QStringLiteral("/StratumCtlFormData.png")));
        d.TabStrip1->setCurrentIndex(1);
        EXPECT_TRUE(d.grab().toImage().save(QDir::currentPath() + QStringLiteral("/StratumCtlForm.png")));
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f->fileName, QStringLiteral("S1"));
    EXPECT_EQ(f->DrawDepth, 35.0);
    EXPECT_EQ(f->MePitch, 5.0);
}

// The depth follows each chosen gauge: the multiple of the pitch above its
// drilled depth plus 1 m, a full pitch higher when that is itself a multiple.
TEST_F(StratumCtlFormTest, TheDrawingDepthSnapsAboveEachChosenGaugesDrilledDepth)
{
    AddGauge(QStringLiteral("S0"), 2, 20);
    struct Case {
        double drill;
        double depth;
        const char* scale;
    };
    const Case cases[] = {{30, 35, "3.7143"}, {8, 10, "13.0000"}, {12.5, 14, "9.2857"}};
    for (const Case& c : cases)
        AddGauge(QString::number(c.drill), 2, c.drill);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.drill);
        auto f = Figure(QStringLiteral("S0"));
        f->DrawDepth = 25;
        f->AutoMePitch = -1;
        f->AutoMeSubPitch = -1;
        EXPECT_TRUE(Edit(*f, [&](StratumCtlForm& d) {
            EXPECT_EQ(d.Text2->text(), QStringLiteral("25.0")) << "the first fill keeps the depth";
            ChooseEntry(d.Combo1, int(k) + 1);
            EXPECT_EQ(d.Text2->text(), QString::number(c.depth, 'f', 1));
            EXPECT_EQ(d.Text3->text(), QString::fromLatin1(c.scale));
            Press(d, QStringLiteral("OKButton"));
        }));
        EXPECT_EQ(f->DrawDepth, c.depth);
        if (c.drill == 30) {
            EXPECT_EQ(f->MePitch, 5.0);
            EXPECT_EQ(f->MeSubPitch, 1.0);
        }
    }
}

// 作図日選択 starts a new count at every base row, up to the next one, and
// counts backwards from the first.
TEST_F(StratumCtlFormTest, PlotDatesAreEveryNthRowCountedFromEachBaseRow)
{
    AddGauge(QStringLiteral("S1"), 10, 30);
    struct Case {
        std::vector<int32_t> bases;
        const char* step;
        std::vector<int32_t> drawn;
    };
    const Case cases[] = {{{2, 6}, "2", {2, 4, 6, 8, 10}}, {{5}, "3", {2, 5, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto f = Figure(QStringLiteral("S1"));
        EXPECT_TRUE(Edit(*f, [&](StratumCtlForm& d) {
            SpreadGrid& grid = *d.vaSpread1;
            ClickCell(grid, 1, StratumCtlForm::ReferenceColumn);
            for (int32_t row : c.bases)
                ClickCell(grid, row, StratumCtlForm::ReferenceColumn);
            EXPECT_EQ(MarkedRows(grid), c.bases);
            TypeInto(d.TextMakeFig, QString::fromLatin1(c.step));
            Press(d, QStringLiteral("CommandMakeFig3"));
            EXPECT_EQ(DrawnRows(grid), c.drawn);
            Press(d, QStringLiteral("OKButton"));
        }));
        EXPECT_EQ(f->LstDateUndraw.count(), 10 - int32_t(c.drawn.size()));
        EXPECT_EQ(f->ListDateStandard.count(), int32_t(c.bases.size()));
    }
}

// A typed scale stores the full quotient of the band below the title; the
// boxes show it rounded.
TEST_F(StratumCtlFormTest, ATypedScaleStoresTheFullDepthAndShowsItRounded)
{
    AddGauge(QStringLiteral("S1"), 3, 30);
    auto f = Figure(QStringLiteral("S1"));
    f->SiHeight = 10;
    f->DrawDepth = 35;
    EXPECT_TRUE(Edit(*f, [&](StratumCtlForm& d) {
        d.TabStrip1->setCurrentIndex(1);
        messages.clear();
        TypeInto(d.Text3, QStringLiteral("3"));
        ClickInto(d.Text7);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_EQ(d.Text2->text(), QStringLiteral("46.7"));
        EXPECT_EQ(d.Text3->text(), QStringLiteral("3.0000"));
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(f->DrawDepth, 140.0 / 3);
}

// Patterns B and C measure from one base date: OK with two is refused and
// the dialog stays open until one is left; pattern A takes both.
TEST_F(StratumCtlFormTest, OkAsksForTheBaseDatesThePatternNeeds)
{
    AddGauge(QStringLiteral("S1"), 5, 30);
    const QString ask = QStringLiteral("観測基準年月日を設定してください。");
    for (int32_t pattern : {0, 1, 2}) {
        SCOPED_TRACE(pattern);
        auto f = Figure(QStringLiteral("S1"));
        f->DrawPattern = pattern;
        f->ListDateStandard.Add(Day0 + 1);
        f->ListDateStandard.Add(Day0 + 3);
        EXPECT_TRUE(Edit(*f, [&](StratumCtlForm& d) {
            EXPECT_EQ(MarkedRows(*d.vaSpread1), (std::vector<int32_t>{2, 4}));
            messages.clear();
            Press(d, QStringLiteral("OKButton"));
            if (pattern == 0)
                return;
            EXPECT_EQ(messages, QStringList{ask});
            EXPECT_TRUE(d.isVisible());
            ClickCell(*d.vaSpread1, 3, StratumCtlForm::ReferenceColumn);
            EXPECT_EQ(MarkedRows(*d.vaSpread1), std::vector<int32_t>{3});
            messages.clear();
            Press(d, QStringLiteral("OKButton"));
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        }));
        EXPECT_EQ(f->ListDateStandard.count(), pattern == 0 ? 2 : 1);
        if (pattern != 0) {
            EXPECT_EQ(f->ListDateStandard.Item(1), Day0 + 2);
        }
    }
}

// Each box of the whole page is checked as it is left. The displacement box
// takes 0.1 to 999.9 mm, the range its message shows; 10 mm on the 20 mm bar
// is a scale of 2. A pitch with a point is held to its digits.
TEST_F(StratumCtlFormTest, TheBoxesTakeWhatTheirRangesAllowAsTheUserTypes)
{
    AddGauge(QStringLiteral("S1"), 3, 30);
    auto f = Figure(QStringLiteral("S1"));
    f->DrawDepth = 35;
    f->DrawStyle = 3;
    f->AutoMePitch = 0;
    const QString range = QStringLiteral("値が有効範囲にありません。\r入力範囲(0.1～999.9)");
    struct Case {
        const char* box;
        const char* typed;
        QString message; // empty: accepted
        const char* shown;
    };
    const Case cases[] = {
        {"Text5", "1000", range, "200.0"},
        {"Text5", "99999.9", range, "200.0"},
        {"Text5", "0.05", range, "200.0"},
        {"Text5", "12.34", QStringLiteral("値の精度が有効ではありません。\r入力範囲(0.1～999.9)"), "200.0"},
        {"Text5", "999.9", {}, "999.9"},
        {"Text5", "10", {}, "10.0"},
        {"Text3", "0.005", QStringLiteral("0.01mm 以上に設定してください。"), "3.7143"},
        {"txtMePitch", "010.00", QStringLiteral("値の精度が有効ではありません。\r入力範囲(0.00～10.00)"), "2.00"},
        {"txtMePitch", "010", {}, "10.00"},
    };
    EXPECT_TRUE(Edit(*f, [&](StratumCtlForm& d) {
        d.TabStrip1->setCurrentIndex(1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            messages.clear();
            auto* box = Child<QLineEdit>(d, QString::fromLatin1(c.box));
            d.TabStrip1->setCurrentIndex(1);
            TypeInto(box, QString::fromLatin1(c.typed));
            ClickInto(box == d.Text7 ? d.Text5 : d.Text7);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            } else {
                EXPECT_EQ(messages, QStringList{c.message});
            }
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        }
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_DOUBLE_EQ(f->MoveRate, 2.0);
    EXPECT_EQ(f->MePitch, 10.0);
    EXPECT_EQ(f->DrawStyle, 3) << "no control of the dialog edits it";
}

// Cancel after every kind of edit, 設定コピー from a figure of another gauge
// included, leaves the figure as it was to the byte, its gauge name too.
TEST_F(StratumCtlFormTest, CancelAfterAnyEditLeavesTheFigureAsItWas)
{
    AddGauge(QStringLiteral("S1"), 3, 30);
    AddGauge(QStringLiteral("S2"), 4, 10);
    ColFigure sheet;
    CFigure* edited = sheet.Add(Figure(QStringLiteral("S1")));
    auto source = Figure(QStringLiteral("S2"));
    source->LstDateUndraw.Add(Day0 + 1);
    sheet.Add(std::move(source));
    DrawingCheckDataCopier_::TargetLstFigure = &sheet;
    DrawingCheckDataCopier_::TargetRowIndex = 10;
    DrawingCheckDataCopier_::TargetColIndex = 1;
    auto& figure = static_cast<CFigStratum&>(*edited);
    figure.DrawDepth = 35;
    const QByteArray before = Bytes(figure);
    EXPECT_FALSE(Edit(figure, [&](StratumCtlForm& d) {
        ChooseEntry(d.Combo1, 1);
        OnNextModal<CopyUndrawListForm>([](CopyUndrawListForm& copy) {
            auto* view = Child<SpreadGrid>(copy, QStringLiteral("FigSpread"))->findChild<QTableView*>();
            const QPoint cell = view->visualRect(view->model()->index(8, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
        });
        Press(d, QStringLiteral("CommandOtherGraph"));
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 3, 4})) << "S2's undrawn date";
        TypeInto(d.Text6, QStringLiteral("別の題"));
        d.TabStrip1->setCurrentIndex(1);
        TypeInto(d.Text5, QStringLiteral("10"));
        ClickInto(d.Text7);
        Press(d, QStringLiteral("CANCELButton"));
    }));
    DrawingCheckDataCopier_::TargetLstFigure = nullptr;
    EXPECT_EQ(figure.fileName, QStringLiteral("S1"));
    EXPECT_EQ(Bytes(figure), before);
}

} // namespace
