/*
 * Edits the style settings of a chart's series through a small window of rows that pages over
 * longer arrays. Grid row r stands for series topRow_ + r: ShowRows fills the boxes from the
 * arrays, and the handlers write a user's choice back at the same index. The optional value and
 * hatch columns and the instrument names have to be in place before Load, which fills the lists
 * from them and then shows the first page. Callbacks tell the owner when rows were shown or an
 * instrument was chosen.
 */
#include "document/timechart/TimeChartSeriesList.h"

#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int DropRows = 20;

// The style pickers and the first column are StylePicker, the other lists plain combo boxes.
template <class Box = QComboBox>
QComboBox* NewCombo(const QString& name, QWidget* parent)
{
    auto* combo = new Box(parent);
    combo->setObjectName(name);
    return combo;
}

} // namespace

// Builds widgets and connections alone; the lists stay empty until Load. The group box is the Qt
// parent of the widgets and so deletes them.
TimeChartSeriesList::TimeChartSeriesList(QWidget* parent) : QGroupBox(QStringLiteral("作図データ"), parent)
{
    setObjectName(QStringLiteral("FrameSeries"));
    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(2);
    const char16_t* const heads[] = {u"計器名", u"色", u"線種", u"マーク"};
    const char* const headNames[] = {"Label8", "Label9", "Label10", "Label1"};
    // Column 2 is kept for the value column of the kinds that add one.
    const int headColumns[] = {1, 3, 4, 5};
    for (int c = 0; c < 4; ++c) {
        auto* head = new QLabel(QString::fromUtf16(heads[c]), this);
        head->setObjectName(QLatin1String(headNames[c]));
        layout->addWidget(head, 0, headColumns[c]);
        if (c == 0)
            Label8 = head;
        // Headings 1 and 2 go to slots 0 and 1, where EnableRows finds them.
        if (c == 1 || c == 2)
            colourAndStyleHeads_[size_t(c - 1)] = head;
        if (c == 3)
            LblMark = head;
    }
    for (int16_t r = 0; r < Rows; ++r) {
        // The ten rows read as two blocks of five.
        const int gridRow = r + 1 + (r >= 5 ? 1 : 0);
        Label6[size_t(r)] = new QLabel(this);
        Label6[size_t(r)]->setObjectName(QStringLiteral("Label6_%1").arg(r));
        Label6[size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for three digits from the start, so the columns do not shift when paging reaches
        // longer numbers.
        Label6[size_t(r)]->setMinimumWidth(Label6[size_t(r)]->fontMetrics().horizontalAdvance(QStringLiteral("100")));
        // A StylePicker too: the depth charts size their depth lists through it.
        ExCombo3[size_t(r)] = NewCombo<StylePicker>(QStringLiteral("ExCombo3_%1").arg(r), this);
        ExCombo3[size_t(r)]->setMinimumContentsLength(14);
        ExCombo3[size_t(r)]->setMaxVisibleItems(DropRows);
        ExCombo4[size_t(r)] = NewCombo<StylePicker>(QStringLiteral("ExCombo4_%1").arg(r), this);
        ExCombo5[size_t(r)] = NewCombo<StylePicker>(QStringLiteral("ExCombo5_%1").arg(r), this);
        ExCombo6[size_t(r)] = NewCombo<StylePicker>(QStringLiteral("ExCombo6_%1").arg(r), this);
        layout->addWidget(Label6[size_t(r)], gridRow, 0);
        layout->addWidget(ExCombo3[size_t(r)], gridRow, 1);
        layout->addWidget(ExCombo4[size_t(r)], gridRow, 3);
        layout->addWidget(ExCombo5[size_t(r)], gridRow, 4);
        layout->addWidget(ExCombo6[size_t(r)], gridRow, 5);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so ShowRows can set
        // the boxes without writing back into the arrays.
        connect(ExCombo3[size_t(r)], &QComboBox::activated, this, [this, r] { InstrumentChosen(r); });
        // topRow_ is read when the signal arrives, not when it is connected. With topRow_ at 10,
        // row 3 writes entry 13, the series labelled 14.
        connect(ExCombo4[size_t(r)], &QComboBox::activated, this, [this, r](int i) { SeriesColor[size_t(topRow_ + r)] = int16_t(i); });
        connect(ExCombo5[size_t(r)], &QComboBox::activated, this, [this, r](int i) { SeriesStyle[size_t(topRow_ + r)] = int16_t(i); });
        // LblHat is likewise tested at the time of the choice, so AddHatchColumn turns this box
        // from marks to hatches without a new connection.
        connect(ExCombo6[size_t(r)], &QComboBox::activated, this, [this, r](int i) {
            (LblHat ? SeriesHatch : SeriesMark)[size_t(topRow_ + r)] = int16_t(i);
        });
    }
    // Grid row 6 is the gap between the blocks: r = 4 sits in row 5 and r = 5 in row 7.
    layout->setRowMinimumHeight(6, 6);
    ComBefore = new QPushButton(QStringLiteral("▲"), this);
    ComBefore->setObjectName(QStringLiteral("ComBefore"));
    ComNext = new QPushButton(QStringLiteral("▼"), this);
    ComNext->setObjectName(QStringLiteral("ComNext"));
    for (QPushButton* b : {ComBefore, ComNext}) {
        // Keeps Enter in a surrounding dialog from pressing a paging button.
        b->setAutoDefault(false);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("▲▲")) + 12);
    }
    layout->addWidget(ComBefore, 1, 6, Qt::AlignTop);
    // The last row, r = 9, lies in grid row 11 because of the gap, which is Rows + 1.
    layout->addWidget(ComNext, Rows + 1, 6, Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
    connect(ComBefore, &QPushButton::clicked, this, [this] { PagePrevious(); });
    connect(ComNext, &QPushButton::clicked, this, [this] { PageNext(); });
}

void TimeChartSeriesList::AddValueColumn(const QString& heading, const QStringList& items, const QString& headName)
{
    // The first box doubles as the sign that the column exists. A second call changes nothing, not
    // even the heading or the items.
    if (ExCombo7[0])
        return;
    valueItems_ = items;
    auto* layout = static_cast<QGridLayout*>(this->layout());
    auto* head = new QLabel(heading, this);
    head->setObjectName(headName);
    layout->addWidget(head, 0, 2);
    for (int16_t r = 0; r < Rows; ++r) {
        ExCombo7[size_t(r)] = NewCombo(QStringLiteral("ExCombo7_%1").arg(r), this);
        layout->addWidget(ExCombo7[size_t(r)], r + 1 + (r >= 5 ? 1 : 0), 2);
        // Keep the tab order of the row: instrument, value, colour.
        setTabOrder(ExCombo3[size_t(r)], ExCombo7[size_t(r)]);
        setTabOrder(ExCombo7[size_t(r)], ExCombo4[size_t(r)]);
        connect(ExCombo7[size_t(r)], &QComboBox::activated, this,
                [this, r](int i) { SeriesValue[size_t(topRow_ + r)] = int32_t(i); });
    }
}

// Reads the column of the paging buttons from the grid, puts the new cells there and moves the
// buttons one on, so repeated calls append further columns. AddHatchColumn works with fixed
// columns 6 and 7 and therefore has to come first.
void TimeChartSeriesList::AddRowColumn(QLabel* heading, const std::array<QWidget*, Rows>& cells)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    // The paging buttons stay the last column.
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(grid->indexOf(ComBefore), &row, &col, &rowSpan, &colSpan);
    // Takes the buttons out of the layout alone; they remain children of the group box and keep
    // their connections.
    grid->removeWidget(ComBefore);
    grid->removeWidget(ComNext);
    // From here on the group box owns the heading, and in the loop below the cells as well.
    heading->setParent(this);
    grid->addWidget(heading, 0, col);
    for (int16_t r = 0; r < Rows; ++r) {
        cells[size_t(r)]->setParent(this);
        grid->addWidget(cells[size_t(r)], r + 1 + (r >= 5 ? 1 : 0), col);
    }
    grid->addWidget(ComBefore, 1, col + 1, Qt::AlignTop);
    grid->addWidget(ComNext, Rows + 1, col + 1, Qt::AlignBottom);
}

void TimeChartSeriesList::AddFooter(QLayout* footer)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    // Takes the next free row and the columns present at this moment, so a footer belongs after
    // the calls that add columns.
    grid->addLayout(footer, grid->rowCount(), 0, 1, grid->columnCount());
}

void TimeChartSeriesList::SetInstruments(const QStringList& names, FindRoutine find)
{
    // ShowRows uses the result of `find` as an index into the boxes filled from `names`, so both
    // must follow the same order. The boxes themselves change with the next Load.
    names_ = names;
    find_ = find;
}

void TimeChartSeriesList::SetNameHeading(const QString& heading)
{
    Label8->setText(heading);
}

void TimeChartSeriesList::AddHatchColumn()
{
    // LblHat doubles as the flag for this column: once it is set, ExCombo6 holds hatches and
    // ExComboMark the marks, in Load, ShowRows and the handlers alike.
    if (LblHat)
        return;
    auto* layout = static_cast<QGridLayout*>(this->layout());
    // The mark heading's place goes to the hatches; the marks move one column on.
    LblHat = LblMark;
    LblHat->setObjectName(QStringLiteral("LblHat"));
    LblHat->setText(QStringLiteral("ハッチング"));
    LblMark = new QLabel(QStringLiteral("マーク"), this);
    LblMark->setObjectName(QStringLiteral("LblMark"));
    layout->addWidget(LblMark, 0, 6);
    for (int16_t r = 0; r < Rows; ++r) {
        const int gridRow = r + 1 + (r >= 5 ? 1 : 0);
        ExComboMark[size_t(r)] = NewCombo<StylePicker>(QStringLiteral("ExComboMark_%1").arg(r), this);
        layout->addWidget(ExComboMark[size_t(r)], gridRow, 6);
        setTabOrder(ExCombo6[size_t(r)], ExComboMark[size_t(r)]);
        connect(ExComboMark[size_t(r)], &QComboBox::activated, this,
                [this, r](int i) { SeriesMark[size_t(topRow_ + r)] = int16_t(i); });
    }
    layout->removeWidget(ComBefore);
    layout->removeWidget(ComNext);
    layout->addWidget(ComBefore, 1, 7, Qt::AlignTop);
    layout->addWidget(ComNext, Rows + 1, 7, Qt::AlignBottom);
}

// Bars take a hatch and lines a mark, so one of the two columns is enabled at a time. The stored
// choices of the disabled one are kept. Without a hatch column the call has no effect.
void TimeChartSeriesList::SetBarStyle(bool bars)
{
    if (!LblHat)
        return;
    LblHat->setEnabled(bars);
    LblMark->setEnabled(!bars);
    for (int16_t r = 0; r < Rows; ++r) {
        ExCombo6[size_t(r)]->setEnabled(bars);
        ExComboMark[size_t(r)]->setEnabled(!bars);
    }
}

void TimeChartSeriesList::Load()
{
    topRow_ = 0;
    for (int16_t r = 0; r < Rows; ++r) {
        // When the kind owns the first column, its items and selection are left alone here and in
        // ShowRows.
        if (!kindOwnsFirstColumn_) {
            QComboBox& instruments = *ExCombo3[size_t(r)];
            // The entry added after the names has the index names_.size(), which InstrumentChosen
            // takes as no instrument: with 12 names that is index 12.
            instruments.clear();
            instruments.addItems(names_);
            instruments.addItem(QStringLiteral("なし"));
        }
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo4[size_t(r)], 0);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo5[size_t(r)], 0);
        if (LblHat) {
            ImageComboModule::FillStyleCombo(ImageComboModule::HatchCombo, *ExCombo6[size_t(r)], 0);
            ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExComboMark[size_t(r)], 0);
        } else {
            ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo6[size_t(r)], 0);
        }
        if (ExCombo7[size_t(r)]) {
            ExCombo7[size_t(r)]->clear();
            ExCombo7[size_t(r)]->addItems(valueItems_);
        }
    }
    // Comes last, as a selection can be set just for items that are already in the lists.
    ShowRows();
}

void TimeChartSeriesList::PageNext()
{
    // The sum is an int, hence the explicit template argument. The limit may make the last step
    // shorter than PageStep, so that page can overlap the one before.
    topRow_ = int16_t(std::min<int>(topRow_ + PageStep, LastTopRow));
    ShowRows();
}

void TimeChartSeriesList::PagePrevious()
{
    topRow_ = int16_t(std::max<int>(topRow_ - PageStep, 0));
    ShowRows();
}

void TimeChartSeriesList::ShowRows()
{
    for (int16_t r = 0; r < Rows; ++r) {
        const size_t s = size_t(topRow_ + r);
        Label6[size_t(r)]->setText(QString::number(s + 1));
        // A name that is no instrument of the site shows no selection and is kept.
        if (!kindOwnsFirstColumn_) {
            // An empty name or an unset find_ gives -1 without a call. The index is then checked
            // against names_, so the entry behind the names is not selected from here.
            const int32_t index = SeriesName[s].isEmpty() || !find_ ? -1 : find_(SeriesName[s]);
            ExCombo3[size_t(r)]->setCurrentIndex(index >= 0 && index < names_.size() ? int(index) : -1);
        }
        ImageComboModule::SetComboIndex(*ExCombo4[size_t(r)], SeriesColor[s]);
        ImageComboModule::SetComboIndex(*ExCombo5[size_t(r)], SeriesStyle[s]);
        if (LblHat) {
            ImageComboModule::SetComboIndex(*ExCombo6[size_t(r)], SeriesHatch[s]);
            ImageComboModule::SetComboIndex(*ExComboMark[size_t(r)], SeriesMark[s]);
        } else {
            ImageComboModule::SetComboIndex(*ExCombo6[size_t(r)], SeriesMark[s]);
        }
        // A value no item stands for (a damaged record) shows no selection and is kept.
        if (QComboBox* values = ExCombo7[size_t(r)])
            values->setCurrentIndex(SeriesValue[s] >= 0 && SeriesValue[s] < values->count() ? int(SeriesValue[s]) : -1);
    }
    // Runs once all rows are up to date, after Load and after each paging call, even if the page
    // did not move.
    if (RowsShown)
        RowsShown();
}

// Sets ExCombo6 whatever SetBarStyle chose for it, so where both are used SetBarStyle has to run
// afterwards. With withMarkHead false the mark heading keeps its state.
void TimeChartSeriesList::EnableRows(bool enabled, bool withMarkHead)
{
    Label8->setEnabled(enabled);
    for (QLabel* head : colourAndStyleHeads_)
        head->setEnabled(enabled);
    if (withMarkHead)
        LblMark->setEnabled(enabled);
    for (int16_t r = 0; r < Rows; ++r) {
        for (QWidget* w : std::initializer_list<QWidget*>{Label6[size_t(r)], ExCombo3[size_t(r)], ExCombo4[size_t(r)],
                                                          ExCombo5[size_t(r)], ExCombo6[size_t(r)]})
            w->setEnabled(enabled);
    }
}

void TimeChartSeriesList::InstrumentChosen(int16_t row)
{
    // The choice belongs to the kind here: SeriesName is not touched and the owner is just told
    // about it.
    if (kindOwnsFirstColumn_) {
        if (InstrumentChosenInRow)
            InstrumentChosenInRow(row);
        if (InstrumentChanged)
            InstrumentChanged();
        return;
    }
    QComboBox& combo = *ExCombo3[size_t(row)];
    const int index = combo.currentIndex();
    QString& name = SeriesName[size_t(topRow_ + row)];
    // Picking the entry behind the names blanks the box and clears the stored name, the same look
    // ShowRows gives an empty name. Setting the index does not emit activated, so this does not
    // call itself again.
    if (index < 0 || index >= names_.size()) {
        combo.setCurrentIndex(-1);
        name.clear();
    } else {
        name = combo.itemText(index);
    }
    // The name is stored before either callback runs, so both find the new value. The one for the
    // row comes before the general one.
    if (InstrumentChosenInRow)
        InstrumentChosenInRow(row);
    if (InstrumentChanged)
        InstrumentChanged();
}
