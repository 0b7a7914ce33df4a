#include "document/elements/EditTextForm.h"

#include "common/FormModule.h"
#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/ISheetWindow.h"
#include "document/elements/CFigText.h"
#include "document/elements/ObjectStyleForm.h"
#include "drawing/ZColor_.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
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
    : QDialog(parent)
    , figSpread(new SpreadGrid(this))
    , FixedScreenCheckbox(new QCheckBox(QStringLiteral("グラフ描画の更新を止める"), this))
    , OkButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
    , DeleteRowButton(new QPushButton(QStringLiteral("削除"), this))
    , FormatSettingButton(new QPushButton(QStringLiteral("書式..."), this))
{
    setWindowTitle(QStringLiteral("グラフ内文字列一覧"));
    setModal(true);
    figSpread->setObjectName(QStringLiteral("figSpread"));
    FixedScreenCheckbox->setObjectName(QStringLiteral("FixedScreenCheckbox"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    DeleteRowButton->setObjectName(QStringLiteral("DeleteRowButton"));
    FormatSettingButton->setObjectName(QStringLiteral("FormatSettingButton"));
    for (QPushButton* button : {OkButton, CancelButton, DeleteRowButton, FormatSettingButton})
        button->setAutoDefault(false);

    figSpread->SetMaxCols(TextListColumns);
    figSpread->SetMaxRows(0);
    figSpread->SetShadowColor(SpreadConst::HeadingColor);
    figSpread->SetLockBackColor(SpreadConst::LockedColor);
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

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FixedScreenCheckbox);
    buttons->addStretch(1);
    buttons->addWidget(DeleteRowButton);
    buttons->addWidget(FormatSettingButton);
    buttons->addSpacing(16);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figSpread, 1);
    layout->addLayout(buttons);

    QWidget* const tabOrder[] = {figSpread, DeleteRowButton, FormatSettingButton, OkButton, CancelButton,
                                 FixedScreenCheckbox};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(figSpread, &SpreadGrid::Change, this, &EditTextForm::GridChange);
    connect(figSpread, &SpreadGrid::LeaveCell, this,
            [this](int32_t, int32_t, int32_t, int32_t newRow, bool&) { HighlightRow(newRow); });
    connect(DeleteRowButton, &QPushButton::clicked, this, &EditTextForm::DeleteRowButtonClick);
    connect(FormatSettingButton, &QPushButton::clicked, this, &EditTextForm::FormatSettingButtonClick);
    connect(FixedScreenCheckbox, &QCheckBox::clicked, this, &EditTextForm::FixedScreenCheckboxClick);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        result_ = Ok;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        result_ = Cancelled;
        reject();
    });
}

EditTextForm::~EditTextForm() = default;

int16_t EditTextForm::ShowForm(ColFigure& figs, CDrawInfo& sheet)
{
    figs_ = &figs;
    sheet_ = &sheet;
    kept_ = figs.Copy();
    result_ = Closed;
    edited_ = false;
    exec();
    if (result_ == Cancelled) {
        while (figs.count() > 0)
            figs.Remove(1);
        while (kept_.count() > 0)
            figs.Add(kept_.Remove(1));
    }
    // What the user kept, by OK or by closing the window after edits, is a change
    // of the sheet that must be saved.
    if (result_ == Ok || (result_ == Closed && edited_)) {
        sheet.IsChanged = true;
        if (CDrawInfo::SetGenbaChanged)
            CDrawInfo::SetGenbaChanged();
    }
    RefreshSheet();
    return result_;
}

void EditTextForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_)
        return;
    FormModule::CenterForm(this);
    FillGrid();
    highlightedRow_ = -1;
    HighlightRow(1);
    FixedScreenCheckbox->setChecked(ProgramSettings.SheetScreenFixed != 0);
    figSpread->setFocus(Qt::OtherFocusReason);
    activated_ = true;
}

void EditTextForm::closeEvent(QCloseEvent* event)
{
    closingByBox_ = true;
    QDialog::closeEvent(event);
    closingByBox_ = false;
}

void EditTextForm::done(int code)
{
    // Escape answers as Cancel; only the close box leaves the result at 0.
    if (result_ == Closed && code == QDialog::Rejected && !closingByBox_)
        result_ = Cancelled;
    if (CFigText* text = TextAt(highlightedRow_))
        text->SetColor(savedColor_);
    QDialog::done(code);
}

CFigText* EditTextForm::TextAt(int32_t row) const
{
    if (figs_ == nullptr || row < 1 || row > figs_->count())
        return nullptr;
    return dynamic_cast<CFigText*>(figs_->Item(row));
}

void EditTextForm::RefreshSheet()
{
    if (sheet_ != nullptr && sheet_->PaperView() != nullptr)
        sheet_->PaperView()->Refresh();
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
    const int32_t count = figs_ ? figs_->count() : 0;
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

void EditTextForm::HighlightRow(int32_t row)
{
    CFigText* text = TextAt(row);
    if (text == nullptr) {
        RefreshSheet();
        return;
    }
    if (CFigText* highlighted = TextAt(highlightedRow_); highlighted != nullptr && highlightedRow_ > 0)
        highlighted->SetColor(savedColor_);
    savedColor_ = text->Font().Color;
    text->SetColor(ZColor_::Instance().activeFigure());
    highlightedRow_ = row;
    RefreshSheet();
}

void EditTextForm::ApplyRow(int32_t row)
{
    CFigText* text = TextAt(row);
    if (text == nullptr)
        return;
    auto cell = [this, row](int32_t col) {
        QString value;
        figSpread->GetText(col, row, value);
        return value;
    };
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
        auto cell = [this, row](int32_t c) {
            QString value;
            figSpread->GetText(c, row, value);
            return value;
        };
        if (!CheckEntryDate(text->mdate(), int16_t(col - 1), cell(TextColYear), cell(TextColMonth), cell(TextColDay),
                            cell(TextColHour), cell(TextColMinute), QStringLiteral("0"))) {
            MessageBoxes::Show(this, QStringLiteral("その値では日時が正しく認識できません。"),
                               MessageBoxes::Icon::Warning);
            WriteDateCells(row, text->mdate());
        }
    }
    ApplyRow(row);
    edited_ = true;
    if (row != highlightedRow_)
        HighlightRow(row);
    else
        RefreshSheet();
}

void EditTextForm::DeleteRowButtonClick()
{
    if (figs_ == nullptr || figs_->count() == 0)
        return;
    const int32_t row = figSpread->ActiveRow();
    if (row < 1 || row > figs_->count())
        return;
    // The highlighted text may not be the one deleted: it gets its colour back first.
    if (CFigText* highlighted = TextAt(highlightedRow_))
        highlighted->SetColor(savedColor_);
    highlightedRow_ = -1;
    figs_->Remove(row);
    edited_ = true;
    FillGrid();
    const int32_t count = figs_->count();
    if (count == 0) {
        highlightedRow_ = 0;
        RefreshSheet();
        return;
    }
    const int32_t next = std::min(row, count);
    HighlightRow(next);
    figSpread->SetCol(figSpread->ActiveCol() < 1 ? TextColY : figSpread->ActiveCol());
    figSpread->SetRow(next);
    figSpread->SetAction(SpreadActionActiveCell);
}

void EditTextForm::FormatSettingButtonClick()
{
    if (figs_ == nullptr || figs_->count() == 0)
        return;
    const int32_t row = figSpread->ActiveRow();
    CFigText* text = TextAt(row);
    if (text == nullptr)
        return;
    if (row != highlightedRow_)
        HighlightRow(row);
    // The dialog shows the text's own colour, not the highlight.
    CFontParam font = text->Font().Copy();
    font.Color = savedColor_;
    ObjectStyleForm::rSpecifyDate = text->SpecifyDate();
    if (ObjectStyleForm::ShowInDirect(font, ObjectStyleForm::FreeTextMode, this)) {
        const bool anchored = ObjectStyleForm::rSpecifyDate;
        if (anchored != text->SpecifyDate()) {
            const CGraphInfo& frame = sheet_->GraphInfo();
            if (anchored) {
                // The text stays at the date under its present x.
                text->Setmdate(sheet_->calcDate(text->OrgX()));
                text->SetOrgX(frame.calcSpecifyX(text->mdate()));
            } else {
                // The text stays where its date put it.
                text->SetOrgX(frame.calcSpecifyX(text->mdate()));
                text->Setmdate(NoDate);
            }
            text->SetSpecifyDate(anchored);
        }
        edited_ = true;
    }
    savedColor_ = font.Color;
    font.Color = ZColor_::Instance().activeFigure();
    text->SetFont(font);
    FillGrid();
    RefreshSheet();
}

void EditTextForm::FixedScreenCheckboxClick()
{
    if (!activated_ || sheet_ == nullptr)
        return;
    ISheetWindow* window = sheet_->PaperView();
    if (FixedScreenCheckbox->isChecked()) {
        // The frozen picture shows every text in its own colour.
        if (CFigText* highlighted = TextAt(highlightedRow_))
            highlighted->SetColor(savedColor_);
        RefreshSheet();
        if (window != nullptr)
            window->FixedScreen();
    } else if (window != nullptr) {
        window->ReleaseFixedScreen();
    }
}
