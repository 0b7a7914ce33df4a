/*
 * Builds the entry window for one GPS survey point, with three coordinates per date. Kind()
 * describes the grid and the constructor lays out the header before loading the record through
 * GpsEntryTraits. FillHeader() then combines two sources: the value name and interval come from
 * the record, the coordinate system number from the open site.
 */
#include "instruments/timeseries/entry/GpsForm.h"

#include "common/CGeoMapConv.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/entry/SeriesEntryRecords.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

EntryKind GpsForm::Kind()
{
    EntryKind kind;
    kind.caption = QStringLiteral("ＧＰＳ");
    kind.pool = EditFormKind::Gps;
    kind.formKind = KindGps;
    kind.enterKind = 8;
    kind.instrumentKind = KindGps;
    kind.helpTopic = 30207;
    kind.dateCols = 6;
    kind.rowHeaderWidth = 5.75;
    kind.columns = DateColumns(6);
    // The value numbers 0, 1 and 2 of these three columns select X, Y and Z in GpsEntryTraits.
    // Changing one here without the adapter would store a coordinate in the wrong field.
    kind.columns.push_back(ValueColumn(QStringLiteral("平面直角X"), 10, 0, -999999.999, 999999.999, 6, 3));
    kind.columns.push_back(ValueColumn(QStringLiteral("平面直角Y"), 10, 1, -999999.999, 999999.999, 6, 3));
    kind.columns.push_back(ValueColumn(QStringLiteral("標高Z"), 8.5, 2, -99999.999, 99999.999, 5, 3));
    kind.columns.push_back(CommentColumn(24.12));
    kind.rangeCaption = QStringLiteral("削除(範囲指定)");
    kind.pasteBeforeLookUp = true;
    return kind;
}

GpsForm::GpsForm(const QString& name, int32_t slot, QWidget* parent) : EntryForm(name, slot, parent)
{
    // The window has no coefficient to show and does not override CoefCommand().
    ComCoef->hide();
    ComXML->hide();
    QGridLayout& header = HeaderLayout();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label5 = new QLabel(QStringLiteral("(単位 m)"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    lblJpCoordNo = new QLabel(this);
    lblJpCoordNo->setObjectName(QStringLiteral("lblJpCoordNo"));
    header.addWidget(new QLabel(QStringLiteral("観測値名："), this), 0, 0);
    header.addWidget(Label2, 0, 1);
    header.addWidget(new QLabel(QStringLiteral("観測間隔："), this), 0, 3);
    header.addWidget(Label3, 0, 4);
    header.addWidget(lblJpCoordNo, 1, 0, 1, 3);
    header.addWidget(Label5, 1, 5, Qt::AlignRight);
    header.setColumnMinimumWidth(2, 24);
    header.setColumnStretch(5, 1);
    // The labels must be assigned before this, since FillHeader() dereferences them.
    Load(Kind(), std::make_unique<PointsEntryRecord<GpsEntryTraits>>(name));
}

void GpsForm::FillHeader()
{
    const auto& record = static_cast<PointsEntryRecord<GpsEntryTraits>&>(Sheet().Record()).Rec();
    Label2->setText(record.ValueName);
    Label3->setText(IntervalPartsText(record.InpType));
    // OpenGenba is shared state, not part of the gauge, so every GPS window filled under the same
    // site shows the same number.
    lblJpCoordNo->setText(QStringLiteral("平面直角座標系番号：") + CGeoMapConv::GetBaseBLSign(OpenGenba.JpCoordNo));
}
