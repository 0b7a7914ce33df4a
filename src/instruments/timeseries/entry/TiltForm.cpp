/*
 * Builds the entry window for one ground tiltmeter, with N-S and E-W tilts in seconds of arc for
 * each date. The constructor lays out the header and loads the grid from Kind() through
 * TiltEntryTraits. FillHeader() shows the record's settings, and CoefCommand() lets the
 * coefficient be edited in a dialog and then refreshes its box.
 */
#include "instruments/timeseries/entry/TiltForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/entry/SeriesEntryRecords.h"
#include "site/CoefRegForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

EntryKind TiltForm::Kind()
{
    EntryKind kind;
    kind.caption = QStringLiteral("地盤傾斜計");
    kind.pool = EditFormKind::Tilt;
    kind.formKind = KindTilt;
    kind.enterKind = 4;
    kind.instrumentKind = KindTilt;
    kind.helpTopic = 30205;
    kind.dateCols = 5;
    kind.rowHeaderWidth = 5.37;
    // Sets the list afresh, so it has to come before the value columns are appended; its 5 matches
    // dateCols.
    kind.columns = DateColumns(5);
    // Value numbers 0 and 1 select TiltNS and TiltEW in TiltEntryTraits, so they must not be
    // swapped on one side only.
    kind.columns.push_back(ValueColumn(QStringLiteral("N-S値"), 7.5, 0, -99999.9, 99999.9, 5, 1));
    kind.columns.push_back(ValueColumn(QStringLiteral("E-W値"), 7.5, 1, -99999.9, 99999.9, 5, 1));
    kind.columns.push_back(CommentColumn(24));
    kind.enterSteps = MinuteToNextHourEnterSteps;
    return kind;
}

TiltForm::TiltForm(const QString& name, int32_t slot, QWidget* parent) : EntryForm(name, slot, parent)
{
    QGridLayout& header = HeaderLayout();
    Text1 = AddDisplayBox(QStringLiteral("Text1"));
    Text3 = AddDisplayBox(QStringLiteral("Text3"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    header.addWidget(new QLabel(QStringLiteral("計器標高 :"), this), 0, 0);
    header.addWidget(Text1, 0, 1);
    header.addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
    header.addWidget(new QLabel(QStringLiteral("データ入力形式 :"), this), 0, 4);
    header.addWidget(Label3, 0, 5);
    header.addWidget(new QLabel(QStringLiteral("補正係数："), this), 1, 0);
    header.addWidget(Text3, 1, 1);
    header.addWidget(new QLabel(QStringLiteral("観測間隔 :"), this), 1, 4);
    header.addWidget(Label2, 1, 5);
    header.addWidget(new QLabel(QStringLiteral("(単位  秒)"), this), 1, 6, Qt::AlignRight);
    header.setColumnMinimumWidth(3, 24);
    header.setColumnStretch(6, 1);
    // Comes after all boxes and labels are assigned, because FillHeader() writes to them without a
    // check.
    Load(Kind(), std::make_unique<PointsEntryRecord<TiltEntryTraits>>(name));
}

void TiltForm::FillHeader()
{
    // Relies on the constructor having loaded this adapter type; the cast itself checks nothing.
    const auto& record = static_cast<PointsEntryRecord<TiltEntryTraits>&>(Sheet().Record()).Rec();
    Text1->setText(TypeModule::FormatNumberOrBlank(record.Header.Position.Elevation, MissingValue, 0, 6, 3).trimmed());
    // The same format as in CoefCommand(); keep both alike, or the number would change its look
    // after the dialog.
    Text3->setText(TypeModule::FormatNumberOrBlank(record.Coef, MissingValue, 0, 4, 4).trimmed());
    Label3->setText(record.Header.ValueMode != 0 ? QStringLiteral("累積") : QStringLiteral("前回差"));
    Label2->setText(IntervalPartsText(record.InpType));
}

void TiltForm::CoefCommand()
{
    CoefRegForm dialog(this);
    // The dialog learns which instrument it serves from these three fields, so they are set before
    // exec().
    dialog.InfoName = InfoName();
    dialog.Kind = KindTilt;
    dialog.ReferFlg = ReferFlg();
    dialog.exec();
    auto& record = static_cast<PointsEntryRecord<TiltEntryTraits>&>(Sheet().Record());
    // Reads the coefficient back from the record, not from the dialog, whichever way it was
    // closed. When the lookup fails the old text stays.
    if (record.Find())
        Text3->setText(TypeModule::FormatNumberOrBlank(record.Rec().Coef, MissingValue, 0, 4, 4).trimmed());
}
