/*
 * Describes the flow-meter entry window and fills its header, leaving the editing to the EntryForm
 * base. Kind gives the columns and window behaviour, and the constructor builds the header labels
 * and then loads the named gauge through a FlowMeterEntryRecord. FillHeader later copies name,
 * interval and unit from that record into the labels.
 */
#include "instruments/flowmeter/FlowMeterEditForm.h"

#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterEntryRecord.h"
#include "site/entry/EntryWindowKind.h"

#include <QGridLayout>
#include <QLabel>

// Static, so the description is available without a window. The flow column comes before the
// remark column and takes values within ±99999.999 with three decimals.
EntryKind FlowMeterEditForm::Kind()
{
    EntryKind kind =
        PointWindowKind(QStringLiteral("流量計"), EditFormKind::FlowMeter, KindFlowMeter, EntryWindowFlowMeter, 6);
    kind.pasteBeforeLookUp = true;
    // Five integer digits, as the range has them.
    kind.columns.push_back(ValueColumn(QStringLiteral("流量"), 11, 0, -99999.999, 99999.999, 5, 3));
    kind.columns.push_back(RemarkColumn(QStringLiteral("記事")));
    return kind;
}

FlowMeterEditForm::FlowMeterEditForm(const QString& name, int32_t slot, QWidget* parent)
    : EntryForm(name, slot, parent)
{
    UsePointWindowControls();
    QGridLayout& header = HeaderLayout();
    auto* sensorTitle = new QLabel(QStringLiteral("観測値名："), this);
    sensorTitle->setObjectName(QStringLiteral("lblSensorTitle"));
    lblSensorName = new QLabel(name, this);
    lblSensorName->setObjectName(QStringLiteral("lblSensorName"));
    auto* intervalTitle = new QLabel(QStringLiteral("観測間隔："), this);
    intervalTitle->setObjectName(QStringLiteral("lblSurveyIntervalTitle"));
    lblSurveyInterval = new QLabel(this);
    lblSurveyInterval->setObjectName(QStringLiteral("lblSurveyInterval"));
    lblInstUnit = new QLabel(this);
    lblInstUnit->setObjectName(QStringLiteral("lblInstUnit"));
    header.addWidget(sensorTitle, 0, 0);
    header.addWidget(lblSensorName, 0, 1);
    header.addWidget(intervalTitle, 1, 0);
    header.addWidget(lblSurveyInterval, 1, 1);
    header.addWidget(lblInstUnit, 1, 3, Qt::AlignRight);
    header.setColumnMinimumWidth(2, 24);
    header.setColumnStretch(3, 1);
    // Load comes last because FillHeader writes through the label pointers, which have no value
    // until the lines above set them.
    Load(Kind(), std::make_unique<FlowMeterEntryRecord>(name));
}

void FlowMeterEditForm::FillHeader()
{
    // The cast holds because the constructor hands Load a FlowMeterEntryRecord; another adapter
    // type there would make it invalid.
    const FlowMeterGaugeRecord& record = static_cast<FlowMeterEntryRecord&>(Sheet().Record()).Rec();
    lblSensorName->setText(InfoName());
    lblSurveyInterval->setText(IntervalPartsText(int16_t(record.InputInterval)));
    lblInstUnit->setText(QStringLiteral("(単位 ") + record.Header.FlowMeterUnit + QLatin1Char(')'));
}
