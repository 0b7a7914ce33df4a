/*
 * Lists the surveys of one instrument with their coefficients and lets one registry entry be
 * applied to several of them at once. Showing the dialog fills one grid row per survey through the
 * accessor for Kind; from then on changes live only in the grid text until OK. OK reads the
 * instrument afresh, overlays it with the grid row by row and stores the whole list. Rows and
 * surveys are matched by position alone, row r with Coefs[r - 1], so the rows must keep their
 * order and number in between.
 */
#include "site/CoefRegsForm.h"

#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/CoefRegModule.h"
#include "files/GenbaRecord.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegListForm.h"
#include "site/InstrumentCoefAccess.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr int32_t SurveyCoefColumns = 4;
// Rows shown without scrolling.
constexpr int32_t SurveyCoefVisibleRows = 10;
// The time of a survey of an instrument entered by hour or minute: "hh:nn".
constexpr int16_t SurveyTimeFormat = 70;

QString SurveyCoefCaption(int kind)
{
    return kind == KindDist ? QStringLiteral("補正係数の設定 (パイプ式歪計)") : QStringLiteral("補正係数の設定 (孔内傾斜計)");
}

// A missing date gives an empty text, and the test for that keeps a lone time from being appended
// to it. For an instrument entered by day the time is left out; otherwise the text is the date,
// one space and the time.
QString SurveyDateText(double date, int16_t inputInterval)
{
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
    if (inputInterval != IntervalDay && !text.isEmpty())
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, SurveyTimeFormat);
    return text;
}

} // namespace

CoefRegsForm::CoefRegsForm(QWidget* parent)
    : QDialog(parent)
    , CoefSpread(new SpreadGrid(this))
    , Label1(new QLabel(QStringLiteral("※複数同時に設定できます。"), this))
    , Command1(new QPushButton(QStringLiteral("参照..."), this))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("補正係数の設定"));
    setModal(true);
    CoefSpread->setObjectName(QStringLiteral("CoefSpread"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));

    CoefSpread->SetMaxCols(SurveyCoefColumns);
    CoefSpread->SetMaxRows(0);
    const std::array<const char*, SurveyCoefColumns> headings = {"観測年月日", "補正係数", "メーカー名", "計器タイプ"};
    for (int32_t c = 1; c <= SurveyCoefColumns; ++c)
        CoefSpread->SetText(c, 0, QString::fromUtf8(headings[size_t(c - 1)]));
    CoefSpread->SetShadowColor(SpreadConst::HeadingColor);
    // Coefficients come only from the registry, never by typing.
    CoefSpread->SetLockBackColor(SpreadConst::LockedColor);
    CoefSpread->SetCol(-1);
    CoefSpread->SetRow(-1);
    CoefSpread->SetLock(true);
    // Coefficients line up on the right, as numbers do.
    SpreadCellType number;
    number.kind = SpreadCellType::Number;
    number.decimals = 4;
    CoefSpread->SetCol(ColCoef);
    CoefSpread->SetRow(-1);
    CoefSpread->SetCellType(number);
    const QFontMetrics metrics(CoefSpread->font());
    const int pad = 16;
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("9999")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("令和99年99月99日 00:00")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("-999.9999")) + pad,
                          metrics.horizontalAdvance(QString(15, QChar(u'計'))) + pad,
                          metrics.horizontalAdvance(QString(15, QChar(u'計'))) + pad};
    int width = 0;
    for (int32_t c = 0; c <= SurveyCoefColumns; ++c) {
        CoefSpread->SetColWidth(c, widths[c]);
        width += widths[c];
    }
    width += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // One heading row comes on top of the visible rows. With a font height of 14 this makes 20 *
    // 11 + 6 = 226 pixels.
    CoefSpread->setFixedSize(width, (metrics.height() + 6) * (SurveyCoefVisibleRows + 1) + 6);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CoefSpread, 1);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(CoefSpread, Command1);
    setTabOrder(Command1, ComOK);
    setTabOrder(ComOK, ComCancel);
    for (QPushButton* b : {Command1, ComOK, ComCancel})
        b->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &CoefRegsForm::Command1Click);
    connect(ComOK, &QPushButton::clicked, this, &CoefRegsForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &CoefRegsForm::reject);
}

// StoreCoefSpread parses this text back into a number, so what is shown is also what gets stored;
// MissingValue becomes blank text and is read back as MissingValue.
QString CoefRegsForm::FormatCoef(double coef)
{
    return TypeModule::FormatNumberOrBlank(coef, MissingValue, 0, 0, 4);
}

void CoefRegsForm::showEvent(QShowEvent* event)
{
    // A spontaneous show, such as restoring the window, must not refill the grid, since that would
    // drop entries applied but not yet stored with OK.
    if (!event->spontaneous()) {
        SetCoefSpread();
        CoefSpread->setFocus();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

QString CoefRegsForm::Cell(int32_t col, int32_t row) const
{
    QString text;
    CoefSpread->GetText(col, row, text);
    return text;
}

void CoefRegsForm::SetCoefSpread()
{
    Command1->setEnabled(!ReferFlg);
    ComOK->setEnabled(!ReferFlg);
    setWindowTitle(SurveyCoefCaption(Kind));
    CoefSpread->SetReDraw(false);
    CoefSpread->SetMaxRows(0);
    const InstrumentCoefAccessor* access = InstrumentCoefAccess::Find(Kind);
    const std::optional<InstrumentCoefs> instrument = access ? access->Read(InfoName) : std::nullopt;
    if (instrument) {
        CoefSpread->SetMaxRows(int32_t(instrument->Coefs.size()));
        for (int32_t r = 1; r <= int32_t(instrument->Coefs.size()); ++r) {
            const InstrumentCoef& survey = instrument->Coefs[size_t(r - 1)];
            CoefSpread->SetText(ColDate, r, SurveyDateText(survey.SurveyDate, instrument->InputInterval));
            CoefSpread->SetText(ColCoef, r, FormatCoef(survey.Coef));
            CoefSpread->SetText(ColMaker, r, survey.Maker);
            CoefSpread->SetText(ColType, r, survey.InstrType);
        }
    }
    CoefSpread->SetReDraw(true);
}

void CoefRegsForm::SetCoefData(double num, const QString& stn1, const QString& stn2)
{
    const int32_t rows = CoefSpread->MaxRows();
    if (rows < 1)
        return;
    int32_t first = CoefSpread->SelBlockRow();
    int32_t last = CoefSpread->SelBlockRow2();
    // A bound of -1 is taken as no limit to certain rows, so the entry goes to every survey.
    if (first == -1 || last == -1) {
        first = 1;
        last = rows;
    }
    if (first > last)
        std::swap(first, last);
    // The block may reach outside the surveys. With four surveys, a block of rows 5 to 2 is turned
    // into 2 to 5 and cut to 2 to 4; a block in the heading row alone becomes 1 to 0 and fills
    // nothing.
    first = std::max(first, 1);
    last = std::min(last, rows);
    for (int32_t r = first; r <= last; ++r) {
        CoefSpread->SetText(ColCoef, r, FormatCoef(num));
        CoefSpread->SetText(ColMaker, r, stn1);
        CoefSpread->SetText(ColType, r, stn2);
    }
}

void CoefRegsForm::Command1Click()
{
    CoefRegListForm list(this);
    // Set before exec, because the list picks its mode while being shown. Kinds other than
    // KindDist use the CoefListInclino list, by the same test as the caption.
    list.flgNum = Kind == KindDist ? CoefRegModule::CoefListDist : CoefRegModule::CoefListInclino;
    list.exec();
    if (list.SelectedCoef)
        SetCoefData(list.SelectedCoef->Coef, list.SelectedCoef->Maker, list.SelectedCoef->InstrType);
    CoefSpread->setFocus();
}

void CoefRegsForm::StoreCoefSpread()
{
    const InstrumentCoefAccessor* access = InstrumentCoefAccess::Find(Kind);
    std::optional<InstrumentCoefs> instrument = access ? access->Read(InfoName) : std::nullopt;
    if (!instrument)
        return;
    // surveys refers into the local copy, so the edits below reach the record only through Store.
    // Fields the grid does not write back, such as the survey date, keep the values just read.
    std::vector<InstrumentCoef>& surveys = instrument->Coefs;
    // The smaller of the two counts keeps both indexes valid if the instrument no longer has as
    // many surveys as when the grid was filled; surveys beyond the grid stay as read.
    const int32_t rows = std::min(int32_t(surveys.size()), CoefSpread->MaxRows());
    bool differs = false;
    for (int32_t r = 1; r <= rows; ++r) {
        InstrumentCoef& survey = surveys[size_t(r - 1)];
        const double coef = TypeModule::TextToDoubleOr(Cell(ColCoef, r), MissingValue);
        const QString maker = Cell(ColMaker, r);
        const QString type = Cell(ColType, r);
        // Compared before the new values are assigned below, since afterwards nothing would
        // differ. One differing row is enough to set the flag for the whole instrument.
        if (coef != survey.Coef || maker != survey.Maker || type != survey.InstrType)
            differs = true;
        survey.Coef = coef;
        survey.Maker = maker;
        survey.InstrType = type;
    }
    access->Store(InfoName, surveys, differs);
}

void CoefRegsForm::ComOKClick()
{
    // SetCoefSpread has disabled OK in this mode already; the test keeps a read-only showing from
    // storing even if the handler is reached another way.
    if (ReferFlg)
        return;
    StoreCoefSpread();
    accept();
}
