/*
 * Supplies the clinopole side of the polar settings dialog: its texts and limits, the direction
 * mark option, and the lookups of instruments and readings by table index. ShowInDirect loads the
 * figure into the form, runs the dialog and writes back only when Run answers true. The direction
 * flag and the reference dates are carried there beside the common settings, and EditDates changes
 * the form's date lists in between.
 */
#include "instruments/timeseries/charts/ClinoPoleCtlBForm.h"

#include "document/dates/frmPlotDateClinoPole.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/CFigClinoPoleB.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

PolarSettingsForm::KindSpec ClinoPoleSpec()
{
    PolarSettingsForm::KindSpec spec;
    spec.caption = QStringLiteral("クリノポール(傾斜方向図)の詳細設定");
    spec.frameCaption = QStringLiteral("変動方向図");
    spec.unit = QStringLiteral("°");
    spec.nameCaption = QStringLiteral("センサ名");
    spec.datesCaption = QStringLiteral("基準日設定...");
    spec.noInstrumentWarning = QStringLiteral("作図データを設定してください。");
    spec.axisRows = {QStringLiteral("X+"), QStringLiteral("X-"), QStringLiteral("Y+"), QStringLiteral("Y-")};
    // These four belong together: the range text spells out the limit, and the smallest pitch is
    // one unit of the third decimal. Change them as a set.
    spec.limit = 99999.999;
    spec.decimals = 3;
    spec.rangeText = QStringLiteral("0～99999.999");
    spec.minPitch = 0.001;
    return spec;
}

} // namespace

ClinoPoleCtlBForm::ClinoPoleCtlBForm(QWidget* parent) : PolarSettingsForm(ClinoPoleSpec(), parent)
{
    setObjectName(QStringLiteral("ClinoPoleCtlBForm"));
    CheckDirection = new QCheckBox(QStringLiteral("方位記号を表示"), DataPage());
    CheckDirection->setObjectName(QStringLiteral("CheckDirection"));
    KindCorner()->addWidget(CheckDirection);
    KindCorner()->addStretch(1);
    QWidget::setTabOrder(ArrowCheck(), CheckDirection);
}

bool ClinoPoleCtlBForm::ShowInDirect(CFigClinoPoleB& fig)
{
    CopyIn(fig);
    VisibleDirection = fig.VisibleDirection;
    // EditDates replaces the form's list, so the figure keeps its own reference dates until the
    // write-back below.
    ListDateStandard = fig.ListDateStandard.Copy();
    if (!Run(fig))
        return false;
    WriteBack(fig);
    fig.VisibleDirection = VisibleDirection;
    fig.ListDateStandard = ListDateStandard.Copy();
    return true;
}

void ClinoPoleCtlBForm::LoadKind()
{
    // The arrow option only decides, from the figure, whether the marks show.
    ArrowCheck()->hide();
    CheckDirection->setChecked(VisibleDirection);
}

void ClinoPoleCtlBForm::AcceptKind()
{
    VisibleDirection = CheckDirection->isChecked();
}

// Null for an index outside the table, such as -1; the sign is tested before the cast to size_t.
// The pointer goes into the vector itself, so it must not be kept across a change of the table's
// size.
const ClinoPoleGaugeRecord* ClinoPoleCtlBForm::Gauge(int32_t index)
{
    const std::vector<ClinoPoleGaugeRecord>& table = ClinoPoleModule::Gauges();
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

// Names stand in table order, so a position in this list is also the index that Gauge takes;
// EditDates relies on that.
QStringList ClinoPoleCtlBForm::InstrumentNames() const
{
    QStringList names;
    for (const ClinoPoleGaugeRecord& gauge : ClinoPoleModule::Gauges())
        names << gauge.Header.Name;
    return names;
}

int32_t ClinoPoleCtlBForm::FindInstrument(const QString& name) const
{
    return ClinoPoleModule::FindClinoPoleGauge(name, true);
}

int32_t ClinoPoleCtlBForm::ReadingCount(int32_t index) const
{
    const ClinoPoleGaugeRecord* gauge = Gauge(index);
    // The stored count is held to the points present: a count of 10 with 8 points gives 8, a
    // negative one 0. An unknown gauge has no readings.
    return gauge ? std::clamp(gauge->Count, 0, int32_t(gauge->Points.size())) : 0;
}

double ClinoPoleCtlBForm::ReadingDate(int32_t index, int32_t i) const
{
    // Gauge needs no null test here: for an unknown gauge the count is 0, so no i passes the range
    // test.
    return i >= 0 && i < ReadingCount(index) ? Gauge(index)->Points[size_t(i)].date : NoDate;
}

QString ClinoPoleCtlBForm::ReadingDateText(int32_t index, int32_t i) const
{
    return ClinoPoleModule::FormatClinoPolePointDate(index, i);
}

int32_t ClinoPoleCtlBForm::ReadingAtDate(int32_t index, double date) const
{
    return ClinoPoleModule::FindClinoPolePointAtDate(date, index);
}

int32_t ClinoPoleCtlBForm::ReadingNearDate(int32_t index, double date, bool backward) const
{
    return ClinoPoleModule::FindClinoPolePointNearDate(index, date, backward);
}

int16_t ClinoPoleCtlBForm::InputInterval(int32_t index) const
{
    const ClinoPoleGaugeRecord* gauge = Gauge(index);
    return gauge ? int16_t(gauge->InpType) : int16_t(0);
}

double ClinoPoleCtlBForm::LargestVariation(int32_t index, int32_t s, int32_t e) const
{
    const ClinoPoleGaugeRecord* gauge = Gauge(index);
    return gauge ? CFigClinoPoleB::LargestVariation(*gauge, s, e) : 0.0;
}

void ClinoPoleCtlBForm::EditDates(int32_t index)
{
    frmPlotDateClinoPole dates(this);
    // QStringList's value gives an empty name for an index outside the list instead of failing.
    dates.SetPSTrInstName(InstrumentNames().value(index));
    dates.SetPLNgInpType(InputInterval(index));
    const int32_t count = ReadingCount(index);
    // The bound from ReadingCount keeps each i in range, so the dialog gets the stored dates and
    // not the NoDate of a failed lookup.
    for (int32_t i = 0; i < count; ++i)
        dates.PCLsSurvDateList().Add(ReadingDate(index, i));
    dates.SetPCLsUnDrawDateList(LstDateUndraw);
    dates.SetPCLsRefDateList(ListDateStandard);
    // One reference date at most: the path starts from it.
    dates.SetPBLnIsMultiRefDate(false);
    dates.FSUbShowProperty();
    // Both lists are taken together on OK; after any other close the form keeps the ones it had.
    if (dates.PBLnIsDialogOK()) {
        LstDateUndraw = dates.PCLsUnDrawDateList();
        ListDateStandard = dates.PCLsRefDateList();
    }
}
