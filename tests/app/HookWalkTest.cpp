/*
 * Holds the list of hooks and registration tables declared below the application and checks it
 * from two sides. One test compares the keys of the list with what HookScan reads from the
 * headers, in both directions, and needs no composition. Another composes the program and runs the
 * check stored with each key: a simple hook is tested for being filled, while a table is handed to
 * a walk function that goes through its kinds, figure types or dialogs. The walks compare with
 * fixed sets written out here, so a newly built kind or figure type must be entered in them as
 * well. The last test walks the recalculation marks in the same way.
 */
#include "HookScan.h"

#include "analysis/correlation/SoukanAllModule2ndRecalcMarks.h"
#include "analysis/drainage/RecessionScanHook.h"
#include "analysis/regression/ARWcalcModuleReport.h"
#include "analysis/regression/RegressionWorkbookWriter.h"
#include "analysis/regression/figure/ARWCtlFormHooks.h"
#include "app/startup/ProgramComposition.h"
#include "common/CExeStart.h"
#include "common/HelpTopics.h"
#include "common/HtmlHelpModule.h"
#include "document/CDataHelper.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/ColDrawInfo.h"
#include "document/CFigure.h"
#include "document/FigureFactory.h"
#include "document/SheetListConverters.h"
#include "document/SheetViewEvents.h"
#include "document/elements/EditTextForm.h"
#include "document/elements/TitleCtlForm.h"
#include "document/sheetwindow/PaperFormHooks.h"
#include "document/templates/GraphTemplateFiles.h"
#include "exchange/planview/DepthProfileSources.h"
#include "exchange/TextFileForm.h"
#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "files/ProgramSettingsFile.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/correction/dialogs/InclinoCorrectionHooks.h"
#include "instruments/inclinometer/entry/InclinoEntryHooks.h"
#include "instruments/inclinometer/figure/InclinoCtlHooks.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/entry/StratumEntryHooks.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PaperPageLimitModule.h"
#include "print/PrintModule.h"
#include "print/PreviewDlg.h"
#include "reports/pipestrain/DistReportHooks.h"
#include "reports/timeseries/TsXlsWriter.h"
#include "site/EditFormSlots.h"
#include "site/FolderBrowserDialog.h"
#include "site/GridEditMenu.h"
#include "site/InstrumentCoefAccess.h"
#include "site/InstrumentHooks.h"
#include "site/InstrumentPropertyAccess.h"
#include "site/ItemViewerHooks.h"
#include "site/MainFrameHooks.h"
#include "site/OpenSite.h"
#include "site/SiteDialogs.h"
#include "site/SiteFormHooks.h"
#include "site/TimeLineForm.h"
#include "site/entry/EntryFormHooks.h"

#include <QSet>

#include <algorithm>

#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One hook or table of the folders below the application and what the
// composition does with it: fills it, leaves it for a target not built yet, or
// leaves it because the folder's own default serves.
struct HookExpectation {
    // Must be spelled as HookScan spells it: header path relative to the source folder, a colon,
    // then the name, with ".member" added for a member of a hook structure.
    QString key;
    // Runs only after the composition; the test that compares keys builds the same list and leaves
    // the checks alone. It is given the key so that a failure can name the hook.
    std::function<void(const QString& key)> check;
};

template <class Hook>
HookExpectation Filled(const char* key, const Hook& hook)
{
    // The hook is captured by reference and read when the check runs, so it does not matter
    // whether the list is built before or after the composition. The hook must therefore outlive
    // the expectation, as a namespace variable or static member does; a temporary would not.
    return {QString::fromLatin1(key), [&hook](const QString& k) { EXPECT_TRUE(bool(hook)) << k.toStdString(); }};
}

// `reason` names the target the hook waits for. Once that target is built and
// the composition fills the hook, this entry must become Filled.
template <class Hook>
HookExpectation Awaiting(const char* key, const Hook& hook, const char* reason)
{
    // The test is turned round: a hook that has become filled fails here, which forces its entry
    // to be changed. The reason is kept as a bare pointer, so it must be a string that outlives
    // the expectation, such as a literal.
    return {QString::fromLatin1(key), [&hook, reason](const QString& k) {
                EXPECT_FALSE(bool(hook)) << k.toStdString() << " is filled now: it no longer awaits " << reason;
            }};
}

// A seam whose empty state has a sound default (tests replace it).
HookExpectation Optional(const char* key, const char* /*defaultBehaviour*/)
{
    // Nothing is checked, filled or empty, but the key still counts as listed when the declared
    // hooks are compared. The description of the default is there for the reader of the list and
    // is not used by the code.
    return {QString::fromLatin1(key), [](const QString&) {}};
}

// For a registration function there is no single variable to test, so the walk looks into what was
// registered. The key is ignored in the check because a walk names the kind or figure type in its
// own messages. An ASSERT inside a walk leaves only that walk; the entries after it are still
// checked.
HookExpectation Table(const char* key, std::function<void()> walk)
{
    return {QString::fromLatin1(key), [walk = std::move(walk)](const QString&) { walk(); }};
}

// Kinds whose items the site load reads through the kind table.
constexpr int FilledKinds[] = {KindWater, KindInclino, KindDist,     KindStratum,   KindTilt,
                               KindExpand, KindOther,  KindRain,     KindSnow,      KindMeltSnow,
                               KindTemperat, KindGps,  KindClinoPole, KindAnchorLdm, KindFlowMeter};

// Shared by the kind table and the item field table, so adding a kind to FilledKinds makes both
// walks demand its entries.
bool IsFilledKind(int kind)
{
    return std::find(std::begin(FilledKinds), std::end(FilledKinds), kind) != std::end(FilledKinds);
}

// Checks the kinds in both directions: a listed kind, a plan view or a cross section must have a
// descriptor with its functions filled, and any other kind must have no descriptor at all.
void WalkKindTable()
{
    for (int kind = 0; kind < InstrumentKindCount; ++kind) {
        const KindDescriptor* d = KindRegistry::Find(kind);
        // Plan views and cross sections carry no readings, but their items are
        // read and written through the table all the same.
        if (!IsFilledKind(kind) && kind != KindPlane && kind != KindCross) {
            // Graph sheets are read by the site load itself.
            EXPECT_EQ(d, nullptr) << "kind " << kind;
            continue;
        }
        // An ASSERT, since the descriptor is read just below and a null one would end the whole
        // run instead of failing this walk.
        ASSERT_NE(d, nullptr) << "kind " << kind;
        // The members have different function types, so each is reduced to whether it is filled
        // and paired with its name. A failure then tells both the kind and the member, such as
        // "kind 3 member Swap".
        std::vector<std::pair<const char*, bool>> members = {
            {"Clear", bool(d->Clear)},
            {"Resize", bool(d->Resize)},
            {"Read", bool(d->Read)},
            {"Write", bool(d->Write)},
            {"Find", bool(d->Find)},
            {"New", bool(d->New)},
            {"RemoveRow", bool(d->RemoveRow)},
            {"Swap", bool(d->Swap)},
            {"CheckNameUnique", bool(d->CheckNameUnique)},
            {"IsUnsaved", bool(d->IsUnsaved)},
            {"SetUnsaved", bool(d->SetUnsaved)},
            {"DataPath", bool(d->DataPath)},
            {"SetDataPath", bool(d->SetDataPath)},
            {"RecordName", bool(d->RecordName)},
            {"SetRecordName", bool(d->SetRecordName)},
        };
        // The site load pairs borehole instruments with their water levels.
        if (kind == KindInclino || kind == KindDist || kind == KindStratum)
            members.emplace_back("WaterObserve", bool(d->WaterObserve));
        // OwnerKind is demanded of the water levels alone, the other side of the pairing above.
        // For the remaining kinds neither of these two members is looked at, so a descriptor that
        // fills one there still passes.
        if (kind == KindWater)
            members.emplace_back("OwnerKind", bool(d->OwnerKind));
        // EXPECT rather than ASSERT, so that one run reports all the empty members of a kind.
        for (const auto& [member, asExpected] : members)
            EXPECT_TRUE(asExpected) << "kind " << kind << " member " << member;
    }
}

void WalkItemFieldTable()
{
    for (int kind = 0; kind < InstrumentKindCount; ++kind) {
        // Unlike KindRegistry::Find, this lookup is expected to give an entry for every kind. A
        // kind without support is told by its three functions being empty, not by a null pointer.
        const GenbaModule::ItemFieldAccess* access = GenbaModule::FindItemFieldAccess(kind);
        ASSERT_NE(access, nullptr);
        // Compared for equality, so a function filled for an unlisted kind fails just as an empty
        // one for a listed kind does. Plan views and cross sections count as unlisted here,
        // although the kind table has descriptors for them.
        EXPECT_EQ(bool(access->InputInterval), IsFilledKind(kind)) << "kind " << kind;
        EXPECT_EQ(bool(access->DecimalDigits), IsFilledKind(kind)) << "kind " << kind;
        EXPECT_EQ(bool(access->ReadingDates), IsFilledKind(kind)) << "kind " << kind;
    }
}

// The coefficient dialogs reach the four kinds that carry correction coefficients.
void WalkCoefAccess()
{
    for (int kind = 0; kind < InstrumentKindCount; ++kind) {
        const bool carriesCoef = kind == KindInclino || kind == KindDist || kind == KindTilt || kind == KindOther;
        // Presence is compared with the expectation for each kind, so an accessor registered for a
        // fifth kind fails too.
        EXPECT_EQ(InstrumentCoefAccess::Find(kind) != nullptr, carriesCoef) << "kind " << kind;
    }
}

// The property dialog reaches every instrument kind, and the shift of the
// readings after a pipe-height change only the water levels.
void WalkPropertyAccess()
{
    for (int kind = 0; kind < InstrumentKindCount; ++kind) {
        // Stated by exclusion: a new kind that is neither weather nor one of these three is taken
        // for an instrument and must have an accessor.
        const bool instrument = !IsWeatherKind(kind) && kind != KindGraph && kind != KindPlane && kind != KindCross;
        const InstrumentPropertyAccessor* access = InstrumentPropertyAccess::Find(kind);
        EXPECT_EQ(access != nullptr, instrument) << "kind " << kind;
        // The comparison above does not stop the walk, so a missing accessor has to be passed over
        // before its members are read.
        if (access) {
            EXPECT_TRUE(access->MarkModified && access->RefreshWindow) << "kind " << kind;
            // Filled for the water levels and empty for the rest: an accessor of another kind that
            // offers to shift readings fails here.
            EXPECT_EQ(bool(access->ShiftReadings), kind == KindWater) << "kind " << kind;
        }
    }
}

// The figure types whose classes exist; awaiting the others. Of them the
// time-series charts keep a drawing cache.
constexpr int16_t FilledFigureTypes[] = {0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11,  12,  13,  14,  15,  16,  17,  18,  19, 20,
                                         21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 150, 151, 153, 154, 155};
// Each code here is also in FilledFigureTypes, but not the reverse: 16, 17, 18, 23, 28, 29 and the
// codes from 150 up have a class and no registered cache clearing. A new figure type goes into the
// first list, and into this one only if it registers a cache clear.
constexpr int16_t CachedFigureTypes[] = {0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14,
                                         15, 19, 20, 21, 22, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37};

// One loop over the figure type codes serves two tables: with `factory` true it checks the
// creators, otherwise the registered cache clearings. The list of expectations enters it once for
// each.
void WalkFigureTables(bool factory)
{
    // The codes have gaps, so a range that covers the ones listed above is scanned and codes that
    // are no figure type are passed over. A code of 200 or more would not be reached; the bound
    // must grow with such a type.
    for (int16_t code = 0; code < 200; ++code) {
        if (!FigureFactory::IsFigureTypeCode(code))
            continue;
        const bool filled = std::find(std::begin(FilledFigureTypes), std::end(FilledFigureTypes), code)
                            != std::end(FilledFigureTypes);
        if (factory) {
            // The figure is really made, not just looked up, so a creator that is registered but
            // returns nothing counts as missing.
            const std::unique_ptr<CFigure> figure = DrawDefine::NewFigureOfType(code);
            EXPECT_EQ(figure != nullptr, filled) << "figure type " << code;
            if (figure) {
                // Catches a creator registered under the wrong code: it would give a figure and
                // pass the test above, but the figure would answer with another type.
                EXPECT_EQ(figure->FigType(), code);
            }
        } else {
            const bool cached = std::find(std::begin(CachedFigureTypes), std::end(CachedFigureTypes), code)
                                != std::end(CachedFigureTypes);
            // For example, code 16 must have a figure in the factory walk and no cache clearing
            // here, while code 15 must have both.
            EXPECT_EQ(CacheModule::HasCacheClear(code), cached) << "figure type " << code;
        }
    }
}

// The figure types that a change of an instrument's data marks for a new
// sampling: the scatter figures and the failure prediction.
void WalkRecalcMarkTable()
{
    // These are figure type codes, as in the two lists above, not instrument kinds.
    constexpr int16_t marked[] = {23, 24, 28, 29};
    for (int16_t code = 0; code < 200; ++code) {
        const bool expected = std::find(std::begin(marked), std::end(marked), code) != std::end(marked);
        // No code is passed over here, so marks registered for a number that is no figure type
        // fail as well.
        EXPECT_EQ(SoukanAllModule2nd::RecalcTraitsOf(code) != nullptr, expected) << "figure type " << code;
    }
}

// The window kinds built on the shared entry-window core; the others await their windows.
bool HasEntryWindow(EditFormKind kind)
{
    // Used by both the refresh walk and the grid edit walk, so a window kind entered here must
    // supply both. The weather gauges count as the single kind Weather, whereas FilledKinds names
    // rain, snow, melted snow and temperature separately; the two enumerations are not
    // interchangeable.
    return kind == EditFormKind::Water || kind == EditFormKind::Inclino || kind == EditFormKind::Dist
        || kind == EditFormKind::Stratum || kind == EditFormKind::Tilt || kind == EditFormKind::Expand
        || kind == EditFormKind::Gps || kind == EditFormKind::Other || kind == EditFormKind::ClinoPole
        || kind == EditFormKind::AnchorLdm || kind == EditFormKind::FlowMeter || kind == EditFormKind::Weather;
}

void WalkRefreshTable()
{
    // The loop index is cast to the window kind, which relies on the kinds being numbered from 0
    // to EditFormKindCount - 1 without gaps.
    for (int kind = 0; kind < EditFormKindCount; ++kind)
        EXPECT_EQ(bool(EditFormSlots::Refresh(EditFormKind(kind))), HasEntryWindow(EditFormKind(kind)))
            << "window kind " << kind;
}

void WalkGridEditOps()
{
    for (int kind = 0; kind < EditFormKindCount; ++kind) {
        // The lookup gives a reference for each kind, also one without a window; such a kind is
        // expected to have four empty functions.
        const GridEditOps& ops = GridEditMenu::Ops(EditFormKind(kind));
        // All four operations or none: the first test joins them with "and", the second with "or".
        // A set with only Copy filled therefore fails in either branch.
        if (HasEntryWindow(EditFormKind(kind)))
            EXPECT_TRUE(ops.Cut && ops.Copy && ops.Paste && ops.Clear) << "window kind " << kind;
        else
            EXPECT_FALSE(ops.Cut || ops.Copy || ops.Paste || ops.Clear) << "window kind " << kind;
    }
}

// The readings come from the weather and water-level stores.
void WalkGaugeReadings()
{
    // Puts known readings straight into the two stores and asks for them through CDataHelper,
    // which shows that the composition has joined the helper to the stores. The dates differ
    // between rain and water, so readings taken from the wrong store would be noticed.
    WeatherGaugeRecord rain;
    rain.Points = {ObservationPoint{45000.0, 1.0, {}}, ObservationPoint{45010.0, 2.0, {}}};
    WeatherModule::WeatherRecords = {rain};
    WaterGaugeRecord water;
    water.Points = {ObservationPoint{45020.0, 3.0, {}}};
    WaterModule::WaterRecords = {water};
    double first = 0;
    double last = 0;
    // Index 0 is the one record just stored. Its two points lie at 45000 and 45010, so the term
    // must run from the first date to the last.
    CDataHelper::Instance().GetRainSurveyTerm(0, first, last);
    EXPECT_EQ(first, 45000.0);
    EXPECT_EQ(last, 45010.0);
    // The same two variables are used again and still hold the rain dates. As the expected value
    // is 45020, a call that wrote nothing would fail. With a single reading the term begins and
    // ends on the same date.
    CDataHelper::Instance().GetWaterSurveyTerm(0, first, last);
    EXPECT_EQ(first, 45020.0);
    EXPECT_EQ(last, 45020.0);
    // The stores are shared by the whole process, so the invented records are taken out again for
    // the walks and tests that follow. The checks above are EXPECTs and do not return early, so a
    // failed one does not skip this.
    WeatherModule::WeatherRecords.clear();
    WaterModule::WaterRecords.clear();
}

// A table keyed by branch (a dialog, a kind of placement) holds one entry per
// branch the composition handles: a branch that would only answer "not
// handled" is no entry, and so counts as awaiting its target, never as filled.
struct Branch {
    // Used only in the failure message; the branch itself is identified by its position in the
    // list.
    const char* name;
    bool filled;
    // The target an awaiting branch waits for.
    const char* reason = "";
};

// The position in `branches` is the number handed to `registered`, so the list must keep the order
// of the enumeration it describes. A branch out of place would be tested under the name of
// another.
void WalkBranches(const std::vector<Branch>& branches, const std::function<bool(int branch)>& registered)
{
    for (size_t i = 0; i < branches.size(); ++i) {
        const Branch& b = branches[i];
        if (b.filled)
            EXPECT_TRUE(registered(int(i))) << b.name;
        else
            EXPECT_FALSE(registered(int(i))) << b.name << " is filled now: it no longer awaits " << b.reason;
    }
}

// The three depth instruments, each with every operation the 3D CAD export calls.
void WalkDepthProfileSources()
{
    // Each row holds a figure type, the kind code and the kind text of one instrument. The two
    // numbers are separate codings: the inclinometer, for example, is figure type 1 but kind code
    // 3.
    for (const auto& [figureType, kindCode, kindText] :
         {std::tuple{1, 3, "INCLINO"}, std::tuple{4, 2, "DIST"}, std::tuple{19, 4, "STRATUM"}}) {
        const DepthProfileSource* source = DepthProfileSources::ForFigureType(int16_t(figureType));
        ASSERT_NE(source, nullptr) << figureType;
        // The pointers are compared, so both lookups must lead to the same registered source and
        // not to two that happen to be alike.
        EXPECT_EQ(source, DepthProfileSources::ForKindCode(kindCode)) << figureType;
        EXPECT_EQ(source->kindText, QString::fromLatin1(kindText));
        EXPECT_TRUE(source->findGauge && source->surveyCount && source->calcSheet && source->layoutCode) << figureType;
        // An unknown gauge must give -1, and a survey count asked with -1 must give 0. A failed
        // search can thus be passed on to the count and simply yields no surveys.
        EXPECT_EQ(source->findGauge(QStringLiteral("no such gauge")), -1);
        EXPECT_EQ(source->surveyCount(-1), 0);
        // Expected for figure type 19 alone; the sources of types 1 and 4 must answer false.
        EXPECT_EQ(source->singleValue, figureType == 19);
    }
}

void WalkSheetDialogs()
{
    // In the order of CDrawInfo::SheetDialog.
    const std::vector<Branch> dialogs = {
        {"Property", true},
        {"TextList", true},
        {"QuoteList", true},
        {"DimensionList", true},
        {"BarList", true},
        {"Export3D", true},
    };
    // Ties the list to the enumeration: a dialog added there fails here until it gets a row. It
    // comes before the walk because the walk turns each position into a SheetDialog value, which
    // would be out of range if the list were longer.
    ASSERT_EQ(int(dialogs.size()), CDrawInfo::SheetDialogCount);
    WalkBranches(dialogs, [](int i) { return CDrawInfo::HasDialog(CDrawInfo::SheetDialog(i)); });
}

// Builds the list anew at each call; a check runs only when a test calls it. The order of the
// entries has no meaning for the comparison of keys, which goes through a set, and otherwise only
// sets the order of the checks.
std::vector<HookExpectation> Expectations()
{
    using namespace WeatherModule;
    // The key follows the header and the argument follows the code, so the two can differ: the
    // hook of files/SiteLoad.h, for instance, lives in FileModule. HookScan drops the namespace,
    // so two hooks of the same name in one header would share one key and need only one entry
    // here.
    return {
        Filled("common/CExeStart.h:MainWindow", CExeStart::MainWindow),
        Filled("common/HelpTopics.h:ShowTopic", HelpTopics::ShowTopic),
        Filled("common/HtmlHelpModule.h:OpenUrl", HtmlHelpModule::OpenUrl),
        Optional("common/forms/NowProgressForm.h:SetTickSource", "each form's own steady clock"),
        Table("document/CDataHelper.h:SetGaugeReadings", WalkGaugeReadings),
        Filled("document/CDrawInfo.h:AskCadFileName", CDrawInfo::AskCadFileName),
        Filled("document/CDrawInfo.h:AskClipboardZoom", CDrawInfo::AskClipboardZoom),
        Filled("document/CDrawInfo.h:AskPrintScale", CDrawInfo::AskPrintScale),
        Filled("document/CDrawInfo.h:ClearListCache", CDrawInfo::ClearListCache),
        Filled("document/CDrawInfo.h:CurrentPrinter", CDrawInfo::CurrentPrinter),
        Optional("document/CDrawInfo.h:DrawFigureList", "the list draws each figure, which replays its own cache"),
        Table("document/CDrawInfo.h:RegisterDialog", WalkSheetDialogs),
        Filled("document/CDrawInfo.h:SetGenbaChanged", CDrawInfo::SetGenbaChanged),
        Filled("document/CDrawInfo.h:WindowFactory", CDrawInfo::WindowFactory),
        Filled("document/CGraphInfo.h:SiteStartDate", CGraphInfo::SiteStartDate),
        Table("document/CacheModule.h:RegisterCacheClear", [] { WalkFigureTables(false); }),
        Filled("document/ColDrawInfo.h:EnterDeleteItem", ColDrawInfo::EnterDeleteItem),
        Filled("document/ColDrawInfo.h:EnterRenameItem", ColDrawInfo::EnterRenameItem),
        Table("document/FigureFactory.h:Register", [] { WalkFigureTables(true); }),
        Filled("document/SheetListConverters.h:CFigDimensionToDownConvertNotSpecifyDate",
               SheetListConverters::CFigDimensionToDownConvertNotSpecifyDate),
        Filled("document/SheetListConverters.h:CFigQuoteToDownConvertNotSpecifyDate",
               SheetListConverters::CFigQuoteToDownConvertNotSpecifyDate),
        Filled("document/SheetListConverters.h:CFigQuoteToDownConvertQuote",
               SheetListConverters::CFigQuoteToDownConvertQuote),
        Filled("document/SheetListConverters.h:CFigTextToDownConvertNotSpecifyDate",
               SheetListConverters::CFigTextToDownConvertNotSpecifyDate),
        Filled("document/SheetListConverters.h:OldQuoteDataToCFigQuote",
               SheetListConverters::OldQuoteDataToCFigQuote),
        Filled("document/elements/EditTextForm.h:CheckEntryDate", EditTextForm::CheckEntryDate),
        Filled("document/CDrawInfo.h:SiteNotes", CDrawInfo::SiteNotes),
        Filled("document/elements/TitleCtlForm.h:SiteProposals", TitleCtlForm::SiteProposals),
        Optional("document/frmBunchCad.h:FolderBrowserDialog", "the platform's folder dialog"),
        Filled("document/templates/GraphTemplateFiles.h:FolderPath", GraphTemplateFiles::FolderPath),
        Filled("document/templates/GraphTemplateFiles.h:WriteFileWhole", GraphTemplateFiles::WriteFileWhole),
        Filled("document/sheetwindow/PaperFormHooks.h:CloseChildForm", PaperFormHooks::CloseChildForm),
        Filled("document/sheetwindow/PaperFormHooks.h:PopupGraphMenu", PaperFormHooks::PopupGraphMenu),
        Filled("document/sheetwindow/PaperFormHooks.h:SetGraphNameList", PaperFormHooks::SetGraphNameList),
        Filled("document/sheetwindow/PaperFormHooks.h:SetTreeActiveNodes", PaperFormHooks::SetTreeActiveNodes),
        Filled("document/sheetwindow/PaperFormHooks.h:ShowAsDocument", PaperFormHooks::ShowAsDocument),
        Filled("document/sheetwindow/PaperFormHooks.h:SiteNoteCount", PaperFormHooks::SiteNoteCount),
        Table("files/GenbaModule.h:SetItemFieldAccess", WalkItemFieldTable),
        Filled("files/GenbaModule.h:ShowPictureHook", GenbaModule::ShowPictureHook),
        Filled("files/GenbaModule.h:TreePaneWidthHook", GenbaModule::TreePaneWidthHook),
        Table("files/KindRegistry.h:Register", WalkKindTable),
        Filled("files/ProgramSettingsFile.h:LoadDepthCommentsHook", SystemModule::LoadDepthCommentsHook),
        Filled("files/SiteLoad.h:SaveProgramSettingsHook", FileModule::SaveProgramSettingsHook),
        Filled("files/SiteSave.h:SaveProgressHook", FileModule::SaveProgressHook),
        Filled("instruments/flowmeter/FlowMeterModule.h:WindowHooks.Create", FlowMeterModule::WindowHooks.Create),
        Filled("instruments/flowmeter/FlowMeterModule.h:WindowHooks.InfoName", FlowMeterModule::WindowHooks.InfoName),
        Filled("instruments/inclinometer/store/InclinoModule.h:CreateInclinoWindowHook",
               InclinoModule::CreateInclinoWindowHook),
        Filled("instruments/inclinometer/correction/dialogs/InclinoCorrectionHooks.h:Show3DView",
               InclinoCorrectionHooks::Show3DView),
        Filled("instruments/inclinometer/figure/InclinoCtlHooks.h:ShowCasingTiltCorrection",
               InclinoCtlHooks::ShowCasingTiltCorrection),
        Filled("instruments/inclinometer/entry/InclinoEntryHooks.h:ShowCorrection",
               InclinoEntryHooks::ShowCorrection),
        Filled("instruments/inclinometer/entry/InclinoEntryHooks.h:ShowDepthGrid", InclinoEntryHooks::ShowDepthGrid),
        Filled("instruments/inclinometer/entry/InclinoEntryHooks.h:ShowExcel", InclinoEntryHooks::ShowExcel),
        Filled("instruments/multilayer/StratumModule.h:WindowHooks.Create", StratumModule::WindowHooks.Create),
        Filled("instruments/multilayer/StratumModule.h:WindowHooks.InfoName", StratumModule::WindowHooks.InfoName),
        Filled("instruments/multilayer/entry/StratumEntryHooks.h:ShowDepthGrid", StratumEntryHooks::ShowDepthGrid),
        Filled("instruments/pipestrain/DistModule.h:CreateDistWindowHook", DistModule::CreateDistWindowHook),
        Filled("instruments/timeseries/GaugeSeriesHooks.h:CreateEntryWindow", GaugeSeriesHooks::CreateEntryWindow),
        Filled("instruments/water/WaterModule.h:CreateWaterWindowHook", WaterModule::CreateWaterWindowHook),
        Filled("instruments/weather/WeatherModule.h:CreateWeatherWindowHook", CreateWeatherWindowHook),
        Filled("instruments/weather/WeatherModule.h:WeatherHooks.OpenWindow", WeatherHooks.OpenWindow),
        Filled("instruments/weather/WeatherModule.h:WeatherHooks.SetRecalcNeed", WeatherHooks.SetRecalcNeed),
        Filled("instruments/weather/WeatherModule.h:WeatherHooks.UnloadWindow", WeatherHooks.UnloadWindow),
        Filled("instruments/weather/WetModule.h:GaugeDeletedHook", WetModule::GaugeDeletedHook),
        Optional("platform/MessageBoxes.h:SetHandler", "the real message boxes"),
        Optional("platform/printdoc/PrintPreviewControl.h:SendToPrinter", "the pages are printed on the printer"),
        Optional("platform/printdoc/PrintPreviewControl.h:ShowPrinterDialog", "Qt's print dialog"),
        Optional("print/ApiPrinterSetupModule.h:Devices.DefaultName", "the system's default printer"),
        Optional("print/ApiPrinterSetupModule.h:Devices.Names", "the system's installed printers"),
        Optional("print/ApiPrinterSetupModule.h:Devices.Open", "the system's printers"),
        Optional("print/ApiPrinterSetupModule.h:PrintSetupDialog", "the system's print dialog"),
        Filled("print/PaperPageLimitModule.h:WaterReadingDates", PaperPageLimitModule::WaterReadingDates),
        Filled("print/PrintModule.h:DateGridOfKind", PrintModule::DateGridOfKind),
        Optional("print/PreviewDlg.h:AskPdfFileName", "Qt's save dialog"),
        Optional("reports/KansokuPrForm.h:ShowPreview", "the preview window, shown modally"),
        Optional("reports/SiteReport.h:ShowPreview", "the preview window, shown modally"),
        Filled("reports/pipestrain/DistReportHooks.h:BuildPages", DistReportHooks::BuildPages),
        Filled("reports/pipestrain/DistReportHooks.h:BuildWorkbook", DistReportHooks::BuildWorkbook),
        Filled("reports/pipestrain/DistReportHooks.h:EditDepthOptions", DistReportHooks::EditDepthOptions),
        Filled("reports/timeseries/TsXlsWriter.h:Create", TsXlsWriter::Create),
        Filled("analysis/regression/RegressionWorkbookWriter.h:Create", RegressionWorkbookWriter::Create),
        Optional("print/PrintModule.h:RegisterPageBuilder", "a title without a builder gives an empty document"),
        Filled("print/PrintModule.h:WaterGaugeOfName", PrintModule::WaterGaugeOfName),
        Table("site/EditFormSlots.h:SetRefresh", WalkRefreshTable),
        Filled("site/FolderBrowserDialog.h:SystemDialog", FolderBrowserDialog::SystemDialog),
        Table("site/GridEditMenu.h:SetOps", WalkGridEditOps),
        Table("site/InstrumentCoefAccess.h:Register", WalkCoefAccess),
        Filled("analysis/regression/ARWcalcModuleReport.h:ScanReportBuilder", ARWcalcModule::ScanReportBuilder),
        Filled("analysis/regression/figure/ARWCtlFormHooks.h:RunConditionScan", ARWCtlFormHooks::RunConditionScan),
        Filled("analysis/drainage/RecessionScanHook.h:Run", RecessionScanHook::Run),
        Optional("analysis/regression/scan/ARWScanForm.h:ShowPreview", "the preview window, shown modally"),
        Optional("analysis/regression/scan/ARWScanEngine.h:SetRegression", "each pattern runs SetBaseTarget"),
        Filled("site/entry/EntryFormHooks.h:PauseAutoSave", EntryFormHooks::PauseAutoSave),
        Filled("site/entry/EntryFormHooks.h:RedrawSheets", EntryFormHooks::RedrawSheets),
        Filled("site/entry/EntryFormHooks.h:SetTreeActiveNodes", EntryFormHooks::SetTreeActiveNodes),
        Filled("site/entry/EntryFormHooks.h:ShowPrint", EntryFormHooks::ShowPrint),
        Filled("site/entry/EntryFormHooks.h:ShowTextFile", EntryFormHooks::ShowTextFile),
        Table("exchange/planview/DepthProfileSources.h:Register", WalkDepthProfileSources),
        Filled("exchange/xml/XMLSeriesModules.h:CalcSheetValuesHook", XMLTiltModule::CalcSheetValuesHook),
        Filled("exchange/xml/XMLDistModule.h:CalcSheetValuesHook", XMLDistModule::CalcSheetValuesHook),
        Filled("exchange/TextFileForm.h:ShowDosDataFile", TextFileFormHooks::ShowDosDataFile),
        Filled("exchange/TextFileForm.h:ShowDosFormatFile", TextFileFormHooks::ShowDosFormatFile),
        Filled("exchange/TextFileForm.h:ServesDosKind", TextFileFormHooks::ServesDosKind),
        Filled("exchange/TextFileForm.h:ShowEffectiveRainFile", TextFileFormHooks::ShowEffectiveRainFile),
        Filled("site/entry/EntryFormHooks.h:ShowXml", EntryFormHooks::ShowXml),
        Filled("site/InstrumentPropertyAccess.h:EditAnchorReferenceLoads",
               InstrumentPropertyAccess::EditAnchorReferenceLoads),
        Table("site/InstrumentPropertyAccess.h:Register", WalkPropertyAccess),
        Filled("site/InstrumentHooks.h:RemoveWaterGauge", InstrumentHooks::RemoveWaterGauge),
        Filled("site/InstrumentHooks.h:SetRecalcNeedByKeiki", InstrumentHooks::SetRecalcNeedByKeiki),
        Filled("site/ItemViewerHooks.h:ShowCrossView", ItemViewerHooks::ShowCrossView),
        Filled("site/ItemViewerHooks.h:ShowPlaneView", ItemViewerHooks::ShowPlaneView),
        Filled("site/MainFrameHooks.h:CloseMainFrameBack", MainFrameHooks::CloseMainFrameBack),
        Filled("site/MainFrameHooks.h:DataReadingReady", MainFrameHooks::DataReadingReady),
        Filled("site/MainFrameHooks.h:EndProgram", MainFrameHooks::EndProgram),
        Filled("site/MainFrameHooks.h:ItemLeafDeleted", MainFrameHooks::ItemLeafDeleted),
        Filled("site/MainFrameHooks.h:SetFrameCaption", MainFrameHooks::SetFrameCaption),
        Filled("site/MainFrameHooks.h:SetGenbaTree", MainFrameHooks::SetGenbaTree),
        Filled("site/MainFrameHooks.h:ShowMainFrame", MainFrameHooks::ShowMainFrame),
        Filled("site/OpenSite.h:SiteHooks.SaveGenba", GenbaModule::SiteHooks.SaveGenba),
        Filled("site/OpenSite.h:SiteHooks.SheetsReplaced", GenbaModule::SiteHooks.SheetsReplaced),
        Filled("site/SiteFormHooks.h:PrintRirekiList", SiteFormHooks::PrintRirekiList),
        Filled("site/SiteFormHooks.h:PrintSiteSummary", SiteFormHooks::PrintSiteSummary),
        Filled("site/SiteFormHooks.h:SelectJpCoord", SiteFormHooks::SelectJpCoord),
        Filled("site/SiteFormHooks.h:ShowDateForm", SiteFormHooks::ShowDateForm),
        Filled("site/SiteFormHooks.h:ShowKansokuPrForm", SiteFormHooks::ShowKansokuPrForm),
        Filled("site/SiteDialogs.h:DeleteCross", SiteDialogs::DeleteCross),
        Filled("site/SiteDialogs.h:DeletePlane", SiteDialogs::DeletePlane),
        Filled("site/SiteDialogs.h:ShowCrossPropertyForm", SiteDialogs::ShowCrossPropertyForm),
        Filled("site/SiteDialogs.h:ShowFolderSetForm", SiteDialogs::ShowFolderSetForm),
        Filled("site/SiteDialogs.h:ShowGenbaManageForm", SiteDialogs::ShowGenbaManageForm),
        Filled("site/SiteDialogs.h:ShowGenbaOptionForm", SiteDialogs::ShowGenbaOptionForm),
        Filled("site/SiteDialogs.h:ShowPlanePropertyForm", SiteDialogs::ShowPlanePropertyForm),
        Filled("site/SiteDialogs.h:ShowRecentFolders", SiteDialogs::ShowRecentFolders),
        Filled("site/SiteDialogs.h:ShowWaterLPrForm", SiteDialogs::ShowWaterLPrForm),
        Filled("site/SiteDialogs.h:ShowWetPropertyForm", SiteDialogs::ShowWetPropertyForm),
        Filled("site/TimeLineForm.h:ExportTimeLineWorkbook", TimeLineOutput::ExportTimeLineWorkbook),
    };
}

} // namespace

// A hook added below the application must be entered here, filled or awaiting
// its target, and one that has gone must leave.
TEST(HookWalkTest, EveryHookDeclaredBelowTheApplicationIsAccountedFor)
{
    // The named top folders are left out of the scan, among them app itself, whose own hooks this
    // list does not cover. The source folder must be a string literal, as QStringLiteral takes
    // nothing else, and the paths relative to it become the first part of each key.
    const QStringList declared =
        HookScan::OfTree(QStringLiteral(TERVIX_SOURCE_DIR),
                         {QStringLiteral("app"), QStringLiteral("cadcontrol"), QStringLiteral("xlswriter"),
                          QStringLiteral("mapviewer")})
            .Hooks();
    // A wrong source folder would give an empty list. Stopping here reports that once, instead of
    // calling each listed key no longer declared.
    ASSERT_FALSE(declared.isEmpty());
    // A set, so a key entered twice in the list is not noticed here; both of its checks would
    // still run in the next test.
    QSet<QString> listed;
    for (const HookExpectation& e : Expectations())
        listed.insert(e.key);
    // This direction finds a new hook that was not entered; the loop after it finds an entry whose
    // hook was renamed, moved to another header or removed. A moved hook shows up in both, once
    // under each key.
    for (const QString& key : declared)
        EXPECT_TRUE(listed.contains(key)) << "not accounted for: " << key.toStdString();
    for (const QString& key : listed)
        EXPECT_TRUE(declared.contains(key)) << "no longer declared: " << key.toStdString();
}

TEST(HookWalkTest, CompositionFillsEveryHookWhoseTargetIsBuilt)
{
    // Composed twice on purpose: the expectations must still hold when the composition is repeated
    // in one process, as happens when several tests each compose for themselves.
    ProgramComposition::Compose();
    ProgramComposition::Compose();
    // The checks only record failures and do not end the loop, so one run shows all the hooks that
    // do not meet their entry.
    for (const HookExpectation& e : Expectations())
        e.check(e.key);
}

// The marks of a change of an instrument's data reach every correlation
// figure type, also the one whose class stands above their folder.
TEST(HookWalkTest, CompositionGivesTheRecalculationMarksEveryCorrelationFigureType)
{
    // Composes for itself, so this test does not depend on the one above having run and can be
    // started alone or in another order.
    ProgramComposition::Compose();
    WalkRecalcMarkTable();
}
