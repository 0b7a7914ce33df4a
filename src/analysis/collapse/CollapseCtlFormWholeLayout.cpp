// The controls of the page "全体" of the failure-prediction settings dialog:
// the gap rule, the three scale frames (only one of the correlation and
// failure-time frames shows at a time), the tick and tick-label options and
// the scale-line rows with the month-line choice.
#include "analysis/collapse/CollapseCtlForm.h"

#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"
#include "document/dates/MonthLineOption.h"
#include "drawing/StylePicker.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

// Builds the object name of a control array's element: ("LabelUnit", 3) gives "LabelUnit3".
QString ArrayName(const char* name, int index)
{
    return QString::fromLatin1(name) + QString::number(index);
}

// The sample text only sets the fixed width, in the box's own font plus 10 pixels; it does not
// limit what can be typed. The name may be empty if the caller sets it later, as the failure-time
// rows do.
QLineEdit* WholePageBox(const QString& name, const QString& widest)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 10);
    return box;
}

// The label starts with an empty name and gets its indexed one here.
QLabel* ArrayLabel(const char* name, int index, const QString& text)
{
    QLabel* label = FormModule::NamedLabel("", text);
    label->setObjectName(ArrayName(name, index));
    return label;
}

// The layout's constructor installs it on the frame, so layout() returns it afterwards. Callers
// cast that result to QBoxLayout without a check, so it has to stay a box layout.
QGroupBox* OptionsFrame(const QString& caption, const char* name)
{
    QGroupBox* frame = FormModule::NamedFrame(caption, name);
    new QHBoxLayout(frame);
    return frame;
}

} // namespace

// Fills the control arrays of the page and sets no values. FillStyleCombos and
// WireGraphStyleEvents use controls made here, so this must run first. Controls created without a
// parent get one through the layouts they are added to.
void CollapseCtlForm::BuildWholePage(QWidget* page)
{
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // The failure-time frame needs the wider column.
    columns->addLayout(left, 11);
    // The stretch factors 11 and 9 share the width at about 55 to 45 percent, as far as the
    // controls' minimum widths allow.
    columns->addLayout(right, 9);

    QGroupBox* gap = OptionsFrame(QStringLiteral("空白(欠測値)の描画"), "FrameKessoku");
    auto* gapRow = static_cast<QBoxLayout*>(gap->layout());
    // This option group is kept in a member; the groups of the tick and tick-label options further
    // down are not.
    kessokuGroup_ = FormModule::AddNamedOptions(OptKessokuType, "OptKessokuType", {u"線をつなぐ", u"線をつながない"},
                                                gapRow, this);
    gapRow->addStretch(1);
    CmdRef = FormModule::NamedButton(this, QStringLiteral("解説"), "CmdRef");
    gapRow->addWidget(CmdRef);
    left->addWidget(gap);

    // The order is that of the scale frame index used by AxisOfScaleCtl: 0 displacement, 1
    // correlation, 2 failure time.
    const char16_t* const scaleCaptions[] = {u"変動量の目盛", u"相関係数の目盛", u"崩壊予測時間の目盛"};
    const char16_t* const autoCaptions[] = {u"最大値", u"最小値", u"目盛間隔", u"補助目盛間隔"};
    const char* const autoNames[] = {"AutoMemoriMaxCheckBox", "AutoMemoriMinCheckBox", "AutoMemoriPitchCheckBox",
                                     "AutoMemoriSubPitchCheckBox"};
    const char* const valueNames[] = {"MemoriMaxTextbox", "MemoriMinTextbox", "MemoriPitchTextbox",
                                      "MemoriSubPitchTextbox"};
    // Frames 0 and 1 have one number box per row, frame 2 a pair of boxes for a date or day count
    // and a time. The inner index k means the same in all of them: 0 maximum, 1 minimum, 2
    // interval, 3 sub-interval.
    for (int f = 0; f < 3; ++f) {
        QGroupBox* frame = FormModule::NamedFrame(QString::fromUtf16(scaleCaptions[f]), "");
        frame->setObjectName(ArrayName("GraphMemoriFrame", f));
        GraphMemoriFrame[size_t(f)] = frame;
        auto* grid = new QGridLayout(frame);
        LabelAuto[size_t(f)] = ArrayLabel("LabelAuto", f, QStringLiteral("自動"));
        grid->addWidget(LabelAuto[size_t(f)], 0, 0);
        // Created row by row, each check box before its row's boxes: the tab
        // order, which the arrow keys follow, runs down the frame.
        std::array<QCheckBox*, 4> checks{};
        for (int k = 0; k < 4; ++k) {
            checks[size_t(k)] = new QCheckBox(QString::fromUtf16(autoCaptions[k]));
            checks[size_t(k)]->setObjectName(ArrayName(autoNames[k], f));
            // Grid row 0 holds the column headings, so value k stands in row k + 1.
            grid->addWidget(checks[size_t(k)], k + 1, 0);
            if (f < 2) {
                QLineEdit* box = WholePageBox(ArrayName(valueNames[k], f), QStringLiteral("-99999.999"));
                // ValueBox gives a reference to the member that belongs to this frame and row, so
                // the assignment stores the pointer there.
                ValueBox(int16_t(f), int16_t(k)) = box;
                grid->addWidget(box, k + 1, 1);
                // Only the displacement scale shows a unit; the correlation rows have no label in
                // column 2.
                if (f == 0) {
                    LabelUnit[size_t(k)] = ArrayLabel("LabelUnit", k, QStringLiteral("mm"));
                    grid->addWidget(LabelUnit[size_t(k)], k + 1, 2);
                }
                // Frames 0 and 1 end the row here. The explicit tab order below therefore applies
                // to the failure-time frame only.
                continue;
            }
            // The failure-time rows: a date (or day count) box, "+" and a time box,
            // the two end rows with a calendar button.
            const bool end = k < 2;
            // The two end rows get room for a full date, the two interval rows for a day count of
            // four digits. Both boxes are named from the table below.
            QLineEdit* first = WholePageBox(QString(), end ? QStringLiteral("0000/00/00") : QStringLiteral("0000"));
            // Stays null in the interval rows, which have no calendar button; the code below tests
            // for that.
            QPushButton* button = nullptr;
            if (end)
                button = FormModule::NamedButton(this, QStringLiteral("日付..."), k == 0 ? "MemoriMaxDateButton"
                                                                                        : "MemoriMinDateButton");
            QLineEdit* second = WholePageBox(QString(), QStringLiteral("00:00"));
            // Indexed by row, then by box: 0 is the date or day count, 1 the time. The rows must
            // keep the order of k.
            const char* const names[4][2] = {{"MemoriMaxDateTextbox", "MemoriMaxTimeTextbox"},
                                             {"MemoriMinDateTextbox", "MemoriMinTimeTextbox"},
                                             {"MemoriPitchDayTextbox", "MemoriPitchTimeTextbox"},
                                             {"MemoriSubPitchDayTextbox", "MemoriSubPitchTimeTextbox"}};
            first->setObjectName(QString::fromLatin1(names[k][0]));
            second->setObjectName(QString::fromLatin1(names[k][1]));
            // Box 0 is the date or day count and box 1 the time. The tab order below uses box 1 of
            // the previous row.
            TimeRowBox(int16_t(k), 0) = first;
            TimeRowBox(int16_t(k), 1) = second;
            if (k == 0)
                MemoriMaxDateButton = button;
            else if (k == 1)
                MemoriMinDateButton = button;
            // LabelTime: 0 and 1 "日+" of the pitch rows, 2 and 4 "+" of the end
            // rows, 3 "日付" and 5 "時分" over the columns.
            const int plusIndex = k == 0 ? 2 : k == 1 ? 4 : k == 2 ? 0 : 1;
            // The label index does not follow the row: rows 0 to 3 use labels 2, 4, 0 and 1.
            // Labels 3 and 5 are the column headings, created after the loop.
            LabelTime[size_t(plusIndex)] = ArrayLabel("LabelTime", plusIndex, end ? QStringLiteral("+") : QStringLiteral("日+"));
            grid->addWidget(first, k + 1, 1);
            grid->addWidget(LabelTime[size_t(plusIndex)], k + 1, 2);
            grid->addWidget(second, k + 1, 3);
            if (button)
                grid->addWidget(button, k + 1, 4);
            // Set only after the row's widgets are in the grid, because QWidget::setTabOrder needs
            // both widgets in the same window. The order is check box, date, calendar button,
            // time, although the button stands to the right of the time box.
            QWidget::setTabOrder(checks[size_t(k)], first);
            if (button) {
                QWidget::setTabOrder(first, button);
                QWidget::setTabOrder(button, second);
            } else {
                QWidget::setTabOrder(first, second);
            }
            // Links the previous row's time box to this row's check box, so that the four rows
            // form one chain. Row 0 has no predecessor.
            if (k > 0)
                QWidget::setTabOrder(TimeRowBox(int16_t(k - 1), 1), checks[size_t(k)]);
        }
        if (f == 2) {
            // Five columns in the narrower half of the page: closer than the others.
            grid->setHorizontalSpacing(3);
            // Only the left and right margins shrink to 4; top and bottom keep the style's values.
            const QMargins margins = grid->contentsMargins();
            grid->setContentsMargins(4, margins.top(), 4, margins.bottom());
            LabelTime[3] = ArrayLabel("LabelTime", 3, QStringLiteral("日付"));
            LabelTime[5] = ArrayLabel("LabelTime", 5, QStringLiteral("時分"));
            // The headings stand over column 1, the dates and day counts, and column 3, the times.
            // Column 2 between them holds the "+" labels.
            grid->addWidget(LabelTime[3], 0, 1);
            grid->addWidget(LabelTime[5], 0, 3);
        }
        // The row's local array is spread over four member arrays here, each indexed by frame.
        AutoMemoriMaxCheckBox[size_t(f)] = checks[0];
        AutoMemoriMinCheckBox[size_t(f)] = checks[1];
        AutoMemoriPitchCheckBox[size_t(f)] = checks[2];
        AutoMemoriSubPitchCheckBox[size_t(f)] = checks[3];
        // Column 5 is empty and takes the spare width, which keeps the number boxes next to their
        // captions. The failure-time frame has no width to spare and goes without it.
        if (f < 2)
            grid->setColumnStretch(5, 1);
        left->addWidget(frame);
    }
    // Below the shown scale frame: the hidden one takes no room.
    auto* fontRow = new QHBoxLayout;
    MeFontFormatButton = FormModule::NamedButton(this, QStringLiteral("目盛数字の書式..."), "MeFontFormatButton");
    fontRow->addWidget(MeFontFormatButton);
    fontRow->addStretch(1);
    left->addSpacing(8);
    left->addLayout(fontRow);
    left->addStretch(1);

    // Ticks and sub-ticks share this list, so an option index means the same direction in both: 0
    // none, 1 inward, 2 outward, 3 crossing.
    const std::array<const char16_t*, 4> directions{u"なし", u"内向き", u"外向き", u"交差"};
    QGroupBox* ticks = OptionsFrame(QStringLiteral("目盛"), "FrameMemori");
    FormModule::AddNamedOptions(MemoriStyleOption, "MemoriStyleOption", directions,
                                static_cast<QBoxLayout*>(ticks->layout()), this);
    QGroupBox* subTicks = OptionsFrame(QStringLiteral("補助目盛"), "FrameSubMemori");
    FormModule::AddNamedOptions(SubMemoriStyleOption, "SubMemoriStyleOption", directions,
                                static_cast<QBoxLayout*>(subTicks->layout()), this);
    QGroupBox* labels = OptionsFrame(QStringLiteral("目盛数字"), "FrameMemoriFont");
    FormModule::AddNamedOptions(MemoriFontPosOption, "MemoriFontPosOption", {u"上側", u"中央", u"下側"},
                                static_cast<QBoxLayout*>(labels->layout()), this);
    // The stretch has to come after the options, so that they stay together at the left of the
    // frame.
    for (QGroupBox* frame : {ticks, subTicks, labels}) {
        static_cast<QBoxLayout*>(frame->layout())->addStretch(1);
        right->addWidget(frame);
    }

    // Indexed by line row, not by frame: 0 and 1 belong to the first frame, 2 to the second.
    const char16_t* const lineCaptions[] = {u"目盛線を表示する", u"変動量 0 線を表示する", u"区切り線を表示する"};
    // The frames carry the numbers 0 and 2, the first row each of them holds. This loop sets no
    // MemoriLineFrame[1], so code that walks that array must allow for the gap.
    for (int f : {0, 2}) {
        QGroupBox* frame = FormModule::NamedFrame(f == 0 ? QStringLiteral("目盛線") : QStringLiteral("区切り線"), "");
        frame->setObjectName(ArrayName("MemoriLineFrame", f));
        MemoriLineFrame[size_t(f)] = frame;
        auto* grid = new QGridLayout(frame);
        int r = 0;
        // Between them the two frames cover rows 0, 1 and 2 exactly once. FillStyleCombos relies
        // on this, as it dereferences all three colour and line style pickers.
        for (int row : f == 0 ? std::vector<int>{0, 1} : std::vector<int>{2}) {
            const size_t i = size_t(row);
            MemoriLineVisibleCheckBox[i] = new QCheckBox(QString::fromUtf16(lineCaptions[row]));
            MemoriLineVisibleCheckBox[i]->setObjectName(ArrayName("MemoriLineVisibleCheckBox", row));
            LabelCL[i] = ArrayLabel("LabelCL", row, QStringLiteral("色"));
            LabelLN[i] = ArrayLabel("LabelLN", row, QStringLiteral("線種"));
            // The list is still empty here; FillStyleCombos adds the colours and line styles
            // later.
            MemoriLineColorImageCombo[i] = new StylePicker;
            MemoriLineColorImageCombo[i]->setObjectName(ArrayName("MemoriLineColorImageCombo", row));
            MemoriLineStyleImageCombo[i] = new StylePicker;
            MemoriLineStyleImageCombo[i]->setObjectName(ArrayName("MemoriLineStyleImageCombo", row));
            // The two lists one under the other: side by side they do not fit the half page.
            grid->addWidget(MemoriLineVisibleCheckBox[i], r++, 0, 1, 3);
            // Each line takes three grid rows: check box, colour and line style. In the first
            // frame row 0 uses grid rows 0 to 2 and row 1 uses 3 to 5.
            grid->addWidget(LabelCL[i], r, 0);
            grid->addWidget(MemoriLineColorImageCombo[i], r++, 1, Qt::AlignLeft);
            grid->addWidget(LabelLN[i], r, 0);
            grid->addWidget(MemoriLineStyleImageCombo[i], r++, 1, Qt::AlignLeft);
        }
        // The separator frame has used grid rows 0 to 2 by now, so the month-line choice lands in
        // row 3, across all three columns.
        if (f == 2) {
            MonthLineOption1 = new MonthLineOption;
            MonthLineOption1->setObjectName(QStringLiteral("MonthLineOption1"));
            grid->addWidget(MonthLineOption1, r++, 0, 1, 3);
        }
        // Column 2 holds nothing of its own and takes the spare width, so the pickers stay beside
        // their labels.
        grid->setColumnStretch(2, 1);
        right->addWidget(frame);
    }
    right->addStretch(1);
}
