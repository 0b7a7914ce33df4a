#include "common/forms/DoubleInput.h"

#include "common/FormModule.h"
#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/RefusedInput.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The up/down pair is 240 twips wide, as on the screens the users know.
int UpDownWidthPixels(const QWidget* w)
{
    return std::max(1, (240 * w->logicalDpiX() + 720) / 1440);
}

QToolButton* MakeStepButton(QWidget* parent, const char* name, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    // The pair shares the height of the text box; the buttons ask for none of their own.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

} // namespace

DoubleInput::DoubleInput(QWidget* parent)
    : QWidget(parent), valueText_(new QLineEdit(this)), upDownButton_(new QWidget(this))
{
    valueText_->setObjectName(QStringLiteral("ValueText"));
    upDownButton_->setObjectName(QStringLiteral("UpDownButton"));
    upButton_ = MakeStepButton(upDownButton_, "UpButton", Qt::UpArrow);
    downButton_ = MakeStepButton(upDownButton_, "DownButton", Qt::DownArrow);
    auto* buttons = new QVBoxLayout(upDownButton_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(upButton_);
    buttons->addWidget(downButton_);
    upDownButton_->setFixedWidth(UpDownWidthPixels(this));
    upDownButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    upDownButton_->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(valueText_);
    layout->addWidget(upDownButton_);

    setFocusPolicy(valueText_->focusPolicy());
    setFocusProxy(valueText_);
    valueText_->installEventFilter(this);
    connect(valueText_, &QLineEdit::textEdited, this, &DoubleInput::TakeTypedText);
    connect(upButton_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(downButton_, &QToolButton::clicked, this, [this] { Step(-1); });
    RefusedInput::Watch();
}

void DoubleInput::DefaultSetting(double lower, double upper, int16_t intPart, int16_t decPart, bool visibleUpDown,
                                 double defVal, bool navigate, QWidget* parTab)
{
    lower_ = lower;
    upper_ = upper;
    intDigits_ = intPart;
    decDigits_ = decPart;
    upDownVisible_ = visibleUpDown;
    // Shown, the pair stands one pixel short of the right edge; hidden, the box
    // takes the whole width.
    layout()->setContentsMargins(0, 0, visibleUpDown ? 1 : 0, 0);
    upDownButton_->setVisible(visibleUpDown);
    tab_ = parTab;
    SetValue(defVal);
    navigate_ = navigate;
    nullable_ = false;
}

double DoubleInput::getValue() const
{
    if (edited_) {
        if (const std::optional<double> typed = AcceptedText())
            return *typed;
    }
    return value_;
}

void DoubleInput::SetValue(double value)
{
    ShowValue(value);
    value_ = value;
}

void DoubleInput::setNullable(bool nullable)
{
    nullable_ = nullable;
}

bool DoubleInput::Enabled() const
{
    return valueText_->isEnabled();
}

void DoubleInput::SetEnable(bool isEnable)
{
    valueText_->setEnabled(isEnable);
    upDownButton_->setEnabled(isEnable);
}

bool DoubleInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != valueText_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (FormModule::FocusMoved(*event))
            FormModule::SelectAllOnFocus(valueText_);
        return false;
    case QEvent::FocusOut:
        if (FormModule::FocusMoved(*event))
            CheckOnLeaving();
        return false;
    case QEvent::KeyPress:
        return navigate_ && FormModule::NavigateByKey(window(), static_cast<QKeyEvent*>(event)->key());
    default:
        return false;
    }
}

void DoubleInput::ShowValue(double value)
{
    valueText_->setText(TypeModule::FormatNumberOrBlank(value, MissingValue, intDigits_, 1, decDigits_));
    edited_ = false;
}

void DoubleInput::Step(int direction)
{
    // The missing value plus or minus 1 is still the missing value: Up keeps an
    // empty box empty, Down brings it to the lower limit.
    double next = value_ + direction;
    if (direction > 0 && next > upper_)
        next = upper_;
    if (direction < 0 && !(next >= lower_))
        next = lower_;
    SetValue(next);
}

void DoubleInput::TakeTypedText()
{
    edited_ = true;
    // With buttons the value follows the typing, so that a step starts from what
    // has just been typed.
    if (upDownVisible_ && !valueText_->text().trimmed().isEmpty() && CheckText() == CheckValid)
        value_ = TypeModule::TextToDoubleOr(valueText_->text(), MissingValue);
}

void DoubleInput::CheckOnLeaving()
{
    // A message box shown from here moves the focus again.
    if (checking_)
        return;
    checking_ = true;
    const int16_t code = CheckText();
    const bool empty = valueText_->text().trimmed().isEmpty();
    if (empty && nullable_) {
        value_ = MissingValue;
        ShowValue(value_);
    } else if (empty || code != CheckValid) {
        RefusedInput::Tell(this, TypeModule::GetInputRangeMessage(code, RangeText()));
        ShowValue(value_);
        // The focus comes back once the move that took it away has finished: the
        // move may be a tab page being changed, which must not be re-entered.
        QTimer::singleShot(0, this, [this] {
            BringTabForward();
            if (valueText_->isEnabled())
                FormModule::EnterAnew(*valueText_);
        });
    } else {
        SetValue(TypeModule::TextToDoubleOr(valueText_->text(), MissingValue));
    }
    checking_ = false;
}

std::optional<double> DoubleInput::AcceptedText() const
{
    if (valueText_->text().trimmed().isEmpty())
        return nullable_ ? std::optional<double>(MissingValue) : std::nullopt;
    if (CheckText() != CheckValid)
        return std::nullopt;
    return TypeModule::TextToDoubleOr(valueText_->text(), MissingValue);
}

int16_t DoubleInput::CheckText() const
{
    return TypeModule::CheckNumericText(valueText_->text(), lower_, upper_, intDigits_, decDigits_);
}

QString DoubleInput::RangeText() const
{
    const int decimals = std::max<int>(decDigits_, 0);
    return LocaleNumber::FormatFixed(lower_, decimals) + QStringLiteral("～") + LocaleNumber::FormatFixed(upper_, decimals);
}

void DoubleInput::BringTabForward()
{
    if (!tab_)
        return;
    for (QWidget* w = tab_->parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->indexOf(tab_) >= 0) {
            tabs->setCurrentWidget(tab_);
            return;
        }
    }
}
