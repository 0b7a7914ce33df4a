/*
 * Drives the layer-state pane through its real grid: a parts table, read from request XML or built
 * by hand, is lent to the pane, and the tests read back cell texts, hidden columns, point flags
 * and signal counts. ShownLayerPane owns that table and keeps the order of a start: lend the
 * table, set up the columns, fill the grid, show. The pane writes a tick straight into the lent
 * table, so a test looks at `parts` to see what a click did. Grid rows and columns count from 1,
 * with row 0 for the headers, while the Qt model beneath counts from 0.
 */
#include "mapviewer/controls/CSpread7U.h"
#include "mapviewer/panes/FrmLayerState.h"
#include "mapviewer/panes/FrmLayerStatePanel.h"
#include "mapviewer/request/RequestParser.h"

#include "platform/Cp932.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The parts of a request whose `param` holds `partsXml` (UTF-8 here, the code
// page in the request), read by the viewer's own reader.
PartsTable PartsOfRequest(const char* partsXml)
{
    // The function returns a value, so its check is an EXPECT: a refused request is reported as a
    // failure, but the parser's parts are still returned and the calling test goes on.
    RequestParser parser;
    const QString body = QStringLiteral("<param>") + QString::fromUtf8(partsXml) + QStringLiteral("</param>");
    // The XML declaration promises Shift_JIS, so the body has to be converted; the declaration
    // itself is ASCII and has the same bytes either way.
    EXPECT_TRUE(parser.ReadBytes("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + Cp932::Encode(body).toStdString()));
    return parser.GetParts();
}

// Flattens the flags in table order, part by part. Comparing a list taken before some clicks with
// one taken after them also catches a flag changed on the wrong point.
std::vector<bool> ShownFlags(const PartsTable& parts)
{
    std::vector<bool> shown;
    for (const PartsRecord& part : parts)
        for (const PointRecord& point : part.GetPoints())
            shown.push_back(point.IsVisible());
    return shown;
}

std::string Narrow(const char* utf8) { return Cp932::Encode(QString::fromUtf8(utf8)).toStdString(); }

// The pane as the frame sets it up: the table lent, the columns set up, the grid filled.
struct ShownLayerPane {
    // The table is moved into the member first, and the member's address is lent, so the pane
    // never points at the caller's table. A test may change `parts` in place, but has to call
    // SetupColumns or FillGrid again for the pane to show the change.
    explicit ShownLayerPane(PartsTable table, QSize size = {1000, 220}) : parts(std::move(table))
    {
        // Connected before the table is lent, so a signal sent during filling would be counted
        // too; a first click that leaves `redraws` at 1 also proves that filling sent none.
        QObject::connect(&Body(), &FrmLayerState::PartVisibilityChanged, [this] { ++redraws; });
        QObject::connect(&Body(), &FrmLayerState::NoticeClicked, [this] { ++noticeClicks; });
        Body().SetPartsTable(&parts);
        Body().SetupColumns();
        Body().FillGrid();
        panel.resize(size);
        panel.show();
        // Cell rectangles and mouse clicks depend on a window that has been laid out and shown.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    FrmLayerState& Body() { return panel.Body(); }
    CSpread7U& Grid() { return Body().Grid(); }
    // Takes for granted that the grid has a QTableView child; findChild gives null otherwise.
    QTableView& View() { return *Grid().findChild<QTableView*>(); }
    QString Cell(int32_t col, int32_t row)
    {
        QString text;
        // Read through the SpreadGrid base, whose GetText fills a QString. Row 0 gives a column's
        // header text.
        static_cast<SpreadGrid&>(Grid()).GetText(col, row, text);
        return text;
    }
    void Click(int32_t col, int32_t row)
    {
        // Grid cell (col 3, row 2) is model index (row 1, column 2). The rectangle is in viewport
        // coordinates, so the viewport, not the view, has to receive the click.
        const QRect cell = View().visualRect(View().model()->index(row - 1, col - 1));
        // A row scrolled out of sight fails here instead of sending a click to nowhere. The ASSERT
        // leaves Click alone; the calling test runs on with the failure recorded.
        ASSERT_TRUE(View().viewport()->rect().contains(cell.center())) << "row " << row << " is not in sight";
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, cell.center());
    }
    std::set<int32_t> ShownCoordinateColumns()
    {
        std::set<int32_t> shown;
        // Counts on the four coordinate columns standing side by side, latitude first and plane Y
        // last.
        for (int32_t col = FrmLayerState::LatitudeColumn; col <= FrmLayerState::PlaneYColumn; ++col)
            if (!Grid().ColHidden(col))
                shown.insert(col);
        return shown;
    }

    // Declared before `panel`, so it is destroyed after it and the lent address stays good for the
    // pane's whole life.
    PartsTable parts;
    FrmLayerStatePanel panel;
    int redraws = 0;
    int noticeClicks = 0;
};

// The coordinate columns come in pairs. Comparing whole sets fails for half a pair and for both
// pairs at once.
const std::set<int32_t> LatLonColumns{FrmLayerState::LatitudeColumn, FrmLayerState::LongitudeColumn};
const std::set<int32_t> PlaneColumns{FrmLayerState::PlaneXColumn, FrmLayerState::PlaneYColumn};

// The order matters, because tests index the parts: 0 and 1 hold BV-1 and BV-2, 2 has no points, 3
// holds BV-3, 4 holds three points, 5 has none. That gives six rows, row 4 being the first point
// of part 4. W-2 has no `visible` attribute and is expected to read as hidden.
constexpr char MixedRequest[] = R"(
<parts id="孔内傾斜計BV-1" name="孔内傾斜計"><points>
  <point name="BV-1" lonX="139.7454" latY="35.6586" referType="1" visible="1"/></points></parts>
<parts id="孔内傾斜計BV-2" name="孔内傾斜計"><points>
  <point name="BV-2" lonX="139.7" latY="" referType="1" visible="0"/></points></parts>
<parts id="地盤伸縮計S-1" name="地盤伸縮計"><points/></parts>
<parts id="孔内傾斜計BV-3" name="孔内傾斜計"><points>
  <point name="BV-3" lonX="-37872.9744" latY="-7961.6295" referType="2" jpRectNo="9" visible="1"/></points></parts>
<parts id="その他時系列雨量" name="その他時系列"><points>
  <point name="雨量計第一観測所" lonX="12.5" latY="3" referType="3" visible="1"/>
  <point name="W-2" referType="0"/>
  <point name="W-3" lonX="1" latY="2" referType="7" visible="1"/></points></parts>
<parts id="ＧＰＳG-1" name="ＧＰＳ"><points/></parts>
)";

} // namespace

TEST(LayerStatePaneTest, FillsARowPerPointWithEachKindNameOnce)
{
    ShownLayerPane pane(PartsOfRequest(MixedRequest));
    // The type decides where a coordinate is written: 1 fills latitude and longitude, the other
    // types fill X and Y. Numbers get six decimals, so 35.6586 becomes 35.658600, and a missing
    // coordinate leaves the cell empty instead of showing zero.
    struct Row {
        const char* kind;
        const char* name;
        const char* shown;
        const char* type;
        const char* zone;
        const char* latitude;
        const char* longitude;
        const char* x;
        const char* y;
    };
    // Two parts of one name show it once; the pointless part between BV-2 and
    // BV-3 writes its name on BV-3's row, so BV-3 writes its own again; the
    // pointless part at the end writes nowhere.
    const Row rows[] = {
        {"孔内傾斜計", "BV-1", "1", "緯度経度", "-", "35.658600", "139.745400", "", ""},
        {"", "BV-2", "0", "緯度経度", "-", "", "139.700000", "", ""},
        {"孔内傾斜計", "BV-3", "1", "平面直角", "9", "", "", "-37872.974400", "-7961.629500"},
        {"その他時系列", "雨量計第一観測所", "1", "図面座標", "-", "", "", "12.500000", "3.000000"},
        {"", "W-2", "0", "-", "-", "", "", "", ""},
        {"", "W-3", "1", "-", "-", "", "", "1.000000", "2.000000"},
    };
    // An ASSERT, because the loop below indexes `rows` and `points` by row number.
    ASSERT_EQ(pane.Grid().MaxRows(), int32_t(std::size(rows)));
    std::vector<const PointRecord*> points;
    for (const PartsRecord& part : pane.parts)
        for (const PointRecord& point : part.GetPoints())
            points.push_back(&point);
    for (int32_t row = 1; row <= int32_t(std::size(rows)); ++row) {
        const Row& want = rows[row - 1];
        const char* texts[] = {want.kind, want.name, want.shown, want.type, want.zone,
                               want.latitude, want.longitude, want.x, want.y};
        for (int32_t col = 1; col <= 9; ++col)
            EXPECT_EQ(pane.Cell(col, row), QString::fromUtf8(texts[col - 1])) << "row " << row << " column " << col;
        // The hidden key is what ties a row to its point when a tick is clicked.
        EXPECT_EQ(pane.Cell(FrmLayerState::KeyColumn, row), QString::fromStdString(points[size_t(row - 1)]->GetKey()));
    }
    // The list's type is its first point's: latitude and longitude only, so
    // BV-3's and the drawing points' coordinates stay out of sight.
    EXPECT_EQ(pane.ShownCoordinateColumns(), LatLonColumns);
    EXPECT_TRUE(pane.Grid().ColHidden(FrmLayerState::KeyColumn));
    EXPECT_EQ(pane.Cell(FrmLayerState::ZoneColumn, 0), QStringLiteral("平面直角\n系番号"));

    // Filled again from a shorter table, no kind name of the first filling stays behind.
    pane.parts.erase(pane.parts.begin(), pane.parts.begin() + 4);
    // Erasing in place keeps the lent address. Part 4 with its three points and the pointless part
    // 5 remain; row 3 held BV-3's kind name before, so its empty cell proves that the old text was
    // cleared.
    pane.Body().FillGrid();
    ASSERT_EQ(pane.Grid().MaxRows(), 3);
    EXPECT_EQ(pane.Cell(FrmLayerState::KindColumn, 1), QStringLiteral("その他時系列"));
    EXPECT_EQ(pane.Cell(FrmLayerState::KindColumn, 3), QString());
}

TEST(LayerStatePaneTest, TheFirstTypedPointChoosesTheCoordinateColumns)
{
    // Each part by its points' coordinate types; a part of none has no points.
    struct Case {
        std::vector<std::vector<int>> parts;
        std::set<int32_t> shown;
    };
    // A part offers its first point's type alone, and the first offer other than 0 decides. In
    // {{0, 1}, {2}, {1}} part one offers 0 and is passed over although its second point has 1,
    // then part two's 2 picks the plane pair. In {{5}, {1}} the unknown 5 ends the search, so no
    // pair is shown.
    const Case cases[] = {
        {{}, {}},
        {{{}, {}}, {}},
        {{{0, 1}, {2}, {1}}, PlaneColumns},
        {{{}, {1, 2}}, LatLonColumns},
        {{{3}}, PlaneColumns},
        {{{0}, {0, 0}}, {}},
        {{{5}, {1}}, {}},
    };
    for (const Case& c : cases) {
        PartsTable table;
        for (const std::vector<int>& types : c.parts) {
            PartsRecord part;
            part.SetName(Narrow("孔内傾斜計"));
            for (int type : types) {
                PointRecord point;
                point.SetReferType(type);
                part.GetPoints().push_back(point);
            }
            table.push_back(part);
        }
        // Each point gets a row whatever its type. The sum is taken from the case, since the table
        // is about to be moved away.
        int32_t points = 0;
        for (const std::vector<int>& types : c.parts)
            points += int32_t(types.size());
        ShownLayerPane pane(std::move(table));
        EXPECT_EQ(pane.ShownCoordinateColumns(), c.shown) << "case " << &c - cases;
        EXPECT_EQ(pane.Grid().MaxRows(), points);
        // Set up again for a list of another type, the pairs of the first are hidden again.
        pane.parts = PartsOfRequest(R"(<parts id="x" name="x"><points><point referType="0"/></points></parts>)");
        // The new table sits at the address already lent, so setting up the columns is enough; the
        // old pair has to be hidden, not just left alone.
        pane.Body().SetupColumns();
        EXPECT_TRUE(pane.ShownCoordinateColumns().empty());
    }

    // Without a table the pane shows nothing and does nothing.
    FrmLayerStatePanel panel;
    panel.Body().SetupColumns();
    panel.Body().FillGrid();
    EXPECT_EQ(panel.Body().Grid().MaxRows(), 0);
    for (int32_t col = FrmLayerState::LatitudeColumn; col <= FrmLayerState::PlaneYColumn; ++col)
        EXPECT_TRUE(panel.Body().Grid().ColHidden(col));
}

TEST(LayerStatePaneTest, ATickClickFlipsItsPointAndAsksForARedraw)
{
    ShownLayerPane pane(PartsOfRequest(MixedRequest));
    // The reference stays good because the test never adds or removes parts or points.
    PointRecord& bv2 = pane.parts[1].GetPoints()[0];
    ASSERT_FALSE(bv2.IsVisible());

    pane.Click(FrmLayerState::ShownColumn, 2);
    EXPECT_TRUE(bv2.IsVisible());
    EXPECT_EQ(pane.Cell(FrmLayerState::ShownColumn, 2), QStringLiteral("1"));
    EXPECT_EQ(pane.redraws, 1);
    pane.Click(FrmLayerState::ShownColumn, 2);
    EXPECT_FALSE(bv2.IsVisible());
    EXPECT_EQ(pane.redraws, 2);
    // Row 4 belongs to part 4, as part 2 has no row. Its point starts visible, so this click
    // covers the way from ticked to unticked.
    pane.Click(FrmLayerState::ShownColumn, 4);
    EXPECT_FALSE(pane.parts[4].GetPoints()[0].IsVisible());
    EXPECT_EQ(pane.redraws, 3);

    // Every other cell is only shown: a click changes nothing and asks nothing.
    const std::vector<bool> before = ShownFlags(pane.parts);
    for (int32_t col : {FrmLayerState::KindColumn, FrmLayerState::NameColumn, FrmLayerState::ReferTypeColumn,
                        FrmLayerState::ZoneColumn, FrmLayerState::LatitudeColumn})
        pane.Click(col, 1);
    // Typing must not open an editor on a cell either.
    QTest::keyClicks(&pane.View(), QStringLiteral("x"));
    EXPECT_EQ(pane.Cell(FrmLayerState::NameColumn, 1), QStringLiteral("BV-1"));
    EXPECT_EQ(ShownFlags(pane.parts), before);
    EXPECT_EQ(pane.redraws, 3);

    // Once the frame has taken its table back, a tick changes the grid alone.
    pane.Body().SetPartsTable(nullptr);
    pane.Click(FrmLayerState::ShownColumn, 1);
    EXPECT_TRUE(pane.parts[0].GetPoints()[0].IsVisible());
    EXPECT_EQ(pane.redraws, 3);
}

TEST(LayerStatePaneTest, ATickOfASharedIdFlipsTheFirstPartsPoint)
{
    // Two parts of one id each carry the points of both, keys and all.
    ShownLayerPane pane(PartsOfRequest(R"(
<parts id="孔内傾斜計BV-1" name="孔内傾斜計"><points><point name="BV-1" referType="1" visible="1"/></points></parts>
<parts id="孔内傾斜計BV-1" name="孔内傾斜計"><points><point name="BV-2" referType="1" visible="1"/></points></parts>
)"));
    // Each of the two parts holds both points, hence four rows; rows 3 and 4 repeat the keys of
    // rows 1 and 2.
    ASSERT_EQ(pane.Grid().MaxRows(), 4);
    EXPECT_EQ(pane.Cell(FrmLayerState::KindColumn, 1), QStringLiteral("孔内傾斜計"));
    for (int32_t row = 2; row <= 4; ++row)
        EXPECT_EQ(pane.Cell(FrmLayerState::KindColumn, row), QString()) << row;
    EXPECT_EQ(pane.Cell(FrmLayerState::KeyColumn, 4), pane.Cell(FrmLayerState::KeyColumn, 2));

    pane.Click(FrmLayerState::ShownColumn, 4); // the second part's BV-2
    EXPECT_FALSE(pane.parts[0].GetPoints()[1].IsVisible());
    EXPECT_TRUE(pane.parts[1].GetPoints()[1].IsVisible());
    EXPECT_EQ(pane.redraws, 1);
    pane.Click(FrmLayerState::ShownColumn, 3); // the second part's BV-1
    EXPECT_FALSE(pane.parts[0].GetPoints()[0].IsVisible());
    EXPECT_TRUE(pane.parts[1].GetPoints()[0].IsVisible());
    // The record is flipped, not set from the clicked cell: the click on row 4 already turned this
    // point off, so the first click on row 2 turns it on again.
    pane.Click(FrmLayerState::ShownColumn, 2);
    EXPECT_TRUE(pane.parts[0].GetPoints()[1].IsVisible());
    EXPECT_EQ(pane.redraws, 3);
}

TEST(LayerStatePaneTest, TheNoticeNamesTheBackgroundsSourceAndReportsAClick)
{
    const QString address = QStringLiteral("https://maps.gsi.go.jp/development/ichiran.html");
    const QString tiles = QStringLiteral("この地図は国土地理院発行の地理院タイルを使用しています。 https://maps.gsi.go.jp/development/\nichiran.html");
    // The address enters the text of kinds 0 to 3 only, with a line break after its last slash.
    // Kinds 4 and 5 have a credit of their own, and any number outside 0 to 5 gives an empty text.
    const std::pair<int, QString> cases[] = {
        {0, tiles},
        {1, tiles},
        {2, tiles},
        {3, tiles},
        {4, QStringLiteral("このシームレス地質図は以下の著作物を使用しています。\n産業技術総合研究所地質調査総合センター 20万分の1日本シームレス地質図")},
        {5, QStringLiteral("この地すべり地形分布図は以下の著作物を使用しています。\n(独)防災科学技術研究所 地すべり地形分布図データベース")},
        {-1, QString()},
        {6, QString()},
        {9999, QString()},
    };
    for (const auto& [kind, text] : cases)
        EXPECT_EQ(FrmLayerState::NoticeForKind(kind, address), text) << kind;

    ShownLayerPane pane(PartsOfRequest(MixedRequest), {475, 140});
    auto* notice = pane.panel.findChild<QLabel*>(QStringLiteral("notice"));
    ASSERT_NE(notice, nullptr);
    // No notice has been set here, so this is the text the pane starts with.
    EXPECT_EQ(notice->text(), QStringLiteral("この地図は国土地理院発行の地理院タイル『標準地図』を使用しています。"));
    QTest::mouseClick(notice, Qt::LeftButton);
    EXPECT_EQ(pane.noticeClicks, 1);
    QTest::mouseClick(notice, Qt::RightButton);
    EXPECT_EQ(pane.noticeClicks, 1);
    EXPECT_EQ(pane.redraws, 0);
}

TEST(LayerStatePaneTest, TheGridTakesTheWidthTheNoticeLeavesAndEveryTextFits)
{
    ShownLayerPane pane(PartsOfRequest(MixedRequest), {475, 140});
    auto* group = pane.panel.findChild<QGroupBox*>();
    auto* notice = pane.panel.findChild<QLabel*>(QStringLiteral("notice"));
    ASSERT_NE(group, nullptr);
    // Measured once, before the resizing: the box has to keep this size at every width while the
    // grid takes up the difference.
    const QSize box = group->size();
    for (const QSize size : {QSize(475, 140), QSize(1000, 220), QSize(1400, 300)}) {
        pane.panel.resize(size);
        // Lets pending layout work run before geometries are read.
        QApplication::processEvents();
        const int W = pane.Body().width();
        const int H = pane.Body().height();
        // The box ends 8 pixels from the right edge, and 16 pixels lie between it and the grid,
        // whose width is W - box - 24. The notice sits 12 pixels inside the box on each side,
        // which is where its + 4, 14 and - 24 come from.
        EXPECT_EQ(group->geometry(), QRect(W - box.width() - 8, 2, box.width(), box.height()));
        EXPECT_EQ(notice->geometry(), QRect(W - box.width() + 4, 14, box.width() - 24, box.height() - 24));
        EXPECT_EQ(pane.Grid().geometry(), QRect(0, 0, W - box.width() - 24, H));
    }

    // Every notice fits its box whole, and every header and name its column.
    for (int kind = 0; kind <= 5; ++kind) {
        notice->setText(FrmLayerState::NoticeForKind(kind, QStringLiteral("https://maps.gsi.go.jp/development/ichiran.html")));
        // heightForWidth checks the wrapped text, minimumSizeHint the longest piece that cannot be
        // wrapped.
        EXPECT_LE(notice->heightForWidth(notice->width()), notice->height()) << kind;
        EXPECT_LE(notice->minimumSizeHint().width(), notice->width()) << kind;
    }
    const QFontMetrics metrics = pane.View().fontMetrics();
    // Starts at row 0 to measure the headers as well. Texts are split at line breaks, because the
    // advance of a two-line header would otherwise add both lines up.
    for (int32_t row = 0; row <= pane.Grid().MaxRows(); ++row) {
        for (int32_t col = FrmLayerState::KindColumn; col < FrmLayerState::KeyColumn; ++col) {
            if (pane.Grid().ColHidden(col) || col == FrmLayerState::ShownColumn)
                continue;
            for (const QString& line : pane.Cell(col, row).split(QLatin1Char('\n')))
                EXPECT_LT(metrics.horizontalAdvance(line), pane.View().columnWidth(col - 1)) << line.toStdString();
        }
    }
    EXPECT_GE(pane.View().horizontalHeader()->height(), 2 * metrics.height()) << "the zone header has two lines";

    // Shots of the pane docked at the bottom of a frame as it first opens, and
    // of a wider pane, the notice as the frame sets it.
    QMainWindow frame;
    frame.setCentralWidget(new QWidget(&frame));
    // The parent deletes this second pane. `frame` is declared after `pane`, so the docked pane
    // goes before the table it borrows.
    auto* docked = new FrmLayerStatePanel(&frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, docked);
    docked->Body().SetPartsTable(&pane.parts);
    docked->Body().SetupColumns();
    docked->Body().FillGrid();
    docked->Body().SetNoticeText(FrmLayerState::NoticeForKind(0, QStringLiteral("https://maps.gsi.go.jp/development/ichiran.html")));
    frame.resize(800, 360);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QApplication::processEvents();
    EXPECT_GE(docked->Body().height(), docked->Body().sizeHint().height()) << "the notice's box is cut";
    EXPECT_EQ(docked->windowTitle(), QStringLiteral("計器一覧"));
    // The pictures go to the current directory for a person to look at; whether saving worked is
    // not checked.
    frame.grab().save(QDir::currentPath() + QStringLiteral("/layer-state-pane.png"));
    pane.Body().SetNoticeText(FrmLayerState::NoticeForKind(4, {}));
    pane.panel.resize(1000, 220);
    QApplication::processEvents();
    pane.panel.grab().save(QDir::currentPath() + QStringLiteral("/layer-state-pane-wide.png"));
}
