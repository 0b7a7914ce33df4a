// The checks of the scatter settings dialog: a depth or date box when the
// focus leaves it, and the period and scales when OK is pressed.

#include "analysis/scatter/ScatterCtlCore.h"

#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "analysis/scatter/detail/ScatterPeriodParts.h"
#include "common/TypeModule.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The range text in LeaveDepth's warning repeats these two limits, so they must be changed
// together.
constexpr double DepthMin = -9.99;
constexpr double DepthMax = 250.0;

} // namespace

void ScatterCtlCore::Warn(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

void ScatterCtlCore::RefocusOnFirstPage(QLineEdit* box)
{
    // The tab is switched first: currentChanged runs TabStripClick, which enables the page. Until
    // then a box on it counts as disabled and could not take the focus.
    TabStrip1->setCurrentIndex(0);
    if (box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

// Returns true when the box may be left. An empty box stores MissingValue; a refused text, such as
// 300 against the limit of 250, is replaced by the last accepted depth, which is still in the
// series.
bool ScatterCtlCore::LeaveDepth(int16_t axis)
{
    QLineEdit* box = TextDep[size_t(axis)];
    CDataScatter& series = axis_[size_t(axis)];
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        series.DataDepth = MissingValue;
    } else {
        const int16_t code = TypeModule::CheckNumericText(text, DepthMin, DepthMax, 3, 2);
        if (code != 0) {
            Warn(TypeModule::GetInputRangeMessage(code, QStringLiteral("-9.99～250")));
            box->setText(ScatterCtlTexts::DepthText(series.DataDepth));
            RefocusOnFirstPage(box);
            return false;
        }
        series.DataDepth = TypeModule::TextToDoubleOr(text, MissingValue);
        box->setText(ScatterCtlTexts::DepthText(series.DataDepth));
    }
    SetScaleGridEnabled();
    // Sampled before the scales are updated, because the automatic scales follow the ranges found
    // here.
    SampleDataRanges();
    UpdateAutoScales();
    return true;
}

// Unlike a refused depth, a refused date stays in the box to be corrected. An accepted one is
// rewritten in the standard form, unless it yields NoDate.
bool ScatterCtlCore::LeaveDate(int16_t index)
{
    QLineEdit* box = TextDate[size_t(index)];
    const QString text = box->text().trimmed();
    if (TypeModule::CheckDateTimeText(text) != 0) {
        Warn(QStringLiteral("日付の指定方法が違います。"));
        RefocusOnFirstPage(box);
        return false;
    }
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date != NoDate)
        box->setText(ScatterCtlTexts::DateText(date));
    SampleDataRanges();
    UpdateAutoScales();
    return true;
}

bool ScatterCtlCore::CheckOkInputs()
{
    const QString s = TextDate[0]->text().trimmed();
    const QString e = TextDate[1]->text().trimmed();
    // An empty box is allowed; only a text that gives no date stops OK.
    if (!s.isEmpty() && TypeModule::TextToDateOr(s, NoDate) == NoDate) {
        Warn(QStringLiteral("作図開始日を設定してください。"));
        return false;
    }
    if (!e.isEmpty() && TypeModule::TextToDateOr(e, NoDate) == NoDate) {
        // With no end date it counts as empty: OK stores no end date.
        if (!CheckNoDateLimit->isChecked()) {
            Warn(QStringLiteral("作図終了日を設定してください。"));
            return false;
        }
    }
    for (int16_t a = 0; a < 2; ++a) {
        const int32_t col = 2 * a + 2;
        // Row 2 is the maximum and row 3 the minimum. Written as a negated comparison, it refuses
        // equal ends (10 and 10) and also a value that is not a number.
        if (!(ScaleValue(col, 2) > ScaleValue(col, 3))) {
            Warn(QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。"));
            return false;
        }
    }
    return true;
}

void ScatterCtlCore::ExchangeDatesIfReversed()
{
    // With no end date, a text left over in the end box must not be swapped into the start.
    if (CheckNoDateLimit->isChecked())
        return;
    ScatterPeriodParts::ExchangeIfReversed(TextDate);
}
