/*
 * Lets the user pick one of nineteen plane rectangular zones from a grid that holds at most one
 * tick, with a map and an area text that follow the tick. The zone number comes in through
 * SetJpCoordNo, becomes a tick on the first show and is read back from the tick column on OK;
 * between those two moments the grid, not jpCoordNo_, holds the choice. Pick wraps this order for
 * callers, and SelectSiteZone also stores the result in the open site. Grid row and zone number
 * are the same throughout, one more than the index in the origin table.
 */
#include "exchange/planview/SelectJpCoordForm.h"

#include "common/CGeoMapConv.h"
#include "common/ResourceFolder.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Each origin is kept twice, as text for the grid and as degrees for the map, and nothing compares
// the two, so a change belongs in both. For zone 3 the text 132度10分0秒 stands beside 132 + 10 / 60,
// about 132.167.
struct ZoneOrigin {
    // Plain ASCII, read with fromLatin1; the two texts below hold Japanese and need fromUtf8.
    const char* numeral;
    const char* longitude;
    const char* latitude;
    double lon; // degrees, for the map
    double lat;
};

// The origins of the published definition of the zones, zones 1 to 19.
constexpr std::array<ZoneOrigin, 19> ZoneOrigins = {{
    {"I", "129度30分0秒", "33度0分0秒", 129.5, 33.0},
    {"II", "131度 0分0秒", "33度0分0秒", 131.0, 33.0},
    {"III", "132度10分0秒", "36度0分0秒", 132.0 + 10.0 / 60, 36.0},
    {"IV", "133度30分0秒", "33度0分0秒", 133.5, 33.0},
    {"V", "134度20分0秒", "36度0分0秒", 134.0 + 20.0 / 60, 36.0},
    {"VI", "136度 0分0秒", "36度0分0秒", 136.0, 36.0},
    {"VII", "137度10分0秒", "36度0分0秒", 137.0 + 10.0 / 60, 36.0},
    {"VIII", "138度30分0秒", "36度0分0秒", 138.5, 36.0},
    {"IX", "139度50分0秒", "36度0分0秒", 139.0 + 50.0 / 60, 36.0},
    {"X", "140度50分0秒", "40度0分0秒", 140.0 + 50.0 / 60, 40.0},
    {"XI", "140度15分0秒", "44度0分0秒", 140.25, 44.0},
    {"XII", "142度15分0秒", "44度0分0秒", 142.25, 44.0},
    {"XIII", "144度15分0秒", "44度0分0秒", 144.25, 44.0},
    {"XIV", "142度 0分0秒", "26度0分0秒", 142.0, 26.0},
    {"XV", "127度30分0秒", "26度0分0秒", 127.5, 26.0},
    {"XVI", "124度 0分0秒", "26度0分0秒", 124.0, 26.0},
    {"XVII", "131度 0分0秒", "26度0分0秒", 131.0, 26.0},
    {"XVIII", "136度 0分0秒", "20度0分0秒", 136.0, 20.0},
    {"XIX", "154度 0分0秒", "26度0分0秒", 154.0, 26.0},
}};

// Taken from the table, so the grid's rows and the range checks follow its length.
constexpr int32_t ZoneRows = int32_t(ZoneOrigins.size());
constexpr int32_t ZoneTickCol = 1;
// Side of the square map. The label, the loaded picture and the drawn substitute share it, because
// the crosses are placed in these pixels.
constexpr int ZoneMapPixels = 500;

const QColor& ZoneHighlight()
{
    static const QColor color(255, 0, 128);
    return color;
}

// The map's frame in degrees, also the picture's: every origin, from the
// western islands to the easternmost one, with a margin; longitude and
// latitude in equal steps.
constexpr double ZoneMapWest = 121.0;
constexpr double ZoneMapEast = 157.0;
constexpr double ZoneMapNorth = 47.0;
constexpr double ZoneMapSouth = 17.0;

QPointF ZoneMapPoint(double lon, double lat)
{
    const double x = (lon - ZoneMapWest) / (ZoneMapEast - ZoneMapWest) * ZoneMapPixels;
    const double y = (ZoneMapNorth - lat) / (ZoneMapNorth - ZoneMapSouth) * ZoneMapPixels;
    return {x, y};
}

} // namespace

SelectJpCoordForm::SelectJpCoordForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectJpCoordForm"));
    setWindowTitle(QStringLiteral("平面直角座標系番号の選択"));

    vaSpread1_ = new SpreadGrid(this);
    vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
    Picture1_ = new QLabel(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setFixedSize(ZoneMapPixels, ZoneMapPixels);
    Picture1_->setFrameShape(QFrame::Box);
    auto* areaCaption = new QLabel(QStringLiteral("適用区域"), this);
    lblExplain_ = new QLabel(this);
    lblExplain_->setObjectName(QStringLiteral("lblExplain"));
    lblExplain_->setWordWrap(true);
    lblExplain_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExplain_->setFrameShape(QFrame::StyledPanel);
    // Keeps room for five lines, so that the layout holds still while the area text changes with
    // the picked zone.
    lblExplain_->setMinimumHeight(lblExplain_->fontMetrics().lineSpacing() * 5 + 8);
    auto* note = new QLabel(QStringLiteral("※「平面直角系番号」は、現場ごとの設定です。"), this);
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp_ = new QPushButton(this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    cmdHelp_->setToolTip(QStringLiteral("平面直角座標系"));

    FillGrid();
    // Drawn by scripts/make-zone-map on the frame of ZoneMapPoint.
    zoneMap_.load(ZoneMapPath());
    // A picture of another size would put the crosses in the wrong places. It is dropped, and
    // DrawMap then treats it like one that failed to load.
    if (zoneMap_.size() != QSize(ZoneMapPixels, ZoneMapPixels))
        zoneMap_ = QImage();

    auto* left = new QVBoxLayout;
    left->addWidget(vaSpread1_, 1);
    left->addWidget(areaCaption);
    left->addWidget(lblExplain_);
    left->addWidget(note);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(Picture1_, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp_);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(vaSpread1_, &SpreadGrid::Click, this, &SelectJpCoordForm::OnCellClick);
    connect(cmdOK_, &QPushButton::clicked, this, &SelectJpCoordForm::OnOK);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        exitOK_ = false;
        reject();
    });
    connect(cmdHelp_, &QPushButton::clicked, this, [] { GenbaModule::ShowPlaneCoordHelp(); });
}

QString SelectJpCoordForm::ZoneMapPath()
{
    return ResourceFolder::Path() + QStringLiteral("/jp-plane-zones.png");
}

QString SelectJpCoordForm::OriginLongitudeText(int32_t zone)
{
    // Zones count from 1, so 0 has to be caught before zone - 1 becomes an unsigned index.
    if (zone < 1 || zone > ZoneRows)
        return {};
    return QString::fromUtf8(ZoneOrigins[size_t(zone - 1)].longitude);
}

QString SelectJpCoordForm::OriginLatitudeText(int32_t zone)
{
    if (zone < 1 || zone > ZoneRows)
        return {};
    return QString::fromUtf8(ZoneOrigins[size_t(zone - 1)].latitude);
}

bool SelectJpCoordForm::Pick(QWidget* owner, int16_t& jpCoordNo)
{
    SelectJpCoordForm form(owner);
    // Must come before exec: the first show event turns this number into the tick.
    form.SetJpCoordNo(jpCoordNo);
    form.exec();
    if (!form.ExitOK())
        return false;
    jpCoordNo = form.JpCoordNo();
    return true;
}

bool SelectJpCoordForm::SelectSiteZone(QWidget* owner)
{
    // The dialog works on a local copy, so cancelling leaves the site's zone alone. After OK the
    // site is marked changed even if the same zone was confirmed.
    int16_t zone = OpenGenba.JpCoordNo;
    if (!Pick(owner, zone))
        return false;
    OpenGenba.JpCoordNo = zone;
    GenbaModule::SetGenbaChanged();
    return true;
}

void SelectJpCoordForm::FillGrid()
{
    SpreadGrid& grid = *vaSpread1_;
    grid.SetReDraw(false);
    grid.SetMaxCols(4);
    grid.SetMaxRows(ZoneRows);
    grid.SetOperationMode(SpreadOperationMode::ReadOnly);
    grid.SetRowHeadersShow(false);
    grid.SetColHeaderRows(2);
    grid.SetText(1, 0, QStringLiteral("系番号"));
    // The header has two rows: 系番号 covers columns 1 and 2 over both, while the origin title covers
    // columns 3 and 4 in the first row only, leaving the second for longitude and latitude.
    grid.AddColHeaderSpan(1, 0, 2, 2);
    grid.SetText(3, 0, QStringLiteral("座標系原点の経緯度"));
    grid.AddColHeaderSpan(3, 0, 2, 1);
    grid.SetColHeaderText(3, 1, QStringLiteral("経度(東経)"));
    grid.SetColHeaderText(4, 1, QStringLiteral("緯度(北緯)"));
    grid.SetShadowColor(QColor(200, 255, 160));

    // The whole grid is fixed: the tick cells change only by the dialog's own
    // click handling, one ticked row at a time.
    grid.SetRow(-1);
    grid.SetCol(-1);
    grid.SetLock(true);
    grid.SetBackColor(QColor(225, 255, 255));
    // The row is still -1, so the check box type and the white ground go to the whole tick column,
    // over the colour just given to all cells.
    grid.SetCol(ZoneTickCol);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    grid.SetCellType(tick);
    grid.SetBackColor(Qt::white);
    for (int32_t row = 1; row <= ZoneRows; ++row) {
        const ZoneOrigin& origin = ZoneOrigins[size_t(row - 1)];
        grid.SetText(ZoneTickCol, row, QStringLiteral("0"));
        grid.SetText(2, row, QString::fromLatin1(origin.numeral));
        grid.SetText(3, row, QString::fromUtf8(origin.longitude));
        grid.SetText(4, row, QString::fromUtf8(origin.latitude));
    }
    for (int32_t col = 2; col <= 4; ++col) {
        grid.SetRow(-1);
        grid.SetCol(col);
        grid.SetAlignment(Qt::AlignCenter);
    }
    // Widths from the texts, so that no header or origin is cut.
    const QFontMetrics metrics = grid.fontMetrics();
    // The 系番号 header lies across two columns, so each needs only half its width; column 2 must
    // also hold the numeral XVIII.
    const int half = metrics.horizontalAdvance(QStringLiteral("系番号")) / 2 + 12;
    const int numeral = std::max(half, metrics.horizontalAdvance(QStringLiteral("XVIII")) + 16);
    const int degrees = std::max(metrics.horizontalAdvance(QStringLiteral("経度(東経)")),
                                 metrics.horizontalAdvance(QStringLiteral("000度00分0秒"))) + 20;
    grid.SetColWidth(1, half);
    grid.SetColWidth(2, numeral);
    grid.SetColWidth(3, degrees);
    grid.SetColWidth(4, degrees);
    grid.SetFillCol(4);
    grid.ClearActiveCell();
    grid.SetReDraw(true);
    grid.setMinimumWidth(half + numeral + 2 * degrees + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    // Nineteen zones and two header rows, so that the list fits without scrolling. With a font
    // height of 14 this is 20 * 21 + 8 = 428 pixels.
    grid.setMinimumHeight((metrics.height() + 6) * (ZoneRows + 2) + 8);
}

void SelectJpCoordForm::showEvent(QShowEvent* event)
{
    // Only the first show sets the tick from jpCoordNo_; a later show event would otherwise undo a
    // choice already made by clicking.
    if (!loaded_) {
        loaded_ = true;
        TickCurrentZone();
        const int32_t ticked = GetTickedRow();
        HighlightRow(ticked);
        ShowZoneArea(ticked);
        cmdOK_->setFocus();
    }
    QDialog::showEvent(event);
}

void SelectJpCoordForm::TickCurrentZone()
{
    // A number outside 1 to 19, such as the initial 0, matches no row and leaves the grid without
    // a tick.
    for (int32_t row = 1; row <= ZoneRows; ++row)
        vaSpread1_->SetText(ZoneTickCol, row, row == jpCoordNo_ ? QStringLiteral("1") : QStringLiteral("0"));
}

int32_t SelectJpCoordForm::GetTickedRow() const
{
    for (int32_t row = 1; row <= ZoneRows; ++row) {
        QString text;
        vaSpread1_->GetText(ZoneTickCol, row, text);
        if (text == QLatin1String("1"))
            return row;
    }
    // Zero stands for no zone; the highlight, the map and OnOK take it as such.
    return 0;
}

void SelectJpCoordForm::UntickFirstTicked()
{
    // Clearing one row is enough, because OnCellClick removes the old tick before it sets a new
    // one.
    const int32_t row = GetTickedRow();
    if (row > 0)
        vaSpread1_->SetText(ZoneTickCol, row, QStringLiteral("0"));
}

void SelectJpCoordForm::HighlightRow(int32_t row)
{
    // All rows are coloured anew, so the previous highlight need not be remembered; row 0 turns
    // them all black.
    for (int32_t r = 1; r <= ZoneRows; ++r)
        SetBlockForeColor(2, r, 4, r, r == row ? ZoneHighlight() : QColor(Qt::black));
    DrawMap(row);
}

void SelectJpCoordForm::SetBlockForeColor(int32_t col, int32_t row, int32_t col2, int32_t row2, const QColor& color)
{
    SpreadGrid& grid = *vaSpread1_;
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCol2(col2);
    grid.SetRow2(row2);
    // Block mode is on just for the colour, so that later settings address a single cell again and
    // not the block.
    grid.SetBlockMode(true);
    grid.SetForeColor(color);
    grid.SetBlockMode(false);
}

void SelectJpCoordForm::ShowZoneArea(int32_t zone)
{
    lblExplain_->setText(CGeoMapConv::GetBaseBLStr(zone));
}

void SelectJpCoordForm::TakeTickedZone()
{
    jpCoordNo_ = int16_t(GetTickedRow());
}

// The map of the zones with their origins, the picked zone's cross drawn
// over in the highlight colour. Without the map the origins stand alone, each
// a cross with its numeral.
void SelectJpCoordForm::DrawMap(int32_t zone)
{
    // The copy shares its pixels with zoneMap_ until the painter writes, so the stored picture
    // never gathers crosses from earlier picks.
    QImage map = zoneMap_;
    const bool origins = map.isNull();
    if (origins) {
        map = QImage(ZoneMapPixels, ZoneMapPixels, QImage::Format_RGB32);
        map.fill(QColor(225, 240, 255));
    }
    QPainter painter(&map);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    for (int32_t z = 1; z <= ZoneRows; ++z) {
        // The loaded picture already shows the origins, so only the picked one is drawn over it;
        // zone 0 adds nothing.
        if (!origins && z != zone)
            continue;
        const ZoneOrigin& origin = ZoneOrigins[size_t(z - 1)];
        const QPointF at = ZoneMapPoint(origin.lon, origin.lat);
        const QColor color = z == zone ? ZoneHighlight() : QColor(40, 40, 40);
        painter.setPen(QPen(color, z == zone ? 3 : 1.5));
        painter.drawLine(at + QPointF(-5, -5), at + QPointF(5, 5));
        painter.drawLine(at + QPointF(-5, 5), at + QPointF(5, -5));
        if (!origins)
            continue;
        // The origins on 36 degrees north stand close: every other numeral below.
        const bool below = z == 6 || z == 8;
        // VI lies at x = 208.3 and VII at 224.5, about 16 pixels apart, too little for numerals
        // side by side. VI therefore goes 20 pixels below its origin and VII stays 6 above.
        painter.drawText(at + QPointF(below ? -4 : 8, below ? 20 : -6), QString::fromLatin1(origin.numeral));
    }
    painter.end();
    Picture1_->setPixmap(QPixmap::fromImage(map));
}

void SelectJpCoordForm::OnCellClick(int32_t col, int32_t row)
{
    // A click in any column picks the row, not only one on the tick box.
    Q_UNUSED(col);
    if (row < 1 || row > ZoneRows)
        return;
    // The ticked row stays ticked when clicked again: a choice can be moved but not cleared.
    if (GetTickedRow() == row)
        return;
    UntickFirstTicked();
    vaSpread1_->SetText(ZoneTickCol, row, QStringLiteral("1"));
    HighlightRow(row);
    ShowZoneArea(row);
}

void SelectJpCoordForm::OnOK()
{
    TakeTickedZone();
    // TakeTickedZone has stored 0 if nothing is ticked. The dialog then stays open with exitOK_
    // still false, so Pick never hands that 0 to its caller.
    if (jpCoordNo_ < 1 || jpCoordNo_ > CGeoMapConv::GetBaseBLSize()) {
        MessageBoxes::Show(this,
                           QStringLiteral("系番号が選択されていません。") + QStringLiteral("\r\n")
                               + QStringLiteral("選択後、再度、実行してください。"),
                           MessageBoxes::Icon::Warning);
        return;
    }
    exitOK_ = true;
    accept();
}
