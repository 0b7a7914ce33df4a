/*
 * Builds three tabbed lists of column symbols, each row pairing a catalogue name with a small
 * rendered picture, and reports which name and symbol set are current. The constructor fills the
 * lists through MakeList, which asks SymbolPicture for each picture, then colours the first list
 * by group and puts the pages into the tabs. Later queries hold no selection state of their own:
 * they read the tab index and the current row of the matching list. Setting a symbol is only
 * signalled, so whoever receives the signal has to ask for the name and category.
 */
#include "document/soil/SoilSymbolPicker.h"

#include "document/soil/CHistogramFigure.h"
#include "drawing/PatternFolder.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <numeric>

namespace {

// The groups of the standard symbols: button caption, button colour, the colour
// of their rows and their first id.
struct StandardSymbolGroup {
    const char16_t* caption;
    QRgb button;
    QRgb rows;
    int32_t firstId;
};

// Entries must stay in ascending id order, because a group ends just before the next one's first
// id. The count must match the six slots of zenGroup.
constexpr StandardSymbolGroup StandardSymbolGroups[] = {
    {u"層相", qRgb(255, 255, 255), qRgb(255, 255, 255), 60},
    {u"土質", qRgb(255, 192, 192), qRgb(255, 222, 222), 64},
    {u"堆積岩", qRgb(255, 224, 192), qRgb(255, 224, 192), 94},
    {u"火成岩", qRgb(255, 255, 192), qRgb(255, 255, 192), 122},
    {u"変成岩", qRgb(192, 255, 192), qRgb(192, 255, 192), 176},
    {u"その他", qRgb(192, 255, 255), qRgb(192, 255, 255), 186},
};

// Row 0 of the standard list holds this id, so a symbol's row is its id minus 60.
constexpr int32_t StandardSymbolListFirstId = 60;
// The only symbol shown without a picture: the cavity, an empty box when drawn.
constexpr int32_t CavitySymbolId = 201;

constexpr QSize StandardSymbolPictureSize(100, 35);
constexpr QSize OtherSymbolPictureSize(80, 48);

// Both ends are included: 40 to 59 gives 20 ids. `last` must not lie more than one below `first`,
// or the size would wrap to a huge value.
std::vector<int32_t> SymbolIdRun(int32_t first, int32_t last)
{
    std::vector<int32_t> ids(size_t(last - first + 1));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

} // namespace

SoilSymbolPicker::SoilSymbolPicker(QWidget* parent)
    : QWidget(parent)
    , TabSample(new QTabWidget(this))
    , CommandSetPattern(new QPushButton(QStringLiteral("選択中の柱状図をセット"), this))
{
    TabSample->setObjectName(QStringLiteral("TabSample"));
    CommandSetPattern->setObjectName(QStringLiteral("CommandSetPattern"));
    // Keeps Enter in the surrounding dialog from pressing this button merely because it has the
    // focus.
    CommandSetPattern->setAutoDefault(false);

    // The soil list joins two id runs, 1 to 3 and 40 to 59, so its row numbers can't be turned
    // into ids by subtraction. Ids 1 to 3 also appear in the rock list.
    std::vector<int32_t> soilIds = SymbolIdRun(1, 3);
    const std::vector<int32_t> soilGroup = SymbolIdRun(40, 59);
    soilIds.insert(soilIds.end(), soilGroup.begin(), soilGroup.end());
    vasSample3 = MakeList(QStringLiteral("vasSample3"), SymbolIdRun(StandardSymbolListFirstId, CHistogramFigure::LastSoilId),
                          StandardSymbolPictureSize);
    vasSample1 = MakeList(QStringLiteral("vasSample1"), soilIds, OtherSymbolPictureSize);
    vasSample2 = MakeList(QStringLiteral("vasSample2"), SymbolIdRun(1, 39), OtherSymbolPictureSize);

    // The standard list's rows take their group's colour; its buttons stand at its left.
    auto* groups = new QVBoxLayout;
    for (size_t g = 0; g < std::size(StandardSymbolGroups); ++g) {
        const StandardSymbolGroup& group = StandardSymbolGroups[g];
        // The second group, for example, runs from 64 to 93, as the third starts at 94. The last
        // group runs to the end of the catalogue.
        const int32_t last = g + 1 < std::size(StandardSymbolGroups) ? StandardSymbolGroups[g + 1].firstId - 1
                                                               : CHistogramFigure::LastSoilId;
        // Both cells of each row must already exist here, so the list has to be made before this
        // loop.
        for (int32_t id = group.firstId; id <= last; ++id)
            for (int c = 0; c < 2; ++c)
                vasSample3->item(id - StandardSymbolListFirstId, c)->setBackground(QColor(group.rows));
        auto* button = new QPushButton(QString::fromUtf16(group.caption), this);
        button->setObjectName(QStringLiteral("zenGroup%1").arg(g));
        button->setAutoDefault(false);
        button->setStyleSheet(QStringLiteral("background-color: %1; color: black;").arg(QColor(group.button).name()));
        connect(button, &QPushButton::clicked, this, [this, g] { GroupButtonClick(int(g)); });
        zenGroup[g] = button;
        groups->addWidget(button);
    }
    groups->addStretch(1);

    // This order fixes the tab numbers that SymbolCategory and SelectedName test for; reordering
    // it means changing them too.
    const std::array<QTableWidget*, 3> lists = {vasSample3, vasSample1, vasSample2};
    const std::array<const char16_t*, 3> captions = {u"全地連 柱状図", u"土質 柱状図", u"岩 柱状図"};
    for (size_t i = 0; i < lists.size(); ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("PicSample%1").arg(i));
        auto* layout = new QHBoxLayout(page);
        if (i == 0)
            layout->addLayout(groups);
        layout->addWidget(lists[i], 1);
        PicSample[i] = page;
        TabSample->addTab(page, QString::fromUtf16(captions[i]));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabSample, 1);
    layout->addWidget(CommandSetPattern, 0, Qt::AlignLeft);
    connect(CommandSetPattern, &QPushButton::clicked, this, &SoilSymbolPicker::SetPatternClicked);
}

QTableWidget* SoilSymbolPicker::MakeList(const QString& name, const std::vector<int32_t>& ids, QSize pictureSize)
{
    auto* list = new QTableWidget(int(ids.size()), 2, this);
    list->setObjectName(name);
    list->setHorizontalHeaderLabels({QStringLiteral("土質名"), QStringLiteral("柱状図")});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A list of whole rows: Tab leaves it, the arrow keys choose within it.
    list->setTabKeyNavigation(false);
    list->setIconSize(pictureSize);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(pictureSize.height() + 6);
    // Starts from the header's width so that the header still fits when all names are shorter.
    int nameWidth = list->fontMetrics().horizontalAdvance(QStringLiteral("土質名"));
    for (int row = 0; row < int(ids.size()); ++row) {
        const QString symbol = CHistogramFigure::GetHistogramInfo(ids[size_t(row)], 0);
        list->setItem(row, 0, new QTableWidgetItem(symbol));
        auto* picture = new QTableWidgetItem;
        picture->setData(Qt::DecorationRole, SymbolPicture(ids[size_t(row)], pictureSize));
        list->setItem(row, 1, picture);
        nameWidth = std::max(nameWidth, list->fontMetrics().horizontalAdvance(symbol));
    }
    list->setColumnWidth(0, nameWidth + 16);
    list->setColumnWidth(1, pictureSize.width() + 16);
    list->setCurrentCell(0, 0);
    // Wide enough for both columns without horizontal scrolling; the 32 is the two margins of 16
    // added to the columns above.
    const int width = list->verticalHeader()->sizeHint().width() + nameWidth + pictureSize.width() + 32
        + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * list->frameWidth();
    list->setMinimumWidth(width);
    return list;
}

QPixmap SoilSymbolPicker::SymbolPicture(int32_t soilId, QSize size)
{
    // A null picture leaves the row with its name alone.
    if (soilId == CavitySymbolId || soilId <= 0 || soilId > CHistogramFigure::LastSoilId)
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QString pattern = CHistogramFigure::GetHistogramInfo(soilId, 1);
    // Symbols without a pattern name are drawn as lines. A pattern whose picture can't be loaded
    // leaves a white box, which still gets the frame below.
    if (pattern.isEmpty()) {
        painter.setPen(QPen(Qt::black, 0));
        for (const QLineF& line :
             CHistogramFigure::SoilZoneLines(soilId, 0.0, 0.0, size.width() - 1.0, size.height() - 1.0))
            painter.drawLine(line);
    } else {
        const QImage tile = PatternFolder::Picture(pattern);
        if (!tile.isNull())
            painter.fillRect(image.rect(), QBrush(tile));
    }
    painter.setPen(QPen(Qt::black, 0));
    // An outline covers one pixel more than its rectangle's size, so a 100 by 35 picture needs a
    // 99 by 34 rectangle to keep its right and bottom edges inside.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.end();
    return QPixmap::fromImage(image);
}

int SoilSymbolPicker::CurrentTab() const
{
    return TabSample->currentIndex() + 1;
}

int16_t SoilSymbolPicker::SymbolCategory() const
{
    // The category differs from the tab number: tabs 1, 2 and 3 give 2, 0 and 1.
    switch (CurrentTab()) {
    case 2:
        return 0;
    case 3:
        return 1;
    default:
        return 2;
    }
}

QString SoilSymbolPicker::SelectedName() const
{
    const QTableWidget* list = CurrentTab() == 2 ? vasSample1 : CurrentTab() == 3 ? vasSample2 : vasSample3;
    // With no current row, currentRow is -1 and the first row is used instead.
    const QTableWidgetItem* name = list->item(std::max(list->currentRow(), 0), 0);
    return name != nullptr ? name->text() : QString();
}

void SoilSymbolPicker::GroupButtonClick(int index)
{
    // The group starting at id 94, for example, begins at row 34.
    const int row = StandardSymbolGroups[size_t(index)].firstId - StandardSymbolListFirstId;
    vasSample3->setCurrentCell(row, std::max(vasSample3->currentColumn(), 0));
    // Making a cell current scrolls only far enough to show it; this brings the group's first row
    // to the top, as far as the list's end allows.
    vasSample3->scrollToItem(vasSample3->item(row, 0), QAbstractItemView::PositionAtTop);
}
