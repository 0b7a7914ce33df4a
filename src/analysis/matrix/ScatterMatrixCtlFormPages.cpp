// The three pages of the scatter matrix settings dialog, built in reading
// order so that the tab order follows each page, and the wiring of handlers.

#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "analysis/scatter/detail/ScatterDialogParts.h"

#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/NamedButton.h"
#include "drawing/FontStyleForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using ScatterDialogParts::Indexed;
using ScatterDialogParts::NewBox;
using ScatterDialogParts::NewButton;
using ScatterDialogParts::NewLabel;

// Where the head title (top left, underlined) and the two axis titles go.
QPixmap MatrixIllustration()
{
    // The sketch is 150 by 110 pixels, the size BuildAxisDataPage also fixes for the label that
    // shows it; change both together or the picture is cropped or left with a margin.
    QPixmap picture(150, 110);
    picture.fill(Qt::white);
    QPainter p(&picture);
    QFont font = p.font();
    // A pixel size, not a point size, keeps the texts in step with the fixed coordinates below,
    // whatever the screen's resolution.
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 12, QStringLiteral("項目タイトル"));
    p.drawLine(4, 14, 4 + p.fontMetrics().horizontalAdvance(QStringLiteral("項目タイトル")), 14);
    p.drawText(60, 28, QStringLiteral("X軸"));
    // The axis title is turned to read upwards from the point (18, 80). Without the save and
    // restore around it, the frame and the marks drawn next would be shifted and turned as well.
    p.save();
    p.translate(18, 80);
    p.rotate(-90);
    p.drawText(0, 0, QStringLiteral("Y軸"));
    p.restore();
    p.drawRect(28, 34, 110, 68);
    // The points lie inside the frame just drawn, x 28 to 138 and y 34 to 102. Pixel rows count
    // downwards, so the falling y values show a cloud rising to the right.
    const QPoint marks[] = {{40, 92}, {52, 84}, {64, 86}, {76, 72}, {88, 66}, {100, 58}, {112, 50}, {124, 42}};
    p.setPen(QPen(QColor(0, 0, 160), 1));
    for (const QPoint& m : marks)
        p.drawEllipse(m, 2, 2);
    return picture;
}

} // namespace

// Builds the first page top to bottom: settings, period and pickup frames side by side, then the
// frames of the two axes. Widgets are created in reading order, so moving a block also moves its
// place in the tab order.
void ScatterMatrixCtlForm::BuildAxisDataPage()
{
    // The tabs must come first: the page is taken from ScatterPic right after, and
    // BuildDrawDataPage takes its own from there without building any tabs.
    BuildTabs({QStringLiteral("X,Y軸データ"), QStringLiteral("作図データ"), QStringLiteral("全体")});
    QWidget* page = ScatterPic[0];

    auto* setting = new QGroupBox(QStringLiteral("グラフ設定"), page);
    setting->setObjectName(QStringLiteral("fraGraphSetting"));
    auto* settingGrid = new QGridLayout(setting);
    const QString sizeCaptions[] = {QStringLiteral("横データの数"), QStringLiteral("縦データの数")};
    // Index 0 is the number of columns and 1 the number of rows, the same order as in UseDataSize
    // and in the calls of LeaveMatrixSize.
    for (int16_t i = 0; i < 2; ++i) {
        settingGrid->addWidget(NewLabel(sizeCaptions[i], Indexed("Label12", i), setting), i, 0);
        TextMatrixSize[size_t(i)] = NewBox(Indexed("TextMatrixSize", i), setting);
        TextMatrixSize[size_t(i)]->setAlignment(Qt::AlignCenter);
        TextMatrixSize[size_t(i)]->setText(QStringLiteral("2"));
        TextMatrixSize[size_t(i)]->setFixedWidth(TextMatrixSize[size_t(i)]->fontMetrics().horizontalAdvance(
                                                     QStringLiteral("8888")) + 12);
        settingGrid->addWidget(TextMatrixSize[size_t(i)], i, 1);
    }
    auto* picture = NewLabel(QString(), QStringLiteral("PictureScatter"), setting);
    picture->setPixmap(MatrixIllustration());
    picture->setFixedSize(150, 110);
    // The picture spans grid rows 0 to 2 beside the two size boxes, which leaves row 3 for the
    // head title. Column 2 takes the spare width, so the title box, lying over columns 1 and 2,
    // grows with the dialog.
    settingGrid->addWidget(picture, 0, 2, 3, 1);
    settingGrid->addWidget(NewLabel(QStringLiteral("項目タイトル"), QStringLiteral("Label9"), setting), 3, 0);
    TextHeadTitle = NewBox(QStringLiteral("TextHeadTitle"), setting);
    settingGrid->addWidget(TextHeadTitle, 3, 1, 1, 2);
    CommandHeadText = NewButton(QStringLiteral("書式..."), QStringLiteral("CommandHeadText"), setting);
    settingGrid->addWidget(CommandHeadText, 3, 3);
    settingGrid->setColumnStretch(2, 1);

    QGroupBox* range = BuildPeriodFrame(page);
    QGroupBox* pickup = BuildPickupFrame(page);
    QLayout* axes = BuildAxisFrames(page, AxisFrameKind::CellInstruments);

    auto* top = new QHBoxLayout;
    top->addWidget(setting, 1);
    top->addWidget(range);
    top->addWidget(pickup, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(axes);
    layout->addStretch(1);
}

// Builds the second page with its grids still without instruments or dates. It has to run before
// InitKindCombos, which reaches the data-origin grid through ChangeAxisKind and does not check the
// pointer.
void ScatterMatrixCtlForm::BuildDrawDataPage()
{
    QWidget* page = ScatterPic[1];
    auto* rangeFrame = new QGroupBox(QStringLiteral("作図範囲"), page);
    rangeFrame->setObjectName(QStringLiteral("fraDrawRange"));
    auto* range = new QHBoxLayout(rangeFrame);
    sprDrawDateRange = new SpreadGrid(rangeFrame);
    sprDrawDateRange->setObjectName(QStringLiteral("sprDrawDateRange"));
    SpreadGrid& dates = *sprDrawDateRange;
    // The columns are start date, wave dash and end date. FillDrawDateRange writes columns 1 and 3
    // from the date boxes of the first page; the user cannot type here.
    dates.SetMaxCols(3);
    dates.SetMaxRows(1);
    dates.SetColHeadersShow(false);
    dates.SetRowHeadersShow(false);
    dates.SetOperationMode(SpreadOperationMode::ReadOnly);
    dates.SetText(2, 1, QStringLiteral("～"));
    const QFontMetrics dm(dates.font());
    int columnsWidth = 0;
    for (int32_t c = 1; c <= 3; ++c) {
        // The date columns are measured with an era date whose year, month and day all have two
        // digits, so shorter dates fit too.
        const int width = c == 2 ? dm.horizontalAdvance(QStringLiteral("～")) + 12
                                 : dm.horizontalAdvance(QStringLiteral("令和88年88月88日")) + 12;
        dates.SetColWidth(c, width);
        columnsWidth += width;
    }
    // The grid just holds its one row of three cells, as the date boxes of
    // the first page just hold their dates: no empty room beside or under them.
    const auto* view = dates.findChild<QAbstractScrollArea*>();
    // The frame counts on both sides, hence twice its width; if no scroll area is found inside the
    // grid, one pixel a side is assumed.
    const int border = view ? 2 * view->frameWidth() : 2;
    dates.setFixedSize(columnsWidth + border, dm.height() + 6 + border);
    range->addWidget(sprDrawDateRange);
    CommandTextFile = NewButton(QStringLiteral("計器名書式..."), QStringLiteral("CommandTextFile"), rangeFrame);
    range->addWidget(CommandTextFile);

    vaSpreadDataOrigin = new SpreadGrid(page);
    vaSpreadDataOrigin->setObjectName(QStringLiteral("vaSpreadDataOrigin"));
    SpreadGrid& origin = *vaSpreadDataOrigin;
    origin.SetMaxCols(Columns);
    // Each matrix row takes two grid rows, X above Y. By DataOriginRow, matrix row 0 gives grid
    // rows 1 and 2, and matrix row 3 gives 7 and 8.
    origin.SetMaxRows(2 * Rows);
    // Without blocks there is just the active cell to act on, which is what DataOriginKeyDown
    // relies on when it clears an instrument.
    origin.SetBlockSelection(false);
    origin.SetShadowColor(SpreadConst::HeadingColor);
    // The grey marks the cells that LockUnusedCells closes because they lie beyond the matrix
    // size.
    origin.SetLockBackColor(QColor(192, 192, 192));
    const QFontMetrics om(origin.font());
    for (int32_t c = 1; c <= Columns; ++c) {
        origin.SetText(c, 0, QStringLiteral("%1列").arg(c));
        origin.SetColWidth(c, om.horizontalAdvance(QStringLiteral("計器名計器名")) + 28);
    }
    for (int16_t r = 0; r < Rows; ++r) {
        for (int16_t axis = 0; axis < 2; ++axis) {
            const int32_t gridRow = DataOriginRow(axis, r);
            origin.SetText(0, gridRow, QStringLiteral("%1行 %2").arg(r + 1).arg(axis == 0 ? QStringLiteral("X軸")
                                                                                          : QStringLiteral("Y軸")));
            origin.SetRow(gridRow);
            // Column -1 addresses the whole row, so one call tints it: white for X, pale yellow
            // for Y.
            origin.SetCol(-1);
            origin.SetBackColor(axis == 0 ? QColor(Qt::white) : QColor(255, 255, 224));
        }
    }
    const int headWidth = om.horizontalAdvance(QStringLiteral("4行 X軸")) + 16;
    origin.SetColWidth(0, headWidth);
    // Nine lines of text height plus padding: the heading and the eight series rows.
    origin.setFixedHeight(9 * (om.height() + 8) + 10);
    // All four columns in sight, without a scroll bar.
    origin.setMinimumWidth(headWidth + Columns * (om.horizontalAdvance(QStringLiteral("計器名計器名")) + 28) + 24);

    auto* survFrame = new QGroupBox(QStringLiteral("観測期間"), page);
    survFrame->setObjectName(QStringLiteral("fraSurvDates"));
    auto* surv = new QGridLayout(survFrame);
    const QString groups[] = {QStringLiteral("X軸計器"), QStringLiteral("Y軸計器")};
    for (int16_t i = 0; i < 2; ++i) {
        // Radio buttons with the same parent exclude each other by default, so no button group is
        // needed as long as both stay in this frame.
        optInstGrp[size_t(i)] = new QRadioButton(groups[i], survFrame);
        optInstGrp[size_t(i)]->setObjectName(Indexed("optInstGrp", i));
        surv->addWidget(optInstGrp[size_t(i)], 0, i);
    }
    surv->addWidget(NewLabel(QStringLiteral("対象計器"), QStringLiteral("Label3"), survFrame), 1, 0);
    LabelDataKind = NewLabel(QString(), QStringLiteral("LabelDataKind"), survFrame);
    surv->addWidget(LabelDataKind, 1, 1);
    sprInstList = new SpreadGrid(survFrame);
    sprInstList->setObjectName(QStringLiteral("sprInstList"));
    SpreadGrid& list = *sprInstList;
    list.SetMaxCols(3);
    // The list starts without rows; FillInstrumentList sets the number each time it fills it.
    list.SetMaxRows(0);
    list.SetOperationMode(SpreadOperationMode::ReadOnly);
    list.SetShadowColor(SpreadConst::HeadingColor);
    const QString heads[] = {QStringLiteral("計器名"), QStringLiteral("開始日"), QStringLiteral("終了日")};
    const QFontMetrics lm(list.font());
    for (int32_t c = 1; c <= 3; ++c) {
        list.SetText(c, 0, heads[c - 1]);
        list.SetColWidth(c, lm.horizontalAdvance(c == 1 ? QStringLiteral("計器名計器") : QStringLiteral("8888/88/88"))
                                + 16);
    }
    list.SetColWidth(0, lm.horizontalAdvance(QStringLiteral("888")) + 12);
    // The sum repeats the column widths set above, with 24 pixels to spare; a change to one of
    // those widths has to be made here too.
    list.setMinimumWidth(lm.horizontalAdvance(QStringLiteral("888")) + 12 +
                         lm.horizontalAdvance(QStringLiteral("計器名計器")) + 16 +
                         2 * (lm.horizontalAdvance(QStringLiteral("8888/88/88")) + 16) + 24);
    surv->addWidget(sprInstList, 2, 0, 1, 2);
    surv->setRowStretch(2, 1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(vaSpreadDataOrigin, 0, Qt::AlignTop);
    lower->addWidget(survFrame, 1);
    auto* upper = new QHBoxLayout;
    upper->addWidget(rangeFrame);
    upper->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(upper);
    layout->addLayout(lower, 1);
}

// Runs after both page builders, since it connects controls that they create.
void ScatterMatrixCtlForm::ConnectHandlers()
{
    ConnectSharedHandlers();
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabStripClick(); });
    for (int16_t i = 0; i < 2; ++i) {
        // The clicked signal comes from the user's click, not from setChecked, so code that checks
        // a button has to call FillInstrumentList itself.
        connect(optInstGrp[size_t(i)], &QRadioButton::clicked, this, [this, i] { FillInstrumentList(i); });
        FormModule::UseEntryConvention(TextMatrixSize[size_t(i)]);
        // LeaveMatrixSize returns true on each path: a size out of range is replaced by the last
        // accepted one instead of holding the user in the box.
        checks_->Add(TextMatrixSize[size_t(i)], [this, i] { return LeaveMatrixSize(i); });
    }
    connect(CommandTextFile, &QPushButton::clicked, this,
            [this] { FontStyleForm::ShowInDirect(FileNameFont, false, true, this); });
    connect(vaSpreadDataOrigin, &SpreadGrid::ComboSelChange, this,
            [this](int32_t col, int32_t row) { CellInstrumentPicked(col, row); });
    // The signal passes the key code by reference, but the handler gets a copy, so it cannot
    // change the key for the grid.
    connect(vaSpreadDataOrigin, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) { DataOriginKeyDown(keyCode); });
}
