#include "app/startup/EntryWindowComposition.h"

#include "app/mainframe/MainFrame.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/TsWorkbookWriter.h"
#include "common/NotYetAvailable.h"
#include "document/ColDrawInfo.h"
#include "exchange/TextFileForm.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/entry/SeriesEntryWindows.h"
#include "instruments/water/WaterForm.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherForm.h"
#include "instruments/weather/WeatherModule.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsPrForm.h"
#include "reports/timeseries/TsReports.h"
#include "site/EditFormSlots.h"
#include "site/GridEditMenu.h"
#include "site/entry/EntryForm.h"
#include "site/entry/EntryFormHooks.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// The edit pop-up and the site-wide refresh of the windows built on the shared core.
void RegisterEntryFormKind(EditFormKind kind)
{
    auto form = [](QWidget& window) { return qobject_cast<EntryForm*>(&window); };
    EditFormSlots::SetRefresh(kind, [form](QWidget& window) {
        if (EntryForm* f = form(window))
            f->SetSpread();
    });
    GridEditOps ops;
    ops.Cut = [form](QWidget& window) {
        if (EntryForm* f = form(window))
            f->SpreadCut();
    };
    ops.Copy = [form](QWidget& window) {
        if (EntryForm* f = form(window))
            f->SpreadCopy();
    };
    ops.Paste = [form](QWidget& window) {
        if (EntryForm* f = form(window))
            f->SpreadPaste();
    };
    ops.Clear = [form](QWidget& window) {
        if (EntryForm* f = form(window))
            f->ClearSpread();
    };
    GridEditMenu::SetOps(kind, std::move(ops));
}

} // namespace

namespace EntryWindowComposition {

QWidget* ShowAsDocument(QWidget* window)
{
    MainFrame* frame = MainFrame::Current();
    if (!window || !frame)
        return window;
    QMdiArea& area = frame->MdiArea();
    QMdiSubWindow* child = area.addSubWindow(window);
    child->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* form = qobject_cast<EntryForm*>(window))
        QObject::connect(&area, &QMdiArea::subWindowActivated, form, [form, child](QMdiSubWindow* active) {
            if (active == child)
                form->Activated();
        });
    child->show();
    return window;
}

void Compose()
{
    GaugeSeriesHooks::CreateEntryWindow = [](int16_t kind, const QString& name, int32_t slot) -> QWidget* {
        return ShowAsDocument(SeriesEntryWindows::Create(kind, name, slot));
    };
    WaterModule::CreateWaterWindowHook = [](const QString& name, int32_t slot) -> QWidget* {
        return ShowAsDocument(new WaterForm(name, slot));
    };
    WeatherModule::CreateWeatherWindowHook = [](int kind, const QString& name, int32_t slot) -> QWidget* {
        return ShowAsDocument(new WeatherForm(kind, name, slot));
    };
    for (EditFormKind kind : {EditFormKind::Water, EditFormKind::Tilt, EditFormKind::Expand, EditFormKind::Gps,
                              EditFormKind::Other, EditFormKind::ClinoPole, EditFormKind::AnchorLdm,
                              EditFormKind::Weather})
        RegisterEntryFormKind(kind);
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
        TextFileForm chooser(owner);
        chooser.InfoName = name;
        chooser.Kind = kind;
        chooser.Row = row;
        chooser.ReferFlg = referenced;
        chooser.exec();
        return chooser.UnloadFlg;
    };
    // 印刷... of the time-series kinds opens the kind's calculation-sheet print dialog.
    TsReports::RegisterPageBuilders();
    PrintModule::DateGridOfKind = TsPrForm::DateGridOfKind;
    TsXlsWriter::Create = TsWorkbookWriter::Create;
    EntryFormHooks::ShowPrint = [](QWidget* owner, const QString& name, int16_t kind) {
        if (!TsPrForm::ShowFor(owner, name, kind))
            NotYetAvailable::Tell(owner, QStringLiteral("印刷"));
    };
    EntryFormHooks::PauseAutoSave = [](bool paused) {
        static bool wasRunning = false;
        MainFrame* frame = MainFrame::Current();
        if (!frame)
            return;
        if (paused) {
            wasRunning = frame->Timer1().isActive();
            frame->Timer1().stop();
        } else if (wasRunning) {
            frame->Timer1().start();
        }
    };
}

} // namespace EntryWindowComposition
