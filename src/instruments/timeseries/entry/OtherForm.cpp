/*
 * Builds the entry window for one instrument of a freely named quantity. The number of decimals
 * belongs to the record, so the constructor loads with a provisional grid of three decimals and
 * FillHeader() replaces it with one made for the record's own digits. CoefCommand() opens the
 * coefficient dialog and afterwards refreshes the one header box that depends on it.
 */
#include "instruments/timeseries/entry/OtherForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/entry/SeriesEntryRecords.h"
#include "site/CoefRegForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shared by FillHeader() and CoefCommand(), so the coefficient looks the same before and after the
// dialog. MissingValue is passed as the value to show as blank, and trimmed() drops any padding.
QString CoefText(double coef)
{
    return TypeModule::FormatNumberOrBlank(coef, MissingValue, 0, 4, 4).trimmed();
}

} // namespace

EntryKind OtherForm::Kind(int32_t decimalDigits)
{
    // An unset count means the kind's three; more than four cannot be shown.
    const int16_t decimals = int16_t(decimalDigits < 0 ? 3 : std::min(decimalDigits, int32_t(4)));
    // With the limit above, -1 gives 3 decimals, 4 stays 4 and 7 becomes 4.
    EntryKind kind;
    kind.caption = QStringLiteral("その他時系列");
    kind.captionNameFirst = true;
    kind.pool = EditFormKind::Other;
    kind.formKind = KindOther;
    kind.enterKind = 6;
    kind.instrumentKind = KindOther;
    kind.helpTopic = 30207;
    kind.dateCols = 6;
    kind.emptyRangeRefills = false;
    kind.rowHeaderWidth = 5.75;
    kind.columns = DateColumns(6);
    EntryColumn value = ValueColumn(QStringLiteral("観測値"), 9, 0, -99999.9999, 99999.9999, 5, decimals);
    value.limits.rangeText = QStringLiteral("-99999.999～99999.999");
    value.limits.shownDecimals = decimals == 3 ? 3 : 4;
    // Exactly the length of the lowest limit: -99999.9999 has 11 characters.
    value.maxLength = 11;
    kind.columns.push_back(value);
    EntryColumn comment = CommentColumn(24);
    comment.maxLength = 30;
    kind.columns.push_back(comment);
    return kind;
}

OtherForm::OtherForm(const QString& name, int32_t slot, QWidget* parent) : EntryForm(name, slot, parent)
{
    ComXML->hide();
    QGridLayout& header = HeaderLayout();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Text3 = AddDisplayBox(QStringLiteral("Text3"));
    header.addWidget(new QLabel(QStringLiteral("観測値名："), this), 0, 0);
    header.addWidget(Label2, 0, 1, 1, 4);
    header.addWidget(new QLabel(QStringLiteral("観測間隔："), this), 1, 0);
    header.addWidget(Label3, 1, 1);
    header.addWidget(new QLabel(QStringLiteral("補正係数："), this), 1, 3);
    header.addWidget(Text3, 1, 4);
    header.addWidget(Label5, 2, 4, Qt::AlignRight);
    header.setColumnMinimumWidth(2, 24);
    header.setColumnStretch(5, 1);
    // The 3 is only a starting value; FillHeader() sets the grid from the record.
    Load(Kind(3), std::make_unique<PointsEntryRecord<OtherEntryTraits>>(name));
}

void OtherForm::FillHeader()
{
    const auto& record = static_cast<PointsEntryRecord<OtherEntryTraits>&>(Sheet().Record()).Rec();
    // Built anew on each call, so the grid follows the digits now held in the record.
    Sheet().ReplaceKind(Kind(record.Header.DecimalDigits));
    Label2->setText(record.ValueName);
    Label3->setText(IntervalPartsText(record.InpType));
    Label5->setText(QStringLiteral("(単位 ") + record.ValueUnit + QLatin1Char(')'));
    Text3->setText(CoefText(record.Coef));
}

void OtherForm::CoefCommand()
{
    CoefRegForm dialog(this);
    dialog.InfoName = InfoName();
    dialog.Kind = KindOther;
    dialog.ReferFlg = ReferFlg();
    // The result is not looked at: the box is refreshed however the dialog was closed.
    dialog.exec();
    auto& record = static_cast<PointsEntryRecord<OtherEntryTraits>&>(Sheet().Record());
    // The record is looked up again before Rec() is read. If it is not found, the box keeps its
    // earlier text.
    if (record.Find())
        Text3->setText(CoefText(record.Rec().Coef));
}
