/*
 * Builds the modal dialog for an instrument's properties and checks its fields as the user leaves
 * them. The constructor creates the controls, lays them out and then wires them, in that order,
 * because each step uses the pointers the earlier one set. A checked number or text box is paired
 * with an Edit member that holds its last accepted value: a good entry replaces it, a refused one
 * brings a warning and puts the accepted value back in the box. Option buttons and combos have no
 * such check; a user's choice goes straight to an index member or a click handler.
 */
#include "site/InstPropertyForm.h"

#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/FieldLeaveChecks.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "site/InstrumentPropertyAccess.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The kind buttons in their order on the form (and in the tab order).
constexpr int KindButtons[] = {KindWater, KindInclino, KindDist,      KindStratum,   KindTilt,     KindExpand,
                               KindGps,   KindClinoPole, KindAnchorLdm, KindFlowMeter, KindOther};

// Captions are UTF-8 bytes that the caller decodes with fromUtf8. A kind without a case gets an
// empty caption, so a new entry in KindButtons needs a case here as well.
const char* KindCaption(int kind)
{
    switch (kind) {
    case KindWater: return "孔内水位のみ";
    case KindInclino: return "孔内傾斜計";
    case KindDist: return "パイプ式歪計";
    case KindStratum: return "多層移動量計";
    case KindTilt: return "地盤傾斜計";
    case KindExpand: return "地盤伸縮計";
    case KindOther: return "その他時系列";
    case KindGps: return "GPS計";
    case KindClinoPole: return "クリノポール";
    case KindAnchorLdm: return "アンカー荷重計";
    case KindFlowMeter: return "流量計";
    default: return "";
    }
}

// The minimum width is widthChars digits in the box's own font plus 16 pixels; with 8-pixel
// digits, 9 characters give 88. It is a display width only and does not limit what can be typed:
// length and range are tested when the box is left.
QLineEdit* NewBox(QWidget* parent, const QString& name, int widthChars)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(widthChars, QLatin1Char('0'))) + 16);
    return box;
}

// Setting the maximum to the minimum gives the box a fixed width, so a wide layout cell does not
// stretch it and the unit label stays beside the number.
QLineEdit* NewNumberBox(QWidget* parent, const QString& name, int widthChars)
{
    QLineEdit* box = NewBox(parent, name, widthChars);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(box->minimumWidth());
    return box;
}

QGroupBox* NewFrame(QWidget* parent, const QString& name, const char* caption)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(name);
    return frame;
}

// The object name is optional: labels that are only placed and never looked up later go without
// one. The parent owns the label, so callers may drop the pointer.
QLabel* NewLabel(QWidget* parent, const char* text, const QString& name = {})
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QComboBox* NewCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    return combo;
}

// The row is created without a parent and must be handed to addLayout, which takes ownership. That
// call also moves the row's widgets under the widget that carries the outer layout, whatever
// parent they were created with. The stretch at the end keeps them packed to the left.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    if (stretch)
        row->addStretch(1);
    return row;
}

// The clinopole's direction diagram: a compass with north up and the sensor,
// a square turned by 45 degrees, with the ends of its X and Y axes.
class ClinoPoleDiagram : public QWidget {
public:
    // The fixed size matters because paintEvent works with fixed pixel distances: the circle has a
    // radius of 30, and the side labels reach about 70 pixels from the centre.
    explicit ClinoPoleDiagram(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ClinoPoleDiagram"));
        setFixedSize(160, 110);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // With the size of 160 by 110 the centre is (80, 59), 4 pixels below the middle.
        const QPointF centre(width() / 2.0, height() / 2.0 + 4);
        const double radius = 30;
        painter.drawEllipse(centre, radius, radius);
        const QFontMetrics metrics = painter.fontMetrics();
        // Draws a string centred on a point, in a box 40 pixels wide and one line high. For 90°
        // the point is x = 80 + 30 + 20 = 130, so the box runs from 110 to 150 and stays inside
        // the widget.
        const auto text = [&](const QString& t, QPointF at) {
            painter.drawText(QRectF(at.x() - 20, at.y() - metrics.height() / 2.0, 40, metrics.height()),
                             Qt::AlignCenter, t);
        };
        text(QStringLiteral("北 0°"), centre + QPointF(0, -radius - metrics.height() / 2.0 - 2));
        text(QStringLiteral("90°"), centre + QPointF(radius + 20, 0));
        text(QStringLiteral("180°"), centre + QPointF(0, radius + metrics.height() / 2.0 + 2));
        text(QStringLiteral("270°"), centre + QPointF(-radius - 22, 0));
        const double half = 9;
        // Origin and rotation are changed only between save and restore. With the origin at the
        // centre, the square and both axes can be drawn upright around (0, 0) and come out turned
        // by 45 degrees.
        painter.save();
        painter.translate(centre);
        painter.rotate(45);
        painter.drawRect(QRectF(-half, -half, 2 * half, 2 * half));
        painter.drawLine(QPointF(-radius + 4, 0), QPointF(radius - 4, 0));
        painter.drawLine(QPointF(0, -radius + 4), QPointF(0, radius - 4));
        painter.restore();
        // The axis labels are placed after restore so that their text stays level, which means the
        // 45 degrees must be worked out by hand. A distance of 30 - 8 = 22 along the diagonal
        // gives 22 / 1.414, about 15.6 pixels, in x and in y. As y grows downwards, (d, d) is the
        // lower right: X+ lies at 135° on the compass and X- at 315°.
        const double d = (radius - 8) / std::sqrt(2.0);
        QFont small = painter.font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        painter.setFont(small);
        text(QStringLiteral("X+"), centre + QPointF(d, d));
        text(QStringLiteral("X-"), centre + QPointF(-d, -d));
        text(QStringLiteral("Y+"), centre + QPointF(-d, d));
        text(QStringLiteral("Y-"), centre + QPointF(d, -d));
    }
};

// Shared by Combo3 and Combo4, whose chosen index is stored as it is in cbIndex3 and cbIndex4.
// Index 0 is the third decimal place and 1 the fourth, so reordering the items changes the meaning
// of those indexes.
const QStringList DigitItems = {QStringLiteral("第３位"), QStringLiteral("第４位")};

} // namespace

InstPropertyForm::InstPropertyForm(QWidget* parent)
    : QDialog(parent)
    , checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("InstPropertyForm"));
    setModal(true);
    // The accepted values start as missing markers, so a refused first entry falls back to a blank
    // box instead of a 0 that looks like real data. The marker must equal the emptyValue of the
    // rule used for the box; that is why the seconds, though not whole numbers, also start as
    // MissingInt16.
    EditLatitude.fill(MissingInt16);
    EditLongitude.fill(MissingInt16);
    EditReferenceLoads.fill(MissingValue);
    BuildControls();
    BuildLayout();
    WireRules();
}

InstPropertyForm::~InstPropertyForm() = default;

// Creates the controls and gives them their object names, without placing them. Names of array
// members end in the index and those of kind buttons in the kind code, as in Option1_12. Some
// parents set here are provisional, since BuildLayout moves widgets into inner panels.
void InstPropertyForm::BuildControls()
{
    Label1_0 = NewLabel(this, "孔番号", QStringLiteral("Label1_0"));
    Text1 = NewBox(this, QStringLiteral("Text1"), 30);
    // Replaces the width set by NewBox: 15 full-width characters take the 30 half-width places the
    // box is meant to show. LeaveName accepts up to 60 bytes, so a longer name scrolls.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(15, QChar(u'孔'))) + 16);
    SyukyakuLabel = NewLabel(this, "主脚の方向", QStringLiteral("SyukyakuLabel"));
    KyakuXCombo = NewCombo(this, QStringLiteral("KyakuXCombo"), {});
    KyakuYCombo = NewCombo(this, QStringLiteral("KyakuYCombo"), {});
    LabelComboLockK = NewLabel(this, "", QStringLiteral("LabelComboLockK"));

    Frame1_0 = NewFrame(this, QStringLiteral("Frame1_0"), "計器の選択");
    // The kind code is the button's id in the group, so idClicked delivers the kind itself and no
    // table from button position to kind is needed.
    option1Group_ = new QButtonGroup(this);
    for (int kind : KindButtons) {
        auto* button = new QRadioButton(QString::fromUtf8(KindCaption(kind)), Frame1_0);
        button->setObjectName(QStringLiteral("Option1_%1").arg(kind));
        // Starts disabled, so a click cannot change the kind until the button is enabled. Option3
        // and Option4 below start in the same way.
        button->setEnabled(false);
        option1Group_->addButton(button, kind);
        Option1[kind] = button;
    }

    Frame1_1 = NewFrame(this, QStringLiteral("Frame1_1"), "観測間隔");
    Combo1 = NewCombo(Frame1_1, QStringLiteral("Combo1"), {});
    Combo1->setMinimumContentsLength(8);
    LabelComboLock = NewLabel(Frame1_1, "", QStringLiteral("LabelComboLock"));
    Frame1_10 = NewFrame(this, QStringLiteral("Frame1_10"), "小数部桁数");
    Combo3 = NewCombo(Frame1_10, QStringLiteral("Combo3"), DigitItems);
    LabelComboLock3 = NewLabel(Frame1_10, "", QStringLiteral("LabelComboLock3"));
    Frame1_2 = NewFrame(this, QStringLiteral("Frame1_2"), "ゲージタイプ");
    Combo2 = NewCombo(Frame1_2, QStringLiteral("Combo2"),
                      {QStringLiteral("1方向 2ゲージ"), QStringLiteral("2方向 4ゲージ")});
    LabelComboLock2 = NewLabel(Frame1_2, "", QStringLiteral("LabelComboLock2"));
    Frame1_3 = NewFrame(this, QStringLiteral("Frame1_3"), "データ入力形式");
    // The position in the array is the stored value: 0 is the difference from the previous reading
    // and 1 the cumulative one, and a click copies it to opIndex4. The two exclude each other
    // without a button group because radio buttons with the same parent do so by default.
    Option4 = {new QRadioButton(QStringLiteral("前回差"), Frame1_3), new QRadioButton(QStringLiteral("累積"), Frame1_3)};
    Frame1_9 = NewFrame(this, QStringLiteral("Frame1_9"), "孔内水位を同時に観測");
    // Index 0 means that the water level is observed along with the instrument. LeaveName reads
    // this button to decide whether the water item of the same name may be passed over.
    Option3 = {new QRadioButton(QStringLiteral("する"), Frame1_9), new QRadioButton(QStringLiteral("しない"), Frame1_9)};
    Label2 = NewLabel(Frame1_9, "小数桁", QStringLiteral("Label2"));
    Combo4 = NewCombo(Frame1_9, QStringLiteral("Combo4"), DigitItems);
    LabelComboLock4 = NewLabel(Frame1_9, "", QStringLiteral("LabelComboLock4"));
    for (size_t i = 0; i < 2; ++i) {
        Option4[i]->setObjectName(QStringLiteral("Option4_%1").arg(i));
        Option3[i]->setObjectName(QStringLiteral("Option3_%1").arg(i));
        Option4[i]->setEnabled(false);
        Option3[i]->setEnabled(false);
    }

    Frame1_4 = NewFrame(this, QStringLiteral("Frame1_4"), "地中動態観測");
    Text2 = NewNumberBox(Frame1_4, QStringLiteral("Text2"), 9);
    PipeHeightLabel1 = NewLabel(Frame1_4, "パイプ高", QStringLiteral("PipeHeightLabel1"));
    PipeHeightEdit = NewNumberBox(Frame1_4, QStringLiteral("PipeHeightEdit"), 9);
    PipeHeightLabel2 = NewLabel(Frame1_4, "m", QStringLiteral("PipeHeightLabel2"));
    Frame1_5 = NewFrame(this, QStringLiteral("Frame1_5"), "地表動態観測");
    Text8 = NewBox(Frame1_5, QStringLiteral("Text8"), 30);
    Frame1_6 = NewFrame(this, QStringLiteral("Frame1_6"), "その他時系列");
    Text9 = NewBox(Frame1_6, QStringLiteral("Text9"), 20);
    Label1_19 = NewLabel(Frame1_6, "観測値単位", QStringLiteral("Label1_19"));
    Text10 = NewBox(Frame1_6, QStringLiteral("Text10"), 10);
    fraClinoPole = NewFrame(this, QStringLiteral("fraClinoPole"), "クリノポール");
    for (size_t i = 0; i < 2; ++i) {
        InputClinoPoleTh[i] = new DoubleInput(fraClinoPole);
        InputClinoPoleTh[i]->setObjectName(QStringLiteral("InputClinoPoleTh_%1").arg(i));
    }
    InputClinoPoleDirection = new DoubleInput(fraClinoPole);
    InputClinoPoleDirection->setObjectName(QStringLiteral("InputClinoPoleDirection"));
    // The sample text is the widest value allowed for, sign and three decimals included, so all
    // three inputs get the same minimum width.
    for (DoubleInput* input : {InputClinoPoleTh[0], InputClinoPoleTh[1], InputClinoPoleDirection})
        input->setMinimumWidth(input->fontMetrics().horizontalAdvance(QStringLiteral("-360.000")) + 16);
    fraFlowMeter = NewFrame(this, QStringLiteral("fraFlowMeter"), "流量計");
    txtFlowMeterUnit = NewBox(fraFlowMeter, QStringLiteral("txtFlowMeterUnit"), 10);
    txtFlowMeterUnit->setText(QStringLiteral("L/min"));
    cmdInitFlowMeterUnit = new QPushButton(QStringLiteral("初期化"), fraFlowMeter);
    cmdInitFlowMeterUnit->setObjectName(QStringLiteral("cmdInitFlowMeterUnit"));

    Frame1_7 = NewFrame(this, QStringLiteral("Frame1_7"), "観測地点座標");
    // The index is the coordinate format and goes to Option2Click: 0 drawing, 1 latitude and
    // longitude, 2 plane rectangular. Picture1 uses the same index for the panel with that
    // format's boxes, so both arrays must keep one order.
    Option2 = {new QRadioButton(QStringLiteral("図面座標"), Frame1_7),
               new QRadioButton(QStringLiteral("緯度・経度"), Frame1_7),
               new QRadioButton(QStringLiteral("平面直角座標"), Frame1_7)};
    for (size_t i = 0; i < 3; ++i)
        Option2[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
    ComHelpZahyo = new QPushButton(Frame1_7);
    ComHelpZahyo->setObjectName(QStringLiteral("ComHelpZahyo"));
    ComHelpZahyo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    ComHelpZahyo->setFixedSize(25, 25);
    Label1_2 = NewLabel(Frame1_7, "標高", QStringLiteral("Label1_2"));
    Text3 = NewNumberBox(Frame1_7, QStringLiteral("Text3"), 13);
    Text4 = NewNumberBox(Frame1_7, QStringLiteral("Text4"), 13);
    Text5 = NewNumberBox(Frame1_7, QStringLiteral("Text5"), 13);
    txtPlaneX = NewNumberBox(Frame1_7, QStringLiteral("txtPlaneX"), 13);
    txtPlaneY = NewNumberBox(Frame1_7, QStringLiteral("txtPlaneY"), 13);
    // Index 0 is degrees, 1 minutes and 2 seconds, in Text6 for latitude and in Text7 for
    // longitude. The seconds box is wider because it takes four decimals: 59.9999 is 7 characters,
    // too long for a box of 4.
    for (size_t i = 0; i < 3; ++i) {
        Text6[i] = NewNumberBox(Frame1_7, QStringLiteral("Text6_%1").arg(i), i == 2 ? 8 : 4);
        Text7[i] = NewNumberBox(Frame1_7, QStringLiteral("Text7_%1").arg(i), i == 2 ? 8 : 4);
        Picture1[i] = new QWidget(Frame1_7);
        Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
    }

    Text11 = NewBox(this, QStringLiteral("Text11"), 50);
    Text12 = NewBox(this, QStringLiteral("Text12"), 50);
    Text13 = NewBox(this, QStringLiteral("Text13"), 50);
    Label1_23 = NewLabel(this, "他現場参照", QStringLiteral("Label1_23"));
    Text14 = NewBox(this, QStringLiteral("Text14"), 50);
    // Text14 only displays. The heading colour as its background sets it apart from the boxes that
    // take input.
    Text14->setReadOnly(true);
    QPalette green = Text14->palette();
    green.setColor(QPalette::Base, SpreadConst::HeadingColor);
    Text14->setPalette(green);

    ComHelp = new QPushButton(QStringLiteral("ヘルプ"), this);
    cmdAncLdmDetailsEdit = new QPushButton(QStringLiteral("諸元入力"), this);
    ComOK = new QPushButton(QStringLiteral("OK"), this);
    ComCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    ComHelp->setObjectName(QStringLiteral("ComHelp"));
    cmdAncLdmDetailsEdit->setObjectName(QStringLiteral("cmdAncLdmDetailsEdit"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
    // Enter is used here to move on to the next field, and the flow unit box lets its keys through
    // to the dialog, so the default has to be off for each button.
    for (QPushButton* b : {ComHelp, cmdAncLdmDetailsEdit, ComOK, ComCancel, ComHelpZahyo, cmdInitFlowMeterUnit})
        b->setAutoDefault(false);
}

// Places the controls, hides those that only some cases need and sets the tab order. A layout
// constructed on a frame becomes that frame's layout and takes over the parentage of what is put
// in it.
void InstPropertyForm::BuildLayout()
{
    auto* top = new QHBoxLayout;
    top->addWidget(Label1_0);
    top->addWidget(Text1);
    top->addStretch(1);
    top->addWidget(SyukyakuLabel);
    top->addWidget(KyakuXCombo);
    top->addWidget(KyakuYCombo);
    top->addWidget(LabelComboLockK);

    auto* kinds = new QGridLayout(Frame1_0);
    // Two columns in the order of the buttons.
    const int perColumn = 6;
    int i = 0;
    // The numbers are kind codes used as keys of Option1 and must be the codes BuildControls made
    // buttons for; operator[] on another key would yield no button. The grid fills downwards: the
    // eighth code, 12, has i = 7 and lands in row 1 of column 1.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 12, 15, 16, 17}) {
        kinds->addWidget(Option1[kind], i % perColumn, i / perColumn);
        ++i;
    }

    auto* interval = new QHBoxLayout(Frame1_1);
    interval->addWidget(Combo1);
    interval->addWidget(LabelComboLock);
    auto* digits = new QHBoxLayout(Frame1_10);
    digits->addWidget(Combo3);
    digits->addWidget(LabelComboLock3);
    auto* gauge = new QHBoxLayout(Frame1_2);
    gauge->addWidget(Combo2);
    gauge->addWidget(LabelComboLock2);
    auto* mode = new QHBoxLayout(Frame1_3);
    mode->addWidget(Option4[0]);
    mode->addWidget(Option4[1]);
    auto* water = new QGridLayout(Frame1_9);
    water->addLayout(Row({Option3[0], Option3[1]}), 0, 0, 1, 2);
    water->addWidget(Label2, 1, 0);
    water->addLayout(Row({Combo4, LabelComboLock4}), 1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(Frame1_1);
    right->addWidget(Frame1_10);
    right->addWidget(Frame1_2);
    right->addWidget(Frame1_3);
    right->addWidget(Frame1_9);
    right->addStretch(1);

    auto* underground = new QGridLayout(Frame1_4);
    underground->addWidget(NewLabel(Frame1_4, "削孔深度"), 0, 0);
    underground->addLayout(Row({Text2, NewLabel(Frame1_4, "m")}), 0, 1);
    underground->addWidget(PipeHeightLabel1, 1, 0);
    underground->addLayout(Row({PipeHeightEdit, PipeHeightLabel2}), 1, 1);
    auto* surface = new QGridLayout(Frame1_5);
    surface->addWidget(NewLabel(Frame1_5, "設置位置"), 0, 0);
    surface->addWidget(Text8, 0, 1);
    auto* other = new QGridLayout(Frame1_6);
    other->addWidget(NewLabel(Frame1_6, "観測値名"), 0, 0);
    other->addWidget(Text9, 0, 1);
    other->addWidget(Label1_19, 1, 0);
    other->addLayout(Row({Text10}), 1, 1);
    auto* clino = new QGridLayout(fraClinoPole);
    clino->addWidget(new ClinoPoleDiagram(fraClinoPole), 0, 2, 3, 1);
    clino->addWidget(NewLabel(fraClinoPole, "閾値1"), 0, 0);
    clino->addLayout(Row({InputClinoPoleTh[0], NewLabel(fraClinoPole, "°/h")}), 0, 1);
    clino->addWidget(NewLabel(fraClinoPole, "閾値2"), 1, 0);
    clino->addLayout(Row({InputClinoPoleTh[1], NewLabel(fraClinoPole, "°/h")}), 1, 1);
    clino->addWidget(NewLabel(fraClinoPole, "設置向き(X-)"), 2, 0);
    clino->addLayout(Row({InputClinoPoleDirection, NewLabel(fraClinoPole, "°")}), 2, 1);
    auto* flow = new QGridLayout(fraFlowMeter);
    flow->addWidget(NewLabel(fraFlowMeter, "単位"), 0, 0);
    flow->addLayout(Row({txtFlowMeterUnit, cmdInitFlowMeterUnit}), 0, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1_0);
    // The frames for the separate instrument types are stacked in one column. A hidden frame takes
    // no room, so those that are shown move together.
    for (QGroupBox* frame : {Frame1_4, Frame1_5, Frame1_6, fraClinoPole, fraFlowMeter})
        left->addWidget(frame);
    left->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(right, 2);

    // Text4 and Text5 were created under Frame1_7 and become children of this panel here, as do
    // the boxes of the other two panels. Hiding a panel therefore hides its boxes and labels with
    // it.
    auto* drawing = new QGridLayout(Picture1[0]);
    drawing->setContentsMargins(0, 0, 0, 0);
    drawing->addWidget(NewLabel(Picture1[0], "X 座標"), 0, 0);
    drawing->addLayout(Row({Text4, NewLabel(Picture1[0], "m")}), 0, 1);
    drawing->addWidget(NewLabel(Picture1[0], "Y 座標"), 1, 0);
    drawing->addLayout(Row({Text5, NewLabel(Picture1[0], "m")}), 1, 1);
    auto* angles = new QGridLayout(Picture1[1]);
    angles->setContentsMargins(0, 0, 0, 0);
    angles->addWidget(NewLabel(Picture1[1], "緯度(北緯)"), 0, 0);
    angles->addLayout(Row({Text6[0], NewLabel(Picture1[1], "度"), Text6[1], NewLabel(Picture1[1], "分"), Text6[2],
                           NewLabel(Picture1[1], "秒")}),
                      0, 1);
    angles->addWidget(NewLabel(Picture1[1], "経度(東経)"), 1, 0);
    angles->addLayout(Row({Text7[0], NewLabel(Picture1[1], "度"), Text7[1], NewLabel(Picture1[1], "分"), Text7[2],
                           NewLabel(Picture1[1], "秒")}),
                      1, 1);
    auto* plane = new QGridLayout(Picture1[2]);
    plane->setContentsMargins(0, 0, 0, 0);
    plane->addWidget(NewLabel(Picture1[2], "平面直角X"), 0, 0);
    plane->addLayout(Row({txtPlaneX, NewLabel(Picture1[2], "m")}), 0, 1);
    plane->addWidget(NewLabel(Picture1[2], "平面直角Y"), 1, 0);
    plane->addLayout(Row({txtPlaneY, NewLabel(Picture1[2], "m")}), 1, 1);

    // The Option2 buttons move from Frame1_7 into this inner frame. They must all move, because
    // they exclude one another only as children of one parent.
    auto* formatFrame = NewFrame(Frame1_7, QStringLiteral("Frame1_8"), "座標の形式");
    auto* formats = new QVBoxLayout(formatFrame);
    for (QRadioButton* b : Option2)
        formats->addWidget(b);
    formats->addWidget(ComHelpZahyo, 0, Qt::AlignRight);
    auto* values = new QVBoxLayout;
    values->addLayout(Row({Label1_2, Text3, NewLabel(Frame1_7, "m")}));
    for (QWidget* picture : Picture1)
        values->addWidget(picture);
    values->addStretch(1);
    auto* position = new QHBoxLayout(Frame1_7);
    position->addWidget(formatFrame);
    position->addLayout(values, 1);

    auto* texts = new QGridLayout;
    texts->addWidget(NewLabel(this, "測線名"), 0, 0);
    texts->addWidget(Text11, 0, 1);
    texts->addWidget(NewLabel(this, "ブロック名"), 1, 0);
    texts->addWidget(Text12, 1, 1);
    texts->addWidget(NewLabel(this, "備考"), 2, 0);
    texts->addWidget(Text13, 2, 1);
    texts->addWidget(Label1_23, 3, 0);
    texts->addWidget(Text14, 3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComHelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdAncLdmDetailsEdit);
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(Frame1_7);
    layout->addLayout(texts);
    layout->addLayout(buttons);
    // Keeps the dialog at its size hint, so it grows or shrinks by itself when a frame is shown or
    // hidden, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // An explicit hide survives the showing of the dialog, so these stay out of sight until code
    // shows them by name. The casts give the list one element type, which the loop needs to deduce
    // it.
    for (QWidget* hidden : {static_cast<QWidget*>(SyukyakuLabel), static_cast<QWidget*>(KyakuXCombo),
                            static_cast<QWidget*>(KyakuYCombo), static_cast<QWidget*>(LabelComboLockK),
                            static_cast<QWidget*>(LabelComboLock), static_cast<QWidget*>(LabelComboLock2),
                            static_cast<QWidget*>(LabelComboLock3), static_cast<QWidget*>(LabelComboLock4),
                            static_cast<QWidget*>(Label1_23), static_cast<QWidget*>(Text14),
                            static_cast<QWidget*>(ComHelp), static_cast<QWidget*>(cmdAncLdmDetailsEdit),
                            static_cast<QWidget*>(fraClinoPole), static_cast<QWidget*>(fraFlowMeter)})
        hidden->setVisible(false);
    ComHelp->setEnabled(false);

    // The tab order is spelled out because it differs from both creation and screen order: the
    // coordinate formats are visited as 1, 2, 0, and the main-leg combos at the top of the form
    // come near the end. A new control has to be added here to get a defined place.
    QList<QWidget*> order = {Text1};
    for (int kind : KindButtons)
        order << Option1[kind];
    order << Text2 << PipeHeightEdit << InputClinoPoleTh[0] << InputClinoPoleTh[1] << InputClinoPoleDirection
          << txtFlowMeterUnit << Combo1 << Combo3 << Option3[0] << Option3[1] << Combo4 << Option2[1] << Option2[2]
          << Option2[0] << Text3 << Text4 << Text5 << txtPlaneX << txtPlaneY << Text14 << Text11 << Text12 << Text13
          << cmdAncLdmDetailsEdit << ComOK << ComCancel << ComHelp << Combo2 << ComHelpZahyo << Text6[0] << Text6[1]
          << Text6[2] << Text7[0] << Text7[1] << Text7[2] << Option4[0] << Option4[1] << Text8 << Text9 << Text10
          << KyakuXCombo << KyakuYCombo << cmdInitFlowMeterUnit;
    // Links each entry to the one before it, so the loop starts at 1. The calls must run in list
    // order, since each builds on the chain made so far.
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

namespace {

const QString LengthRange = QStringLiteral("-9999999.999～9999999.999");

} // namespace

// Connects the fields to their leave checks, the keyboard filter and the click handlers. It relies
// on the controls existing and runs once, from the constructor.
void InstPropertyForm::WireRules()
{
    // The rules are static because the checks run long after this function has returned and refer
    // to them directly or through pointers. A blank pipe height counts as 0, unlike the other
    // numbers here, which have a missing marker as their empty value.
    static const NumberRule pipeRule{0, 9.999, 1, 3, QStringLiteral("0.000～9.999"), 0, 1, 5, false};
    static const NumberRule depthRule{1.00, 250.00, 3, 2,
                                      QStringLiteral("1.00～") + QString::number(250.0, 'f', 2),
                                      MissingValue, 3, 5, false};
    static const NumberRule elevationRule{-999.999, 9999.999, 4, 3, QStringLiteral("-999.999～9999.999"),
                                          MissingValue, 4, 9, false};
    static const NumberRule lengthRule{-9999999.999, 9999999.999, 7, 3, LengthRange, MissingValue, 7, 9, false};
    // Whole-number rules use MissingInt16 as their marker because LeaveNumber and Display pass
    // their values through int16_t.
    static const NumberRule latDegrees{0, 90, 2, 0, QStringLiteral("0～90"), MissingInt16, 3, 4, true};
    static const NumberRule lonDegrees{0, 180, 3, 0, QStringLiteral("0～180"), MissingInt16, 3, 4, true};
    static const NumberRule minutes{0, 59, 2, 0, QStringLiteral("0～59"), MissingInt16, 3, 4, true};
    static const NumberRule seconds{0, 59.9999, 2, 4, QStringLiteral("0.0～59.9999"), MissingInt16, 3, 3, false};

    checks_->Add(Text1, [this] { return LeaveName(); });
    // The drilling depth has its own method instead of a plain LeaveNumber, because the check must
    // be passed over while the box is disabled.
    checks_->Add(Text2, [this] { return CheckDrillDepth(); });
    checks_->Add(PipeHeightEdit, [this] { return LeaveNumber(PipeHeightEdit, pipeRule, EditPipeHeight); });
    checks_->Add(Text3, [this] { return LeaveNumber(Text3, elevationRule, EditElevation); });
    checks_->Add(Text4, [this] { return LeaveNumber(Text4, lengthRule, EditX); });
    checks_->Add(Text5, [this] { return LeaveNumber(Text5, lengthRule, EditY); });
    checks_->Add(txtPlaneX, [this] { return LeaveNumber(txtPlaneX, lengthRule, EditPlaneX); });
    checks_->Add(txtPlaneY, [this] { return LeaveNumber(txtPlaneY, lengthRule, EditPlaneY); });
    const std::array<const NumberRule*, 3> latRules = {&latDegrees, &minutes, &seconds};
    const std::array<const NumberRule*, 3> lonRules = {&lonDegrees, &minutes, &seconds};
    for (size_t i = 0; i < 3; ++i) {
        // The index and the rule pointer are captured by value, since the loop variable and the
        // arrays of rules are gone when the check runs. For i = 2 the latitude box is tested as
        // seconds and stored in EditLatitude[2].
        checks_->Add(Text6[i], [this, i, rule = latRules[i]] { return LeaveNumber(Text6[i], *rule, EditLatitude[i]); });
        checks_->Add(Text7[i], [this, i, rule = lonRules[i]] { return LeaveNumber(Text7[i], *rule, EditLongitude[i]); });
    }
    // The limits are CP932 bytes, not characters: 30 allows 30 half-width or 15 full-width
    // characters.
    checks_->Add(Text8, [this] { return LeaveText(Text8, 30, EditInstallPlace); });
    checks_->Add(Text9, [this] { return LeaveText(Text9, 20, EditValueName); });
    checks_->Add(Text10, [this] { return LeaveText(Text10, 10, EditValueUnit); });
    checks_->Add(Text11, [this] { return LeaveText(Text11, 50, EditLineName); });
    checks_->Add(Text12, [this] { return LeaveText(Text12, 50, EditBlockName); });
    checks_->Add(Text13, [this] { return LeaveText(Text13, 50, EditRemark); });
    // The flow unit is trimmed before it is stored and is never refused, so this check always lets
    // the focus leave. The box itself keeps the text as typed.
    checks_->Add(txtFlowMeterUnit, [this] {
        const QString unit = txtFlowMeterUnit->text().trimmed();
        if (unit != EditFlowUnit)
            EditFlowUnit = unit;
        return true;
    });
    // Cancel is registered as the target that needs no check, so that a wrong entry does not keep
    // the user from giving up the edit.
    checks_->SetNoCheckTarget(ComCancel);

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, txtPlaneX, txtPlaneY, PipeHeightEdit, Text8, Text9,
                           Text10, Text11, Text12, Text13, Text14})
        FormModule::UseEntryConvention(box);
    for (size_t i = 0; i < 3; ++i) {
        FormModule::UseEntryConvention(Text6[i]);
        FormModule::UseEntryConvention(Text7[i]);
    }
    // The flow unit selects its text on getting the focus but keeps its keys.
    txtFlowMeterUnit->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3),
                       static_cast<QWidget*>(Combo4), static_cast<QWidget*>(KyakuXCombo),
                       static_cast<QWidget*>(KyakuYCombo)})
        w->installEventFilter(this);
    for (auto& [kind, button] : Option1)
        button->installEventFilter(this);
    for (QRadioButton* b : {Option2[0], Option2[1], Option2[2], Option3[0], Option3[1], Option4[0], Option4[1]})
        b->installEventFilter(this);

    // idClicked, clicked and activated are sent for user actions only. Code that checks a button
    // or sets a combo index itself must also set the index member or call the handler, or the form
    // and its state drift apart.
    connect(option1Group_, &QButtonGroup::idClicked, this, [this](int kind) { KindLayout(kind); });
    for (int i = 0; i < 3; ++i)
        connect(Option2[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option2Click(i); });
    for (int i = 0; i < 2; ++i) {
        connect(Option3[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option3Click(i); });
        connect(Option4[size_t(i)], &QRadioButton::clicked, this, [this, i] { opIndex4 = int16_t(i); });
    }
    connect(Combo1, &QComboBox::activated, this, [this](int i) { cbIndex1 = int16_t(i); });
    connect(Combo2, &QComboBox::activated, this, [this](int i) { cbIndex2 = int16_t(i); });
    connect(Combo3, &QComboBox::activated, this, [this](int i) { cbIndex3 = int16_t(i); });
    connect(Combo4, &QComboBox::activated, this, [this](int i) { cbIndex4 = int16_t(i); });
    // The button sets both the box and EditFlowUnit, because setText does not run the leave check
    // that otherwise copies one to the other.
    connect(cmdInitFlowMeterUnit, &QPushButton::clicked, this, [this] {
        txtFlowMeterUnit->setText(QStringLiteral("L/min"));
        EditFlowUnit = QStringLiteral("L/min");
    });
    connect(ComHelpZahyo, &QPushButton::clicked, this, [] { GenbaModule::ShowCoordFormatHelp(); });
    connect(cmdAncLdmDetailsEdit, &QPushButton::clicked, this, &InstPropertyForm::AnchorDetailsClick);
    connect(ComOK, &QPushButton::clicked, this, &InstPropertyForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Serves two purposes: selecting the flow unit's text when it gets the focus, and moving on with
// Enter from combos and option buttons. The focus event is passed on so that the box still handles
// it, while a used Enter is swallowed so that neither the control nor the dialog acts on it. Other
// keys, such as arrows and space, keep their normal effect.
bool InstPropertyForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFlowMeterUnit && event->type() == QEvent::FocusIn && FormModule::FocusMoved(*event))
        FormModule::SelectAllOnFocus(txtFlowMeterUnit);
    if (event->type() == QEvent::KeyPress && watched != txtFlowMeterUnit) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Combos, option buttons and the main-leg choices move on with Enter only.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FormModule::FocusNext(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InstPropertyForm::ShowFailure(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

// Turns an accepted value into the text of its box, blank for a missing one. Both outcomes of
// LeaveNumber use it, so accepted and restored values look alike.
QString InstPropertyForm::Display(const NumberRule& rule, double value) const
{
    if (rule.whole)
        return TypeModule::FormatIntOrBlank(int16_t(value), MissingInt16, rule.minusColumn, rule.width);
    // A rule whose empty value is 0 must still show a 0 as a number. Its blank marker is therefore
    // replaced by MissingValue: a pipe height of 0 is displayed as a number, while a drilling
    // depth equal to MissingValue is left blank.
    return TypeModule::FormatNumberOrBlank(value, rule.emptyValue == 0 ? MissingValue : rule.emptyValue,
                                           rule.minusColumn, rule.width, rule.decimals);
}

// Tests the text against the rule and updates value only when it passes. False means that the user
// has been warned and the box shows the previous value again. With the pipe rule, 12 is above
// 9.999: the warning names the range 0.000～9.999 and value stays as it was.
bool InstPropertyForm::LeaveNumber(QLineEdit* box, const NumberRule& rule, double& value)
{
    // A read-only box passes untested, so its value is not rewritten from the displayed, rounded
    // text.
    if (box->isReadOnly())
        return true;
    const int16_t result =
        TypeModule::CheckNumericText(box->text(), rule.minimum, rule.maximum, rule.intDigits, rule.decimals);
    if (result != CheckValid) {
        ShowFailure(TypeModule::GetInputRangeMessage(result, rule.rangeText));
        box->setText(Display(rule, value));
        return false;
    }
    // Text that cannot be read as a number, such as a blank, becomes the rule's marker. The box is
    // then rewritten from the stored value, so an elevation typed as 12.5 appears with the rule's
    // three decimals.
    value = rule.whole ? double(TypeModule::TextToIntOr(box->text(), MissingInt16))
                       : TypeModule::TextToDoubleOr(box->text(), rule.emptyValue);
    box->setText(Display(rule, value));
    return true;
}

// Accepts text by its length in CP932 bytes and stores it exactly as typed, without trimming. With
// a limit of 30, 15 kanji take 30 bytes and pass, while 16 take 32 and are refused; the box then
// returns to the last accepted text.
bool InstPropertyForm::LeaveText(QLineEdit* box, int limit, QString& value)
{
    if (box->isReadOnly())
        return true;
    if (Cp932::ByteLength(box->text()) <= limit) {
        value = box->text();
        return true;
    }
    ShowFailure(TypeModule::GetInputRangeMessage(CheckOutOfRange, QStringLiteral("半角%1文字").arg(limit)));
    box->setText(value);
    return false;
}

bool InstPropertyForm::CheckDrillDepth()
{
    static const NumberRule depthRule{1.00, 250.00, 3, 2, QStringLiteral("1.00～") + QString::number(250.0, 'f', 2),
                                      MissingValue, 3, 5, false};
    // A disabled box counts as valid and EditDepth keeps its value. Otherwise a depth from 1.00 to
    // 250.00 is accepted, so 0.5 is refused.
    if (!Text2->isEnabled())
        return true;
    return LeaveNumber(Text2, depthRule, EditDepth);
}

// Cleans the name, then tests its length, its characters and its uniqueness, stopping at the first
// failure so that the user gets one message. EditName changes only after all the tests, which is
// why a refusal can restore the box from it.
bool InstPropertyForm::LeaveName()
{
    if (Text1->isReadOnly())
        return true;
    QString name = FileModule::TrimBlanks(Text1->text());
    FileModule::RemoveCrLf(name);
    // The cleaned name is written back before the tests, so the box shows exactly the text that is
    // tested and stored.
    Text1->setText(name);
    QString refusal;
    if (Cp932::ByteLength(name) > 60)
        refusal = TypeModule::GetInputRangeMessage(CheckOutOfRange, QStringLiteral("半角") + QString::number(60) +
                                                                        QStringLiteral("文字"));
    else if (!FileModule::IsValidFileName(name))
        refusal = FileModule::InvalidNameMessage();
    if (!refusal.isEmpty()) {
        ShowFailure(refusal);
        Text1->setText(EditName);
        return false;
    }
    // Each kind's check shows its own warning; the first that finds the name ends the scan.
    for (int kind : {KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindGps, KindOther,
                     KindClinoPole, KindAnchorLdm, KindFlowMeter}) {
        // A kind that is not registered or has no name check cannot clash and is passed over.
        const KindDescriptor* d = KindRegistry::Find(kind);
        if (!d || !d->CheckNameUnique)
            continue;
        // The item being edited must not clash with itself, so its own slot is left out of the
        // search; -1 leaves out none. A borehole instrument that observes water shares its name
        // with its water item, so that slot is left out too. For an inclinometer in slot 4 with
        // its water in slot 2, the inclinometer check skips 4, the water check skips 2 and the
        // others skip nothing.
        int32_t passOver = -1;
        if (kind == opIndex1)
            passOver = InstIndex;
        else if (kind == KindWater && opIndex1 >= KindInclino && opIndex1 <= KindStratum && Option3[0]->isChecked())
            passOver = WaterIndex;
        // An empty name is not searched for; whether it is allowed was settled by IsValidFileName
        // above.
        if (!name.isEmpty() && d->CheckNameUnique(name, passOver)) {
            Text1->setText(EditName);
            return false;
        }
    }
    EditName = name;
    return true;
}

// Opens the editor for the anchor's reference loads through a hook, and does nothing while the
// hook is unset.
void InstPropertyForm::AnchorDetailsClick()
{
    if (!InstrumentPropertyAccess::EditAnchorReferenceLoads)
        return;
    // The editor works on a copy, so cancelling it leaves EditReferenceLoads untouched.
    // ReferenceLoadsEdited is set on acceptance, even if no load was changed.
    std::array<double, 6> loads = EditReferenceLoads;
    if (InstrumentPropertyAccess::EditAnchorReferenceLoads(this, loads)) {
        EditReferenceLoads = loads;
        ReferenceLoadsEdited = true;
    }
}
