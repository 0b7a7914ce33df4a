#include "document/elements/EditTextForm.h"

#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/elements/CFigText.h"
#include "document/elements/ObjectStyleForm.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QColor>
#include <QStyle>

#include <array>
#include <optional>

namespace {

enum TextListColumn : int32_t { TextColX = 1, TextColYear, TextColMonth, TextColDay, TextColHour, TextColMinute, TextColY, TextColStr, TextColStr2 };
constexpr int32_t TextListColumns = 9;
constexpr int16_t TextListSignColumn = 3;
constexpr int16_t TextListPositionWidth = 4;
constexpr int16_t TextListPositionDecimals = 2;


SpreadCellType TextListNumberCell(double limit, int decimals)
{
    SpreadCellType type;
    type.kind = SpreadCellType::Number;
    type.minimum = -limit;
    type.maximum = limit;
    type.decimals = decimals;
    return type;
}

QString TextListDigits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString TextListPosition(double value)
{
    return TypeModule::FormatNumberOrBlank(value, NoDate, TextListSignColumn, TextListPositionWidth, TextListPositionDecimals);
}

} // namespace

EditTextForm::EditTextForm(QWidget* parent)
    : FigureListForm(QStringLiteral("グラフ内文字列一覧"), parent)
{
    figSpread->SetMaxCols(TextListColumns);
    // The grid has one header row: the centre's heading stands over its first column.
    const std::array<const char*, TextListColumns> headings = {"中心\nX", "\n年", "\n月", "\n日", "\n時",
                                                           "\n分",     "\nY", "文字列1", "文字列2"};
    for (int32_t c = 1; c <= TextListColumns; ++c)
        figSpread->SetText(c, 0, QString::fromUtf8(headings[size_t(c - 1)]));
    const std::array<std::pair<int32_t, SpreadCellType>, 4> types = {
        std::pair{int32_t(TextColX), TextListNumberCell(9999.99, 2)}, std::pair{int32_t(TextColY), TextListNumberCell(9999999.99, 2)},
        std::pair{int32_t(TextColStr), SpreadCellType{}}, std::pair{int32_t(TextColStr2), SpreadCellType{}}};
    for (const auto& [col, type] : types) {
        figSpread->SetCol(col);
        figSpread->SetRow(-1);
        figSpread->SetCellType(type);
    }
    for (int32_t col = TextColYear; col <= TextColMinute; ++col) {
        figSpread->SetCol(col);
        figSpread->SetRow(-1);
        figSpread->SetCellType(TextListNumberCell(9999999.99, 0));
    }

    // Widths in characters of the grid's font.
    const QFontMetrics metrics(figSpread->font());
    const double unit = metrics.horizontalAdvance(QLatin1Char('0'));
    const int pad = 8;
    const std::array<double, TextListColumns + 1> widths = {3.87, 9.0, 4.5, 3.0, 3.0, 3.0, 3.0, 11.0, 40.0, 40.0};
    int total = 0;
    for (int32_t c = 0; c <= TextListColumns; ++c) {
        const int pixels = int(widths[size_t(c)] * unit) + pad;
        figSpread->SetColWidth(c, pixels);
        total += pixels;
    }
    total += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    figSpread->setMinimumSize(total, (metrics.height() + 6) * 12);

    BuildLayout(nullptr);
}

EditTextForm::~EditTextForm() = default;

CFigText* EditTextForm::TextAt(int32_t row) const
{
    return dynamic_cast<CFigText*>(FigureAt(row));
}

int16_t EditTextForm::OwnColor(const CFigure& figure) const
{
    const auto* text = dynamic_cast<const CFigText*>(&figure);
    return text != nullptr ? text->Font().Color : figure.Color();
}

void EditTextForm::SetOwnColor(CFigure& figure, int16_t colour)
{
    figure.SetColor(colour);
}

int32_t EditTextForm::ColumnAfterDelete() const
{
    return TextColY;
}

void EditTextForm::WriteDateCells(int32_t row, double date)
{
    const std::optional<DateTimeParts> parts =
        date == NoDate ? std::nullopt : OleDate::ToParts(date);
    const std::array<QString, 5> cells = parts ? std::array<QString, 5>{TextListDigits(parts->year, 4), TextListDigits(parts->month, 2),
                                                                        TextListDigits(parts->day, 2), TextListDigits(parts->hour, 2),
                                                                        TextListDigits(parts->minute, 2)}
                                               : std::array<QString, 5>{};
    for (int32_t col = TextColYear; col <= TextColMinute; ++col)
        figSpread->SetText(col, row, cells[size_t(col - TextColYear)]);
}

void EditTextForm::FillGrid()
{
    const int32_t count = Figures() ? Figures()->count() : 0;
    const QSignalBlocker quiet(figSpread);
    figSpread->SetMaxRows(count);
    for (int32_t row = 1; row <= count; ++row) {
        const CFigText* text = TextAt(row);
        if (text == nullptr)
            continue;
        const bool anchored = text->SpecifyDate();
        figSpread->SetRow(row);
        figSpread->SetCol(TextColX);
        figSpread->SetLock(anchored);
        for (int32_t col = TextColYear; col <= TextColMinute; ++col) {
            figSpread->SetCol(col);
            figSpread->SetLock(!anchored);
        }
        figSpread->SetText(TextColX, row, anchored ? QString() : TextListPosition(text->OrgX()));
        WriteDateCells(row, anchored ? text->mdate() : NoDate);
        figSpread->SetText(TextColY, row, TextListPosition(text->OrgY()));
        figSpread->SetText(TextColStr, row, text->str());
        figSpread->SetText(TextColStr2, row, text->str2());
    }
}

void EditTextForm::ApplyRow(int32_t row)
{
    CFigText* text = TextAt(row);
    if (text == nullptr)
        return;
    auto cell = [this, row](int32_t col) { return Cell(col, row); };
    // Positions are shown with the minus sign in its own column; an emptied
    // number cell keeps the value the text had.
    auto number = [&cell](int32_t col, double current) {
        return TypeModule::TextToDoubleOr(cell(col).remove(QLatin1Char(' ')), current);
    };
    text->SetOrgX(number(TextColX, text->OrgX()));
    text->SetOrgY(number(TextColY, text->OrgY()));
    text->SetStr(cell(TextColStr));
    text->SetStr2(cell(TextColStr2));
    if (text->SpecifyDate()) {
        const DateTimeParts was = OleDate::ToParts(text->mdate()).value_or(DateTimeParts{});
        const std::optional<double> date = OleDate::FromParts(
            TypeModule::TextToIntOr(cell(TextColYear), int16_t(was.year)),
            TypeModule::TextToIntOr(cell(TextColMonth), int16_t(was.month)),
            TypeModule::TextToIntOr(cell(TextColDay), int16_t(was.day)),
            TypeModule::TextToIntOr(cell(TextColHour), int16_t(was.hour)),
            TypeModule::TextToIntOr(cell(TextColMinute), int16_t(was.minute)));
        if (date)
            text->Setmdate(*date);
        WriteDateCells(row, text->mdate());
    } else {
        figSpread->SetText(TextColX, row, TextListPosition(text->OrgX()));
    }
    figSpread->SetText(TextColY, row, TextListPosition(text->OrgY()));
}

void EditTextForm::GridChange(int32_t col, int32_t row)
{
    CFigText* text = TextAt(row);
    if (text == nullptr)
        return;
    if (text->SpecifyDate() && col >= TextColYear && col <= TextColMinute && CheckEntryDate) {
        auto cell = [this, row](int32_t c) { return Cell(c, row); };
        if (!CheckEntryDate(text->mdate(), int16_t(col - 1), cell(TextColYear), cell(TextColMonth), cell(TextColDay),
                            cell(TextColHour), cell(TextColMinute), QStringLiteral("0"))) {
            MessageBoxes::Show(this, QStringLiteral("その値では日時が正しく認識できません。"),
                               MessageBoxes::Icon::Warning);
            WriteDateCells(row, text->mdate());
        }
    }
    FigureListForm::GridChange(col, row);
}

bool EditTextForm::FormatFigure(int32_t /*row*/, CFigure& figure, int16_t& ownColor)
{
    auto* text = dynamic_cast<CFigText*>(&figure);
    if (text == nullptr)
        return false;
    CFontParam font = text->Font().Copy();
    font.Color = ownColor;
    ObjectStyleForm::rSpecifyDate = text->SpecifyDate();
    const bool confirmed = ObjectStyleForm::ShowInDirect(font, ObjectStyleForm::FreeTextMode, this);
    if (confirmed) {
        const bool anchored = ObjectStyleForm::rSpecifyDate;
        if (anchored != text->SpecifyDate()) {
            const CGraphInfo& frame = Sheet()->GraphInfo();
            if (anchored) {
                // The text stays at the date under its present x.
                text->Setmdate(Sheet()->calcDate(text->OrgX()));
                text->SetOrgX(frame.calcSpecifyX(text->mdate()));
            } else {
                // The text stays where its date put it.
                text->SetOrgX(frame.calcSpecifyX(text->mdate()));
                text->Setmdate(NoDate);
            }
            text->SetSpecifyDate(anchored);
        }
    }
    ownColor = font.Color;
    text->SetFont(font);
    return confirmed;
}
