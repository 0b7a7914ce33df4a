#include "site/RirekiForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/LocaleDate.h"
#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaModule.h"
#include "files/RecInfoModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/RirekiItemForm.h"
#include "site/RirekiPicForm.h"
#include "site/SiteFormHooks.h"

#include <QColor>
#include <QGridLayout>
#include <QStyle>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int32_t NoteColumns = 4;

const QString EveryChoice = QStringLiteral("すべて");

} // namespace

RirekiForm::RirekiForm(QWidget* parent)
    : QDialog(parent)
    , RirekiSpread(new SpreadGrid(this))
    , Label1(new QLabel(QStringLiteral("※抽出により特定の項目のみ表示することが出来ます。"), this))
    , Command5(new QPushButton(QStringLiteral("全表示"), this))
    , Command1(new QPushButton(QStringLiteral("抽出..."), this))
    , Command2(new QPushButton(QStringLiteral("追加..."), this))
    , Command3(new QPushButton(QStringLiteral("変更..."), this))
    , Command4(new QPushButton(QStringLiteral("削除"), this))
    , ComPrn(new QPushButton(QStringLiteral("印刷..."), this))
    , ComClose(new QPushButton(QStringLiteral("閉じる"), this))
    , ComHelp(new QPushButton(QStringLiteral("ヘルプ"), this))
{
    setWindowTitle(QStringLiteral("現場記事の一覧"));
    setModal(true);
    RirekiSpread->setObjectName(QStringLiteral("RirekiSpread"));
    Command5->setObjectName(QStringLiteral("Command5"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4->setObjectName(QStringLiteral("Command4"));
    ComPrn->setObjectName(QStringLiteral("ComPrn"));
    ComClose->setObjectName(QStringLiteral("ComClose"));
    ComHelp->setObjectName(QStringLiteral("ComHelp"));

    RirekiSpread->SetMaxCols(NoteColumns);
    RirekiSpread->SetMaxRows(MinRows);
    const std::array<const char*, NoteColumns> headings = {"日付", "時間", "分類", "記 事"};
    for (int32_t c = 1; c <= NoteColumns; ++c)
        RirekiSpread->SetText(c, 0, QString::fromUtf8(headings[size_t(c - 1)]));
    RirekiSpread->SetShadowColor(SpreadConst::HeadingColor);
    // Notes change only through the entry dialog, never by typing in the grid.
    RirekiSpread->SetLockBackColor(SpreadConst::LockedColor);
    RirekiSpread->SetCol(-1);
    RirekiSpread->SetRow(-1);
    RirekiSpread->SetLock(true);
    const QFontMetrics metrics(RirekiSpread->font());
    const int pad = 16;
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("1000")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("令和99年99月99日")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("00:00:00")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("対策工事")) + pad,
                          metrics.horizontalAdvance(QString(20, QChar(u'記'))) + pad};
    int width = 0;
    for (int32_t c = 0; c <= NoteColumns; ++c) {
        RirekiSpread->SetColWidth(c, widths[c]);
        width += widths[c];
    }
    // Room for the frame and the vertical scroll bar.
    width += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    RirekiSpread->setFixedSize(width, (metrics.height() + 6) * (MinRows + 1) + 6);

    // Two rows of buttons keep the window as wide as its grid.
    auto* buttons = new QGridLayout;
    QPushButton* const order[2][4] = {{Command5, Command1, Command2, Command3}, {Command4, ComPrn, ComClose, ComHelp}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            buttons->addWidget(order[r][c], r, c);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RirekiSpread, 1);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (QPushButton* b : {Command5, Command1, Command2, Command3, Command4, ComPrn, ComClose, ComHelp})
        b->setAutoDefault(false);

    connect(Command5, &QPushButton::clicked, this, &RirekiForm::Command5Click);
    connect(Command1, &QPushButton::clicked, this, &RirekiForm::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &RirekiForm::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &RirekiForm::Command3Click);
    connect(Command4, &QPushButton::clicked, this, &RirekiForm::Command4Click);
    connect(ComPrn, &QPushButton::clicked, this, &RirekiForm::ComPrnClick);
    connect(ComClose, &QPushButton::clicked, this, &RirekiForm::accept);
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
    connect(RirekiSpread, &SpreadGrid::DblClick, this, &RirekiForm::GridDblClick);
    connect(RirekiSpread, &SpreadGrid::LeaveCell, this,
            [this](int32_t, int32_t row, int32_t, int32_t newRow, bool&) {
                if (newRow != row)
                    UpdateButtons(newRow);
            });
}

int RirekiForm::CompareCell(const QString& first, const QString& second, int kind)
{
    if (kind == 1) {
        const double a = TypeModule::TextToDateOr(first, NoDate);
        const double b = TypeModule::TextToDateOr(second, NoDate);
        return a > b ? -1 : (a < b ? 1 : 0);
    }
    const int c = first.compare(second, Qt::CaseSensitive);
    return c > 0 ? -1 : (c < 0 ? 1 : 0);
}

void RirekiForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FillGrid();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void RirekiForm::done(int result)
{
    GridToRireki();
    QDialog::done(result);
}

void RirekiForm::FillGrid()
{
    const std::vector<RirekiItem>& notes = RecInfoModule::RirekiItems;
    count_ = int32_t(notes.size());
    RirekiSpread->SetReDraw(false);
    RirekiSpread->SetMaxRows(0);
    RirekiSpread->SetMaxRows(std::max(count_, MinRows));
    for (int32_t r = 1; r <= count_; ++r) {
        const RirekiItem& note = notes[size_t(r - 1)];
        RirekiSpread->SetText(ColDate, r, TypeModule::FormatDateOrBlank(note.DateTime, NoDate, CurrentDateFormat));
        RirekiSpread->SetText(ColTime, r, TypeModule::FormatDateOrBlank(note.DateTime, NoDate, RirekiItemForm::TimeFormat));
        RirekiSpread->SetText(ColCategory, r, note.Category);
        RirekiSpread->SetText(ColArticle, r, note.Article);
    }
    RirekiSpread->SetReDraw(true);
    MakeActive(1);
    UpdateButtons(RirekiSpread->ActiveRow());
}

QString RirekiForm::Cell(int32_t col, int32_t row) const
{
    QString text;
    RirekiSpread->GetText(col, row, text);
    return text;
}

void RirekiForm::GridToRireki()
{
    std::vector<RirekiItem> notes(size_t(std::max(count_, 0)));
    for (int32_t r = 1; r <= count_; ++r) {
        RirekiItem& note = notes[size_t(r - 1)];
        note.DateTime = TypeModule::TextToDateOr(Cell(ColDate, r) + QLatin1Char(' ') + Cell(ColTime, r), NoDate);
        note.Category = Cell(ColCategory, r);
        note.Article = Cell(ColArticle, r);
    }
    RecInfoModule::RirekiItems = std::move(notes);
}

void RirekiForm::MakeActive(int32_t row)
{
    RirekiSpread->SetCol(ColDate);
    RirekiSpread->SetRow(row);
    RirekiSpread->SetAction(SpreadActionActiveCell);
}

void RirekiForm::UpdateButtons(int32_t row)
{
    const bool any = count_ > 0;
    const bool onNote = any && row >= 1 && row <= count_;
    Command1->setEnabled(any);
    Command3->setEnabled(onNote);
    Command4->setEnabled(onNote);
    Command5->setEnabled(any);
    ComPrn->setEnabled(any);
}

void RirekiForm::ShowAllRows()
{
    RirekiSpread->SetReDraw(false);
    for (int32_t r = 1; r <= RirekiSpread->MaxRows(); ++r)
        RirekiSpread->SetRowHidden(r, false);
    RirekiSpread->SetReDraw(true);
}

void RirekiForm::Command5Click()
{
    ShowAllRows();
    UpdateButtons(RirekiSpread->ActiveRow());
}

void RirekiForm::Command1Click()
{
    RirekiPicForm filter(this);
    filter.exec();
    if (!filter.ret)
        return;
    const QString year = filter.opCombo1 == EveryChoice ? QString() : filter.opCombo1.left(4);
    const int month = filter.opCombo2;
    const QString& category = filter.opCombo3;

    RirekiSpread->SetReDraw(false);
    int32_t visible = 0;
    int32_t firstVisible = 0;
    for (int32_t r = 1; r <= count_; ++r) {
        // A date that is no date counts as 0100-01-01.
        const double date = TypeModule::TextToDateOr(Cell(ColDate, r), NoDate);
        const auto parts = OleDate::ToParts(date);
        bool shown = true;
        if (!year.isEmpty() && (!parts || QString::number(parts->year).rightJustified(4, u'0') != year))
            shown = false;
        if (month != 0 && (!parts || parts->month != month))
            shown = false;
        if (category != EveryChoice && Cell(ColCategory, r) != category)
            shown = false;
        RirekiSpread->SetRowHidden(r, !shown);
        if (shown) {
            ++visible;
            if (firstVisible == 0)
                firstVisible = r;
        }
    }
    RirekiSpread->SetMaxRows(visible >= MinRows ? count_ : count_ - visible + MinRows);
    // The first row the user can see, so that a change or a delete never acts on
    // a note the filter hides.
    MakeActive(firstVisible != 0 ? firstVisible : count_ + 1);
    RirekiSpread->SetReDraw(true);
    UpdateButtons(RirekiSpread->ActiveRow());
}

void RirekiForm::WriteRow(int32_t row, const RirekiItemForm& entry)
{
    RirekiSpread->SetText(ColDate, row, TypeModule::FormatDateOrBlank(entry.opText1, NoDate, CurrentDateFormat));
    RirekiSpread->SetText(ColTime, row, TypeModule::FormatDateOrBlank(entry.opText2, NoDate, RirekiItemForm::TimeFormat));
    RirekiSpread->SetText(ColCategory, row, entry.opCombo1);
    RirekiSpread->SetText(ColArticle, row, entry.opText3);
}

void RirekiForm::Command2Click()
{
    if (count_ >= MaxNotes) {
        MessageBoxes::Show(this, QStringLiteral("追加できません"), MessageBoxes::Icon::Warning);
        UpdateButtons(RirekiSpread->ActiveRow());
        return;
    }
    ShowAllRows();
    RirekiItemForm entry(this);
    entry.opText1 = OleDate::Today();
    entry.opText2 = 0;
    entry.opCombo1 = RirekiItemForm::Categories().at(3);
    entry.opText3.clear();
    entry.setWindowTitle(QStringLiteral("現場記事の追加"));
    entry.exec();
    if (entry.ret) {
        GenbaModule::SetGenbaChanged();
        ++count_;
        RirekiSpread->SetMaxRows(std::max(count_, MinRows));
        WriteRow(count_, entry);
        SortRow(count_);
    }
    UpdateButtons(RirekiSpread->ActiveRow());
}

void RirekiForm::Command3Click()
{
    const int32_t row = RirekiSpread->ActiveRow();
    if (count_ == 0 || row > count_)
        return;
    ShowAllRows();
    RirekiItemForm entry(this);
    entry.opText1 = TypeModule::TextToDateOr(Cell(ColDate, row), NoDate);
    // An empty or unreadable time opens as 00:00:00.
    const std::optional<double> time = LocaleDate::ToDate(Cell(ColTime, row));
    entry.opText2 = time && *time >= 0.0 && *time < 1.0 ? *time : 0.0;
    entry.opCombo1 = Cell(ColCategory, row);
    entry.opText3 = Cell(ColArticle, row);
    entry.setWindowTitle(QStringLiteral("現場記事の変更"));
    entry.exec();
    if (entry.ret) {
        GenbaModule::SetGenbaChanged();
        WriteRow(row, entry);
        SortRow(row);
    }
    UpdateButtons(RirekiSpread->ActiveRow());
}

void RirekiForm::Command4Click()
{
    const int32_t top = RirekiSpread->ActiveRow();
    if (count_ == 0 || top > count_)
        return;
    MessageBoxes::Box box;
    box.text = QStringLiteral("削除してよろしいですか？");
    box.icon = MessageBoxes::Icon::Warning;
    box.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (MessageBoxes::Show(this, box) != QMessageBox::Ok)
        return;
    GenbaModule::SetGenbaChanged();
    const int32_t blockRow = RirekiSpread->SelBlockRow();
    const int32_t blockRow2 = RirekiSpread->SelBlockRow2();
    const int32_t further = blockRow >= 1 && blockRow2 > blockRow ? blockRow2 - blockRow : 0;
    const int32_t last = std::min(top + further, count_);
    const int32_t removed = last - top + 1;

    ShowAllRows();
    RirekiSpread->SetReDraw(false);
    for (int32_t r = last + 1; r <= count_; ++r)
        for (int32_t c = 1; c <= NoteColumns; ++c)
            RirekiSpread->SetText(c, r - removed, Cell(c, r));
    for (int32_t r = count_ - removed + 1; r <= count_; ++r)
        for (int32_t c = 1; c <= NoteColumns; ++c)
            RirekiSpread->SetText(c, r, QString());
    count_ -= removed;
    RirekiSpread->SetMaxRows(std::max(count_, MinRows));
    RirekiSpread->SetReDraw(true);
    UpdateButtons(RirekiSpread->ActiveRow());
}

void RirekiForm::SortRow(int32_t row)
{
    const QString date = Cell(ColDate, row);
    const QString time = Cell(ColTime, row);
    int32_t place = count_ + 1;
    for (int32_t r = 1; r <= count_; ++r) {
        if (r == row)
            continue;
        const int byDate = CompareCell(Cell(ColDate, r), date, 1);
        if (byDate == -1 || (byDate == 0 && CompareCell(Cell(ColTime, r), time, 2) == -1)) {
            place = r;
            break;
        }
    }
    std::array<QString, NoteColumns> texts;
    for (int32_t c = 1; c <= NoteColumns; ++c)
        texts[size_t(c - 1)] = Cell(c, row);
    int32_t target = 0;
    if (place < row) {
        for (int32_t r = row; r > place; --r)
            for (int32_t c = 1; c <= NoteColumns; ++c)
                RirekiSpread->SetText(c, r, Cell(c, r - 1));
        target = place;
    } else {
        for (int32_t r = row; r < place - 1; ++r)
            for (int32_t c = 1; c <= NoteColumns; ++c)
                RirekiSpread->SetText(c, r, Cell(c, r + 1));
        target = place - 1;
    }
    for (int32_t c = 1; c <= NoteColumns; ++c)
        RirekiSpread->SetText(c, target, texts[size_t(c - 1)]);
    MakeActive(target);
}

void RirekiForm::ComPrnClick()
{
    GridToRireki();
    std::vector<int32_t> shown;
    for (int32_t r = 1; r <= count_; ++r)
        if (!RirekiSpread->RowHidden(r))
            shown.push_back(r - 1);
    if (SiteFormHooks::PrintRirekiList)
        SiteFormHooks::PrintRirekiList(this, shown);
    UpdateButtons(RirekiSpread->ActiveRow());
}

void RirekiForm::GridDblClick(int32_t, int32_t row)
{
    if (row < 1)
        return;
    if (Command3->isEnabled())
        Command3Click();
    else
        Command2Click();
}
