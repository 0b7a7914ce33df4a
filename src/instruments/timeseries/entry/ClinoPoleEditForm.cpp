/*
 * Builds the entry window for one clinopole: three numeric columns, a remark column and a two-line
 * header. The constructor makes the labels first, then loads the grid from Kind() with a
 * ClinoPoleEntryTraits adapter, and FillHeader() takes the interval from the record behind that
 * adapter. The value numbers in Kind() and in the adapter have to agree.
 */
#include "instruments/timeseries/entry/ClinoPoleEditForm.h"

#include "files/InstrumentKind.h"
#include "instruments/timeseries/entry/SeriesEntryRecords.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

EntryKind ClinoPoleEditForm::Kind()
{
    EntryKind kind = PointWindowKind(QStringLiteral("クリノポール"), EditFormKind::ClinoPole, KindClinoPole, 9, 5);
    // The third argument is the value number ClinoPoleEntryTraits reads and writes: 0 X, 1 Y, 2
    // temperature. The loop copies each column because the elements of a braced list are const and
    // maxLength is set below.
    for (EntryColumn column : {ValueColumn(QStringLiteral("X（°）"), 10, 0, -999.999, 999.999, 3, 3),
                               ValueColumn(QStringLiteral("Y（°）"), 10, 1, -999.999, 999.999, 3, 3),
                               ValueColumn(QStringLiteral("温度（℃）"), 10, 2, -999.9, 999.9, 3, 1)}) {
        column.maxLength = 11;
        kind.columns.push_back(column);
    }
    kind.columns.push_back(RemarkColumn(QStringLiteral("備考")));
    return kind;
}

ClinoPoleEditForm::ClinoPoleEditForm(const QString& name, int32_t slot, QWidget* parent)
    : EntryForm(name, slot, parent)
{
    UsePointWindowControls();
    QGridLayout& header = HeaderLayout();
    lblSensorName = new QLabel(name, this);
    lblSensorName->setObjectName(QStringLiteral("lblSensorName"));
    lblSurveyInterval = new QLabel(this);
    lblSurveyInterval->setObjectName(QStringLiteral("lblSurveyInterval"));
    header.addWidget(new QLabel(QStringLiteral("センサ名："), this), 0, 0);
    header.addWidget(lblSensorName, 0, 1);
    header.addWidget(new QLabel(QStringLiteral("観測間隔："), this), 1, 0);
    header.addWidget(lblSurveyInterval, 1, 1);
    header.setColumnStretch(1, 1);
    Load(Kind(), std::make_unique<PointsEntryRecord<ClinoPoleEntryTraits>>(name));
}

void ClinoPoleEditForm::FillHeader()
{
    // Valid only while the constructor loads this same adapter type; static_cast does not check
    // it.
    const auto& record = static_cast<PointsEntryRecord<ClinoPoleEntryTraits>&>(Sheet().Record()).Rec();
    lblSensorName->setText(InfoName());
    // A clinopole takes day, hour or minute; anything else shows no interval.
    lblSurveyInterval->setText(record.InpType >= 0 && record.InpType <= 2 ? IntervalPartsText(int16_t(record.InpType))
                                                                          : QString());
}
