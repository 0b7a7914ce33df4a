/*
 * Connects the instrument stores, entry windows, reports and printing to the windows they open, by
 * assigning functions to their hooks. Compose makes these assignments and has to run before the
 * first entry window is opened; the assigned functions do their work only when a hook is called
 * later. A creation hook builds its form and hands it to ShowAsDocument, which puts it into a
 * sub-window of the main window and links its activation. RegisterGridWindow stores the refresh
 * and edit commands per window kind, so that callers holding a plain QWidget can reach the right
 * form method. The hooks that need the main window look it up at call time and do nothing without
 * one.
 */
#include "app/startup/EntryWindowComposition.h"

#include "app/mainframe/MainFrame.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/InclinoHoseiComposition.h"
#include "app/startup/RegressionWorkbook.h"
#include "app/startup/TsWorkbookWriter.h"
#include "common/NotYetAvailable.h"
#include "common/forms/DocumentHost.h"
#include "document/ColDrawInfo.h"
#include "files/InstrumentKind.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextWriteForm.h"
#include "instruments/flowmeter/FlowMeterEditForm.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/InclinoCorrectionHooks.h"
#include "instruments/inclinometer/entry/InclinoEntryHooks.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoDepthGrid.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumDepthGrid.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/entry/StratumEntryHooks.h"
#include "instruments/multilayer/entry/StratumForm.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/entry/DistForm.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/entry/SeriesEntryWindows.h"
#include "instruments/water/WaterForm.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherForm.h"
#include "instruments/weather/WeatherModule.h"
#include "print/PrintModule.h"
#include "reports/DepthPrintForm.h"
#include "reports/inclinometer/IncDstPrForm.h"
#include "reports/inclinometer/InclinoHendouRptModule.h"
#include "reports/inclinometer/InclinoExcelForm2.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "reports/multilayer/StrPrForm.h"
#include "reports/multilayer/StratumReports.h"
#include "reports/pipestrain/DistPrForm.h"
#include "reports/pipestrain/DistReports.h"
#include "reports/timeseries/TsPrForm.h"
#include "reports/timeseries/TsReports.h"
#include "reports/water/WaterReports.h"
#include "reports/weather/WeatherReports.h"
#include "site/EditFormSlots.h"
#include "site/GridEditMenu.h"
#include "site/entry/AutoSavePause.h"
#include "site/entry/EntryForm.h"
#include "site/entry/EntryFormHooks.h"
#include "site/entry/PendingEntry.h"
#include "site/entry/SetDepthForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <utility>

namespace {

// The site-wide refresh and the edit pop-up's commands of a kind's windows.
template <typename Form>
void RegisterGridWindow(EditFormKind kind, void (Form::*refresh)(), void (Form::*cut)(), void (Form::*copy)(),
                        void (Form::*paste)(), void (Form::*clear)())
{
    // Turns a member function pointer into a callable that takes a plain QWidget. The pointer is
    // captured by value, so the result stays valid after this function returns. A window of
    // another class fails the cast and the command does nothing.
    auto call = [](void (Form::*member)()) {
        return [member](QWidget& window) {
            if (Form* form = qobject_cast<Form*>(&window))
                (form->*member)();
        };
    };
    // Every redisplay from the records (a site-wide refresh, a dialog's OK)
    // takes what the user typed there first, so the records never replace it.
    EditFormSlots::SetRefresh(kind, [refresh](QWidget& window) {
        // The order matters: the typed text goes into the records first and the form is then
        // redrawn from them. The other way round, the redraw would overwrite a cell still being
        // edited.
        if (Form* form = qobject_cast<Form*>(&window)) {
            PendingEntry::TakeTyped(*form);
            (form->*refresh)();
        }
    });
    // The four commands take no such step beforehand: they call the form's method directly.
    GridEditOps ops;
    ops.Cut = call(cut);
    ops.Copy = call(copy);
    ops.Paste = call(paste);
    ops.Clear = call(clear);
    GridEditMenu::SetOps(kind, std::move(ops));
}

// A window of the kind tells it was activated when its document child is.
template <typename Form>
void ActivateWithChild(MainFrame& frame, QWidget* window, QMdiSubWindow* child)
{
    // The form is the context object of the connection, so Qt drops the connection when the form
    // is destroyed and the lambda cannot run on a dead form.
    if (auto* form = qobject_cast<Form*>(window))
        QObject::connect(&frame, &MainFrame::DocumentActivated, form, [form, child](QMdiSubWindow* active) {
            // The signal reaches every connected form, so each one compares the active sub-window
            // with its own. The child pointer is only compared here, never dereferenced.
            if (active == child)
                form->Activated();
        });
}

// Shows an older-edition converter whose ICL text the text reader puts into the inclinometer.
} // namespace

namespace EntryWindowComposition {

// Called by the creation hooks in Compose, which pass the result on to their caller. A null window
// comes back as null, and without a main window the form comes back unshown and without a
// sub-window.
QWidget* ShowAsDocument(QWidget* window)
{
    MainFrame* frame = MainFrame::Current();
    if (!window || !frame)
        return window;
    QMdiSubWindow* child = DocumentHost::AddTo(frame->MdiArea(), *window);
    // Qt only hides a closed widget by default; with this attribute, closing the document window
    // deletes it.
    child->setAttribute(Qt::WA_DeleteOnClose);
    // Each call tries one form class and connects only if the window is of that class or derived
    // from it. A window that matches none of them is still shown, but gets no Activated call. This
    // has to happen before show, so that the activation caused by showing is not missed.
    ActivateWithChild<EntryForm>(*frame, window, child);
    ActivateWithChild<InclinoForm>(*frame, window, child);
    ActivateWithChild<StratumForm>(*frame, window, child);
    ActivateWithChild<DistForm>(*frame, window, child);
    // Shown, it opens inside the area (its host sees to that).
    child->show();
    return window;
}

void Compose()
{
    // The kind is passed on because one factory serves several time-series kinds; the hooks below
    // with a fixed form class mostly need only the name and slot.
    GaugeSeriesHooks::CreateEntryWindow = [](int16_t kind, const QString& name, int32_t slot) -> QWidget* {
        return ShowAsDocument(SeriesEntryWindows::Create(kind, name, slot));
    };
    WaterModule::CreateWaterWindowHook = [](const QString& name, int32_t slot) -> QWidget* {
        return ShowAsDocument(new WaterForm(name, slot));
    };
    WeatherModule::CreateWeatherWindowHook = [](int kind, const QString& name, int32_t slot) -> QWidget* {
        return ShowAsDocument(new WeatherForm(kind, name, slot));
    };
    InclinoModule::CreateInclinoWindowHook = [](const QString& name) -> QWidget* {
        return ShowAsDocument(new InclinoForm(name));
    };
    StratumModule::WindowHooks.Create = [](const QString& name, int32_t slot) -> QWidget* {
        return ShowAsDocument(new StratumForm(name, slot));
    };
    // The store knows the window only as a QWidget, so the item name is asked for here. A window
    // of another class answers an empty string.
    StratumModule::WindowHooks.InfoName = [](const QWidget& window) {
        const auto* form = qobject_cast<const StratumForm*>(&window);
        return form ? form->InfoName() : QString();
    };
    FlowMeterModule::WindowHooks.Create = [](const QString& name, int32_t slot) -> QWidget* {
        return ShowAsDocument(new FlowMeterEditForm(name, slot));
    };
    // The cast goes to EntryForm and not to FlowMeterEditForm, as the name is read through the
    // general entry form.
    FlowMeterModule::WindowHooks.InfoName = [](const QWidget& window) {
        const auto* form = qobject_cast<const EntryForm*>(&window);
        return form ? form->InfoName() : QString();
    };
    DistModule::CreateDistWindowHook = [](const QString& name) -> QWidget* {
        return ShowAsDocument(new DistForm(name));
    };
    // The grid adapter is a local object that lives until Ask returns, so nothing may keep a
    // reference to it afterwards. The stratum hook below works the same way with its own adapter.
    InclinoEntryHooks::ShowDepthGrid = [](QWidget* owner, const QString& name, int32_t slot) {
        InclinoDepthGrid target(name);
        SetDepthForm::Ask(owner, KindInclino, slot, target);
    };
    StratumEntryHooks::ShowDepthGrid = [](QWidget* owner, const QString& name, int32_t slot) {
        StratumDepthGrid target(name);
        SetDepthForm::Ask(owner, KindStratum, slot, target);
    };
    // These two need no adapting lambda, since the functions already have the signature of the
    // hooks.
    InclinoEntryHooks::ShowCorrection = InclinoHoseiComposition::ShowCorrection;
    InclinoCtlHooks::ShowCasingTiltCorrection = InclinoHoseiComposition::ShowCasingTiltCorrection;
    // The 3-D view workbooks read the records while their dialogs are open: no auto-save meanwhile.
    InclinoEntryHooks::ShowExcel = [](QWidget* owner, int32_t index) {
        // The pause lasts as long as this named object, that is until the lambda ends after
        // ShowForm. An unnamed temporary would be destroyed at the end of its own statement,
        // before the dialog opens.
        const AutoSavePause pause;
        InclinoExcelForm::ShowForm(owner, index);
    };
    InclinoCorrectionHooks::Show3DView = [](QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working) {
        const AutoSavePause pause;
        // The table comes from the settings object the caller passes in, not from the record's
        // stored settings, so the view can show corrections still being worked on.
        InclinoExcelForm2::ShowForm(owner, fileIndex, working.HoseiInfoTable);
    };
    // The three depth-based forms have their own classes and method names, so each is registered
    // separately. SetDate is their redisplay from the records, where EntryForm uses SetSpread.
    RegisterGridWindow<InclinoForm>(EditFormKind::Inclino, &InclinoForm::SetDate, &InclinoForm::SpreadCutInclino,
                                    &InclinoForm::SpreadCopyInclino, &InclinoForm::SpreadPasteInclino,
                                    &InclinoForm::ClearInclinoSpread);
    RegisterGridWindow<StratumForm>(EditFormKind::Stratum, &StratumForm::SetDate, &StratumForm::SpreadCutStratum,
                                    &StratumForm::SpreadCopyStratum, &StratumForm::SpreadPasteStratum,
                                    &StratumForm::ClearStratumSpread);
    RegisterGridWindow<DistForm>(EditFormKind::Dist, &DistForm::SetDate, &DistForm::SpreadCutDist,
                                 &DistForm::SpreadCopyDist, &DistForm::SpreadPasteDist, &DistForm::ClearDistSpread);
    // These nine kinds share EntryForm, so one set of methods serves them all. The kind only
    // decides under which key the commands are stored. A new kind based on EntryForm needs an
    // entry here, or its windows get no refresh and no edit commands.
    for (EditFormKind kind : {EditFormKind::Water, EditFormKind::Tilt, EditFormKind::Expand, EditFormKind::Gps,
                              EditFormKind::Other, EditFormKind::ClinoPole, EditFormKind::AnchorLdm,
                              EditFormKind::FlowMeter, EditFormKind::Weather})
        RegisterGridWindow<EntryForm>(kind, &EntryForm::SetSpread, &EntryForm::SpreadCut, &EntryForm::SpreadCopy,
                                      &EntryForm::SpreadPaste, &EntryForm::ClearSpread);
    // Both the main window and its drawing collection can be absent; then there is nothing to
    // redraw.
    EntryFormHooks::RedrawSheets = [] {
        if (MainFrame* frame = MainFrame::Current())
            if (frame->DrawCol)
                frame->DrawCol->ViewRefreshAll();
    };
    EntryFormHooks::SetTreeActiveNodes = [](int16_t kind, const QString& name) {
        if (MainFrame* frame = MainFrame::Current())
            frame->Tree().SetTreeActiveNodes(kind, name);
    };
    EntryFormHooks::ShowTextFile = [](QWidget* owner, const QString& name, int16_t kind, int32_t row,
                                      bool referenced) {
        // The four members tell the dialog which item and row it works for, so they are set before
        // exec. The answer is read after exec has returned, while the dialog object still exists.
        TextFileForm chooser(owner);
        chooser.InfoName = name;
        chooser.Kind = kind;
        chooser.Row = row;
        chooser.ReferFlg = referenced;
        chooser.exec();
        return chooser.UnloadFlg;
    };
    // 印刷... of the time-series kinds opens the kind's calculation-sheet print
    // dialog; an inclinometer's and a pipe strain gauge's the choice of their reports.
    TsReports::RegisterPageBuilders();
    InclinoRptModule::RegisterPageBuilder();
    InclinoHendouRptModule::RegisterPageBuilder();
    WaterReports::RegisterPageBuilders();
    DistReports::RegisterPageBuilders();
    DistReports::ConnectReportDialog();
    StratumReports::RegisterPageBuilders();
    // Must sort the kinds as ShowPrint does below: inclinometer, pipe strain gauge and stratum
    // gauge take their date grid from the depth print form, and other kinds from the time-series
    // form.
    PrintModule::DateGridOfKind = [](int32_t kind) {
        return kind == KindInclino || kind == KindDist || kind == KindStratum ? DepthPrintForm::DateGridOfKind(kind)
                                                                             : TsPrForm::DateGridOfKind(kind);
    };
    TsXlsWriter::Create = TsWorkbookWriter::Create;
    RegressionWorkbookWriter::Create = RegressionWorkbook::Create;
    // 印刷... of the weather kinds opens the weather report chooser (temperature: its sheet dialog).
    WeatherReports::RegisterPageBuilders();
    // "実効雨量ファイル書出...": the effective-rainfall settings, then the text writer writes the file.
    TextFileFormHooks::ShowEffectiveRainFile = [](QWidget* owner, const QString& name, int16_t interval) {
        // Filled by the settings dialog and then handed to the writer, so the two dialogs share no
        // other state. If the settings are not confirmed, the writer is never opened.
        EffectiveRainRequest request;
        if (!WeatherReports::AskEffectiveRainSettings(owner, name, interval, request))
            return false;
        TextWriteForm writer(owner);
        // The writer reads its job from these members, so they are complete before exec starts it.
        // The interval is the one the settings dialog was given as well.
        writer.Kind = KindRain;
        writer.InfoName = name;
        writer.Jikkou = 1;
        writer.RainRequest = request;
        writer.RainInputInterval = interval;
        writer.exec();
        return false;
    };
    // The kinds with their own report dialogs are tested first. For the rest, the time-series form
    // is asked and answers false if it does not handle the kind; only then is the weather chooser
    // asked, because && stops at the first true answer. If both decline, the user is told that
    // printing is not yet available.
    EntryFormHooks::ShowPrint = [](QWidget* owner, const QString& name, int16_t kind) {
        if (kind == KindWater)
            WaterReports::ShowPrint(owner, name, kind);
        else if (kind == KindInclino)
            IncPrSelectForm::ShowFor(owner, name);
        else if (kind == KindDist)
            DistPrForm::ShowFor(owner, name);
        else if (kind == KindStratum)
            StrPrForm::ShowFor(owner, name);
        else if (!TsPrForm::ShowFor(owner, name, kind) && !WeatherReports::ShowPrint(owner, name, kind))
            NotYetAvailable::Tell(owner, QStringLiteral("印刷"));
    };
    EntryFormHooks::PauseAutoSave = [](bool paused) {
        // Static, because pausing and resuming are two separate calls and the second must know
        // what the first found. It holds one state only, so a pause is to be ended before the next
        // one begins.
        static bool wasRunning = false;
        MainFrame* frame = MainFrame::Current();
        if (!frame)
            return;
        if (paused) {
            // Read before stop, which would make isActive answer false.
            wasRunning = frame->Timer1().isActive();
            frame->Timer1().stop();
        } else if (wasRunning) {
            // Only a timer that ran before the pause is started again, so auto-save that was
            // switched off stays off. QTimer's start begins a full interval, so the time elapsed
            // before the pause is not counted.
            frame->Timer1().start();
        }
    };
}

} // namespace EntryWindowComposition
