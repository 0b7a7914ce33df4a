/*
 * Adapts the shared polar settings form to the ground tiltmeters: TiltSpec supplies captions and
 * limits, and the overrides answer the base form's questions about gauges and readings through
 * TiltModule. ShowInDirect copies the figure in, runs the form and writes back only if Run
 * succeeds. DrawStyle is carried separately, beside CopyIn and WriteBack.
 */
#include "instruments/timeseries/charts/TiltCtlBForm.h"

#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/charts/CFigTiltB.h"

namespace {

PolarSettingsForm::KindSpec TiltSpec()
{
    PolarSettingsForm::KindSpec spec;
    spec.caption = QStringLiteral("地盤傾斜計(傾斜方向図)の詳細設定");
    spec.frameCaption = QStringLiteral("傾斜方向図");
    spec.unit = QStringLiteral("秒");
    spec.nameCaption = QStringLiteral("計器名");
    spec.datesCaption = QStringLiteral("作図日設定...");
    spec.noInstrumentWarning = QStringLiteral("作図する孔番号を設定してください。");
    spec.axisRows = {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("W")};
    spec.limit = 99999.9;
    spec.decimals = 1;
    spec.rangeText = QStringLiteral("0～99999.9");
    spec.minPitch = 0.1;
    return spec;
}

} // namespace

TiltCtlBForm::TiltCtlBForm(QWidget* parent) : PolarSeriesForm(TiltSpec(), TiltGauges, parent)
{
    setObjectName(QStringLiteral("TiltCtlBForm"));
}

bool TiltCtlBForm::ShowInDirect(CFigTiltB& fig)
{
    CopyIn(fig);
    DrawStyle = fig.DrawStyle;
    if (!Run(fig))
        return false;
    WriteBack(fig);
    fig.DrawStyle = DrawStyle;
    return true;
}

int32_t TiltCtlBForm::FindInstrument(const QString& name) const
{
    return TiltModule::FindTiltGauge(name, true);
}

QString TiltCtlBForm::ReadingDateText(int32_t index, int32_t i) const
{
    return TiltModule::FormatTiltPointDate(index, i);
}

int32_t TiltCtlBForm::ReadingAtDate(int32_t index, double date) const
{
    // The date comes first here but second in FindTiltPointNearDate; swapped arguments would still
    // compile, because int and double convert silently.
    return TiltModule::FindTiltPointAtDate(date, index);
}

int32_t TiltCtlBForm::ReadingNearDate(int32_t index, double date, bool backward) const
{
    return TiltModule::FindTiltPointNearDate(index, date, backward);
}

double TiltCtlBForm::LargestVariation(int32_t index, int32_t s, int32_t e) const
{
    const TiltGaugeRecord* gauge = Gauge(index);
    // An index without a gauge counts as no variation, 0.0, so the figure's rule never receives a
    // null gauge.
    return gauge ? CFigTiltB::LargestVariation(*gauge, s, e) : 0.0;
}
