/*
 * Builds four result pages (verification, zero-point correction, twist correction, analysis) and
 * fills them from one survey's tables. A page stacks a grid on a panel that gives the reason when
 * the survey can't be shown. The fill methods share one path: BeginFill picks grid or panel and
 * sizes the grid, the method writes row by row, and EndFill locks the grid and turns drawing back
 * on. The depths stored per row during a fill are what a later move of the grid's cursor hands out
 * through DepthChosen.
 */
#include "instruments/inclinometer/correction/dialogs/HoseiResultGrids.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/detail/HoseiMarks.h"
#include "platform/grid/SpreadGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

const QColor HoseiResultHeaderColour(200, 255, 160);
const QColor HoseiResultDepthColour(189, 245, 253);
const QColor HoseiResultLineColour(192, 192, 192);
const QColor HoseiResultOverColour(255, 132, 193);
const QColor HoseiResultAboveBack(220, 220, 220);
const QColor HoseiResultAboveText(80, 80, 80);
const QColor HoseiResultDarkRed(192, 0, 0);
const QColor HoseiResultNavy(0, 0, 128);
const QColor HoseiResultDarkGrey(64, 64, 64);

// The reason shown for each status a page can be refused with.
const std::map<int32_t, QString>& HoseiStatusTexts(int page)
{
    using namespace InclinoDataStatus;
    // The maps are built once, on first use. One status can mean different things on different
    // pages: IncompleteOrMismatch asks for complete data here, for matching depths on the
    // zero-point page, and for a possible zero-point correction on the pages after it.
    static const std::map<int32_t, QString> verification{
        {IncompleteOrMismatch,
         QStringLiteral("全てのデータが入力されている必要があります。　　※欠損データを補間する機能は使えません。")},
        {TooFewRowsOrPitch, QStringLiteral("少なくとも入力深度の数は2以上である必要があります。")},
    };
    static const std::map<int32_t, QString> drift{
        {IncompleteOrMismatch, QStringLiteral("補正対象と初期値の入力深度が一致している必要があります。")},
        {TooFewRowsOrPitch, QStringLiteral("全ての入力深度の間隔が指定した計測間隔と一致している必要があります。")},
        {BaseUnavailable, QStringLiteral("初期値が0点補正可能な状態である必要があります。")},
        {NotVerifiable, QStringLiteral("検定されている必要があります。")},
        {BaseLoop, QStringLiteral("初期値の参照がループしています。")},
        {BaseMissing, QStringLiteral("初期値の観測日のデータが存在している必要があります。")},
        {NoCoefficient, QStringLiteral("補正係数が0以外の値で入力されている必要があります。")},
        {NoSharedDepth, QStringLiteral("補正対象と初期値に共通の入力深度がある必要があります。")},
    };
    static const std::map<int32_t, QString> following{
        {IncompleteOrMismatch, QStringLiteral("0点補正が可能な状態である必要があります。")},
    };
    return page == 0 ? verification : page == 1 ? drift : following;
}

// MissingValue is handed over as the value to leave blank; the target depth label relies on that
// when it tests the text for emptiness.
QString HoseiCell(double value, int32_t decimals)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 0, int16_t(decimals));
}

// Padded so that the decimal points of the labels line up.
QString HoseiPadded(double value, int32_t decimals)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 4, 5, int16_t(decimals));
}

void HoseiPut(SpreadGrid& grid, int32_t col, int32_t row, double value, int32_t decimals)
{
    grid.SetText(col, row, HoseiCell(value, decimals));
}

// The depth of a row of a correction page, kept in `depths` and in column 1,
// and its X readings in columns 3 and 4.
void HoseiPutDepthAndX(SpreadGrid& grid, std::vector<double>& depths, const CInclinoCorrectionTable& table, int32_t r,
                       const CInclinoCorrectedReadings& row, int32_t readingDecimals)
{
    const double depth = table.Items(r).Depth;
    // Grid rows count from 1 and the vector from 0, so row 1 is kept in depths[0]. BeginFill must
    // have sized the vector for the table's rows before this is called.
    depths[size_t(r - 1)] = depth;
    HoseiPut(grid, 1, r, depth, 2);
    HoseiPut(grid, 3, r, row.X0, readingDecimals);
    HoseiPut(grid, 4, r, row.X180, readingDecimals);
}

// A corrected reading, or "-" centred where the step gave none.
void HoseiPutOrDash(SpreadGrid& grid, int32_t col, int32_t row, double value, bool has, int32_t decimals)
{
    grid.SetCol(col);
    grid.SetRow(row);
    // The alignment is set in both cases because the grid is reused from survey to survey: a cell
    // that held a centred dash would otherwise keep its centring when a number takes its place.
    grid.SetAlignment(has ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);
    grid.SetText(col, row, has ? HoseiCell(value, decimals) : QStringLiteral("-"));
}

// Colours a block of cells, both corners included. A single cell is given as the same corner
// twice, as in 5, r, 5, r.
void HoseiCellColours(SpreadGrid& grid, int32_t col, int32_t row, int32_t col2, int32_t row2, const QColor& back,
                      const QColor& fore)
{
    grid.SetBlockMode(true);
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCol2(col2);
    grid.SetRow2(row2);
    grid.SetBackColor(back);
    grid.SetForeColor(fore);
    // Block mode is switched off again so that later SetCol and SetRow calls address one cell and
    // not this block.
    grid.SetBlockMode(false);
}

// One header text and the columns it stands over.
struct HoseiHead {
    // The first column, counted from 1.
    int32_t col;
    // How many columns a group spans; 1 makes no span. It is read for the groups only, so the
    // entries of the second header row just carry 1.
    int32_t cols;
    // UTF-8 text, converted with fromUtf8 when the header is set.
    const char* text;
};

// Two header rows: groups over their columns, then the columns; the depth
// column's head spans both rows.
void HoseiGridHeads(SpreadGrid& grid, int32_t cols, std::initializer_list<HoseiHead> groups,
                    std::initializer_list<HoseiHead> heads, std::initializer_list<int32_t> hidden)
{
    // Columns and header rows have to exist before texts and spans are put on them. The grid
    // starts without data rows; BeginFill sets their number for each survey.
    grid.SetMaxCols(cols);
    grid.SetMaxRows(0);
    grid.SetColHeaderRows(2);
    grid.SetRowHeadersShow(false);
    grid.SetColHeaderText(1, 0, QStringLiteral("深度"));
    grid.AddColHeaderSpan(1, 0, 1, 2);
    for (const HoseiHead& g : groups) {
        grid.SetColHeaderText(g.col, 0, QString::fromUtf8(g.text));
        if (g.cols > 1)
            grid.AddColHeaderSpan(g.col, 0, g.cols, 1);
    }
    for (const HoseiHead& h : heads)
        grid.SetColHeaderText(h.col, 1, QString::fromUtf8(h.text));
    for (int32_t c : hidden)
        grid.SetColHidden(c, true);
    grid.SetShadowColor(HoseiResultHeaderColour);
    grid.SetGridColor(HoseiResultLineColour);
    grid.SetOperationMode(SpreadOperationMode::ReadOnly);
    // Widths come from the grid's own font: the wider of a four-character heading and a number
    // such as -00.0000, plus 4 pixels, so neither is cut off when the font changes.
    const QFontMetrics metrics(grid.font());
    // Nine shown columns fit beside the graph.
    const int width = std::max(metrics.horizontalAdvance(QStringLiteral("固有誤差")),
                               metrics.horizontalAdvance(QStringLiteral("-00.0000")))
                    + 4;
    for (int32_t c = 1; c <= cols; ++c)
        grid.SetColWidth(c, width);
    // The depth column is narrower than the rest. It comes after the loop, which sets every column
    // including this one and would otherwise undo it.
    grid.SetColWidth(1, metrics.horizontalAdvance(QStringLiteral("00.00")) + 8);
    // Numbers sit right; the "-" of a step not done is centred cell by cell.
    grid.SetCol(-1);
    // Column -1 and row -1 address the grid as a whole. No data rows exist yet at this point, so
    // the alignment can't be given to single rows.
    grid.SetRow(-1);
    grid.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// An exclamation mark beside a result that is over the allowance, with what it marks.
QWidget* HoseiExclamation(const char* name, const QString& text, QWidget* parent)
{
    // The mark is one widget holding icon and text, so the fill methods show or hide both with a
    // single call.
    auto* mark = new QWidget(parent);
    mark->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(mark);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* icon = new QLabel(mark);
    icon->setPixmap(QPixmap::fromImage(HoseiMarks::Exclamation(20)));
    layout->addWidget(icon);
    layout->addWidget(new QLabel(text, mark));
    mark->setToolTip(text + QStringLiteral(" 基準値を超えています。"));
    // A child hidden explicitly stays hidden when its parent is shown, so no mark appears before a
    // result has asked for it.
    mark->hide();
    return mark;
}

QLabel* HoseiNamedLabel(const char* name, QWidget* parent, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

// The order matters: BuildPage creates the grids and the frames' layouts, and everything after it
// reaches into them. The frames become children of the parent widget, not of this object, which
// keeps plain pointers to them.
HoseiResultGrids::HoseiResultGrids(QWidget* parent)
    : QObject(parent)
{
    GosaResultFrame = BuildPage(Verification, "GosaResultFrame", "VerificationSpread", "VerifyDataErrorMessageFrame",
                                "VerifyDataStatusLabel", QStringLiteral("この観測日データは 検定 できません。"), parent);
    HoseiResultFrame = BuildPage(Drift, "HoseiResultFrame", "CorrectionSpread", "DriftDataErrorMessageFrame",
                                 "DriftDataStatusLabel", QStringLiteral("この観測日データは 0点補正 できません。"),
                                 parent);
    NejireResultFrame = BuildPage(Nejire, "NejireResultFrame", "NejireResultSpread", "NejireDataErrorMessageFrame",
                                  "NejireDataStatusLabel", QStringLiteral("この観測日データは ねじれ補正 できません。"),
                                  parent);
    AnalysisFrame = BuildPage(Analysis, "AnalysisFrame", "AnalysisSpread", "AnalysisDataErrorMessageFrame",
                              "AnalysisDataStatusLabel",
                              QStringLiteral("この観測日データは 解析値を表示 できません。"), parent);

    // Columns 2 to 5 hold the X direction and 6 to 9 the Y direction, none of them hidden. The
    // numbers must agree with those written in ShowVerificationResult.
    HoseiGridHeads(*pages_[Verification].grid, 9, {{2, 4, "X方向"}, {6, 4, "Y方向"}},
                   {{2, 1, "X0"}, {3, 1, "X180"}, {4, 1, "固有誤差"}, {5, 1, "固有偏差"}, {6, 1, "Y0"},
                    {7, 1, "Y180"}, {8, 1, "固有誤差"}, {9, 1, "固有偏差"}},
                   {});
    // Column 2 has no head and gets no text on the three correction pages; it is hidden, and
    // readings start at column 3. The displacement columns 7, 8, 13 and 14 are filled but not
    // shown, which leaves 14 - 5 = 9 visible columns.
    HoseiGridHeads(*pages_[Drift].grid, 14,
                   {{3, 2, "測定値"}, {5, 2, "補正値"}, {7, 2, "変位量"}, {9, 2, "測定値"}, {11, 2, "補正値"},
                    {13, 2, "変位量"}},
                   {{3, 1, "X0"}, {4, 1, "X180"}, {5, 1, "X0"}, {6, 1, "X180"}, {7, 1, "区間"}, {8, 1, "累積"},
                    {9, 1, "Y0"}, {10, 1, "Y180"}, {11, 1, "Y0"}, {12, 1, "Y180"}, {13, 1, "区間"}, {14, 1, "累積"}},
                   {2, 7, 8, 13, 14});
    // Two kinds of columns are hidden here: the zero-point values in 5, 6, 13 and 14, which the
    // fill skips, and the displacements in 9, 10, 17 and 18, which it writes. With column 2 that
    // makes nine hidden and nine shown.
    HoseiGridHeads(*pages_[Nejire].grid, 18,
                   {{3, 2, "測定値"}, {5, 2, "０点補正値"}, {7, 2, "ねじれ補正値"}, {9, 2, "変位量"},
                    {11, 2, "測定値"}, {13, 2, "０点補正値"}, {15, 2, "ねじれ補正値"}, {17, 2, "変位量"}},
                   {{3, 1, "X0"}, {4, 1, "X180"}, {5, 1, "X0"}, {6, 1, "X180"}, {7, 1, "X0"}, {8, 1, "X180"},
                    {9, 1, "区間"}, {10, 1, "累積"}, {11, 1, "Y0"}, {12, 1, "Y180"}, {13, 1, "Y0"}, {14, 1, "Y180"},
                    {15, 1, "Y0"}, {16, 1, "Y180"}, {17, 1, "区間"}, {18, 1, "累積"}},
                   {2, 5, 6, 9, 10, 13, 14, 17, 18});
    // The analysis page does show its displacements, so only the empty column 2 is hidden and 13
    // columns remain visible.
    HoseiGridHeads(*pages_[Analysis].grid, 14,
                   {{3, 2, "補正測定値"}, {5, 2, "初期値"}, {7, 2, "変位量"}, {9, 2, "補正測定値"},
                    {11, 2, "初期値"}, {13, 2, "変位量"}},
                   {{3, 1, "X0"}, {4, 1, "X180"}, {5, 1, "X0"}, {6, 1, "X180"}, {7, 1, "区間"}, {8, 1, "累積"},
                    {9, 1, "Y0"}, {10, 1, "Y180"}, {11, 1, "Y0"}, {12, 1, "Y180"}, {13, 1, "区間"}, {14, 1, "累積"}},
                   {2});

    // The verification page: its conditions over the grid, the error SD under it.
    auto* gosa = static_cast<QVBoxLayout*>(GosaResultFrame->layout());
    VerifyTypeLabel = HoseiNamedLabel("VerifyTypeLabel", GosaResultFrame);
    TargetDepthLabel = HoseiNamedLabel("TargetDepthLabel", GosaResultFrame);
    AllowableValueLabel = HoseiNamedLabel("AllowableValueLabel", GosaResultFrame);
    XDeviationOverExcamation = HoseiExclamation("XDeviationOverExcamation", QStringLiteral("X方向"), GosaResultFrame);
    YDeviationOverExcamation = HoseiExclamation("YDeviationOverExcamation", QStringLiteral("Y方向"), GosaResultFrame);
    auto* conditions = new QHBoxLayout;
    conditions->addWidget(new QLabel(QStringLiteral("■検定条件"), GosaResultFrame));
    conditions->addWidget(new QLabel(QStringLiteral("対象："), GosaResultFrame));
    conditions->addWidget(VerifyTypeLabel);
    conditions->addSpacing(8);
    conditions->addWidget(new QLabel(QStringLiteral("対象深度："), GosaResultFrame));
    conditions->addWidget(TargetDepthLabel);
    conditions->addSpacing(8);
    conditions->addWidget(new QLabel(QStringLiteral("基準値："), GosaResultFrame));
    conditions->addWidget(AllowableValueLabel);
    conditions->addStretch(1);
    // BuildPage left the date label at index 0 and the stack at index 1, so inserting at 1 puts
    // the conditions between them. This has to happen while the date is still in place, since the
    // index counts on it.
    gosa->insertLayout(1, conditions);
    // The conditions fill their line: the deviation marks stand at the right
    // of the survey date above it.
    auto* dateRow = new QHBoxLayout;
    // The date's layout item moves from the page into the new row, which then takes its old place
    // at index 0. From top to bottom the page is now date row, conditions, stack.
    dateRow->addItem(gosa->takeAt(0));
    dateRow->addStretch(1);
    dateRow->addWidget(XDeviationOverExcamation);
    dateRow->addWidget(YDeviationOverExcamation);
    gosa->insertLayout(0, dateRow);
    XIndividualErrorSdLabel = HoseiNamedLabel("XIndividualErrorSdLabel", GosaResultFrame);
    YIndividualErrorSdLabel = HoseiNamedLabel("YIndividualErrorSdLabel", GosaResultFrame);
    XErrorOverExclamation = HoseiExclamation("XErrorOverExclamation", QStringLiteral("X方向"), GosaResultFrame);
    YErrorOverExclamation = HoseiExclamation("YErrorOverExclamation", QStringLiteral("Y方向"), GosaResultFrame);
    auto* sd = new QHBoxLayout;
    sd->addWidget(new QLabel(QStringLiteral("■全深度の固有誤差の標準偏差"), GosaResultFrame));
    sd->addSpacing(8);
    sd->addWidget(new QLabel(QStringLiteral("X方向："), GosaResultFrame));
    sd->addWidget(XIndividualErrorSdLabel);
    sd->addWidget(XErrorOverExclamation);
    sd->addSpacing(12);
    sd->addWidget(new QLabel(QStringLiteral("Y方向："), GosaResultFrame));
    sd->addWidget(YIndividualErrorSdLabel);
    sd->addWidget(YErrorOverExclamation);
    sd->addStretch(1);
    // Added at the end, so it lies under the stack. Like the conditions it is outside the stack
    // and stays in view whether the grid or the panel is showing.
    gosa->addLayout(sd);
    // Room for a number such as -0000.000 is reserved so that the text and marks beside these
    // labels don't shift from one survey to the next.
    const int numberWidth = QFontMetrics(GosaResultFrame->font()).horizontalAdvance(QStringLiteral("-0000.000")) + 4;
    for (QLabel* label : {AllowableValueLabel, XIndividualErrorSdLabel, YIndividualErrorSdLabel})
        label->setMinimumWidth(numberWidth);

    // The zero-point page: the shift amounts over the grid.
    ShiftAmountXLabel = HoseiNamedLabel("ShiftAmountXLabel", HoseiResultFrame);
    ShiftAmountYLabel = HoseiNamedLabel("ShiftAmountYLabel", HoseiResultFrame);
    auto* shifts = new QHBoxLayout;
    shifts->addWidget(ShiftAmountXLabel);
    shifts->addSpacing(24);
    shifts->addWidget(ShiftAmountYLabel);
    shifts->addStretch(1);
    // Index 1 again lies between the date label and the stack.
    static_cast<QVBoxLayout*>(HoseiResultFrame->layout())->insertLayout(1, shifts);

    for (int i = 0; i < 4; ++i) {
        Page& page = pages_[size_t(i)];
        // A row change on a page becomes a depth for the listener. The index is captured by value,
        // because the loop variable is gone by the time the signal arrives.
        connect(page.grid, &SpreadGrid::LeaveCell, this,
                [this, i](int32_t, int32_t row, int32_t, int32_t newRow, bool&) {
                    // The depths are looked up when the cursor moves, so they belong to the latest
                    // fill. Moving from row 3 to row 4 emits depths[3]; a move within a row, or to
                    // a row outside 1 to the number of depths, emits nothing.
                    const std::vector<double>& depths = pages_[size_t(i)].depths;
                    if (newRow != row && newRow >= 1 && size_t(newRow) <= depths.size())
                        emit DepthChosen(depths[size_t(newRow - 1)]);
                });
    }
}

// Creates the parts the pages have in common and returns the frame, whose vertical layout holds
// the date label first and the stack second. The constructor inserts its extra rows by those
// positions, so they must not change without it.
QFrame* HoseiResultGrids::BuildPage(PageIndex index, const char* frameName, const char* gridName,
                                    const char* panelName, const char* statusName, const QString& title,
                                    QWidget* parent)
{
    Page& page = pages_[size_t(index)];
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(frameName));
    auto* date = new QLabel(frame);
    // Date labels 1 to 4 of the dialog: twist, analysis, zero point, verification.
    static constexpr int DateLabelOfPage[] = {3, 2, 0, 1};
    // The labels are numbered in another order than the pages. The verification page, index 0,
    // maps to entry 3 and so gets the object name SurveyDateLabel4; the twist page, index 2, maps
    // to entry 0 and gets SurveyDateLabel1.
    SurveyDateLabels[size_t(DateLabelOfPage[index])] = date;
    date->setObjectName(QStringLiteral("SurveyDateLabel%1").arg(DateLabelOfPage[index] + 1));

    page.stack = new QStackedWidget(frame);
    page.grid = new SpreadGrid(page.stack);
    page.grid->setObjectName(QString::fromLatin1(gridName));
    page.panel = new QFrame(page.stack);
    page.panel->setObjectName(QString::fromLatin1(panelName));
    page.panel->setFrameShape(QFrame::StyledPanel);
    page.panel->setAutoFillBackground(true);
    auto* icon = new QLabel(page.panel);
    icon->setPixmap(QPixmap::fromImage(HoseiMarks::Impossible(32)));
    auto* caption = new QLabel(title, page.panel);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    page.statusLabel = HoseiNamedLabel(statusName, page.panel);
    page.statusLabel->setWordWrap(true);
    auto* panel = new QGridLayout(page.panel);
    // The icon spans the title row and the reason row. The empty row 2 takes the spare height,
    // which keeps all three at the top of the panel.
    panel->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    panel->addWidget(caption, 0, 1);
    panel->addWidget(page.statusLabel, 1, 1);
    panel->setRowStretch(2, 1);
    panel->setColumnStretch(1, 1);
    // The first widget added to a stack becomes its current one, so a page shows its empty grid
    // until the first fill.
    page.stack->addWidget(page.grid);
    page.stack->addWidget(page.panel);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(date);
    layout->addWidget(page.stack, 1);
    return frame;
}

// Prepares a page for a survey. On false the panel is showing and the caller has to stop; on true
// drawing is switched off and the caller must finish with EndFill, or the grid won't be redrawn.
bool HoseiResultGrids::BeginFill(PageIndex index, int32_t status, int32_t rows)
{
    Page& page = pages_[size_t(index)];
    if (status != InclinoDataStatus::Available) {
        // Twist and analysis share the third set of reasons.
        const auto& texts = HoseiStatusTexts(index == Verification ? 0 : index == Drift ? 1 : 2);
        if (const auto it = texts.find(status); it != texts.end())
            page.statusLabel->setText(it->second);
        page.stack->setCurrentWidget(page.panel);
        // The twist grid's enabled state is left alone, both here and in the branch for available
        // data.
        if (index != Nejire)
            page.grid->setEnabled(false);
        return false;
    }
    page.stack->setCurrentWidget(page.grid);
    if (index != Nejire)
        page.grid->setEnabled(true);
    SpreadGrid& grid = *page.grid;
    grid.SetReDraw(false);
    grid.SetMaxRows(rows);
    // As many depths as grid rows, so the range check in the LeaveCell handler fits the grid.
    // Entries hold MissingValue until the caller has written their row.
    page.depths.assign(size_t(rows), MissingValue);
    // An empty table would give a block from row 1 to row 0. For other tables the colours are
    // reset over the whole grid, because red or grey cells of the survey shown before would
    // otherwise remain.
    if (rows > 0) {
        HoseiCellColours(grid, 2, 1, grid.MaxCols(), rows, Qt::white, Qt::black);
        HoseiCellColours(grid, 1, 1, 1, rows, HoseiResultDepthColour, Qt::black);
    }
    return true;
}

void HoseiResultGrids::EndFill(PageIndex index)
{
    SpreadGrid& grid = *pages_[size_t(index)].grid;
    // The lock goes on the whole grid after its rows are set, so it covers rows this fill has
    // added. Drawing comes back last and the finished page appears in one go.
    grid.SetCol(-1);
    grid.SetRow(-1);
    grid.SetLock(true);
    grid.SetReDraw(true);
}

void HoseiResultGrids::ShowVerificationResult(const CHoseiInfoRow& survey, const CTaoreNejireHoseiInfo& settings,
                                              int32_t readingDecimals)
{
    const CInclinoVerificationTable& table = survey.VerifyInfo;
    // Type 0 judges the deviation at each depth; type 1 judges the standard deviation of the error
    // over all depths. The type decides which columns and marks can show an excess.
    const int32_t type = settings.DeviationStdSetting.ErrorVerifyType;
    VerifyTypeLabel->setText(type == 0 ? QStringLiteral("各深度の固有偏差")
                                       : QStringLiteral("全深度の固有誤差の標準偏差"));
    // The conditions are written before the status is checked, so they are shown for a refused
    // survey too. A length of 1.5 is formatted with two decimals and followed by the unit and the
    // words for "and deeper"; a blank length leaves the label empty.
    const QString target = HoseiCell(settings.ExtraPipeLength, 2);
    TargetDepthLabel->setText(target.isEmpty() ? QString() : target + QStringLiteral(" m 以深"));
    if (!BeginFill(Verification, survey.VerifyDataStatus, table.count()))
        return;
    Page& page = pages_[Verification];
    SpreadGrid& grid = *page.grid;
    AllowableValueLabel->setText(HoseiPadded(table.AllowanceValue, 2));
    bool overX = false, overY = false;
    for (int32_t r = 1; r <= table.count(); ++r) {
        const CInclinoVerificationRow& row = table.Items(r);
        page.depths[size_t(r - 1)] = row.Depth;
        HoseiPut(grid, 1, r, row.Depth, 2);
        HoseiPut(grid, 2, r, row.X0, readingDecimals);
        HoseiPut(grid, 3, r, row.X180, readingDecimals);
        HoseiPut(grid, 4, r, row.XIndividualError, 3);
        HoseiPut(grid, 5, r, row.XIndividualDeviation, 3);
        HoseiPut(grid, 6, r, row.y0, readingDecimals);
        HoseiPut(grid, 7, r, row.Y180, readingDecimals);
        HoseiPut(grid, 8, r, row.YIndividualError, 3);
        HoseiPut(grid, 9, r, row.YIndividualDeviation, 3);
        // Only under type 0 does a single row have a verdict of its own. X and Y are marked
        // separately, in their deviation columns 5 and 9.
        if (type == 0) {
            const bool x = row.XVerifyResult == VerifyResult::Over;
            const bool y = row.YVerifyResult == VerifyResult::Over;
            HoseiCellColours(grid, 5, r, 5, r, x ? HoseiResultOverColour : QColor(Qt::white), Qt::black);
            HoseiCellColours(grid, 9, r, 9, r, y ? HoseiResultOverColour : QColor(Qt::white), Qt::black);
            overX = overX || x;
            overY = overY || y;
        }
    }
    // One row over the allowance is enough for a direction's mark. Under another type the flags
    // stay false, so this also hides marks left from an earlier survey.
    XDeviationOverExcamation->setVisible(overX);
    YDeviationOverExcamation->setVisible(overY);
    XIndividualErrorSdLabel->setText(HoseiPadded(table.IndividualErrorSdX, 3));
    YIndividualErrorSdLabel->setText(HoseiPadded(table.IndividualErrorSdY, 3));
    // The stored verdict counts only when type 1 is chosen; otherwise both flags are false, the
    // marks are hidden and the numbers stay navy.
    const bool sdOverX = type == 1 && table.VerifyResultX == VerifyResult::Over;
    const bool sdOverY = type == 1 && table.VerifyResultY == VerifyResult::Over;
    XErrorOverExclamation->setVisible(sdOverX);
    YErrorOverExclamation->setVisible(sdOverY);
    // The standard deviation is one verdict for all depths, so the whole error column, 4 for X and
    // 8 for Y, takes its colour. The count is tested because an empty table has no block to
    // colour.
    if (type == 1 && table.count() > 0) {
        HoseiCellColours(grid, 4, 1, 4, table.count(), sdOverX ? HoseiResultOverColour : QColor(Qt::white),
                         Qt::black);
        HoseiCellColours(grid, 8, 1, 8, table.count(), sdOverY ? HoseiResultOverColour : QColor(Qt::white),
                         Qt::black);
    }
    const auto labelColour = [](QLabel* label, bool over) {
        label->setStyleSheet(QStringLiteral("color: %1").arg((over ? HoseiResultDarkRed : HoseiResultNavy).name()));
    };
    labelColour(XIndividualErrorSdLabel, sdOverX);
    labelColour(YIndividualErrorSdLabel, sdOverY);
    // Rows above the verified range took no part in the judgement: grey, marks and all.
    for (int32_t r = 1; r <= table.count(); ++r)
        if (table.Items(r).Depth < table.VerifiedDepthBegin)
            HoseiCellColours(grid, 1, r, grid.MaxCols(), r, HoseiResultAboveBack, HoseiResultAboveText);
    EndFill(Verification);
}

// The base table supplies the initial values the displacements are worked out against. A direction
// without a shift amount is still listed with its readings, but its corrected columns show dashes.
void HoseiResultGrids::ShowDriftResult(const CHoseiInfoRow& survey, const CInclinoCorrectionTable& base,
                                       int32_t readingDecimals)
{
    const CInclinoCorrectionTable& table = survey.Info;
    if (!BeginFill(Drift, survey.DriftDataStatus, table.count()))
        return;
    // A missing shift amount means the direction was not corrected. The test is made once per
    // direction and applies to all rows, unlike on the twist page, where each value is tested.
    const bool hasX = table.ShiftAmountX != MissingValue;
    const bool hasY = table.ShiftAmountY != MissingValue;
    const auto shiftLabel = [](QLabel* label, const QString& axis, double amount, bool has) {
        label->setText(has ? axis + QStringLiteral("  理論補正量 ") + HoseiCell(amount, 3)
                           : axis + QStringLiteral("  補正なし"));
        label->setStyleSheet(QStringLiteral("color: %1").arg((has ? HoseiResultNavy : HoseiResultDarkGrey).name()));
    };
    shiftLabel(ShiftAmountXLabel, QStringLiteral("X方向"), table.ShiftAmountX, hasX);
    shiftLabel(ShiftAmountYLabel, QStringLiteral("Y方向"), table.ShiftAmountY, hasY);
    Page& page = pages_[Drift];
    SpreadGrid& grid = *page.grid;
    // Worked out once for the whole table before the loop; entry r - 1 belongs to grid row r.
    const std::vector<CInclinoDisplacements> heni = table.Displacements(base);
    for (int32_t r = 1; r <= table.count(); ++r) {
        const CInclinoCorrectedReadings row = table.Corrected(r);
        const CInclinoDisplacements& h = heni[size_t(r - 1)];
        HoseiPutDepthAndX(grid, page.depths, table, r, row, readingDecimals);
        HoseiPutOrDash(grid, 5, r, row.DriftedX0, hasX, 3);
        HoseiPutOrDash(grid, 6, r, row.DriftedX180, hasX, 3);
        // These two columns and 13 and 14 are hidden by the constructor but filled all the same,
        // so their texts are there if the columns are shown.
        HoseiPut(grid, 7, r, h.KukanHeniX, 3);
        HoseiPut(grid, 8, r, h.RuisekiHeniX, 3);
        HoseiPut(grid, 9, r, row.y0, readingDecimals);
        HoseiPut(grid, 10, r, row.Y180, readingDecimals);
        HoseiPutOrDash(grid, 11, r, row.DriftedY0, hasY, 3);
        HoseiPutOrDash(grid, 12, r, row.DriftedY180, hasY, 3);
        HoseiPut(grid, 13, r, h.KukanHeniY, 3);
        HoseiPut(grid, 14, r, h.RuisekiHeniY, 3);
    }
    EndFill(Drift);
}

// The widget for interpolated angles may be null. It is enabled exactly when the twist result is
// available, and this is done before the early return so that a refused survey disables it.
void HoseiResultGrids::ShowNejireResult(const CHoseiInfoRow& survey, const CInclinoCorrectionTable& base,
                                        int32_t readingDecimals, QWidget* interpolatedAngles)
{
    const CInclinoCorrectionTable& table = survey.Info;
    const bool available = BeginFill(Nejire, survey.NejireDataStatus, table.count());
    if (interpolatedAngles)
        interpolatedAngles->setEnabled(available);
    if (!available)
        return;
    Page& page = pages_[Nejire];
    SpreadGrid& grid = *page.grid;
    // Each twist value decides for itself whether it shows a number or a dash, so a row can hold
    // both.
    const auto twisted = [&](int32_t col, int32_t r, double value) {
        HoseiPutOrDash(grid, col, r, value, value != MissingValue, 3);
    };
    const std::vector<CInclinoDisplacements> heni = table.Displacements(base);
    for (int32_t r = 1; r <= table.count(); ++r) {
        const CInclinoCorrectedReadings row = table.Corrected(r);
        const CInclinoDisplacements& h = heni[size_t(r - 1)];
        HoseiPutDepthAndX(grid, page.depths, table, r, row, readingDecimals);
        // Columns 5 and 6, and 13 and 14 for Y, are passed over: they are the hidden zero-point
        // columns of this page.
        twisted(7, r, row.NejireX0);
        twisted(8, r, row.NejireX180);
        HoseiPut(grid, 9, r, h.KukanHeniX, 3);
        HoseiPut(grid, 10, r, h.RuisekiHeniX, 3);
        HoseiPut(grid, 11, r, row.y0, readingDecimals);
        HoseiPut(grid, 12, r, row.Y180, readingDecimals);
        twisted(15, r, row.NejireY0);
        twisted(16, r, row.NejireY180);
        HoseiPut(grid, 17, r, h.KukanHeniY, 3);
        HoseiPut(grid, 18, r, h.RuisekiHeniY, 3);
    }
    EndFill(Nejire);
}

// Sets the corrected readings beside the initial values they are compared with. This page takes no
// number of reading decimals; everything but the depth is written with three.
void HoseiResultGrids::ShowAnalysisResult(const CHoseiInfoRow& survey, const CInclinoCorrectionTable& base)
{
    const CInclinoCorrectionTable& table = survey.Info;
    if (!BeginFill(Analysis, survey.AnalisisDataStatus, table.count()))
        return;
    Page& page = pages_[Analysis];
    SpreadGrid& grid = *page.grid;
    // Initial values and displacements are both read by row position, entry r - 1 for grid row r,
    // so each must hold an entry for every row of the table.
    const std::vector<CInclinoDirectionValues> bases = table.BaseReadings(base);
    const std::vector<CInclinoDisplacements> heni = table.Displacements(base);
    for (int32_t r = 1; r <= table.count(); ++r) {
        const CInclinoCorrectedReadings row = table.Corrected(r);
        const CInclinoDisplacements& h = heni[size_t(r - 1)];
        const CInclinoDirectionValues& b = bases[size_t(r - 1)];
        const double depth = table.Items(r).Depth;
        page.depths[size_t(r - 1)] = depth;
        HoseiPut(grid, 1, r, depth, 2);
        // The order here is the column order from 3 to 14, X before Y. Entry 0 goes to column 3
        // and entry 4, the X interval displacement, to column 7; a change of order needs the same
        // change in the constructor's heads.
        const double values[] = {row.GetCurrentX0(), row.GetCurrentX180(), b.X0,               b.X180,
                                 h.KukanHeniX,     h.RuisekiHeniX,     row.GetCurrentY0(), row.GetCurrentY180(),
                                 b.Y0,               b.Y180,               h.KukanHeniY,     h.RuisekiHeniY};
        for (int32_t c = 0; c < 12; ++c)
            HoseiPut(grid, c + 3, r, values[c], 3);
    }
    EndFill(Analysis);
}

// Clears the selected block of the given grid on the Delete key. True tells the caller that the
// key was used up; other keys return false and leave the grid untouched. It works on the grid it
// is handed and uses none of the pages.
bool HoseiResultGrids::ClearOnDelete(SpreadGrid& grid, int keyCode)
{
    if (keyCode != Qt::Key_Delete)
        return false;
    // The selection's first corner is read before the grid's current cell is changed.
    const int32_t col = grid.SelBlockCol(), row = grid.SelBlockRow();
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCol2(grid.SelBlockCol2());
    grid.SetRow2(grid.SelBlockRow2());
    grid.SetAction(SpreadActionSelectBlock);
    // Block mode makes the clear act on the block set above, not on one cell. It is turned off
    // afterwards so that the grid's next user starts with single cells.
    grid.SetBlockMode(true);
    grid.SetAction(SpreadActionClear);
    grid.SetBlockMode(false);
    return true;
}
