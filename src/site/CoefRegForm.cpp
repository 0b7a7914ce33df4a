/*
 * Shows the coefficient, maker and type of one tiltmeter or other series and writes them back when
 * OK is pressed. Showing the dialog reads the instrument through the accessor found for Kind, so
 * InfoName, Kind and ReferFlg have to be set first. The three boxes are the working state: picking
 * a registry entry changes just their text, and OK reads the instrument again, parses the boxes
 * and compares them with the record. Cancel therefore has nothing to undo.
 */
#include "site/CoefRegForm.h"

#include "common/forms/FixedPitchFont.h"
#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/CoefRegModule.h"
#include "site/CoefRegListForm.h"
#include "site/InstrumentCoefAccess.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QString SeriesCoefCaption(int kind)
{
    return kind == KindOther ? QStringLiteral("補正係数の設定 (その他時系列)") : QStringLiteral("補正係数の設定 (地盤傾斜計)");
}

} // namespace

CoefRegForm::CoefRegForm(QWidget* parent)
    : QDialog(parent)
    , Text1(new QLineEdit(this))
    , Text2(new QLineEdit(this))
    , Text3(new QLineEdit(this))
    , Command1(new QPushButton(QStringLiteral("参照..."), this))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("補正係数の設定"));
    setModal(true);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text3->setObjectName(QStringLiteral("Text3"));
    Command1->setObjectName(QStringLiteral("Command1"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));

    const QFont font = FormModule::FixedPitchFont();
    const QFontMetrics metrics(font);
    // Values come only from the registry: the boxes show, and Tab passes them by.
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        box->setFont(font);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        box->setPalette(palette);
    }
    Text1->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("-    999.9999")) + 16);
    const int textWidth = metrics.horizontalAdvance(QString(30, QLatin1Char('M'))) + 16;
    Text2->setMinimumWidth(textWidth);
    Text3->setMinimumWidth(textWidth);

    auto* fields = new QGridLayout;
    auto addRow = [fields, this](int row, const char* label, QWidget* value) {
        fields->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        fields->addWidget(value, row, 1, Qt::AlignLeft);
    };
    addRow(0, "補正係数", Text1);
    addRow(1, "メーカー名", Text2);
    addRow(2, "計器タイプ", Text3);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Command1, ComOK);
    setTabOrder(ComOK, ComCancel);
    // With auto-default off and no default button set, Enter presses none of them.
    for (QPushButton* b : {Command1, ComOK, ComCancel})
        b->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &CoefRegForm::Command1Click);
    connect(ComOK, &QPushButton::clicked, this, &CoefRegForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &CoefRegForm::reject);
}

QString CoefRegForm::FormatCoef(int kind, double coef)
{
    return TypeModule::FormatNumberOrBlank(coef, MissingValue, kind == KindOther ? 3 : 1, 5, 4);
}

// Only a show made by the program loads the instrument. A spontaneous one comes from the window
// system, for example when the window is restored, and loading then would overwrite an entry
// picked but not yet stored. SetCoefText runs before the focus is set because it enables or
// disables Command1, and a disabled button cannot take the focus.
void CoefRegForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        SetCoefText();
        (ReferFlg ? ComCancel : Command1)->setFocus();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void CoefRegForm::SetCoefText()
{
    Command1->setEnabled(!ReferFlg);
    ComOK->setEnabled(!ReferFlg);
    setWindowTitle(SeriesCoefCaption(Kind));
    // Cleared first, so an unknown instrument, or one without coefficients, leaves blank boxes
    // instead of the texts of an earlier showing.
    Text1->clear();
    Text2->clear();
    Text3->clear();
    const InstrumentCoefAccessor* access = InstrumentCoefAccess::Find(Kind);
    const std::optional<InstrumentCoefs> instrument = access ? access->Read(InfoName) : std::nullopt;
    if (!instrument || instrument->Coefs.empty())
        return;
    const InstrumentCoef& coef = instrument->Coefs.front();
    Text1->setText(FormatCoef(Kind, coef.Coef));
    Text2->setText(coef.Maker);
    Text3->setText(coef.InstrType);
}

void CoefRegForm::SetCoefData(double num, const QString& stn1, const QString& stn2)
{
    Text1->setText(FormatCoef(Kind, num));
    Text2->setText(stn1);
    Text3->setText(stn2);
}

void CoefRegForm::Command1Click()
{
    CoefRegListForm list(this);
    // A nonzero flgNum opens the list in reference mode, and it has to be set before exec because
    // the list builds its tabs while being shown. After Cancel SelectedCoef is empty and the boxes
    // stay as they are.
    list.flgNum = Kind == KindOther ? CoefRegModule::CoefListOther : CoefRegModule::CoefListTilt;
    list.exec();
    if (list.SelectedCoef)
        SetCoefData(list.SelectedCoef->Coef, list.SelectedCoef->Maker, list.SelectedCoef->InstrType);
}

void CoefRegForm::StoreCoefText()
{
    const InstrumentCoefAccessor* access = InstrumentCoefAccess::Find(Kind);
    const std::optional<InstrumentCoefs> instrument = access ? access->Read(InfoName) : std::nullopt;
    // Without an accessor the instrument is empty too, so access is known to be non-null after
    // this return.
    if (!instrument || instrument->Coefs.empty())
        return;
    const InstrumentCoef& current = instrument->Coefs.front();
    // Starting from a copy keeps the fields the boxes do not show, such as the survey date.
    InstrumentCoef shown = current;
    // A blank box (no coefficient and no entry taken) keeps the missing value.
    shown.Coef = TypeModule::TextToDoubleOr(Text1->text(), MissingValue);
    shown.Maker = Text2->text();
    shown.InstrType = Text3->text();
    // The comparison is exact and uses the number parsed from the box, so FormatCoef and the
    // parsing have to agree on a value for it to count as unchanged.
    const bool differs = shown.Coef != current.Coef || shown.Maker != current.Maker || shown.InstrType != current.InstrType;
    access->Store(InfoName, {shown}, differs);
}

void CoefRegForm::ComOKClick()
{
    if (ReferFlg)
        return;
    StoreCoefText();
    accept();
}
