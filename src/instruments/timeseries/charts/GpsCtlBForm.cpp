/*
 * Adapts the shared polar settings dialog to the GPS movement direction figure. The base form runs
 * the dialog and asks for instruments and readings through the overrides, which pass the questions
 * on to GpsModule. What this form adds is the choice of the plane to draw, held in gpsPlane and
 * copied from and to the figure next to the common settings.
 */
#include "instruments/timeseries/charts/GpsCtlBForm.h"

#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/charts/CFigGpsB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

PolarSettingsForm::KindSpec GpsSpec()
{
    PolarSettingsForm::KindSpec spec;
    spec.caption = QStringLiteral("ＧＰＳ") + QStringLiteral("(変動方向図)の詳細設定");
    spec.frameCaption = QStringLiteral("変動方向図");
    spec.unit = QStringLiteral("m");
    spec.nameCaption = QStringLiteral("計器名");
    spec.datesCaption = QStringLiteral("作図日設定...");
    spec.noInstrumentWarning = QStringLiteral("作図データを設定してください。");
    spec.axisRows = {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("W")};
    spec.limit = 99999.999;
    spec.decimals = 3;
    spec.rangeText = QStringLiteral("0～99999.999");
    spec.minPitch = 0.001;
    return spec;
}

} // namespace

GpsCtlBForm::GpsCtlBForm(QWidget* parent) : PolarSeriesForm(GpsSpec(), GpsGauges, parent)
{
    setObjectName(QStringLiteral("GpsCtlBForm"));
    auto* label = new QLabel(QStringLiteral("作図値"), DataPage());
    label->setObjectName(QStringLiteral("Label15"));
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    Combo2 = new QComboBox(DataPage());
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setMaxVisibleItems(20);
    Combo2->addItems({QStringLiteral("平面X-Y"), QStringLiteral("平面Y-標高"), QStringLiteral("平面X-標高")});
    row->addWidget(Combo2, 1);
    // The plane choice takes the arrow option's place; the option stays hidden.
    KindCorner()->insertLayout(0, row);
    KindCorner()->addStretch(1);
    // Puts the plane choice right after the hidden arrow option in the tab order, where that
    // option would have had its turn.
    QWidget::setTabOrder(ArrowCheck(), Combo2);
    // The proposed scale waits for the next change of instrument or period.
    connect(Combo2, &QComboBox::activated, this, [this](int index) { gpsPlane = index; });
}

bool GpsCtlBForm::ShowInDirect(CFigGpsB& fig)
{
    CopyIn(fig);
    // Has to be set before Run, since LoadKind selects the plane in the combo from this field.
    gpsPlane = fig.gpsPlane;
    if (!Run(fig))
        return false;
    WriteBack(fig);
    fig.gpsPlane = gpsPlane;
    return true;
}

void GpsCtlBForm::LoadKind()
{
    ArrowCheck()->hide();
    // A plane outside the list, such as 3 with three entries, leaves the combo without a choice.
    // The field keeps its value, so it goes back to the figure unchanged unless the user picks a
    // plane.
    Combo2->setCurrentIndex(gpsPlane >= 0 && gpsPlane < Combo2->count() ? gpsPlane : -1);
}

int32_t GpsCtlBForm::FindInstrument(const QString& name) const
{
    return GpsModule::FindGpsGauge(name, true);
}

QString GpsCtlBForm::ReadingDateText(int32_t index, int32_t i) const
{
    return GpsModule::FormatGpsPointDate(index, i);
}

// This lookup takes the date first and the index second, the reverse of FindGpsPointNearDate
// below.
int32_t GpsCtlBForm::ReadingAtDate(int32_t index, double date) const
{
    return GpsModule::FindGpsPointAtDate(date, index);
}

int32_t GpsCtlBForm::ReadingNearDate(int32_t index, double date, bool backward) const
{
    return GpsModule::FindGpsPointNearDate(index, date, backward);
}

// The result depends on the plane now chosen in the form, not on the one stored in the figure. An
// index without a gauge gives 0.0.
double GpsCtlBForm::LargestVariation(int32_t index, int32_t s, int32_t e) const
{
    const GpsGaugeRecord* gauge = Gauge(index);
    return gauge ? CFigGpsB::LargestVariation(*gauge, gpsPlane, s, e) : 0.0;
}
