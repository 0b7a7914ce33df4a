/*
 * Swaps a figure out of its list for a tagged placeholder and later swaps it back, owning the
 * figure in between while only borrowing the list, which must outlive the loan.
 */
#include "document/CFigMigrater.h"

#include "document/CNullFigure.h"
#include "document/ColFigure.h"

const char* const CFigMigrater::PlaceholderTag = "temp-object for migration";

void CFigMigrater::Migrate(ColFigure& list, int32_t index)
{
    if (figure_ || index < 1 || index > list.count())
        return;
    auto placeholder = std::make_unique<CNullFigure>();
    placeholder->Tag = QString::fromLatin1(PlaceholderTag);
    // Kept because the list owns the placeholder after Swap.
    CNullFigure* place = placeholder.get();
    figure_ = list.Swap(std::move(placeholder), index);
    list_ = figure_ ? &list : nullptr;
    if (figure_)
        place->Holds = figure_.get();
}

CFigure* CFigMigrater::ReturnFigure()
{
    if (!figure_ || list_ == nullptr)
        return nullptr;
    ColFigure& list = *list_;
    list_ = nullptr;
    // Searches by tag, not by the old index, so the place is found even if items have shifted.
    for (int32_t i = 1; i <= list.count(); ++i) {
        const auto* placeholder = dynamic_cast<const CNullFigure*>(list.Item(i));
        if (placeholder != nullptr && placeholder->Tag == QLatin1String(PlaceholderTag)) {
            CFigure* back = figure_.get();
            list.Swap(std::move(figure_), i);
            return back;
        }
    }
    figure_.reset();
    return nullptr;
}
