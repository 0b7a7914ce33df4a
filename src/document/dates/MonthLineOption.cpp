/*
 * Offers six radio buttons for a length in months and a starting month, and translates between the
 * checked button and that pair of numbers. The position in `Choices` is also the button's array
 * index and group id, so the setter and getters all work through it.
 */
#include "document/dates/MonthLineOption.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

struct MonthLineChoice {
    const char16_t* caption;
    int16_t unit;
    int16_t start;
};

// The order is fixed by SetMonthLineUnit, which names these positions as literal numbers. Moving a
// row means changing that method too.
constexpr MonthLineChoice Choices[MonthLineOption::OptionCount] = {
    {u"1ヶ月", 1, 1},        {u"3ヶ月", 3, 1},       {u"半年(1月～)", 6, 1},
    {u"半年(4月～)", 6, 4}, {u"1年(1月～)", 12, 1}, {u"1年(4月～)", 12, 4},
};

} // namespace

// No button is checked here, so the getters return 0 until a choice is made by SetMonthLineUnit or
// the user.
MonthLineOption::MonthLineOption(QWidget* parent)
    : QWidget(parent)
    , LblMLineUnit(new QLabel(QStringLiteral("単位"), this))
{
    LblMLineUnit->setObjectName(QStringLiteral("LblMLineUnit"));
    auto* group = new QButtonGroup(this);
    auto* options = new QGridLayout;
    options->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < OptionCount; ++i) {
        OptMLineUnit[size_t(i)] = new QRadioButton(QString::fromUtf16(Choices[i].caption), this);
        OptMLineUnit[size_t(i)]->setObjectName(QStringLiteral("OptMLineUnit_%1").arg(i));
        group->addButton(OptMLineUnit[size_t(i)], i);
        // Three buttons to a row: index 4 lands in row 1, column 1.
        options->addWidget(OptMLineUnit[size_t(i)], i / 3, i % 3);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LblMLineUnit, 0, Qt::AlignTop);
    layout->addLayout(options, 1);
}

// Pairs without a button fall back to a full year. Start 1 with 2 months selects index 4, and any
// start other than 1 selects index 5 unless `month` is 6.
void MonthLineOption::SetMonthLineUnit(int16_t month, int16_t start)
{
    int index = 0;
    if (start == 1)
        index = month == 1 ? 0 : month == 3 ? 1 : month == 6 ? 2 : 4;
    else
        index = month == 6 ? 3 : 5;
    OptMLineUnit[size_t(index)]->setChecked(true);
}

// Returns OptionCount, one past the last valid index, when nothing is checked; callers must test
// for it before indexing `Choices`.
int MonthLineOption::GetSelectedIndex() const
{
    for (int i = 0; i < OptionCount; ++i)
        if (OptMLineUnit[size_t(i)]->isChecked())
            return i;
    return OptionCount;
}

int16_t MonthLineOption::GetMonthLineUnit() const
{
    const int index = GetSelectedIndex();
    return index < OptionCount ? Choices[index].unit : int16_t(0);
}

int16_t MonthLineOption::GetMonthLineStart() const
{
    const int index = GetSelectedIndex();
    return index < OptionCount ? Choices[index].start : int16_t(0);
}

// The checked button is left as it is, so the getters give the same answer while the controls are
// disabled.
void MonthLineOption::SetControlsEnable(bool enable)
{
    LblMLineUnit->setEnabled(enable);
    for (QRadioButton* option : OptMLineUnit)
        option->setEnabled(enable);
}
