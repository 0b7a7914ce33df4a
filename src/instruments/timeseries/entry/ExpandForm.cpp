/*
 * Builds the entry window for one ground extensometer, with a single reading per date. Kind()
 * describes the grid, the constructor builds the header and starts the load through
 * ExpandEntryTraits, and FillHeader() shows the record's elevation, input form and interval. The
 * header only displays these settings; nothing here writes them back.
 */
#include "instruments/timeseries/entry/ExpandForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/entry/SeriesEntryRecords.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

EntryKind ExpandForm::Kind()
{
    EntryKind kind;
    kind.caption = QStringLiteral("地盤伸縮計");
    kind.pool = EditFormKind::Expand;
    kind.formKind = KindExpand;
    kind.enterKind = 5;
    kind.instrumentKind = KindExpand;
    kind.helpTopic = 30206;
    kind.dateCols = 5;
    kind.rowHeaderWidth = 5.37;
    // Assignment replaces the whole list, so the date columns go in first and the others are
    // appended. The 5 has to match dateCols.
    kind.columns = DateColumns(5);
    kind.columns.push_back(ValueColumn(QStringLiteral("観測値"), 7, 0, -9999.9, 9999.9, 4, 1));
    kind.columns.push_back(CommentColumn(24));
    kind.enterSteps = MinuteToNextHourEnterSteps;
    return kind;
}

ExpandForm::ExpandForm(const QString& name, int32_t slot, QWidget* parent) : EntryForm(name, slot, parent)
{
    // This window shows no correction coefficient and has no CoefCommand() of its own.
    ComCoef->hide();
    QGridLayout& header = HeaderLayout();
    Text1 = AddDisplayBox(QStringLiteral("Text1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    header.addWidget(new QLabel(QStringLiteral("計器標高 :"), this), 0, 0);
    header.addWidget(Text1, 0, 1);
    header.addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
    header.addWidget(new QLabel(QStringLiteral("データ入力形式 :"), this), 0, 4);
    header.addWidget(Label3, 0, 5);
    header.addWidget(new QLabel(QStringLiteral("観測間隔 :"), this), 1, 0);
    header.addWidget(Label2, 1, 1, 1, 2);
    header.addWidget(new QLabel(QStringLiteral("(単位  mm)"), this), 1, 6, Qt::AlignRight);
    header.addWidget(new QLabel(QStringLiteral("※伸びを正(+)、縮みを負(-)として入力してください。"), this), 2, 0, 1, 7);
    header.setColumnMinimumWidth(3, 24);
    header.setColumnStretch(6, 1);
    // Kept last: FillHeader() writes through Text1, Label2 and Label3, which hold no valid pointer
    // until they are assigned above.
    Load(Kind(), std::make_unique<PointsEntryRecord<ExpandEntryTraits>>(name));
}

void ExpandForm::FillHeader()
{
    const auto& record = static_cast<PointsEntryRecord<ExpandEntryTraits>&>(Sheet().Record()).Rec();
    Text1->setText(TypeModule::FormatNumberOrBlank(record.Header.Position.Elevation, MissingValue, 0, 6, 3).trimmed());
    // Mode 0 is labelled as the difference from the previous reading, any other mode as
    // cumulative.
    Label3->setText(record.Header.ValueMode != 0 ? QStringLiteral("累積") : QStringLiteral("前回差"));
    Label2->setText(IntervalPartsText(record.InpType));
}
