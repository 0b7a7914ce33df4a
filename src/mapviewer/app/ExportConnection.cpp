/*
 * Fills the frame's two export hooks, so that a request for a CAD sheet or a shapefile opens the
 * matching dialog over the frame. Each hook gathers its inputs when it is called: parts, base zone
 * and map mode from the frame, displacements and rotation from the callbacks in the plan. The CAD
 * dialog also gets a callable that draws the instruments of a sheet.
 */
#include "mapviewer/app/ExportConnection.h"

#include "mapviewer/app/CMainFrame.h"
#include "mapviewer/export/CCadExportDlg.h"
#include "mapviewer/export/CShapeExportDlg.h"
#include "mapviewer/export/CadInstrumentDrawer.h"

namespace {

// The instruments of each rebuilt sheet, drawn from what the dialog was opened on.
std::function<QStringList(const CadInstrumentSheet&)> InstrumentsOnSheet(const CadPlanSources& plan,
                                                                         double planRotation)
{
    using CadInstrumentDrawer::LocationKind;
    // The sources are captured by copy, so the callable does not depend on the caller's local
    // inputs. The parts are still a pointer into the frame.
    return [plan, planRotation](const CadInstrumentSheet& sheet) {
        const CadInstrumentDrawer::Sheet drawn{sheet.control, sheet.scale, sheet.baseZone, sheet.layers};
        const CadInstrumentDrawer::Sources sources{
            plan.parts, plan.displacements, plan.mapMode ? LocationKind::LongitudeLatitude : LocationKind::Plan,
            planRotation};
        CadInstrumentDrawer::Outcome outcome = CadInstrumentDrawer::Draw(drawn, sources);
        // The dialog tells a wrong zone itself, as it opens.
        outcome.refusedZone.reset();
        return outcome.Messages();
    };
}

} // namespace

void ConnectExports(CMainFrame& frame, ExportPlan plan)
{
    // Asked anew at each export, so changed display settings count. Calling an unset std::function
    // would throw, hence the empty layers.
    const auto displacements = [plan] { return plan.displacements ? plan.displacements() : DisplacementLayers{}; };
    MainFrameHooks& hooks = frame.Hooks();
    hooks.cadOutput = [&frame, plan, displacements](QWidget* owner) {
        CadExportInputs inputs;
        inputs.plan.parts = &frame.Parts();
        inputs.plan.displacements = displacements();
        inputs.plan.baseZone = frame.BaseJpProjNo();
        inputs.plan.mapMode = frame.IsViewMapMode();
        // Comes after the plan fields are set, since the callable copies them here.
        inputs.drawInstruments = InstrumentsOnSheet(inputs.plan, plan.planRotation ? plan.planRotation() : 0.0);
        CCadExportDlg::Run(owner, inputs);
    };
    hooks.shapefileOutput = [&frame, displacements](QWidget* owner) {
        CShapeExportDlg::Run(owner, &frame.Parts(), displacements(), frame.BaseJpProjNo(),
                             frame.IsViewMapMode() ? ShapeLocation::LongitudeLatitude : ShapeLocation::Plan);
    };
}
