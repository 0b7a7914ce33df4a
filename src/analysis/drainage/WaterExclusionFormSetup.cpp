// The set-up of the threshold effective-rainfall settings dialog before the
// figure is copied in: the input rules of its boxes, the drawing objects, the
// explanation page, the focus order of the value boxes and the data lists.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/regression/PlotPictureBox.h"
#include "common/ApiWindow.h"
#include "common/ResourceFolder.h"
#include "common/Values.h"
#include "common/forms/QvEventHandlers.h"
#include "document/CValueInfo.h"
#include "document/dates/MonthLineOption.h"
#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The sizes of the period bar and of the two cumulative graphs, in twips.
constexpr double TermGraphWidth = 4815;
constexpr double TermGraphHeight = 2145;
constexpr double FrequencyGraphWidth = 4815;
constexpr double FrequencyGraphHeight = 3300;
constexpr int RainListDropRows = 20;
// Compared for an exact match with a gauge's KindText, so any change in spelling or width of the
// characters would leave both rain lists empty.
const QString RainKindText = QStringLiteral("降水量");
const QString ExplanationPage = QStringLiteral("しきい実効雨量とは.htm");

} // namespace

// Sets the starting state, fills the two rule tables and then the water level list. The rules are
// stored under the box names as text, so renaming a box member without its string here goes
// unnoticed by the compiler.
void WaterExclusionForm::InitInputRules()
{
    BeforeGraphEmpty = true;
    AfterGraphEmpty = true;
    terms_.fill(NoDate);

    dblRules_.clear();
    dateRules_.clear();
    const CDblValueInfo alphaRule = CValueInfo::NewDblValueInfo(0.001, 1, 1, 3, 0, MissingValue);
    const CDblValueInfo daysRule = CValueInfo::NewDblValueInfo(0, 99, 0, 0, 4, MissingInt16);
    // Differs from daysRule only in its first argument, 1 instead of 0, so the step box has a rule
    // of its own.
    const CDblValueInfo daysStepRule = CValueInfo::NewDblValueInfo(1, 99, 0, 0, 4, MissingInt16);
    const CDblValueInfo thresholdRule = CValueInfo::NewDblValueInfo(0.1, 99, 1, 1, 3, MissingValue);
    const CDateValueInfo dateRule = CValueInfo::NewDateValueInfo(NoDate, NoDate, NoDate, 1);
    for (const char* name : {"txtAlphaBegin", "txtAlphaEnd", "txtAlphaInc"})
        dblRules_.insert(QString::fromLatin1(name), alphaRule);
    dblRules_.insert(QStringLiteral("txtNBegin"), daysRule);
    dblRules_.insert(QStringLiteral("txtNEnd"), daysRule);
    dblRules_.insert(QStringLiteral("txtNInc"), daysStepRule);
    for (const char* name : {"txtBeginDateInBeforeExec", "txtEndDateInBeforeExec", "txtBeginDateInAfterExec",
                             "txtEndDateInAfterExec", "RainBeginDateLabel"})
        dateRules_.insert(QString::fromLatin1(name), dateRule);
    for (const char* name : {"txtWaterFluctuation", "txtExpandFluctuation", "txtInclinoFluctuation",
                             "txtStratumFluctuation"})
        dblRules_.insert(QString::fromLatin1(name), thresholdRule);

    // Only daily water levels: the judgement counts days.
    cmbWaterDataName->clear();
    for (size_t i = 0; i < WaterModule::WaterRecords.size(); ++i) {
        // The interval is known once the gauge is read; one that cannot be
        // read could not be judged.
        if (!WaterModule::WaterRecords[i].Loaded && !WaterModule::EnsureWaterLoaded(int32_t(i)))
            continue;
        // Taken only after the load call, so that the reference cannot be left over from a record
        // the load has replaced.
        const WaterGaugeRecord& gauge = WaterModule::WaterRecords[i];
        // An interval of 0 marks daily data. Skipped gauges leave no gap, so a list row is not a
        // record index: with records daily, hourly, daily, row 1 is record 2.
        if (gauge.InputInterval == 0)
            cmbWaterDataName->addItem(gauge.Header.Name);
    }
}

// The order matters: the focus manager and both event handlers must exist before the boxes are
// registered, and the lists are filled before the input state is refreshed.
void WaterExclusionForm::BuildDialogControls()
{
    RainDataTermLabel->clear();
    EffectRainDataTermLabel->clear();

    termDrawer_.SetTerms(NoDate, NoDate, NoDate, NoDate, NoDate, NoDate, NoDate, NoDate);
    termGraph_ = std::make_unique<PlotPictureBox>(TermGraphWidth, TermGraphHeight);
    graphAreaBefore_ = std::make_unique<PlotPictureBox>(FrequencyGraphWidth, FrequencyGraphHeight);
    graphAreaAfter_ = std::make_unique<PlotPictureBox>(FrequencyGraphWidth, FrequencyGraphHeight);
    beforeGraphDrawer_ = CWaterExclusionGraphDrawer();
    afterGraphDrawer_ = CWaterExclusionGraphDrawer();
    graphAreaBefore_->Cls();
    graphAreaAfter_->Cls();
    // The widget takes the pixel size of the drawn image, so the period bar is shown unscaled and
    // a layout cannot stretch it. At 15 twips to the pixel, 4815 by 2145 twips would be 321 by
    // 143.
    picTermGraph->setFixedSize(termGraph_->Image().size());

    // The explanation stays blank, without a message, when its page is missing.
    const QString page = ResourceFolder::Path() + QStringLiteral("/HtmlHelp/") + ExplanationPage;
    if (QFileInfo(page).isFile())
        wbrDetailInfo->setSource(QUrl::fromLocalFile(page));

    focusManager_ = std::make_unique<QvFocusManager>();
    // The form is the parent of the decorators and would otherwise keep old ones until it is
    // destroyed. Deleting a child also detaches it from its parent, so it is not freed twice.
    for (QvTextboxDecorator* decorator : decorators_)
        delete decorator;
    decorators_.clear();
    // The members keep the handlers alive, since a connection ends when its sender is destroyed.
    mTextBoxGotFocusEventHandler = std::make_shared<QvEventHandler>();
    mTextBoxKeyDownEventHander = std::make_shared<QvKeyDownEventHandler>();
    connect(mTextBoxGotFocusEventHandler.get(), &QvEventHandler::notifyEvent, this,
            &WaterExclusionForm::mTextBoxGotFocusEventHandler_NotifyEvent);
    connect(mTextBoxKeyDownEventHander.get(), &QvKeyDownEventHandler::notifyKeyPress, this,
            &WaterExclusionForm::mTextBoxKeyDownEventHander_NotifyKeyPress);
    // The sequence of this list is the order in which the boxes reach the focus manager. The date
    // boxes are not among them.
    for (QLineEdit* box : {txtAlphaBegin, txtAlphaEnd, txtAlphaInc, txtNBegin, txtNEnd, txtNInc, txtWaterFluctuation,
                           txtExpandFluctuation, txtInclinoFluctuation, txtStratumFluctuation})
        RegisterInputBox(box);

    for (QComboBox* list : {cmbRainDataName, cmbEffectRainDataName}) {
        FillDailyRainList(*list);
        // Nothing is chosen yet: the scale group starts disabled and empty.
        ApplyRainDataChoice(list == cmbRainDataName ? 1 : 2);
        ApiWindow::SetComboDropHeight(list, RainListDropRows);
    }
    RefreshInputState(GroupAll, false);
}

void WaterExclusionForm::FillDailyRainList(QComboBox& list)
{
    list.clear();
    for (size_t i = 0; i < WeatherModule::WeatherRecords.size(); ++i) {
        // Tested before loading, so gauges of other kinds are never read just to be rejected.
        if (WeatherModule::WeatherRecords[i].KindText != RainKindText)
            continue;
        if (!WeatherModule::WeatherRecords[i].Loaded && !WeatherModule::EnsureWeatherLoaded(int32_t(i)))
            continue;
        const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[i];
        if (gauge.InputInterval == 0)
            list.addItem(gauge.Name);
    }
    // Qt selects the first item added to an empty combo box, so the choice has to be taken back
    // after filling.
    list.setCurrentIndex(-1);
}

// Needs the focus manager and both handlers in place. The form owns the returned decorator, so
// callers must not delete it.
QvTextboxDecorator* WaterExclusionForm::RegisterInputBox(QLineEdit* box)
{
    auto* decorator = new QvTextboxDecorator(this);
    decorator->SetGotFocusEventHandler(mTextBoxGotFocusEventHandler);
    decorator->SetKeyDownEventHandler(mTextBoxKeyDownEventHander);
    decorator->Init(box, QString());
    decorators_.push_back(decorator);
    focusManager_->AddControl(box);
    return decorator;
}

// Ties each pair of colour and line type boxes to three fields of the working figure. The pointers
// lead straight into that figure, so writing through them changes it at once, and they hold only
// as long as it exists.
std::array<WaterExclusionForm::LineStyleGroup, 4> WaterExclusionForm::LineStyleGroups()
{
    // Must stay a reference: with a local copy, the returned pointers would dangle.
    CFigWaterExclusion& work = Work();
    return {{
        {icmbEffectiveRainColor, icmbEffectiveRainLineType, &work.LColorJK, &work.LThickJK, &work.LStyleJK},
        {icmbThresholdRainColor, icmbThresholdRainLineType, &work.LColorSJK, &work.LThickSJK, &work.LStyleSJK},
        {icmbScaleLineColor, icmbScaleLineType, &work.LColorMeLine, &work.LThickMeLine, &work.LStyleMeLine},
        {icmbMonthLineColor, icmbMonthLineType, &work.LColorMonthLine, &work.LThickMonthLine, &work.LStyleMonthLine},
    }};
}
