/*
 * Builds the entry window for the readings of one anchor load meter. Kind() describes the grid,
 * the constructor lays out the header labels and passes that description to Load() with an adapter
 * for the named meter, and FillHeader() writes the record's interval into the labels. The labels
 * have to exist before Load(), since FillHeader() uses them unchecked.
 */
#include "instruments/timeseries/entry/AnchorLdmEditForm.h"

#include "files/InstrumentKind.h"
#include "instruments/timeseries/entry/SeriesEntryRecords.h"
#include "site/entry/EntryPointText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

EntryKind AnchorLdmEditForm::Kind()
{
    EntryKind kind =
        PointWindowKind(QStringLiteral("アンカー荷重計"), EditFormKind::AnchorLdm, KindAnchorLdm, 10, 6);
    EntryColumn load = ValueColumn(QStringLiteral("荷重"), 10, 0, -9999.999, 9999.999, 4, 3);
    // The longest number within the limits above, -9999.999, has 9 characters, so 11 leave a
    // little room.
    load.maxLength = 11;
    // A pasted load may lie in the wider range of the shared row parser.
    load.pasteLimits = EntryPointText::PastedLoadLimits();
    kind.columns.push_back(load);
    kind.columns.push_back(RemarkColumn(QStringLiteral("記事")));
    return kind;
}

AnchorLdmEditForm::AnchorLdmEditForm(const QString& name, int32_t slot, QWidget* parent)
    : EntryForm(name, slot, parent)
{
    UsePointWindowControls();
    QGridLayout& header = HeaderLayout();
    lblSurveyInterval = new QLabel(this);
    lblSurveyInterval->setObjectName(QStringLiteral("lblSurveyInterval"));
    lblInstUnit = new QLabel(this);
    lblInstUnit->setObjectName(QStringLiteral("lblInstUnit"));
    // The name is in the caption; this label lies outside the window as designed.
    lblSensorName = new QLabel(name, this);
    lblSensorName->setObjectName(QStringLiteral("lblSensorName"));
    lblSensorName->hide();
    header.addWidget(new QLabel(QStringLiteral("観測間隔："), this), 0, 0);
    header.addWidget(lblSurveyInterval, 0, 1);
    header.addWidget(lblInstUnit, 0, 3, Qt::AlignRight);
    header.setColumnMinimumWidth(2, 24);
    header.setColumnStretch(3, 1);
    Load(Kind(), std::make_unique<PointsEntryRecord<AnchorLdmEntryTraits>>(name));
}

void AnchorLdmEditForm::FillHeader()
{
    // The cast is unchecked. It holds because the constructor loads exactly this adapter type, so
    // the two must change together.
    const auto& record = static_cast<PointsEntryRecord<AnchorLdmEntryTraits>&>(Sheet().Record()).Rec();
    lblSurveyInterval->setText(IntervalPartsText(int16_t(record.InpType)));
    lblInstUnit->setText(QStringLiteral("(単位 kN)"));
    lblSensorName->setText(InfoName());
}
