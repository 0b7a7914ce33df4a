/*
 * Offers three report types for one gauge and returns the picked one as a number. An option's
 * position, its button-group id and the returned choice are the same number, so reordering the
 * captions changes what callers receive. The gauge's kind and interval decide whether the third
 * type can be picked.
 */
#include "reports/weather/RainPrSelectForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpWeatherChooser = 50200;

} // namespace

RainPrSelectForm::RainPrSelectForm(int16_t kind, const QString& fileName, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RainPrSelectForm"));
    setWindowTitle(QStringLiteral("気象情報印刷タイプの選択"));
    setModal(true);

    auto* group = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("気象情報計算書"), QStringLiteral("気象年報"),
                                QStringLiteral("実効雨量計算書")};
    auto* options = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        QRadioButton*& option = Option1[size_t(i)];
        option = new QRadioButton(captions[i]);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        FormModule::UseEntryConvention(option);
        group->addButton(option, i);
        options->addWidget(option);
    }
    // Checking from code does not raise idClicked; choice_ already starts at 0, so the two agree
    // from the outset.
    Option1[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { choice_ = int16_t(id); });

    Command1 = new QPushButton(QStringLiteral("OK"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("キャンセル"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("ヘルプ"));
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // Without this, Qt makes the buttons of a dialog auto-default, and Enter on an option
        // would press one.
        b->setAutoDefault(false);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("キャンセル")) + 24);
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(options, 1);
    body->addSpacing(16);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Option1[2]);
    setTabOrder(Option1[2], Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpWeatherChooser); });

    // A gauge that is not found leaves interval_ at 0 and the third option enabled.
    const int32_t index = WeatherModule::FindWeatherGauge(kind, fileName, true);
    bool effective = true;
    if (index >= 0) {
        interval_ = WeatherModule::WeatherRecords[size_t(index)].InputInterval;
        // The effective rainfall is computed from daily or hourly rain only.
        effective = kind == KindRain && (interval_ == 0 || interval_ == 1);
    }
    // Rain with interval 1 keeps the third option; rain with interval 2, or another kind at any
    // interval, has it disabled.
    Option1[2]->setEnabled(effective);
    FormModule::CenterForm(this);
}

// The choice is written to optype after a cancel too, so the caller has to test the result before
// using it.
bool RainPrSelectForm::ShowForm(QWidget* owner, int16_t kind, const QString& fileName, int16_t& optype)
{
    RainPrSelectForm form(kind, fileName, owner);
    const bool ok = form.exec() == QDialog::Accepted;
    optype = form.Choice();
    return ok;
}
