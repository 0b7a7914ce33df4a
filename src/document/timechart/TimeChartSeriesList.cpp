#include "document/timechart/TimeChartSeriesList.h"

#include "drawing/ImageComboModule.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int DropRows = 20;

QComboBox* NewCombo(const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

} // namespace

TimeChartSeriesList::TimeChartSeriesList(QWidget* parent) : QGroupBox(QStringLiteral("作図データ"), parent)
{
    setObjectName(QStringLiteral("FrameSeries"));
    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(2);
    const char16_t* const heads[] = {u"計器名", u"色", u"線種", u"マーク"};
    const char* const headNames[] = {"Label8", "Label9", "Label10", "Label1"};
    for (int c = 0; c < 4; ++c) {
        auto* head = new QLabel(QString::fromUtf16(heads[c]), this);
        head->setObjectName(QLatin1String(headNames[c]));
        layout->addWidget(head, 0, c + 1);
        if (c == 0)
            Label8 = head;
    }
    for (int16_t r = 0; r < Rows; ++r) {
        // The ten rows read as two blocks of five.
        const int gridRow = r + 1 + (r >= 5 ? 1 : 0);
        Label6[size_t(r)] = new QLabel(this);
        Label6[size_t(r)]->setObjectName(QStringLiteral("Label6_%1").arg(r));
        Label6[size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label6[size_t(r)]->setMinimumWidth(Label6[size_t(r)]->fontMetrics().horizontalAdvance(QStringLiteral("100")));
        ExCombo3[size_t(r)] = NewCombo(QStringLiteral("ExCombo3_%1").arg(r), this);
        ExCombo3[size_t(r)]->setMinimumContentsLength(14);
        ExCombo3[size_t(r)]->setMaxVisibleItems(DropRows);
        ExCombo4[size_t(r)] = NewCombo(QStringLiteral("ExCombo4_%1").arg(r), this);
        ExCombo5[size_t(r)] = NewCombo(QStringLiteral("ExCombo5_%1").arg(r), this);
        ExCombo6[size_t(r)] = NewCombo(QStringLiteral("ExCombo6_%1").arg(r), this);
        layout->addWidget(Label6[size_t(r)], gridRow, 0);
        layout->addWidget(ExCombo3[size_t(r)], gridRow, 1);
        layout->addWidget(ExCombo4[size_t(r)], gridRow, 2);
        layout->addWidget(ExCombo5[size_t(r)], gridRow, 3);
        layout->addWidget(ExCombo6[size_t(r)], gridRow, 4);
        connect(ExCombo3[size_t(r)], &QComboBox::activated, this, [this, r] { InstrumentChosen(r); });
        connect(ExCombo4[size_t(r)], &QComboBox::activated, this, [this, r](int i) { SeriesColor[size_t(topRow_ + r)] = int16_t(i); });
        connect(ExCombo5[size_t(r)], &QComboBox::activated, this, [this, r](int i) { SeriesStyle[size_t(topRow_ + r)] = int16_t(i); });
        connect(ExCombo6[size_t(r)], &QComboBox::activated, this, [this, r](int i) { SeriesMark[size_t(topRow_ + r)] = int16_t(i); });
    }
    layout->setRowMinimumHeight(6, 6);
    ComBefore = new QPushButton(QStringLiteral("▲"), this);
    ComBefore->setObjectName(QStringLiteral("ComBefore"));
    ComNext = new QPushButton(QStringLiteral("▼"), this);
    ComNext->setObjectName(QStringLiteral("ComNext"));
    for (QPushButton* b : {ComBefore, ComNext}) {
        b->setAutoDefault(false);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("▲▲")) + 12);
    }
    layout->addWidget(ComBefore, 1, 5, Qt::AlignTop);
    layout->addWidget(ComNext, Rows + 1, 5, Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
    connect(ComBefore, &QPushButton::clicked, this, [this] { PagePrevious(); });
    connect(ComNext, &QPushButton::clicked, this, [this] { PageNext(); });
}

void TimeChartSeriesList::SetInstrumentHeading(const QString& text)
{
    Label8->setText(text);
}

void TimeChartSeriesList::AddRowColumn(QLabel* heading, const std::array<QWidget*, Rows>& cells)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    // The paging buttons stay the last column.
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(grid->indexOf(ComBefore), &row, &col, &rowSpan, &colSpan);
    grid->removeWidget(ComBefore);
    grid->removeWidget(ComNext);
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
    grid->addLayout(footer, grid->rowCount(), 0, 1, grid->columnCount());
}

void TimeChartSeriesList::SetInstruments(const QStringList& names, FindRoutine find)
{
    names_ = names;
    find_ = find;
}

void TimeChartSeriesList::Load()
{
    topRow_ = 0;
    for (int16_t r = 0; r < Rows; ++r) {
        QComboBox& instruments = *ExCombo3[size_t(r)];
        instruments.clear();
        instruments.addItems(names_);
        instruments.addItem(QStringLiteral("なし"));
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo4[size_t(r)], 0);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo5[size_t(r)], 0);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo6[size_t(r)], 0);
    }
    ShowRows();
}

void TimeChartSeriesList::PageNext()
{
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
        const int32_t index = SeriesName[s].isEmpty() || !find_ ? -1 : find_(SeriesName[s]);
        ExCombo3[size_t(r)]->setCurrentIndex(index >= 0 && index < names_.size() ? int(index) : -1);
        ImageComboModule::SetComboIndex(*ExCombo4[size_t(r)], SeriesColor[s]);
        ImageComboModule::SetComboIndex(*ExCombo5[size_t(r)], SeriesStyle[s]);
        ImageComboModule::SetComboIndex(*ExCombo6[size_t(r)], SeriesMark[s]);
    }
    if (RowsShown)
        RowsShown();
}

void TimeChartSeriesList::InstrumentChosen(int16_t row)
{
    QComboBox& combo = *ExCombo3[size_t(row)];
    const int index = combo.currentIndex();
    QString& name = SeriesName[size_t(topRow_ + row)];
    if (index < 0 || index >= names_.size()) {
        combo.setCurrentIndex(-1);
        name.clear();
    } else {
        name = combo.itemText(index);
    }
    if (InstrumentChanged)
        InstrumentChanged();
}
