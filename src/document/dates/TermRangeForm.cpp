/*
 * Asks for a start and an end date, each picked through DateForm. The caller sets dates, position
 * and input type before showing the dialog, because the show event turns them into the label
 * texts. While it is open those labels hold the working values, and OK parses them, checks their
 * order and copies them to the fields the caller reads.
 */
#include "document/dates/TermRangeForm.h"

#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/WindowPlacement.h"
#include "common/forms/TwipsScale.h"
#include "document/dates/DateForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {


} // namespace

TermRangeForm::TermRangeForm(QWidget* parent)
    : QDialog(parent)
    , Label1(new QLabel(QStringLiteral("開始日時"), this))
    , Label2(new QLabel(QStringLiteral("終了日時"), this))
    , Label3(new QLabel(QStringLiteral("～"), this))
    , LabelDate{new QLabel(this), new QLabel(this)}
    , CommandDate{new QPushButton(QStringLiteral("..."), this), new QPushButton(QStringLiteral("..."), this)}
    , LabelErrorMes(new QLabel(this))
    , CommandOK(new QPushButton(QStringLiteral("OK"), this))
    , CommandCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("期間設定"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    LabelErrorMes->setObjectName(QStringLiteral("LabelErrorMes"));
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    LabelErrorMes->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // The sample is a long date in the Japanese era form with a time, so the labels need not grow
    // when another date is picked.
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("平成30年12月31日 00:00")) + 16;
    for (int i = 0; i < 2; ++i) {
        LabelDate[i]->setObjectName(QStringLiteral("LabelDate_%1").arg(i));
        CommandDate[i]->setObjectName(QStringLiteral("CommandDate_%1").arg(i));
        LabelDate[i]->setFrameShape(QFrame::StyledPanel);
        LabelDate[i]->setMinimumWidth(dateWidth);
        LabelDate[i]->setAutoFillBackground(true);
        CommandDate[i]->setAutoDefault(false);
        CommandDate[i]->setFixedWidth(CommandDate[i]->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(CommandDate[i], &QPushButton::clicked, this, [this, i] { CommandDateClick(i); });
    }
    CommandOK->setDefault(true);
    CommandCancel->setAutoDefault(false);

    auto* frame = new QGroupBox(QStringLiteral("範囲指定"), this);
    auto* dates = new QGridLayout(frame);
    dates->addWidget(Label1, 0, 0);
    dates->addWidget(Label2, 0, 3);
    dates->addWidget(LabelDate[0], 1, 0);
    dates->addWidget(CommandDate[0], 1, 1);
    dates->addWidget(Label3, 1, 2);
    dates->addWidget(LabelDate[1], 1, 3);
    dates->addWidget(CommandDate[1], 1, 4);
    dates->addWidget(LabelErrorMes, 2, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CommandOK, &QPushButton::clicked, this, &TermRangeForm::CommandOKClick);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TermRangeForm::SetDate(double dateS, double dateE)
{
    StartDate = dateS;
    FinishDate = dateE;
}

// Takes twips, not pixels; they are converted on showing, when the dialog's resolution is at hand.
void TermRangeForm::SetFormPos(int32_t left, int32_t top)
{
    FormLeft = left;
    FormTop = top;
}

void TermRangeForm::SetInputType(int16_t inp)
{
    inptype = inp;
}

// The text must stay readable by TextToDateOr, because the picker and OK get the date back from
// the label. The time is added only for an input type above 0.
QString TermRangeForm::DateText(double date) const
{
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat);
    if (inptype > 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

void TermRangeForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore after minimising. Going
    // on would move the window and replace picked dates by the initial ones.
    if (event->spontaneous())
        return;
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    WindowPlacement::MoveWindow(*this, QPoint(TwipsScale::ToPixels(FormLeft, dpiX), TwipsScale::ToPixels(FormTop, dpiY)));
    for (QLabel* label : LabelDate) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, SpreadConst::LockedColor);
        label->setPalette(palette);
    }
    // A missing date starts as today, so both labels open with a date.
    if (StartDate == NoDate)
        StartDate = OleDate::Today();
    if (FinishDate == NoDate)
        FinishDate = OleDate::Today();
    StartDateString = DateText(StartDate);
    FinishDateString = DateText(FinishDate);
    LabelDate[0]->setText(StartDateString);
    LabelDate[1]->setText(FinishDateString);
    LabelErrorMes->hide();
}

// Opens the picker at the date the label shows, or at today if the text is no date. Only the label
// changes, so cancelling this dialog leaves StartDate and FinishDate alone.
void TermRangeForm::CommandDateClick(int index)
{
    LabelErrorMes->hide();
    const double shown = TypeModule::TextToDateOr(LabelDate[index]->text(), NoDate);
    // Input types above 2 share the picker's mode 2: type 5 gives 2, while 0 and 1 pass unchanged.
    const int16_t mode = int16_t(std::min<int>(inptype, 2));
    const double chosen =
        DateForm::Pick(this, shown == NoDate ? OleDate::Today() : shown, mode, QStringLiteral("期間設定"));
    // NoDate from the picker means that nothing was chosen, and the label keeps its text.
    if (chosen != NoDate)
        LabelDate[index]->setText(DateText(chosen));
}

// Stores the period only after both tests pass. On an error the message appears in the dialog,
// which stays open, until a date button hides it.
void TermRangeForm::CommandOKClick()
{
    const double start = TypeModule::TextToDateOr(LabelDate[0]->text(), NoDate);
    const double finish = TypeModule::TextToDateOr(LabelDate[1]->text(), NoDate);
    if (start == NoDate || finish == NoDate) {
        LabelErrorMes->setText(QStringLiteral("日時が設定されていません。"));
        LabelErrorMes->show();
        return;
    }
    // Equal dates pass, so a period can be a single day or moment.
    if (start > finish) {
        LabelErrorMes->setText(QStringLiteral("開始日が終了日の後になっています。"));
        LabelErrorMes->show();
        return;
    }
    StartDate = start;
    FinishDate = finish;
    StartDateString = LabelDate[0]->text();
    FinishDateString = LabelDate[1]->text();
    // Set before accept, which goes through done; that leaves the flag alone for an accepted
    // result.
    DialogOK = true;
    accept();
}

// Cancel, Escape and closing the window all end here through reject, so a DialogOK left from an
// earlier showing is cleared.
void TermRangeForm::done(int result)
{
    if (result != QDialog::Accepted)
        DialogOK = false;
    QDialog::done(result);
}
