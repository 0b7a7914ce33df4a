/*
 * Shows the points of a parts table in a grid, one row per point, beside a clickable notice.
 * SetupColumns chooses which coordinate columns are visible and FillGrid writes the rows, both
 * reading through parts_. A tick the user changes comes back through OnShownChanged, which finds
 * the point by the key in a hidden column and flips its visibility in the table itself. busy_
 * keeps that handler quiet during filling. Data rows and columns count from 1; row 0 holds the
 * headers.
 */
#include "mapviewer/panes/FrmLayerState.h"

#include "mapviewer/controls/CSpread7U.h"
#include "mapviewer/panes/PaneDialogUnits.h"
#include "mapviewer/request/GeoPoint.h"
#include "mapviewer/request/TextCodePage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <array>

namespace {

const QString InitialNotice = QStringLiteral("この地図は国土地理院発行の地理院タイル『標準地図』を使用しています。");

struct LayerColumnDesign {
    FrmLayerState::Column column;
    const char16_t* header;
    // The widest text the column is meant to show whole.
    const char16_t* widest;
};

// The constructor measures these texts in the grid's font to get the starting widths. The column
// field, not the position in this table, decides where an entry goes.
const std::array<LayerColumnDesign, 10> LayerColumns{{
    {FrmLayerState::KindColumn, u"計器名", u"その他時系列"},
    {FrmLayerState::NameColumn, u"名称", u"計器名称計器名称"},
    {FrmLayerState::ShownColumn, u"表示", u"表示"},
    {FrmLayerState::ReferTypeColumn, u"座標系", u"図面座標"},
    {FrmLayerState::ZoneColumn, u"平面直角\n系番号", u"平面直角"},
    {FrmLayerState::LatitudeColumn, u"緯度 (°)", u"-00.000000"},
    {FrmLayerState::LongitudeColumn, u"経度 (°)", u"-000.000000"},
    {FrmLayerState::PlaneXColumn, u"X (m)", u"-000000.000000"},
    {FrmLayerState::PlaneYColumn, u"Y (m)", u"-000000.000000"},
    {FrmLayerState::KeyColumn, u"PrimaryId", u"PrimaryId"},
}};

// Room the grid's cells leave around their text.
constexpr int LayerCellMargin = 16;

// The grid has one row per point, so this sum is its row count; parts without points add nothing.
int32_t PointCount(const PartsTable& parts)
{
    int32_t count = 0;
    for (const PartsRecord& part : parts)
        count += static_cast<int32_t>(part.GetPoints().size());
    return count;
}

// The labels are Shift-JIS bytes, not UTF-16, because they reach the grid through SetCell, which
// converts multi-byte text. Any other type shows "-".
std::string ReferTypeText(int referType)
{
    switch (referType) {
    case 1:
        return "\x88\xdc\x93\x78\x8c\x6f\x93\x78"; // 緯度経度
    case 2:
        return "\x95\xbd\x96\xca\x92\xbc\x8a\x70"; // 平面直角
    case 3:
        return "\x90\x7d\x96\xca\x8d\xc0\x95\x57"; // 図面座標
    default:
        return "-";
    }
}

// The unset marker becomes an empty cell instead of being shown as a number.
std::string CoordinateText(double value)
{
    return value == Geo::UnsetCoordinate ? std::string() : FormatFixed(value);
}

} // namespace

FrmLayerState::FrmLayerState(QWidget* parent) : QWidget(parent)
{
    const PaneDialogUnits units(fontMetrics());
    designSize_ = units.Rect(0, 0, 551, 134).size();
    resize(designSize_);

    grid_ = new CSpread7U(this);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setAccessibleName(QStringLiteral("計器一覧"));
    grid_->setGeometry(units.Rect(1, 1, 403, 132));
    groupBox_ = new QGroupBox(this);
    // This size lasts: LayoutControls later moves the group but reads its width and height to
    // place the notice and the grid.
    groupBox_->setGeometry(units.Rect(409, 0, 137, 72));
    notice_ = new QLabel(InitialNotice, this);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setGeometry(units.Rect(418, 13, 126, 54));
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A QLabel has no clicked signal, so eventFilter turns a mouse release on it into
    // NoticeClicked.
    notice_->installEventFilter(this);

    // The key column's number doubles as the column count, so it has to remain the highest one.
    grid_->SetMaxCols(KeyColumn);
    grid_->SetMaxRows(0);
    grid_->SetRowHeadersShow(false);
    grid_->SetBlockSelection(false);
    const QFontMetrics metrics = grid_->fontMetrics();
    for (const LayerColumnDesign& design : LayerColumns) {
        const QString header = QString::fromUtf16(design.header);
        grid_->SetText(design.column, 0, header);
        int width = metrics.horizontalAdvance(QString::fromUtf16(design.widest));
        // A two-line header needs only the width of its longer line. With a sample text of 60
        // pixels and header lines of 70 and 50, the column gets 70 + 16 = 86.
        for (const QString& line : header.split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line));
        columnWidths_[size_t(design.column)] = width + LayerCellMargin;
        grid_->SetColWidth(design.column, width + LayerCellMargin);
    }
    // Hidden from the user, but still filled, because OnShownChanged identifies the point by it.
    grid_->SetColHidden(KeyColumn, true);

    // Only the tick is the user's to change; every other cell is shown as read.
    grid_->SetRow(-1);
    // With row and column both at -1 the lock covers the whole grid. Setting only the column
    // afterwards leaves the row at -1, so the tick type and the unlocking apply to all of
    // ShownColumn. In the reverse order the general lock would cover the ticks again.
    grid_->SetCol(-1);
    grid_->SetLock(true);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    grid_->SetCol(ShownColumn);
    grid_->SetCellType(tick);
    grid_->SetLock(false);
    // Leaves the -1 selection, so that later calls working on the current cell do not address the
    // whole column.
    grid_->SetRow(1);
    grid_->SetCol(1);

    connect(grid_, &SpreadGrid::Change, this, &FrmLayerState::OnShownChanged);
    LayoutControls();
}

FrmLayerState::~FrmLayerState() = default;

// Takes multi-byte text and leaves the written cell as the grid's current one; FillGrid relies on
// that when it calls GetText without a position straight afterwards.
void FrmLayerState::SetCell(CSpread7U& grid, int32_t col, int32_t row, const std::string& text)
{
    QString wide;
    MultiByteToWide(text, wide);
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetText(wide);
}

void FrmLayerState::SetupColumns()
{
    grid_->SetText(ZoneColumn, 0, QStringLiteral("平面直角\n系番号"));
    // Hides all four coordinate columns first, so a table without points, or with an unknown type,
    // shows none. The loop needs their numbers to be consecutive.
    for (int32_t col = LatitudeColumn; col <= PlaneYColumn; ++col)
        grid_->SetColHidden(col, true);
    if (!parts_ || PointCount(*parts_) == 0)
        return;
    int referType = 0;
    // Looks only at the first point of each part and stops at the first type that is not 0. First
    // points of types 0, 3 and 1 give 3, so X and Y are shown.
    for (const PartsRecord& part : *parts_) {
        if (part.GetPoints().empty())
            continue;
        referType = part.GetPoints().front().GetReferType();
        if (referType != 0)
            break;
    }
    if (referType == 1) {
        grid_->SetColHidden(LatitudeColumn, false);
        grid_->SetColHidden(LongitudeColumn, false);
    } else if (referType == 2 || referType == 3) {
        grid_->SetColHidden(PlaneXColumn, false);
        grid_->SetColHidden(PlaneYColumn, false);
    }
}

void FrmLayerState::FillGrid()
{
    if (!parts_)
        return;
    // Makes OnShownChanged ignore any Change raised while the cells are written; otherwise filling
    // could flip the points.
    busy_ = true;
    grid_->SetReDraw(false);
    // Emptied first, so that no kind name of an earlier filling stays on a row
    // that this one leaves blank in the first column.
    grid_->SetMaxRows(0);
    grid_->SetMaxRows(PointCount(*parts_));
    int32_t row = 1;
    std::string lastName;
    for (const PartsRecord& part : *parts_) {
        // A kind name is written only where it differs from the part before. Two parts named A
        // with two points and one, then a part B, give names on rows 1 and 4 and blanks between.
        if (part.GetName() != lastName) {
            SetCell(*grid_, KindColumn, row, part.GetName());
            FitColumn(KindColumn, grid_->GetText());
            lastName = part.GetName();
        }
        for (const PointRecord& point : part.GetPoints()) {
            SetCell(*grid_, NameColumn, row, point.GetName());
            FitColumn(NameColumn, grid_->GetText());
            grid_->SetText(ShownColumn, row, point.IsVisible() ? QStringLiteral("1") : QStringLiteral("0"));
            SetCell(*grid_, ReferTypeColumn, row, ReferTypeText(point.GetReferType()));
            SetCell(*grid_, ZoneColumn, row, point.GetJpRectNo() == 0 ? "-" : std::to_string(point.GetJpRectNo()));
            // Longitude is the X and latitude the Y of the point, hence the crossed order. Types
            // other than 1 go to the plane columns, even when SetupColumns has hidden these.
            if (point.GetReferType() == 1) {
                SetCell(*grid_, LatitudeColumn, row, CoordinateText(point.GetLonLatPoint().GetY()));
                SetCell(*grid_, LongitudeColumn, row, CoordinateText(point.GetLonLatPoint().GetX()));
            } else {
                SetCell(*grid_, PlaneXColumn, row, CoordinateText(point.GetPlanePoint().GetX()));
                SetCell(*grid_, PlaneYColumn, row, CoordinateText(point.GetPlanePoint().GetY()));
            }
            SetCell(*grid_, KeyColumn, row, point.GetKey());
            ++row;
        }
    }
    grid_->SetReDraw(true);
    busy_ = false;
}

// Only ever widens: the widest value so far stays in columnWidths_ across fillings, starting from
// the constructor's measure. With 86 stored, a text of 90 pixels sets 106, and a later one of 40
// changes nothing.
void FrmLayerState::FitColumn(int32_t col, const QString& text)
{
    const int wanted = grid_->fontMetrics().horizontalAdvance(text) + LayerCellMargin;
    if (wanted > columnWidths_[size_t(col)]) {
        columnWidths_[size_t(col)] = wanted;
        grid_->SetColWidth(col, wanted);
    }
}

void FrmLayerState::OnShownChanged(int32_t col, int32_t row)
{
    // The grid has flipped the tick already; the point of the row's key follows it.
    if (busy_ || col != ShownColumn || !parts_)
        return;
    // Blocks re-entry during the search and the signal below. A FillGrid run from a listener
    // clears the flag itself.
    busy_ = true;
    std::string key;
    // Keys are compared in the multi-byte form the points hold, so the grid's text is converted
    // back first.
    WideToMultiByte(grid_->GetPrimaryId(row), key);
    // Points that parts sharing an id carry share their keys too: the first one
    // found is the one that changes, whichever row was clicked.
    bool found = false;
    for (auto part = parts_->begin(); part != parts_->end() && !found; ++part) {
        for (PointRecord& point : part->GetPoints()) {
            if (point.GetKey() == key) {
                point.SetVisible(!point.IsVisible());
                found = true;
                // Leaves only the inner loop; the test of found in the outer one ends the search.
                break;
            }
        }
    }
    if (found)
        emit PartVisibilityChanged();
    busy_ = false;
}

void FrmLayerState::SetNoticeText(const QString& text)
{
    notice_->setText(text);
}

QString FrmLayerState::NoticeText() const
{
    return notice_->text();
}

QString FrmLayerState::NoticeForKind(int kind, const QString& listPageAddress)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3: {
        // Puts a line break after the last slash, giving the label a place to wrap a long address:
        // "a/b/c.html" becomes "a/b/" and "c.html". Without a slash the address is left whole.
        QString address = listPageAddress;
        const qsizetype lastSlash = address.lastIndexOf(QLatin1Char('/'));
        if (lastSlash >= 0)
            address.insert(lastSlash + 1, QLatin1Char('\n'));
        return QStringLiteral("この地図は国土地理院発行の地理院タイルを使用しています。 ") + address;
    }
    case 4:
        return QStringLiteral("このシームレス地質図は以下の著作物を使用しています。\n"
                              "産業技術総合研究所地質調査総合センター 20万分の1日本シームレス地質図");
    case 5:
        return QStringLiteral("この地すべり地形分布図は以下の著作物を使用しています。\n"
                              "(独)防災科学技術研究所 地すべり地形分布図データベース");
    default:
        return {};
    }
}

// The height is that of the group plus 4 pixels: the 2 that LayoutControls leaves above it and as
// many below. The grid simply takes whatever height the pane has.
QSize FrmLayerState::sizeHint() const
{
    return {designSize_.width(), groupBox_->height() + 4};
}

void FrmLayerState::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutControls();
}

bool FrmLayerState::eventFilter(QObject* watched, QEvent* event)
{
    // Counts only a left release that is still inside the label, so pressing and then dragging off
    // cancels the click.
    if (watched == notice_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        notice_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        emit NoticeClicked();
    return QWidget::eventFilter(watched, event);
}

// Pins the group to the right edge and gives the grid the rest. With W = 800, w = 200 and h = 100,
// the group starts at 592, the notice at 604 with a size of 176 x 76, and the grid is 576 wide, 16
// short of the group. In a narrow pane the widths stop at 0 instead of going negative.
void FrmLayerState::LayoutControls()
{
    if (!grid_)
        return;
    const int W = width();
    const int H = height();
    const int w = groupBox_->width();
    const int h = groupBox_->height();
    groupBox_->move(W - w - 8, 2);
    notice_->setGeometry(W - w + 4, 14, std::max(w - 24, 0), std::max(h - 24, 0));
    grid_->setGeometry(0, 0, std::max(W - w - 24, 0), H);
}
