/*
 * Describes three depth instruments to the 3D export and registers the dialog that starts it. Each
 * DepthProfileSource joins fixed codes with callbacks that find a gauge by name, count its
 * surveys, compute its sheet and give its layout code. The callbacks capture nothing and read the
 * instrument modules when called, so gauges loaded after Compose are seen too.
 */
#include "app/startup/Cad3DComposition.h"

#include "document/CDrawInfo.h"
#include "exchange/planview/DepthProfileSources.h"
#include "exchange/planview/Dxf3DCADModule.h"
#include "exchange/planview/frmDxfExport.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "reports/multilayer/StratumRptModule.h"
#include "reports/pipestrain/DistRptModule.h"

namespace Cad3DComposition {

namespace {

template <class Records>
int32_t SurveysOf(const Records& records, int32_t index)
{
    // An index outside the records counts as no surveys: with three records, 2 gives that gauge's
    // SurveyCount, while 3 and -1 give 0.
    return index >= 0 && size_t(index) < records.size() ? records[size_t(index)].SurveyCount : 0;
}

void RegisterDepthKinds()
{
    DepthProfileSource inclino;
    inclino.figureType = CFigInclino::TypeCode;
    inclino.kindCode = 3;
    inclino.kindText = QStringLiteral("INCLINO");
    inclino.findGauge = [](const QString& name) { return InclinoModule::FindInclinoGauge(name, true); };
    inclino.surveyCount = [](int32_t index) { return SurveysOf(InclinoModule::InclinoRecords, index); };
    inclino.calcSheet = [](int32_t index, const CDepthProfileFigure& figure, DepthProfileExport& out) {
        // The source interface passes the base figure. One of another type casts to null, and the
        // && below then returns false before the pointer is used.
        const auto* inclinoFigure = dynamic_cast<const CFigInclino*>(&figure);
        return inclinoFigure && InclinoRptModule::CalcSheetForFigure(index, *inclinoFigure, out);
    };
    inclino.layoutCode = [](int32_t) { return QStringLiteral("0"); };
    DepthProfileSources::Register(std::move(inclino));

    DepthProfileSource dist;
    dist.figureType = CFigDist::TypeCode;
    dist.kindCode = 2;
    dist.kindText = QStringLiteral("DIST");
    dist.findGauge = [](const QString& name) { return DistModule::FindDistGauge(name, true); };
    dist.surveyCount = [](int32_t index) { return SurveysOf(DistModule::DistGauges, index); };
    dist.calcSheet = [](int32_t index, const CDepthProfileFigure& figure, DepthProfileExport& out) {
        const auto* distFigure = dynamic_cast<const CFigDist*>(&figure);
        // The calculation also wants a sheet table; the export has no use for it, so it is dropped
        // on return and only `out` goes back.
        DistRptModule::DistSheetTable ignored;
        return distFigure && DistRptModule::CalcSheetForFigure(index, *distFigure, ignored, out);
    };
    dist.layoutCode = [](int32_t index) {
        const auto& records = DistModule::DistGauges;
        // The layout depends on the gauge here, unlike the constant \"0\" of the other two kinds.
        // An index outside the records passes -1 as the layout instead of reading past the list.
        const bool known = index >= 0 && size_t(index) < records.size();
        return Dxf3DCADModule::PipeStrainLayoutCode(known ? records[size_t(index)].GaugeLayout : int16_t(-1));
    };
    DepthProfileSources::Register(std::move(dist));

    DepthProfileSource stratum;
    stratum.figureType = CFigStratum::TypeCode;
    stratum.kindCode = 4;
    stratum.kindText = QStringLiteral("STRATUM");
    stratum.findGauge = [](const QString& name) { return StratumModule::FindStratumGauge(name, true); };
    stratum.surveyCount = [](int32_t index) { return SurveysOf(StratumModule::StratumRecords, index); };
    stratum.calcSheet = [](int32_t index, const CDepthProfileFigure& figure, DepthProfileExport& out) {
        StratumRptModule::StratumSheetTable ignored;
        // Only the two date lists are needed, and the base figure has them, so no cast to
        // CFigStratum is made and the figure's type is not checked.
        const StratumRptModule::StratumFigureDates dates{figure.ListDateStandard, figure.LstDateUndraw};
        return bool(StratumRptModule::CalcSheetForFigure(index, dates, ignored, out));
    };
    stratum.layoutCode = [](int32_t) { return QStringLiteral("0"); };
    // Set for this kind alone; the other two keep the default of DepthProfileSource.
    stratum.singleValue = true;
    DepthProfileSources::Register(std::move(stratum));
}

} // namespace

void Compose()
{
    RegisterDepthKinds();
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Export3D, &frmDxfExport::OpenExport3D);
}

} // namespace Cad3DComposition
