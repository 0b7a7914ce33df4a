// The templates that ship with the program are what their maker writes from
// the figure classes, byte for byte; the drainage-boring one reads back as the
// sheet the command 排水 starts from.

#include "EmptySiteTest.h"
#include "SheetSiteFixture.h"

#include "templates/ShippedTemplates.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/SelectWaterExclusionClass.h"
#include "analysis/regression/figure/CFigCorrelation.h"
#include "analysis/regression/figure/SelectCorrelationForm.h"
#include "analysis/scatter/CFigScatterSpan.h"
#include "app/startup/ProgramComposition.h"
#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigTitle.h"
#include "document/templates/GraphTemplateFiles.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/charts/CFigRain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString ShippedFolder = QStringLiteral(TERVIX_SOURCE_DIR "/../resources/テンプレート一覧");

class ShippedTemplatesTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        // The sheets read here are never shown.
        CDrawInfo::WindowFactory = nullptr;
    }
    void TearDown() override
    {
        ProgramComposition::Compose();
        EmptySiteTest::TearDown();
    }
};

// The shipped template `name` read as its command reads it: its description
// into `description` and its sheet into `sheet`, which is A3 landscape with a
// date scale, one `Figure` and a title row reading `title`, stacked from the
// frame's origin inside the margins; `figure` is left null on a failure.
template <class Figure>
void LoadScaleFigureTitleTemplate(const QString& name, const QString& title, CDrawInfo& sheet,
                                  QString& description, Figure*& figure)
{
    figure = nullptr;
    const QString path = QDir(ShippedFolder).filePath(name);
    ASSERT_EQ(GraphTemplateFiles::ReadDescription(path, description), GraphTemplateFiles::DescriptionResult::Read);
    ASSERT_EQ(GraphTemplateFiles::LoadSheet(path, sheet, GraphTemplateFiles::VersionRule::Known),
              GraphTemplateFiles::LoadResult::Loaded);
    EXPECT_EQ(sheet.PaperInfo().Length_X(), 420.0);
    EXPECT_EQ(sheet.PaperInfo().Length_Y(), 297.0);
    ASSERT_EQ(sheet.LstFigure.count(), 3);
    auto* scale = dynamic_cast<CFigSurveyDate*>(sheet.LstFigure.Item(1));
    auto* row = dynamic_cast<Figure*>(sheet.LstFigure.Item(2));
    auto* titleRow = dynamic_cast<CFigTitle*>(sheet.LstFigure.Item(3));
    ASSERT_NE(scale, nullptr);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(titleRow, nullptr);
    EXPECT_EQ(titleRow->Title, title);

    const CGraphInfo& frame = sheet.GraphInfo();
    EXPECT_EQ(scale->Bottom(), 0.0);
    EXPECT_EQ(row->Bottom(), scale->Height());
    EXPECT_EQ(titleRow->Bottom(), row->Bottom() + row->Height());
    EXPECT_LE(frame.OrgY + titleRow->Bottom() + titleRow->Height(), 297.0 - sheet.PaperInfo().UpperSpace);
    EXPECT_LE(frame.OrgX + frame.WidthTotal(), 420.0 - sheet.PaperInfo().RightSpace + 1e-9);
    figure = row;
}

TEST_F(ShippedTemplatesTest, EveryShippedTemplateIsWhatItsMakerWrites)
{
    QStringList made;
    for (const ShippedTemplates::Template& shipped : ShippedTemplates::All()) {
        SCOPED_TRACE(shipped.fileName.toStdString());
        made << shipped.fileName;
        QFile file(QDir(ShippedFolder).filePath(shipped.fileName));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == shipped.bytes)
            << "write it again: MakeTemplates resources/テンプレート一覧";
    }
    EXPECT_EQ(QDir(ShippedFolder).entryList({QStringLiteral("*.tpl")}, QDir::Files, QDir::Name), made)
        << "each shipped template has its maker";
}

TEST_F(ShippedTemplatesTest, TheDrainageTemplateIsATitleRowOverAPeriodSplitScatterOnA3)
{
    const QString path = QDir(ShippedFolder).filePath(QStringLiteral("A3-散布図(排水ボーリング機能低下).tpl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    BinaryReader header(file.readAll());
    QString version;
    EXPECT_EQ(FileModule::ReadFileHeader(header, QString::fromLatin1(DataFileSignature::Template), version),
              FileModule::HeaderCheckResult::CurrentVersion);
    QString description;
    ASSERT_EQ(GraphTemplateFiles::ReadDescription(path, description), GraphTemplateFiles::DescriptionResult::Read);
    EXPECT_EQ(description,
              QStringLiteral("排水ボーリングの機能低下を、期間ごとの実効雨量と孔内水位の回帰直線で判定します。"));

    CDrawInfo sheet;
    ASSERT_EQ(GraphTemplateFiles::LoadSheet(path, sheet, GraphTemplateFiles::VersionRule::Any),
              GraphTemplateFiles::LoadResult::Loaded);
    EXPECT_EQ(sheet.PaperInfo().Length_X(), 420.0);
    EXPECT_EQ(sheet.PaperInfo().Length_Y(), 297.0);
    ASSERT_EQ(sheet.LstFigure.count(), 2);
    auto* scatter = dynamic_cast<CFigScatterSpan*>(sheet.LstFigure.Item(1));
    auto* title = dynamic_cast<CFigTitle*>(sheet.LstFigure.Item(2));
    ASSERT_NE(scatter, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Title, QStringLiteral("散布図（排水ボーリング機能低下）"));

    // Both rows lie on the paper inside its margins, the title on top.
    const CGraphInfo& frame = sheet.GraphInfo();
    EXPECT_EQ(scatter->Bottom(), 0.0);
    EXPECT_EQ(title->Bottom(), scatter->Height());
    EXPECT_LE(frame.OrgY + title->Bottom() + title->Height(), 297.0 - sheet.PaperInfo().UpperSpace);
    EXPECT_LE(frame.OrgX + frame.WidthTotal(), 420.0 - sheet.PaperInfo().RightSpace + 1e-9);

    // Effective rainfall against the water level as elevation, no instrument
    // named, and two periods that each get a line, nothing sampled yet.
    EXPECT_EQ(scatter->ScatAxis(0).FileKind, KindRain);
    EXPECT_EQ(scatter->ScatAxis(0).DataKind, 1);
    EXPECT_EQ(scatter->ScatAxis(1).FileKind, KindWater);
    EXPECT_EQ(scatter->ScatAxis(1).DataKind, 2);
    EXPECT_TRUE(scatter->ScatAxis(0).fileName.isEmpty());
    EXPECT_TRUE(scatter->ScatAxis(1).fileName.isEmpty());
    ASSERT_EQ(scatter->mColSpan.size(), 2u);
    EXPECT_EQ(scatter->mColSpan[0].SpanName, QStringLiteral("施工後初期"));
    EXPECT_EQ(scatter->mColSpan[1].SpanName, QStringLiteral("近年"));
    EXPECT_NE(scatter->mColSpan[0].Color, scatter->mColSpan[1].Color);
    for (const CScatterSpan& period : scatter->mColSpan) {
        EXPECT_EQ(period.KinjiFlg, FileTrue);
        EXPECT_EQ(period.DivType, 0);
    }
    EXPECT_TRUE(scatter->mColSpanData.empty());
    EXPECT_TRUE(scatter->mColRegFormula.empty());
}

// Each regression template of the command 回帰 reads back, as the command
// reads it, into a title row over one regression figure of the pair its name
// says, base first, with a date scale under it: no instrument, no period and
// no results yet; a rain base shares its box with a rain chart.
TEST_F(ShippedTemplatesTest, EachRegressionTemplateHoldsAFigureOfThePairItsNameSays)
{
    const struct {
        int16_t base;
        int16_t target;
        const char* title;
    } pairs[] = {
        {EffectiveRainKind, WaterLevelKind, "回帰分析図（降水量－孔内水位）"},
        {EffectiveRainKind, GroundTiltKind, "回帰分析図（降水量－地盤傾斜計）"},
        {EffectiveRainKind, GroundExpandKind, "回帰分析図（降水量－地盤伸縮計）"},
        {WaterLevelKind, GroundTiltKind, "回帰分析図（孔内水位－地盤傾斜計）"},
        {WaterLevelKind, GroundExpandKind, "回帰分析図（孔内水位－地盤伸縮計）"},
        // The pair is left to the settings dialog.
        {-1, -1, "回帰分析図"},
    };
    for (int32_t id = 1; id <= SelectCorrelationForm::CombinationCount; ++id) {
        const auto& pair = pairs[id - 1];
        const QString name = SelectCorrelationForm::RegressionTemplateName(id) + QStringLiteral(".tpl");
        SCOPED_TRACE(name.toStdString());
        CDrawInfo sheet;
        QString description;
        CFigCorrelation* figure = nullptr;
        LoadScaleFigureTitleTemplate(name, QString::fromUtf8(pair.title), sheet, description, figure);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(description.contains(QStringLiteral("回帰分析"))) << description.toStdString();

        const CDataARW& regression = figure->ARWSystemData;
        EXPECT_EQ(regression.MinIndexCheck, pair.base);
        EXPECT_EQ(regression.MaxIndexCheck, pair.target);
        // Apart from the pair, a regression as a new one has it.
        CDataARW fresh;
        fresh.MinIndexCheck = pair.base;
        fresh.MaxIndexCheck = pair.target;
        EXPECT_TRUE(regression == fresh);
        EXPECT_EQ(figure->FigType(), 22);

        const CFigure* partner = figure->FigShare();
        if (pair.base == EffectiveRainKind) {
            ASSERT_NE(partner, nullptr);
            EXPECT_EQ(partner->FigType(), CFigRain::TypeCode);
            EXPECT_TRUE(partner->IsShared());
        } else {
            EXPECT_EQ(partner, nullptr);
        }

        // Printed before any instrument is chosen, the sheet draws its rows
        // and opens no message.
        RecordingSurface surface(420, 420);
        DrawSheetOnPage(sheet, surface);
        EXPECT_GT(surface.Count(QStringLiteral("LineTo")), 0);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
}

// Each threshold effective-rainfall template of the command しきい reads
// back, as its chooser reads it, into a title row naming the analysis over one
// threshold figure with a date scale under it: the instrument it judges set,
// every other setting a new figure's, no gauge, period or trial yet.
TEST_F(ShippedTemplatesTest, EachThresholdRainTemplateHoldsAFigureJudgingTheInstrumentItsNameSays)
{
    const struct {
        const char* fileName;
        int32_t judged;
        const char* title;
    } analyses[] = {
        {"A3-しきい実効雨量(降水量-地盤変位しきい実効雨量).tpl", 1, "しきい実効雨量（降水量－地盤変位）"},
        {"A3-しきい実効雨量(降水量-水位上昇しきい実効雨量).tpl", 0, "しきい実効雨量（降水量－水位上昇）"},
    };
    for (int32_t index = 0; index < SelectWaterExclusionClass::ClassCount; ++index) {
        const auto& analysis = analyses[index];
        const QString name = SelectWaterExclusionClass::WaterExclusionTemplateName(index) + QStringLiteral(".tpl");
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(name, QString::fromUtf8(analysis.fileName));
        CDrawInfo sheet;
        QString description;
        CFigWaterExclusion* figure = nullptr;
        LoadScaleFigureTitleTemplate(name, QString::fromUtf8(analysis.title), sheet, description, figure);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(description.contains(QStringLiteral("しきい実効雨量"))) << description.toStdString();
        EXPECT_EQ(figure->FigType(), 25);

        // Apart from the instrument judged and the grid lines, the settings of
        // a new figure: no gauge, no period, no trial kept.
        EXPECT_EQ(figure->FluctuationDataType, analysis.judged);
        EXPECT_TRUE(figure->DrawMemoriLine);
        CFigWaterExclusion fresh;
        EXPECT_EQ(figure->Title, fresh.Title);
        EXPECT_TRUE(figure->fileName.isEmpty());
        EXPECT_TRUE(figure->RainDataName.isEmpty());
        EXPECT_TRUE(figure->FluctuationDataName.isEmpty());
        EXPECT_EQ(figure->BeginDateInBeforeExec, fresh.BeginDateInBeforeExec);
        EXPECT_EQ(figure->EndDateInAfterExec, fresh.EndDateInAfterExec);
        EXPECT_EQ(figure->AlphaTrialBegin, fresh.AlphaTrialBegin);
        EXPECT_EQ(figure->NTrialEnd, fresh.NTrialEnd);
        EXPECT_EQ(figure->FluctuationForJudge, fresh.FluctuationForJudge);
        EXPECT_FALSE(figure->PBLNKeepTrialInfoFlg());
        EXPECT_EQ(figure->lngBeforeExecRainFall, 0);
        EXPECT_EQ(figure->lngAfterExecRainFall, 0);
        EXPECT_EQ(figure->LPitchG2, 1);
        EXPECT_EQ(figure->LstDateUndraw.count(), 0);
        EXPECT_EQ(figure->FigShare(), nullptr);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
}

} // namespace

namespace {

// The failure-prediction template of the command 予測 reads back into a title
// row over one prediction figure with its own failure-time axis: no date
// scale, no instrument, no creep start and no answers yet.
TEST_F(ShippedTemplatesTest, TheCollapseTemplateIsATitleRowOverAPredictionFigureOnA3)
{
    const QString path = QDir(ShippedFolder).filePath(QStringLiteral("A3-崩壊予測.tpl"));
    QString description;
    ASSERT_EQ(GraphTemplateFiles::ReadDescription(path, description), GraphTemplateFiles::DescriptionResult::Read);
    EXPECT_TRUE(description.contains(QStringLiteral("崩壊時刻"))) << description.toStdString();
    CDrawInfo sheet;
    ASSERT_EQ(GraphTemplateFiles::LoadSheet(path, sheet, GraphTemplateFiles::VersionRule::Known),
              GraphTemplateFiles::LoadResult::Loaded);
    EXPECT_EQ(sheet.PaperInfo().Length_X(), 420.0);
    EXPECT_EQ(sheet.PaperInfo().Length_Y(), 297.0);
    ASSERT_EQ(sheet.LstFigure.count(), 2);
    auto* figure = dynamic_cast<CFigCollapse*>(sheet.LstFigure.Item(1));
    auto* title = dynamic_cast<CFigTitle*>(sheet.LstFigure.Item(2));
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Title, QStringLiteral("崩壊予測"));

    const CGraphInfo& frame = sheet.GraphInfo();
    EXPECT_EQ(figure->Bottom(), 0.0);
    EXPECT_EQ(title->Bottom(), figure->Height());
    EXPECT_LE(frame.OrgY + title->Bottom() + title->Height(), 297.0 - sheet.PaperInfo().UpperSpace);
    EXPECT_LE(frame.OrgX + frame.WidthTotal(), 420.0 - sheet.PaperInfo().RightSpace + 1e-9);

    // Apart from the scale lines, the settings of a new figure.
    const CFigCollapse fresh;
    EXPECT_TRUE(figure->bMemoriFlag);
    EXPECT_TRUE(figure->fileName.isEmpty());
    EXPECT_EQ(figure->CalcType, fresh.CalcType);
    EXPECT_EQ(figure->DataType, fresh.DataType);
    EXPECT_EQ(figure->CalcStartTime, NoDate);
    EXPECT_EQ(figure->AnswerTime, NoDate);
    EXPECT_EQ(figure->CalcCount, fresh.CalcCount);
    EXPECT_EQ(figure->KuiSpan, fresh.KuiSpan);
    for (int16_t series = 0; series < CFigCollapse::SeriesCount; ++series)
        EXPECT_TRUE(figure->CollapseDataArray(series).empty()) << series;
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

} // namespace
