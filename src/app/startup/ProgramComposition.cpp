/*
 * Joins the separate parts of the program at start by filling callback slots and registering
 * figure factories, cache clearers, page builders and instrument kinds. Compose runs one step per
 * area; the callbacks fire later, when a window, a sheet or a file module needs something it does
 * not reach by itself. Figures are keyed by type code: the factory makes an empty one, and the
 * clearer, where there is one, drops what it keeps between paints. Callbacks that need the main
 * window, the open site or its sheets look them up when called, since those come and go after
 * composition.
 */
#include "app/startup/ProgramComposition.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseRecalcMarks.h"
#include "analysis/collapse/sheet/CCollapseReport.h"
#include "analysis/collapse/sheet/CollapseDtPrForm.h"
#include "analysis/correlation/SoukanAllModule2ndRecalcMarks.h"
#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/regression/ARWcalcModuleReport.h"
#include "analysis/regression/figure/CFigCorrelation.h"
#include "analysis/scatter/CFigScatter.h"
#include "analysis/scatter/CFigScatterSpan.h"
#include "app/dialogs/frmPicture.h"
#include "app/mainframe/DataWorkCommands.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/AnnotationComposition.h"
#include "app/startup/Cad3DComposition.h"
#include "app/startup/CadFileDialog.h"
#include "app/startup/InstrumentCoefComposition.h"
#include "app/startup/InstrumentPropertyComposition.h"
#include "app/startup/LegacyConverterComposition.h"
#include "app/startup/MainModule.h"
#include "app/startup/RegressionScanComposition.h"
#include "app/startup/SheetSettingsComposition.h"
#include "app/startup/TimeLineWorkbook.h"
#include "app/startup/XmlSheetComposition.h"
#include "app/startup/EntryWindowComposition.h"
#include "app/startup/WeatherEntryWindows.h"
#include "common/CExeStart.h"
#include "common/HelpTopics.h"
#include "common/HtmlHelpModule.h"
#include "common/ResourceFolder.h"
#include "common/forms/DialogRoom.h"
#include "common/forms/DocumentHost.h"
#include "common/forms/RefusedInput.h"
#include "document/CDataHelper.h"
#include "document/CDrawInfo.h"
#include "document/CacheModule.h"
#include "document/ISheetWindow.h"
#include "document/ProgramSheets.h"
#include "document/CGraphInfo.h"
#include "document/ColDrawInfo.h"
#include "document/FigureFactory.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/dates/DateForm.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigLine.h"
#include "document/elements/CFigText.h"
#include "document/elements/CFigTitle.h"
#include "document/elements/EditTextForm.h"
#include "document/elements/AddTextArticleForm.h"
#include "document/elements/CFigText.h"
#include "document/elements/TitleCtlForm.h"
#include "document/sheetwindow/PaperForm.h"
#include "document/sheetwindow/PaperFormHooks.h"
#include "document/templates/GraphTemplateFiles.h"
#include "drawing/ZColor_.h"
#include "exchange/planview/CCrossFigure.h"
#include "exchange/planview/CPlaneFigure.h"
#include "exchange/planview/CrossModule.h"
#include "exchange/planview/CrossPropertyForm.h"
#include "exchange/planview/PlanViewKinds.h"
#include "exchange/planview/PlaneModule.h"
#include "exchange/planview/PlanePropertyForm.h"
#include "exchange/planview/SelectJpCoordForm.h"
#include "files/CGenbaItem.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/ProgramSettingsFile.h"
#include "files/RecInfoModule.h"
#include "files/SafeFile.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "instruments/depthcharts/CFigDstAcc.h"
#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/depthcharts/CFigCircleB.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/CFigStraAcc.h"
#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/inclinometer/store/InclinoKinds.h"
#include "instruments/multilayer/MultiLayerKinds.h"
#include "instruments/pipestrain/CDistDepthOptionCommentList.h"
#include "instruments/pipestrain/DistDepthCommentsFile.h"
#include "instruments/pipestrain/PipeStrainKinds.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/charts/CFigAnchorLdm.h"
#include "instruments/timeseries/charts/CFigClinoPoleA.h"
#include "instruments/timeseries/charts/CFigClinoPoleB.h"
#include "instruments/timeseries/charts/CFigClinoPoleC.h"
#include "instruments/timeseries/charts/CFigExpand.h"
#include "instruments/timeseries/charts/CFigGpsA.h"
#include "instruments/timeseries/charts/CFigGpsB.h"
#include "instruments/timeseries/charts/CFigOther.h"
#include "instruments/timeseries/charts/CFigTiltA.h"
#include "instruments/timeseries/charts/CFigTiltB.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/figure/CFigKukanHendou.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "instruments/water/charts/CFigWater.h"
#include "instruments/flowmeter/chart/CFigFlowMeter.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"
#include "instruments/weather/WetPropertyForm.h"
#include "instruments/weather/charts/CFigMeltSnow.h"
#include "instruments/weather/charts/CFigRain.h"
#include "instruments/weather/charts/CFigSnow.h"
#include "instruments/weather/charts/CFigTemp.h"
#include "platform/MessageBoxes.h"
#include "print/ApiPrinterSetupModule.h"
#include "print/CopyClipBoadForm.h"
#include "print/PaperPageLimitModule.h"
#include "print/PrintModule.h"
#include "print/PrintViewForm.h"
#include "print/RecInfoRptModule.h"
#include "reports/KansokuPrForm.h"
#include "reports/SiteReport.h"
#include "reports/SurveyRptModule.h"
#include "reports/water/WaterLPrForm.h"
#include "site/FolderBrowserDialog.h"
#include "site/FolderSetForm.h"
#include "site/GenbaManageForm.h"
#include "site/EntryDateCompletion.h"
#include "site/GenbaOptionForm.h"
#include "site/InstrumentHooks.h"
#include "site/ItemViewerHooks.h"
#include "site/MainFrameHooks.h"
#include "site/OpenSite.h"
#include "site/SiteDialogs.h"
#include "site/SiteFormHooks.h"
#include "site/TimeLineForm.h"
#include "site/frmRecentFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace {

// Compose runs this ahead of the steps that register figures and fill the hooks, so the kinds are
// known before anything that works by kind is connected.
void RegisterInstrumentKinds()
{
    WaterModule::RegisterWaterKinds();
    InclinoModule::RegisterInclinometerKinds();
    DistModule::RegisterPipeStrainKinds();
    RegisterMultiLayerKinds();
    RegisterTiltExpandGpsOtherKinds();
    RegisterAnchorLdmClinoPoleKinds();
    RegisterFlowMeterKinds();
    RegisterWeatherKinds();
    RegisterPlanViewKinds();
}

// Readings of a gauge read on demand are read first; none when that fails.
std::span<const ObservationPoint> RainGaugeReadings(int32_t index)
{
    if (!WeatherModule::EnsureWeatherLoaded(index))
        return {};
    // The span views the record's readings and owns nothing. It is taken after the load, because
    // filling Points may move its storage, and it holds only until the record list or these points
    // change again.
    return WeatherModule::WeatherRecords[size_t(index)].Points;
}

// Same contract as for the rain gauges, against the water records: an empty span stands both for a
// failed load and for a gauge that has no readings, so the caller cannot tell the two apart.
std::span<const ObservationPoint> WaterGaugeReadings(int32_t index)
{
    if (!WaterModule::EnsureWaterLoaded(index))
        return {};
    return WaterModule::WaterRecords[size_t(index)].Points;
}

// The page limit counts the days of the water levels ticked for a list, read
// from their files first when they were loaded on demand.
void ComposePrinting()
{
    RecInfoRptModule::RegisterPageBuilder();
    SiteFormHooks::PrintRirekiList = RecInfoRptModule::PreviewRirekiList;
    SurveyRptModule::RegisterPageBuilder();
    // The regression report is started from the regression scan dialog and
    // prints that dialog's last scan.
    ARWcalcModule::RegisterRegressionReport();
    RegressionScanComposition::Compose();
    SiteReport::RegisterPageBuilder();
    SiteFormHooks::PrintSiteSummary = SiteReport::PreviewSiteReport;
    SiteFormHooks::SelectJpCoord = SelectJpCoordForm::Pick;
    SiteFormHooks::ShowKansokuPrForm = [](QWidget* owner) {
        KansokuPrForm form(owner);
        form.exec();
    };
    // Hands the printing code a gauge's header and reading count by name, so that it needs no
    // access to the water records themselves.
    PrintModule::WaterGaugeOfName = [](const QString& name) -> std::optional<PrintModule::WaterGaugeFacts> {
        const int32_t index = WaterModule::FindWaterGauge(name, true);
        // Both ends are tested before the list is indexed. A negative index, or one past the end,
        // answers nothing at all rather than an empty header that would look like a real gauge.
        if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
            return std::nullopt;
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        // The count is taken from the record as it stands. Unlike the date list below, this
        // callback does not ask for the readings to be loaded, since it hands over none of them.
        return PrintModule::WaterGaugeFacts{record.Header, record.PointCount};
    };
    PaperPageLimitModule::WaterReadingDates = [](int32_t index) -> std::optional<std::vector<double>> {
        // The order matters: the index is checked first, and only a valid one reaches
        // EnsureWaterLoaded, which may read a file. No value means that the gauge could not be
        // used, while an empty list is a gauge that was loaded and has no readings.
        if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size() || !WaterModule::EnsureWaterLoaded(index))
            return std::nullopt;
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        // The smaller of the stored count and the real length wins, with a negative count taken as
        // 0. With 10 points, a PointCount of 8 gives 8 dates, 12 gives 10 and -1 gives none, so
        // the loop below stays inside Points.
        const size_t count = std::min(record.Points.size(), size_t(std::max(record.PointCount, 0)));
        std::vector<double> dates;
        dates.reserve(count);
        for (size_t i = 0; i < count; ++i)
            dates.push_back(record.Points[i].date);
        return dates;
    };
    // The failure-prediction sheet prints the report of its sheet dialog.
    PrintModule::RegisterPageBuilder(
        CollapseDtPrForm::SheetTitle,
        [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner) {
            // The report data and the progress bar belong to the dialog, so the page builder finds
            // them through the owner of the print job. With any other owner, or none, the cast
            // gives null and nothing is added to the document.
            if (auto* form = qobject_cast<CollapseDtPrForm*>(owner))
                form->ReportData().PrintReport(control, left, top, form->ProgressBar1);
        });
}

void ComposeSheets()
{
    // The date is read when a graph asks for it, not now: no site is open during composition, and
    // the value changes with each site.
    CGraphInfo::SiteStartDate = [] { return OpenGenba.StartDate; };
    GraphTemplateFiles::FolderPath = [] { return SystemModule::GraphTemplateFolder(); };
    GraphTemplateFiles::WriteFileWhole = [](const QString& path, const QByteArray& bytes, QString* errorText) {
        return SafeFile::WriteFileWhole(path, bytes, errorText);
    };
    CDrawInfo::SetGenbaChanged = [] { GenbaModule::SetGenbaChanged(); };
    CDrawInfo::ClearListCache = [](ColFigure& list) { list.CacheClear(); };
    // The site's pending list is replaced whenever a site opens or closes, so
    // it is looked up at each call.
    ColDrawInfo::EnterDeleteItem = [](int16_t kind, const QString& name) {
        PendingDeletions::Current().EnterDeleteItem(kind, name);
    };
    ColDrawInfo::EnterRenameItem = [](int16_t kind, const QString& oldName, const QString& newName) {
        PendingDeletions::Current().EnterRenameItem(kind, oldName, newName);
    };
    // The two functions have the same signature and are matched by position only, rain first and
    // water second. Swapping them would still compile and would feed each kind of gauge with the
    // other's readings.
    CDataHelper::SetGaugeReadings({RainGaugeReadings, WaterGaugeReadings});
    // These two figures get a factory but no cache clearer in this step.
    FigureFactory::Register(CFigText::TypeCode, [] { return std::make_unique<CFigText>(); });
    FigureFactory::Register(CFigSurveyDate::TypeCode, [] { return std::make_unique<CFigSurveyDate>(); });
}

// The direction figures of the tiltmeters, GPS points and clinopoles.
template <class Figure>
void ComposeDirectionFigure()
{
    // Figure must offer a TypeCode, a default constructor and CacheClear. The clearer receives a
    // plain CFigure and casts it without a check, so every figure that answers this code has to be
    // of this class or derived from it. Where a code can belong to more than one class, as with
    // the clinopole charts, dynamic_cast is used instead.
    FigureFactory::Register(Figure::TypeCode, [] { return std::make_unique<Figure>(); });
    CacheModule::RegisterCacheClear(Figure::TypeCode, [](CFigure& figure) { static_cast<Figure&>(figure).CacheClear(); });
}

// The charts of the time-series instruments against date, and their direction figures.
void ComposeTimeSeriesCharts()
{
    // The registrations below come in pairs under one type code: the first makes an empty chart,
    // the second clears the cache of an existing one. A new chart that keeps a cache needs both,
    // because the clearer is found by the code and not through the figure's class.
    FigureFactory::Register(CFigExpand::TypeCode, [] { return std::make_unique<CFigExpand>(); });
    CacheModule::RegisterCacheClear(CFigExpand::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigExpand&>(figure).CacheClear(); });
    FigureFactory::Register(CFigTiltA::TypeCode, [] { return std::make_unique<CFigTiltA>(); });
    CacheModule::RegisterCacheClear(CFigTiltA::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigTiltA&>(figure).CacheClear(); });
    FigureFactory::Register(CFigAnchorLdm::TypeCode, [] { return std::make_unique<CFigAnchorLdm>(); });
    CacheModule::RegisterCacheClear(CFigAnchorLdm::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigAnchorLdm&>(figure).CacheClear(); });
    FigureFactory::Register(CFigGpsA::TypeCode, [] { return std::make_unique<CFigGpsA>(); });
    CacheModule::RegisterCacheClear(CFigGpsA::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigGpsA&>(figure).CacheClear(); });
    FigureFactory::Register(CFigOther::TypeCode, [] { return std::make_unique<CFigOther>(); });
    CacheModule::RegisterCacheClear(CFigOther::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigOther&>(figure).CacheClear(); });
    FigureFactory::Register(CFigInclino::TypeCode, [] { return std::make_unique<CFigInclino>(); });
    CacheModule::RegisterCacheClear(CFigInclino::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigInclino&>(figure).CacheClear(); });
    FigureFactory::Register(CFigDist::TypeCode, [] { return std::make_unique<CFigDist>(); });
    CacheModule::RegisterCacheClear(CFigDist::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigDist&>(figure).CacheClear(); });
    FigureFactory::Register(CFigStratum::TypeCode, [] { return std::make_unique<CFigStratum>(); });
    CacheModule::RegisterCacheClear(CFigStratum::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigStratum&>(figure).CacheClear(); });
    FigureFactory::Register(CFigKukanHendou::TypeCode, [] { return std::make_unique<CFigKukanHendou>(); });
    CacheModule::RegisterCacheClear(CFigKukanHendou::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigKukanHendou&>(figure).CacheClear(); });
    FigureFactory::Register(CFigWater::TypeCode, [] { return std::make_unique<CFigWater>(); });
    CacheModule::RegisterCacheClear(CFigWater::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigWater&>(figure).CacheClear(); });
    FigureFactory::Register(CFigFlowMeter::TypeCode, [] { return std::make_unique<CFigFlowMeter>(); });
    CacheModule::RegisterCacheClear(CFigFlowMeter::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigFlowMeter&>(figure).CacheClear(); });
    // One class serves several type codes here, so the factory has to pass on which one was asked
    // for: NewOfType receives the code, where the other charts are simply default constructed.
    for (const int16_t code : CFigClinoPoleA::FactoryTypeCodes) {
        // The code is captured by value because the factory runs long after this loop has ended; a
        // reference to the loop variable would no longer refer to anything.
        FigureFactory::Register(code, [code] { return CFigClinoPoleA::NewOfType(code); });
        CacheModule::RegisterCacheClear(code, [](CFigure& figure) {
            // A figure that is not of this class is left untouched, whatever code it answers.
            if (auto* chart = dynamic_cast<CFigClinoPoleA*>(&figure))
                chart->CacheClear();
        });
    }
    // A new figure under this code is always the C class; the older class is met only in figures
    // that already exist, which is why the factory knows one class and the clearer two.
    FigureFactory::Register(CFigClinoPoleC::TypeCode, [] { return std::make_unique<CFigClinoPoleC>(); });
    // Sheets of older programs hold clinopole charts of the velocity style
    // that answered this code too: either class is cleared under it.
    CacheModule::RegisterCacheClear(CFigClinoPoleC::TypeCode, [](CFigure& figure) {
        // The classes are tried in turn, and a figure of neither kind is passed over without an
        // error.
        if (auto* bars = dynamic_cast<CFigClinoPoleC*>(&figure))
            bars->CacheClear();
        else if (auto* chart = dynamic_cast<CFigClinoPoleA*>(&figure))
            chart->CacheClear();
    });
    ComposeDirectionFigure<CFigTiltB>();
    ComposeDirectionFigure<CFigGpsB>();
    ComposeDirectionFigure<CFigClinoPoleB>();
}

// The variation-by-depth charts of the inclinometers, pipe strain gauges and
// multi-layer movement gauges against survey date.
template <class Chart>
void ComposeDepthChart()
{
    // Chart has to meet the same demands as Figure in ComposeDirectionFigure: its own TypeCode, a
    // default constructor and CacheClear. The cast is unchecked here as well, so no two classes
    // may share a code through this template.
    FigureFactory::Register(Chart::TypeCode, [] { return std::make_unique<Chart>(); });
    CacheModule::RegisterCacheClear(Chart::TypeCode, [](CFigure& figure) { static_cast<Chart&>(figure).CacheClear(); });
}

void ComposeDepthCharts()
{
    ComposeDepthChart<CFigIncacc>();
    ComposeDepthChart<CFigDstAcc>();
    ComposeDepthChart<CFigStraAcc>();
    // The direction diagrams of one borehole at one depth.
    ComposeDepthChart<CFigCircleA>();
    ComposeDepthChart<CFigCircleB>();
}

// The charts of the weather gauges against date.
void ComposeWeatherCharts()
{
    // In each pair below the class named in the cast must be the one its factory line makes.
    // Nothing checks this at run time, so a slip when copying a pair would call CacheClear on an
    // object of the wrong type.
    FigureFactory::Register(CFigRain::TypeCode, [] { return std::make_unique<CFigRain>(); });
    CacheModule::RegisterCacheClear(CFigRain::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigRain&>(figure).CacheClear(); });
    FigureFactory::Register(CFigSnow::TypeCode, [] { return std::make_unique<CFigSnow>(); });
    CacheModule::RegisterCacheClear(CFigSnow::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigSnow&>(figure).CacheClear(); });
    FigureFactory::Register(CFigMeltSnow::TypeCode, [] { return std::make_unique<CFigMeltSnow>(); });
    CacheModule::RegisterCacheClear(CFigMeltSnow::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigMeltSnow&>(figure).CacheClear(); });
    FigureFactory::Register(CFigTemp::TypeCode, [] { return std::make_unique<CFigTemp>(); });
    CacheModule::RegisterCacheClear(CFigTemp::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigTemp&>(figure).CacheClear(); });
}

// Title rows, blank rows and lines, and what the title dialog proposes.
void ComposeBasicElements()
{
    // Titles, blank rows and lines are registered with the factory only; this step gives them no
    // cache clearer.
    FigureFactory::Register(CFigTitle::TypeCode, [] { return std::make_unique<CFigTitle>(); });
    FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
    FigureFactory::Register(CFigLine::TypeCode, [] { return std::make_unique<CFigLine>(); });
    // The list is built anew each time the dialog asks, so it follows the site that is open then.
    // The order is name, client, contractor.
    TitleCtlForm::SiteProposals = [] { return QStringList{OpenGenba.Name, OpenGenba.Client, OpenGenba.Contractor}; };
}

// Each sheet's window is a document window of the main window of the open site.
void ComposeSheetWindow()
{
    // The sheet knows its window only through the ISheetWindow interface and shares its ownership
    // through the returned pointer, which keeps the document classes free of PaperForm.
    CDrawInfo::WindowFactory = [](CDrawInfo& sheet) -> std::shared_ptr<ISheetWindow> {
        return PaperForm::ForSheet(sheet);
    };
    PaperFormHooks::ShowAsDocument = [](PaperForm& form) -> QWidget* {
        MainFrame* frame = MainFrame::Current();
        // Without a main window there is no document area to put the sheet in; null tells the form
        // that it was not placed.
        if (!frame)
            return nullptr;
        QMdiSubWindow* child = DocumentHost::AddTo(frame->MdiArea(), form);
        // The sub-window deletes itself when closed. It is also the receiver of the connection
        // made below, so Qt drops that connection along with it and the plain child pointer
        // captured there is not used afterwards. The form may be gone earlier than the sub-window,
        // which is why it is held through a QPointer.
        child->setAttribute(Qt::WA_DeleteOnClose);
        // The connection goes with the frame, which goes when the window closes;
        // the window may go first, with its sheet, while the frame's deletion waits.
        QObject::connect(frame, &MainFrame::DocumentActivated, child,
                         [window = QPointer<PaperForm>(&form), child](QMdiSubWindow* active) {
                             // Each sheet window has its own handler and all of them hear every
                             // change, so one activation tells the new window true and the others
                             // false. If active is null, every sheet is told that it is inactive.
                             if (window)
                                 window->ActivationChanged(active == child);
                         });
        return child;
    };
    PaperFormHooks::SetTreeActiveNodes = [](int16_t kind, const QString& caption) {
        if (MainFrame* frame = MainFrame::Current())
            frame->Tree().SetTreeActiveNodes(kind, caption);
    };
    PaperFormHooks::CloseChildForm = [](int16_t kind) {
        if (MainFrame* frame = MainFrame::Current())
            frame->Tree().CloseChildForm(kind);
    };
    PaperFormHooks::PopupGraphMenu = [](QPoint globalPos) {
        // Both the window and its graph menu must exist; otherwise the click has no effect. popup
        // returns at once, so the sheet does not wait here until the user has chosen.
        if (MainFrame* frame = MainFrame::Current())
            if (QMenu* menu = frame->Menus().GraphMenu())
                menu->popup(globalPos);
    };
    PaperFormHooks::SetGraphNameList = [] { GenbaModule::SetGraphNameList(); };
    PaperFormHooks::SiteNoteCount = [] { return int32_t(RecInfoModule::RirekiCount()); };
}

// The scatter figures keep their pairs between draws: no drawing cache to
// clear, they sample again when an instrument they plot marks them.
void ComposeCorrelationFigures()
{
    FigureFactory::Register(CFigScatter::TypeCode, [] { return std::make_unique<CFigScatter>(); });
    FigureFactory::Register(CFigScatterSpan::TypeCode, [] { return std::make_unique<CFigScatterSpan>(); });
    FigureFactory::Register(CFigScatterMatrix::TypeCode, [] { return std::make_unique<CFigScatterMatrix>(); });
    // The regression figure is a time chart: its recording is dropped with the others'.
    FigureFactory::Register(CFigCorrelation::TypeCode, [] { return std::make_unique<CFigCorrelation>(); });
    // The same code is used for factory and clearer, as for the time-series charts. The three
    // scatter figures above have no such second line.
    CacheModule::RegisterCacheClear(CFigCorrelation::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigCorrelation&>(figure).CacheClear(); });
    FigureFactory::Register(CFigWaterExclusion::TypeCode, [] { return std::make_unique<CFigWaterExclusion>(); });
    CacheModule::RegisterCacheClear(CFigWaterExclusion::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigWaterExclusion&>(figure).CacheClear(); });
    // The failure prediction recalculates when its instrument's readings
    // change, and keeps a recording of its series between paints.
    FigureFactory::Register(CFigCollapse::TypeCode, [] { return std::make_unique<CFigCollapse>(); });
    CacheModule::RegisterCacheClear(CFigCollapse::TypeCode,
                                    [](CFigure& figure) { static_cast<CFigCollapse&>(figure).CacheClear(); });
    // This goes beyond the cache clearer above: clearing drops only the recording, while the marks
    // make the prediction itself be calculated again.
    CollapseRecalcMarks::Register();
}

void ComposeSite()
{
    // The closing question saves the site as it is recorded; the main window
    // makes a new site's folder first, as 保存 makes it.
    GenbaModule::SiteHooks.SaveGenba = [] {
        MainFrame* frame = MainFrame::Current();
        // With a main window its own closing save runs, which can first make the folder of a new
        // site. Without one the file module saves directly, so the closing question has something
        // to call in either case.
        return frame ? frame->SaveGenbaOnClosing() : FileModule::SaveGenba();
    };
    InstrumentHooks::RemoveWaterGauge = [](const QString& name) { return WaterModule::RemoveWaterGauge(name); };
    // A change of an instrument's data marks the correlation figures of the
    // open site that plot it; they sample again when next drawn.
    InstrumentHooks::SetRecalcNeedByKeiki = [](int16_t kind, const QString& name) {
        // The sheet collection is looked up at each call because it does not stay the same: Main
        // calls ProgramSheets::Replace after composition, so a reference taken here would mark the
        // figures of a collection no longer in use.
        SoukanAllModule2nd::SetRecalcNeedByKeiki(ProgramSheets::Current(), kind, name);
    };
    SiteDialogs::ShowWaterLPrForm = [](QWidget* owner) {
        WaterLPrForm form(owner);
        form.exec();
    };
    SiteDialogs::ShowGenbaOptionForm = [](QWidget* owner) {
        GenbaOptionForm form(owner);
        form.exec();
    };
    SiteDialogs::ShowFolderSetForm = FolderSetForm::ShowModal;
    SiteDialogs::ShowRecentFolders = frmRecentFile::ShowForm;
    FolderBrowserDialog::SystemDialog = [](QWidget* owner, const QString& description, bool showNewFolderButton) {
        // Only local folders are offered; a read-only dialog has no new-folder button.
        QFileDialog::Options options = QFileDialog::ShowDirsOnly;
        if (!showNewFolderButton)
            options |= QFileDialog::ReadOnly;
        // The empty address names no starting folder, and the description serves as the dialog's
        // title. If the user cancels, Qt returns an empty address, which is passed on unchanged
        // for the caller to test.
        return QFileDialog::getExistingDirectoryUrl(owner, description, QUrl(), options, {QStringLiteral("file")});
    };
    // EndProgram acts once per run and returns at once after that, so the windows it closes may
    // call this slot again while they are closing.
    MainFrameHooks::EndProgram = MainModule::EndProgram;
    TimeLineOutput::ExportTimeLineWorkbook = TimeLineWorkbook::ExportTimeLineWorkbook;
    GenbaModule::ShowPictureHook = frmPicture::ShowModal;
    SiteDialogs::ShowGenbaManageForm = [](QWidget* owner) {
        GenbaManageForm form(owner);
        form.exec();
    };
    SiteFormHooks::ShowDateForm = [](QWidget* owner, double start, int16_t inpMode) {
        return DateForm::Pick(owner, start, inpMode);
    };
    // Texts made from the site notes carry the notes' dates and articles.
    CDrawInfo::SiteNotes = [](std::vector<SiteNote>& notes) {
        // Notes are added behind whatever the caller's list already holds, in their stored order;
        // the list is not cleared first.
        for (const RirekiItem& item : RecInfoModule::RirekiItems)
            notes.push_back({item.DateTime, item.Article});
    };
    EditTextForm::CheckEntryDate = [](double previous, int16_t changedPart, const QString& year,
                                      const QString& month, const QString& day, const QString& hour,
                                      const QString& minute, const QString& second) {
        // The completed date is needed only to make the call and is dropped afterwards. The text
        // dialog gets the verdict on the typed parts and not the date made from them.
        double completed = NoDate;
        return GenbaModule::CompleteEntryDate(previous, changedPart, year, month, day, hour, minute, second,
                                              completed);
    };
}

void ComposeWeather()
{
    SiteDialogs::ShowWetPropertyForm = [](QWidget* owner, SiteDialogs::ItemPropertyCall& call) {
        WetPropertyForm form(owner);
        // The call record works in both directions. flg and KindNew only go in, UnloadFlg only
        // comes out, and Kind and InfoName do both, so a kind or name changed in the dialog
        // reaches the caller. Everything is copied in before exec, which returns only when the
        // dialog has been closed.
        form.flg = call.flg;
        form.KindNew = call.KindNew;
        form.Kind = call.Kind;
        form.InfoName = call.InfoName;
        form.exec();
        call.UnloadFlg = form.UnloadFlg;
        call.Kind = form.Kind;
        call.InfoName = form.InfoName;
    };
    WeatherModule::WeatherHooks.OpenWindow = WeatherEntryWindows::Open;
    WeatherModule::WeatherHooks.UnloadWindow = WeatherEntryWindows::Unload;
    // Weather gauges tell the same figures as the instruments do.
    WeatherModule::WeatherHooks.SetRecalcNeed = [](int kind, const QString& name) {
        // Goes through the slot filled by ComposeSite instead of repeating its work, so weather
        // gauges and instruments mark figures in one place. The slot is tested because calling an
        // empty one would fail. The kind is narrowed since the weather side passes a plain int.
        if (InstrumentHooks::SetRecalcNeedByKeiki)
            InstrumentHooks::SetRecalcNeedByKeiki(int16_t(kind), name);
    };
}

// The property dialogs store the item themselves; the caller only renames or
// adds its tree leaf. A deleted item's leaf goes through the main window.
template <class Form>
void ShowPlanItemForm(QWidget* owner, SiteDialogs::ItemPropertyCall& call)
{
    // Unlike the weather dialog, neither Kind nor KindNew is passed on: the form type itself
    // settles whether a plan or a section is edited. InfoName is copied back however the dialog
    // was closed, so the caller needs UnloadFlg as well to judge the outcome.
    Form form(owner);
    form.flg = call.flg;
    form.InfoName = call.InfoName;
    form.exec();
    call.UnloadFlg = form.UnloadFlg;
    call.InfoName = form.InfoName;
}

void RemovePlanItemLeaf(int16_t kind, const QString& name)
{
    // The slot is filled by ComposeMainFrame, which runs later than ComposePlanViews; that is
    // enough because it is read only when an item is deleted. The kind and the name identify the
    // leaf, and 0 is passed in place of a node index.
    if (MainFrameHooks::ItemLeafDeleted)
        MainFrameHooks::ItemLeafDeleted(kind, name, 0);
}

void ComposePlanViews()
{
    SiteDialogs::ShowPlanePropertyForm = ShowPlanItemForm<PlanePropertyForm>;
    SiteDialogs::ShowCrossPropertyForm = ShowPlanItemForm<CrossPropertyForm>;
    SiteDialogs::DeletePlane = [](const QString& name) {
        // The leaf callback holds its own copy of the name, so it does not depend on the caller's
        // string while the deletion runs. The index it is handed is ignored, as the leaf is
        // removed by kind and name. The main window is passed as it is at that moment, and may be
        // null.
        return PlaneModule::DeletePlane(MainFrame::Current(), name,
                                        [name](int32_t) { RemovePlanItemLeaf(KindPlane, name); });
    };
    SiteDialogs::DeleteCross = [](const QString& name) {
        return CrossModule::DeleteCross(MainFrame::Current(), name,
                                        [name](int32_t) { RemovePlanItemLeaf(KindCross, name); });
    };
    ItemViewerHooks::ShowPlaneView = [](const QString& name) {
        // The name is turned into an index first, then the plane module hands the plan's data to
        // the callback, which does the drawing. In this way PlaneModule needs no knowledge of the
        // figure class.
        PlaneModule::ShowPlaneView(PlaneModule::FindPlane(name),
                                   [](const QString& plan, int16_t coordType, int16_t jpCoordNo, const CItemCol& items,
                                      int16_t baseJpProjNo) {
                                       // The figure is a temporary that lives only for this one
                                       // call, so nothing of it remains between two views of the
                                       // same plan.
                                       return CPlaneFigure().ShowPlane(plan, coordType, jpCoordNo, items, baseJpProjNo);
                                   });
    };
    ItemViewerHooks::ShowCrossView = [](const QString& name) {
        // Works as the plan view does, except that a section is drawn from its name and items
        // alone, with no coordinate system to pass on.
        CrossModule::ShowCrossView(CrossModule::FindCross(name), [](const QString& cross, const CItemCol& items) {
            return CCrossFigure().ShowCross(cross, items);
        });
    };
}

void ComposeSettings()
{
    // Must be filled before the settings are read. Main keeps to this by calling Compose ahead of
    // LoadProgramSettings. The comments go into the one shared list, which is fetched at the time
    // of loading.
    SystemModule::LoadDepthCommentsHook = [] {
        SystemModule::LoadDistDepthComments(CDistDepthOptionCommentList::Instance());
    };
    // The opened site's work folder is kept for the next start.
    FileModule::SaveProgramSettingsHook = [] { SystemModule::SaveProgramSettings(); };
}

// Help opens the program's own pages; documents and addresses open with the
// desktop's programs.
void ComposeHelp()
{
    // The help file path is worked out at each request, and the main window is passed as it is
    // then, or null when no site is open.
    HelpTopics::ShowTopic = [](int32_t topic) {
        HtmlHelpModule::ShowHelpContext(MainFrame::Current(), HtmlHelpModule::HelpFilePath(), topic);
    };
    HtmlHelpModule::OpenUrl = [](const QUrl& target) {
        // A desktop without a program for the document must not leave the click silent.
        if (QDesktopServices::openUrl(target))
            return;
        // A local file is shown by its plain path, which the user can recognise, and any other
        // target by its full address. A file address for /docs/a.pdf, for example, appears in the
        // message as /docs/a.pdf.
        const QString shown = target.isLocalFile() ? target.toLocalFile() : target.toString();
        MessageBoxes::Show(QApplication::activeWindow(),
                           QStringLiteral("「") + shown + QStringLiteral("」 を開くプログラムが見つかりません。"),
                           MessageBoxes::Icon::Warning);
    };
}

// What the windows below ask of the main window reaches the window of the open
// site; with none open there is nothing to do.
void ComposeMainFrame()
{
    // These three are filled directly, without a test for an open window, as they are used around
    // the opening and closing of that window. Main tests DataReadingReady before it hands over an
    // auto-saved site; were it empty, the selection window would appear even after the user
    // answered Yes.
    MainFrameHooks::ShowMainFrame = MainFrame::ShowMainFrame;
    MainFrameHooks::CloseMainFrameBack = MainFrame::CloseMainFrameBack;
    MainFrameHooks::DataReadingReady = MainFrame::DataReadingReady;
    MainFrameHooks::SetFrameCaption = [] {
        if (MainFrame* frame = MainFrame::Current())
            frame->SetFrameCaption();
    };
    MainFrameHooks::SetGenbaTree = [] {
        if (MainFrame* frame = MainFrame::Current())
            frame->Tree().SetGenbaTree();
    };
    // Saving does not depend on the window: without one the percentages are dropped and the save
    // goes on.
    FileModule::SaveProgressHook = [](int percent) {
        if (MainFrame* frame = MainFrame::Current())
            frame->ShowSaveProgress(percent);
    };
    GenbaModule::SiteHooks.SheetsReplaced = [](ColDrawInfo& sheets) {
        // The frame holds only a pointer to the sheets, so it has to be told whenever the
        // collection is exchanged; otherwise it would go on pointing at the former one.
        if (MainFrame* frame = MainFrame::Current())
            frame->DrawCol = &sheets;
    };
    GenbaModule::TreePaneWidthHook = [] {
        if (MainFrame* frame = MainFrame::Current())
            return frame->TreePaneWidthTwips();
        // Without a window the width stored with the site is used, and zero or less counts as not
        // set. A stored 0 gives DefaultTreeWidthTwips, while a stored 3000 is returned unchanged.
        // The casts give both branches the int32_t type that the lambda's single return type calls
        // for.
        return OpenGenba.TreeWidth <= 0 ? int32_t(MainFrame::DefaultTreeWidthTwips) : int32_t(OpenGenba.TreeWidth);
    };
    WetModule::GaugeDeletedHook = [](int kind, const QString& name) {
        MainFrame* frame = MainFrame::Current();
        if (!frame)
            return;
        PicExplorer& tree = frame->Tree();
        const int32_t leaf = tree.SearthTreeNodes(int16_t(kind), name);
        // Only an index above zero is taken as a found leaf. A gauge that has none in the tree
        // skips the removal, but its folder is still refreshed.
        if (leaf > 0)
            tree.RemoveNode(leaf);
        // Comes after the removal, so that the folder is brought up to date from the tree without
        // the deleted gauge.
        tree.RefreshFolder(int16_t(kind));
    };
    MainFrameHooks::ItemLeafDeleted = [](int16_t kind, const QString& name, int32_t nodeIndex) {
        if (MainFrame* frame = MainFrame::Current())
            frame->Tree().RemoveItemLeaf(kind, name, nodeIndex);
    };
    // Gives null while no site window is open, so the caller has to be ready for that.
    CExeStart::MainWindow = []() -> QWidget* { return MainFrame::Current(); };
    // Drawing resolves colour codes against the open site's palette.
    ZColor_::Instance().SetPalette(&OpenGenba);
}

// Graph sheets print on the program's current printer at the scale the print
// dialog answers, and go to the clipboard at the scale of the copy dialog.
void ComposeGraphPrinting()
{
    // The printer is fetched anew for each request, so a sheet follows a change of printer made
    // after start.
    CDrawInfo::CurrentPrinter = [] { return &ApiPrinterSetupModule::CurrentPrinter(); };
    CDrawInfo::AskPrintScale = [](double paperWidth, double paperHeight, int16_t orientation, const QString& jobName) {
        return PrintViewForm::AskScale(MainFrame::Current(), paperWidth, paperHeight, orientation, jobName);
    };
    // This dialog, like the scale and file name dialogs beside it, takes the main window as owner
    // when it is asked for. None exists yet while this step runs, so the pointer cannot be
    // captured in advance.
    CDrawInfo::AskClipboardZoom = [] { return CopyClipBoadForm::AskZoom(MainFrame::Current()); };
    CDrawInfo::AskCadFileName = [](const QString& caption) { return CadFileDialog::Ask(MainFrame::Current(), caption); };
}

} // namespace

namespace ProgramComposition {

// Main calls this before anything else, ahead of the lock on the data folder, the settings and the
// first window. The order of the steps is looser than it looks, because a callback may use a slot
// that a later step fills, as long as nothing calls it before Compose returns. What has to be in
// place when a step itself runs must come earlier in the list.
void Compose()
{
    // Set first, because Main may show a message box right after composition, when another copy of
    // the program is already running.
    MessageBoxes::SetProgramTitle(QStringLiteral("Tervix Version7"));
    // Every check on leaving a box, in any window, refuses through
    // RefusedInput, which must have seen the input that moved the caret.
    RefusedInput::Watch();
    // Every dialog opens inside its screen's room, scrolling what the room cuts.
    DialogRoom::Watch();
    // A window without an icon of its own shows the application's, the
    // documents of the main window included.
    QApplication::setWindowIcon(QIcon(ResourceFolder::Path() + QStringLiteral("/desktop/tervix7.svg")));
    RegisterInstrumentKinds();
    ComposeSheets();
    ComposeBasicElements();
    AnnotationComposition::Compose();
    ComposeTimeSeriesCharts();
    ComposeDepthCharts();
    ComposeWeatherCharts();
    ComposeCorrelationFigures();
    ComposeSheetWindow();
    SheetSettingsComposition::Compose();
    ComposeSite();
    InstrumentCoefComposition::RegisterCoefAccess();
    InstrumentPropertyComposition::RegisterPropertyAccess();
    ComposeWeather();
    ComposePlanViews();
    Cad3DComposition::Compose();
    EntryWindowComposition::Compose();
    XmlSheetComposition::Compose();
    // Command providers form a list, unlike the single-callback slots, so this one is appended and
    // leaves those already entered in place.
    MainFrame::CommandProviders.push_back(DataWorkCommands::Connect);
    LegacyConverterComposition::Compose();
    ComposeSettings();
    ComposeHelp();
    ComposeMainFrame();
    ComposeGraphPrinting();
    ComposePrinting();
}

} // namespace ProgramComposition
