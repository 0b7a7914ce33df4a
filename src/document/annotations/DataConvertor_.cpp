/*
 * Converts lists of figures between newer and older forms: date-bound figures to fixed x
 * positions, leaders to groups of four lines and a text, and such groups back to leaders. Each
 * converter builds a new list and leaves the source figures as they are. The date converters pass
 * other kinds of figure through as copies, whereas the one that splits leaders returns nothing but
 * their pieces. Positions on the time axis come from the frame handed in, so it must be the one
 * the figures belong to.
 */
#include "document/annotations/DataConvertor_.h"

#include "common/DataFileError.h"
#include "document/CFigure.h"
#include "document/CGraphInfo.h"
#include "document/CNullFigure.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/elements/CFigLine.h"
#include "document/elements/CFigText.h"
#include "document/elements/IFigText.h"
#include "drawing/CViewInfo.h"

namespace {

// The figure that stands at a place of the list: a placeholder stands for the
// figure lent out for a drag (none for a bare one, which holds nothing).
const CFigure* Stored(const CFigure& figure)
{
    if (const auto* placeholder = dynamic_cast<const CNullFigure*>(&figure))
        return placeholder->Holds;
    return &figure;
}

// Copies of the stored figures, each passed to `convert` before it is appended.
template <typename Convert>
ColFigure ConvertedCopies(const ColFigure& list, Convert convert)
{
    // Empty placeholders and figures without a copy are skipped, so five entries may yield four
    // and indexes need not match the source.
    ColFigure converted;
    for (const auto& figure : list) {
        const CFigure* stored = Stored(*figure);
        if (!stored)
            continue;
        std::unique_ptr<CFigure> copy = stored->Copy();
        if (!copy)
            continue;
        // Every copy arrives here whatever its type; the callback must test the type itself and
        // leave the rest alone.
        convert(*copy);
        converted.Add(std::move(copy));
    }
    return converted;
}

QString BadGroupText()
{
    return QStringLiteral("旧形式の引出線が正しくありません。");
}

} // namespace

namespace DataConvertor_ {

ColFigure CFigTextToDownConvertNotSpecifyDate(const ColFigure& list, const CGraphInfo& frame)
{
    return ConvertedCopies(list, [&frame](CFigure& copy) {
        // The test is on the interface, so any figure implementing IFigText is converted, not one
        // class alone.
        if (auto* text = dynamic_cast<IFigText*>(&copy); text && text->SpecifyDate()) {
            text->SetSpecifyDate(false);
            text->SetOrgX(frame.calcSpecifyX(text->mdate()));
        }
    });
}

ColFigure CFigQuoteToDownConvertNotSpecifyDate(const ColFigure& list, const CGraphInfo& frame)
{
    return ConvertedCopies(list, [&frame](CFigure& copy) {
        if (auto* quote = dynamic_cast<CFigQuote*>(&copy); quote && quote->specifyDate) {
            quote->specifyDate = false;
            // Only P1's x depends on the date; its y and the whole of P2 already hold fixed
            // values.
            quote->mP1X = frame.calcSpecifyX(quote->mdate);
        }
    });
}

ColFigure CFigDimensionToDownConvertNotSpecifyDate(const ColFigure& list, const CGraphInfo& frame)
{
    return ConvertedCopies(list, [&frame](CFigure& copy) {
        auto* line = dynamic_cast<CFigDimensionLine*>(&copy);
        if (!line || !line->specifyDate)
            return;
        const double xs = frame.calcSpecifyX(line->mDateStart);
        const double xe = frame.calcSpecifyX(line->mDateEnd);
        // A parallel line goes where it is drawn: built from its side and
        // distance before the measured points move.
        const auto placed = line->CreateBy2PointAndDistance({xs, line->TargetStartY}, {xe, line->TargetEndY},
                                                            line->distance());
        line->specifyDate = false;
        line->TargetStartX = xs;
        line->TargetEndX = xe;
        // On a horizontal line the offset is purely in y, so new dates change just the x of its
        // ends: dates at 12 and 40 make it run from 12 to 40 at its old height. A vertical line
        // keeps its own coordinates while its measured points move. Any other kind code is treated
        // as parallel.
        if (line->DimensionType == CFigDimensionLine::Horizontal) {
            line->StartX = xs;
            line->EndX = xe;
        } else if (line->DimensionType != CFigDimensionLine::Vertical) {
            line->StartX = placed->StartX;
            line->StartY = placed->StartY;
            line->EndX = placed->EndX;
            line->EndY = placed->EndY;
        }
    });
}

ColFigure CFigQuoteToDownConvertQuote(const ColFigure& list, const CGraphInfo& frame)
{
    ColFigure converted;
    CViewInfo noView;
    for (const auto& figure : list) {
        // The cast of a null pointer is null, so this one test skips both empty placeholders and
        // figures that are not leaders.
        const auto* stored = dynamic_cast<const CFigQuote*>(Stored(*figure));
        if (!stored)
            continue;
        // Laid out on a copy: the sheet's own leader keeps its parts as drawn.
        const std::unique_ptr<CFigure> laidOut = stored->Copy();
        auto& quote = static_cast<CFigQuote&>(*laidOut);
        // The layout binds the date and places the lines; it uses neither the view nor the rate,
        // so an empty view is enough.
        quote.OptionalDraw(noView, frame, 1.0);
        // Leader, two arrow strokes, underline, then the text: OldQuoteDataToCFigQuote relies on
        // this order of five.
        for (const CFigLine* line : {&quote.Line1(), &quote.ArrowLine1(), &quote.ArrowLine2(), &quote.Line2()})
            converted.Add(line->Copy());

        const CFigLine& underline = quote.Line2();
        auto text = std::make_unique<CFigText>();
        text->SetStr(quote.str());
        text->SetFont(quote.Font().Copy());
        text->SetPitch(quote.Text().Pitch());
        text->SetOrgX((underline.StartX + underline.EndX) / 2.0);
        // The text is placed at the middle of the underline, half the font size plus 1 mm above
        // it. An underline from x 50 to 72 at y 30 with size 4 gives (61, 33).
        text->SetOrgY(quote.Font().Size / 2.0 + underline.EndY + 1.0);
        converted.Add(std::move(text));
    }
    return converted;
}

ColFigure OldQuoteDataToCFigQuote(const ColFigure& list)
{
    ColFigure converted;
    // Whole groups only: twelve figures make two groups and the last two are not read. Item counts
    // from 1, so the second group has its lines at 6 to 9 and its text at 10.
    for (int32_t group = 0; group < list.count() / 5; ++group) {
        const int32_t first = group * 5 + 1;
        // A damaged file may hold anything in these places.
        for (int32_t i = first; i < first + 4; ++i) {
            // One wrong place fails the entire conversion, and the leaders built so far are
            // discarded with the local list.
            if (!dynamic_cast<const CFigLine*>(list.Item(i)))
                throw DataFileError(BadGroupText());
        }
        const auto* line = static_cast<const CFigLine*>(list.Item(first));
        const auto* text = dynamic_cast<const CFigText*>(list.Item(first + 4));
        if (!text)
            throw DataFileError(BadGroupText());

        auto quote = std::make_unique<CFigQuote>();
        // The first line alone supplies both points, running from P1 to P2. The other three are
        // checked for type but not carried over, since a layout derives them again.
        quote->mP1X = line->StartX;
        quote->mP1Y = line->StartY;
        quote->mP2X = line->EndX;
        quote->mP2Y = line->EndY;
        quote->SetStr(text->str());
        quote->Text().SetPitch(text->Pitch());
        quote->SetFont(text->Font());
        quote->SetColor(line->Color());
        quote->SetStyle(line->Style());
        quote->SetThick(line->Thick());
        converted.Add(std::move(quote));
    }
    return converted;
}

} // namespace DataConvertor_
