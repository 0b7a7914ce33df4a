#include "site/RirekiItemForm.h"

#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/FixedPitchFont.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "site/SiteFormHooks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The date that carries a typed time, so that the time reads as a whole date.
const QString TimeCarrierDate = QStringLiteral("67/9/13 ");

// The time of day alone as the system writes it: "0:00:00".
QString SystemTimeText(double time)
{
    const double fraction = time - std::floor(time);
    const auto parts = OleDate::ToParts(fraction);
    if (!parts)
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(parts->hour)
        .arg(parts->minute, 2, 10, QLatin1Char('0'))
        .arg(parts->second, 2, 10, QLatin1Char('0'));
}

} // namespace

const QStringList& RirekiItemForm::Categories()
{
    static const QStringList categories = {QStringLiteral("気象"), QStringLiteral("対策工事"), QStringLiteral("観測"),
                                           QStringLiteral("一般")};
    return categories;
}

RirekiItemForm::RirekiItemForm(QWidget* parent)
    : QDialog(parent)
    , Text1(new QLineEdit(this))
    , Command1(new QPushButton(QStringLiteral("日付..."), this))
    , Text2(new QLineEdit(this))
    , Combo1(new QComboBox(this))
    , Text3(new QLineEdit(this))
    , Command2(new QPushButton(QStringLiteral("OK"), this))
    , Command3(new QPushButton(QStringLiteral("キャンセル"), this))
    , Command4(new QPushButton(QStringLiteral("ヘルプ"), this))
    , checks_(new FieldLeaveChecks(this))
{
    setWindowTitle(QStringLiteral("現場記事の追加"));
    setModal(true);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Text3->setObjectName(QStringLiteral("Text3"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4->setObjectName(QStringLiteral("Command4"));

    const QFont font = FormModule::FixedPitchFont();
    for (QWidget* input : std::initializer_list<QWidget*>{Text1, Text2, Combo1, Text3})
        input->setFont(font);
    Combo1->addItems(Categories());
    // Room for "yyyy年mm月dd日", "hh:nn:ss" and 40 half-width characters.
    const QFontMetrics metrics(font);
    Text1->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("令和99年99月99日")) + 16);
    Text2->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    Text3->setMinimumWidth(metrics.horizontalAdvance(QString(ArticleBytes, QLatin1Char('M'))) + 16);

    auto* fields = new QGridLayout;
    auto addRow = [fields, this](int row, const char* label, QWidget* input, QWidget* extra) {
        fields->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(input);
        if (extra)
            line->addWidget(extra);
        line->addStretch(1);
        fields->addLayout(line, row, 1);
    };
    addRow(0, "日付", Text1, Command1);
    addRow(1, "時間", Text2, nullptr);
    addRow(2, "分類", Combo1, nullptr);
    addRow(3, "記事", Text3, nullptr);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Text2);
    setTabOrder(Text2, Combo1);
    setTabOrder(Combo1, Text3);
    setTabOrder(Text3, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);

    for (QLineEdit* box : {Text1, Text2, Text3})
        FormModule::UseEntryConvention(box);
    Combo1->installEventFilter(this);
    // Enter goes through the entry convention, never to a default button.
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);
    checks_->Add(Text1, [this] { return LeaveDate(); });
    checks_->Add(Text2, [this] { return LeaveTime(); });
    checks_->Add(Text3, [this] { return LeaveArticle(); });
    checks_->SetNoCheckTarget(Command3);

    connect(Command1, &QPushButton::clicked, this, &RirekiItemForm::PickDate);
    connect(Command2, &QPushButton::clicked, this, &RirekiItemForm::CommandOKClick);
    connect(Command3, &QPushButton::clicked, this, &RirekiItemForm::reject);
    connect(Command4, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

void RirekiItemForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        ret = false;
        Text1->setText(TypeModule::FormatDateOrBlank(opText1, NoDate, 1));
        Text2->setText(SystemTimeText(opText2));
        Combo1->setCurrentIndex(int(Categories().indexOf(opCombo1)));
        Text3->setText(opText3);
        Text1->setFocus();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

bool RirekiItemForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FormModule::FocusNext(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool RirekiItemForm::LeaveDate()
{
    const QString text = Text1->text();
    if (!text.trimmed().isEmpty() && TypeModule::CheckDateTimeText(text) == CheckValid) {
        opText1 = TypeModule::TextToDateOr(text, NoDate);
        Text1->setText(TypeModule::FormatDateOrBlank(opText1, NoDate, CurrentDateFormat));
        return true;
    }
    MessageBoxes::Show(this, QStringLiteral("日付の指定方法が違います。"), MessageBoxes::Icon::Warning);
    Text1->setText(TypeModule::FormatDateOrBlank(opText1, NoDate, CurrentDateFormat));
    return false;
}

bool RirekiItemForm::LeaveTime()
{
    const QString text = Text2->text();
    if (TypeModule::CheckTimeText(text) != CheckValid) {
        MessageBoxes::Show(this, QStringLiteral("時間の指定方法が違います。"), MessageBoxes::Icon::Warning);
        Text2->setText(TypeModule::FormatDateOrBlank(opText2, NoDate, TimeFormat));
        return false;
    }
    opText2 = TypeModule::TextToDateOr(TimeCarrierDate + text, NoDate);
    Text2->setText(TypeModule::FormatDateOrBlank(opText2, NoDate, TimeFormat));
    return true;
}

bool RirekiItemForm::LeaveArticle()
{
    if (Cp932::ByteLength(Text3->text()) <= ArticleBytes) {
        opText3 = Text3->text();
        return true;
    }
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(CheckOutOfRange, QStringLiteral("半角40文字")),
                       MessageBoxes::Icon::Warning);
    Text3->setText(opText3);
    return false;
}

void RirekiItemForm::PickDate()
{
    if (!SiteFormHooks::ShowDateForm)
        return;
    // The box holds the last accepted date or a text still to be checked.
    if (const double typed = TypeModule::TextToDateOr(Text1->text(), NoDate); typed != NoDate)
        opText1 = typed;
    const double start = opText1 == NoDate ? OleDate::Today() : opText1;
    const double chosen = SiteFormHooks::ShowDateForm(this, start, 0);
    if (chosen == NoDate)
        return;
    opText1 = chosen;
    Text1->setText(TypeModule::FormatDateOrBlank(opText1, NoDate, CurrentDateFormat));
}

void RirekiItemForm::CommandOKClick()
{
    if (!checks_->CheckFocusedBox())
        return;
    ret = true;
    opCombo1 = Combo1->currentText();
    opText3 = Text3->text();
    accept();
}

void RirekiItemForm::reject()
{
    ret = false;
    QDialog::reject();
}
