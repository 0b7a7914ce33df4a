/*
 * Fills and orders the start and end date boxes of the plotting period, index 0 being the start
 * and 1 the end. The boxes' text is the only state: each function parses it or the grid cells
 * afresh, takes unreadable text as NoDate, and writes dates back through DateText.
 */
#include "analysis/scatter/detail/ScatterPeriodParts.h"

#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/SpreadLib.h"
#include "common/TypeModule.h"
#include "document/dates/DateForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QLineEdit>

namespace ScatterPeriodParts {

bool PickDate(QWidget* parent, QLineEdit* box, int16_t index)
{
    const double before = TypeModule::TextToDateOr(box->text().trimmed(), NoDate);
    // The picker opens at the date already in the box, or at today without one.
    const double chosen = DateForm::Pick(parent, before != NoDate ? before : OleDate::Today(), 0,
                                         index == 0 ? QStringLiteral("作図開始年月日の設定")
                                                    : QStringLiteral("作図終了年月日の設定"));
    // False tells the caller that the box was not touched.
    if (chosen == NoDate || chosen == before)
        return false;
    box->setText(ScatterCtlTexts::DateText(chosen));
    return true;
}

void SpanTerms(const std::array<SpreadGrid*, 2>& terms, const std::array<QLineEdit*, 2>& dates)
{
    const SpreadLib_& cells = SpreadLib_::Instance();
    for (int32_t col = 1; col <= 2; ++col) {
        const double a = TypeModule::TextToDateOr(cells.GetString(*terms[0], col, 1), NoDate);
        const double b = TypeModule::TextToDateOr(cells.GetString(*terms[1], col, 1), NoDate);
        // With no date in either grid the box keeps its text.
        if (a == NoDate && b == NoDate)
            continue;
        // A single date is taken as it is; of two, the earlier start or the later end wins. Terms
        // of days 10 to 90 and 40 to 100 give 10 to 100.
        double date = a == NoDate ? b : a;
        if (a != NoDate && b != NoDate)
            date = col == 1 ? MathModule::MinValue(a, b) : MathModule::MaxValue(a, b);
        dates[size_t(col - 1)]->setText(ScatterCtlTexts::DateText(date));
    }
}

void ExchangeIfReversed(const std::array<QLineEdit*, 2>& dates)
{
    const double s = TypeModule::TextToDateOr(dates[0]->text().trimmed(), NoDate);
    const double e = TypeModule::TextToDateOr(dates[1]->text().trimmed(), NoDate);
    // Equal dates or a missing one are left alone.
    if (s == NoDate || e == NoDate || !(s > e))
        return;
    dates[0]->setText(ScatterCtlTexts::DateText(e));
    dates[1]->setText(ScatterCtlTexts::DateText(s));
}

} // namespace ScatterPeriodParts
