/*
 * Builds the weather gauge dialog, lays it out and checks what is typed, keeping a set of working
 * values apart from the stored record. Each box has a leave check that either copies its text into
 * a working value or warns and puts the last accepted value back, so the working values hold
 * accepted input only. Radio buttons and the interval list write their choice straight into the
 * working state. OK checks the box in hand and then the rules that span several fields, sets
 * UnloadFlg and closes. Storing happens in done(), and only while UnloadFlg is set, so Cancel
 * leaves the record as it was.
 */
#include "instruments/weather/WetPropertyForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int32_t HelpTopic = 20400;
// Both limits count CP932 bytes, not characters: 60 bytes hold 60 half-width or 30 full-width
// characters, and 50 bytes hold 25 full-width ones.
constexpr int NameLimit = 60;
constexpr int TextLimit = 50;

// The width is measured in zeros of the box's own font plus 16 pixels for frame and margins, so it
// follows the font in use. It is a minimum only; a layout may stretch the box.
QLineEdit* NewBox(QWidget* parent, const QString& name, int widthChars)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(widthChars, QLatin1Char('0'))) + 16);
    return box;
}

// Making the maximum width equal to the minimum fixes the size, so numeric boxes keep their width
// while the layout stretches around them.
QLineEdit* NewNumberBox(QWidget* parent, const QString& name, int widthChars)
{
    QLineEdit* box = NewBox(parent, name, widthChars);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(box->minimumWidth());
    return box;
}

// Captions come in as UTF-8 bytes and are decoded here. Only labels that the code handles later
// need an object name; plain captions stay unnamed.
QLabel* NewLabel(QWidget* parent, const char* text, const QString& name = {})
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// The closing stretch takes up spare width and keeps the widgets packed to the left. The returned
// layout has no parent yet, so the caller must add it to another layout, which then owns it.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch(1);
    return row;
}

// The coordinate-format help button's picture: a red question mark on a pale blue square.
QPixmap QuestionPicture()
{
    QPixmap picture(21, 21);
    picture.fill(QColor(200, 225, 255));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setBold(true);
    // The size is given in pixels, not points, so the glyph fits the 21 pixel picture whatever the
    // screen resolution.
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

} // namespace

// The three build steps depend on their order: BuildLayout and WireRules use the control pointers
// that BuildControls sets. The angle arrays are filled with the missing mark because their default
// of 0 would be a valid angle.
WetPropertyForm::WetPropertyForm(QWidget* parent)
    : QDialog(parent)
    , checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("WetPropertyForm"));
    setWindowTitle(QStringLiteral("気象情報の設定"));
    setModal(true);
    workLatitude_.fill(MissingInt16);
    workLongitude_.fill(MissingInt16);
    BuildControls();
    BuildLayout();
    WireRules();
}

WetPropertyForm::~WetPropertyForm() = default;

// Creates the controls with the dialog or a coordinate page as parent; BuildLayout moves many of
// them into their frames afterwards. No record data is touched here, since the dialog is filled
// anew at each showing.
void WetPropertyForm::BuildControls()
{
    Text1 = NewBox(this, QStringLiteral("Text1"), 30);
    // Replaces the minimum width set by NewBox with room for 20 full-width characters.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(20, QChar(u'計'))) + 16);

    kindGroup_ = new QButtonGroup(this);
    const char* kindCaptions[] = {"降水量", "積雪量", "融雪量", "気温"};
    // The captions follow the order of the kind codes, so the code less KindRain is the index: for
    // rain 7 - 7 = 0, for air temperature 10 - 7 = 3. A new kind needs a caption at the matching
    // place.
    for (int kind = KindRain; kind <= KindTemperat; ++kind) {
        auto* button = new QRadioButton(QString::fromUtf8(kindCaptions[kind - KindRain]), this);
        button->setObjectName(QStringLiteral("Option1_%1").arg(kind));
        // The buttons start disabled. Loading enables all of them for a new gauge, but only the
        // gauge's own kind for an existing one.
        button->setEnabled(false);
        // The button's id in the group is the kind code itself, so a click delivers the kind
        // without any conversion.
        kindGroup_->addButton(button, kind);
        Option1[kind] = button;
    }
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The index in this list is stored as the gauge's interval, so the entries must keep their
    // order.
    Combo1->addItems({QStringLiteral("年月日"), QStringLiteral("年月日時"), QStringLiteral("年月日時分")});
    LabelComboLock = NewLabel(this, "コンボロック", QStringLiteral("LabelComboLock"));
    Text2 = NewBox(this, QStringLiteral("Text2"), 50);

    // The index here is the stored coordinate type and also the index of the page in Picture1: 0
    // drawing, 1 latitude and longitude, 2 plane rectangular. The order must stay the same in all
    // three.
    Option2 = {new QRadioButton(QStringLiteral("図面座標"), this), new QRadioButton(QStringLiteral("緯度・経度"), this),
               new QRadioButton(QStringLiteral("平面直角座標"), this)};
    for (size_t i = 0; i < 3; ++i)
        Option2[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
    ComHelpZahyo = new QPushButton(this);
    ComHelpZahyo->setObjectName(QStringLiteral("ComHelpZahyo"));
    ComHelpZahyo->setIcon(QIcon(QuestionPicture()));
    ComHelpZahyo->setIconSize(QSize(21, 21));
    ComHelpZahyo->setFixedSize(27, 27);
    Text3 = NewNumberBox(this, QStringLiteral("Text3"), 13);
    // The three coordinate pages lie on top of each other and one shows at a time. Boxes on a
    // covered page still exist and keep their text.
    pictures_ = new QStackedWidget(this);
    for (size_t i = 0; i < 3; ++i) {
        Picture1[i] = new QWidget(pictures_);
        Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        pictures_->addWidget(Picture1[i]);
    }
    Text4 = NewNumberBox(Picture1[0], QStringLiteral("Text4"), 13);
    Text5 = NewNumberBox(Picture1[0], QStringLiteral("Text5"), 13);
    for (size_t i = 0; i < 3; ++i) {
        // The seconds box, index 2, is twice as wide because it takes four decimals, as in
        // 59.9999; degrees and minutes are whole numbers.
        Text6[i] = NewNumberBox(Picture1[1], QStringLiteral("Text6_%1").arg(i), i == 2 ? 8 : 4);
        Text7[i] = NewNumberBox(Picture1[1], QStringLiteral("Text7_%1").arg(i), i == 2 ? 8 : 4);
    }
    txtPlaneX = NewNumberBox(Picture1[2], QStringLiteral("txtPlaneX"), 13);
    txtPlaneY = NewNumberBox(Picture1[2], QStringLiteral("txtPlaneY"), 13);

    Text8 = NewBox(this, QStringLiteral("Text8"), 50);
    Label1_17 = NewLabel(this, "他現場参照", QStringLiteral("Label1_17"));
    Text9 = NewBox(this, QStringLiteral("Text9"), 50);
    // This box is read-only for good and has its own colour, which is why loading skips it when it
    // unlocks the other boxes.
    Text9->setReadOnly(true);
    QPalette lightRed = Text9->palette();
    lightRed.setColor(QPalette::Base, QColor(255, 192, 192));
    Text9->setPalette(lightRed);

    ComHelp = new QPushButton(QStringLiteral("ヘルプ"), this);
    ComOK = new QPushButton(QStringLiteral("OK"), this);
    ComCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    ComHelp->setObjectName(QStringLiteral("ComHelp"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a line edit
    // would then press one of them. Here Enter serves to move through the fields.
    for (QPushButton* b : {ComHelp, ComOK, ComCancel, ComHelpZahyo})
        b->setAutoDefault(false);
}

// Puts the controls into nested frames and sets the tab order. Controls made as children of the
// dialog are given the frame that holds them as parent, since a layout can only manage children of
// its own widget.
void WetPropertyForm::BuildLayout()
{
    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("Shape1"));
    content->setFrameShape(QFrame::Box);

    auto* kindFrame = new QGroupBox(QStringLiteral("観測の種類"), content);
    auto* kinds = new QHBoxLayout(kindFrame);
    for (auto& [kind, button] : Option1) {
        button->setParent(kindFrame);
        kinds->addWidget(button);
    }
    auto* intervalFrame = new QGroupBox(QStringLiteral("観測間隔"), content);
    Combo1->setParent(intervalFrame);
    LabelComboLock->setParent(intervalFrame);
    auto* interval = new QHBoxLayout(intervalFrame);
    interval->addWidget(Combo1);
    interval->addWidget(LabelComboLock);
    // The label takes the list's place when the interval is locked; an equal minimum width keeps
    // the frame from shrinking at the swap.
    LabelComboLock->setMinimumWidth(Combo1->sizeHint().width());
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(kindFrame, 1);
    kindRow->addWidget(intervalFrame);

    auto* names = new QGridLayout;
    names->addWidget(NewLabel(content, "計器名"), 0, 0);
    names->addWidget(Text1, 0, 1);
    names->addLayout(kindRow, 1, 0, 1, 2);
    names->addWidget(NewLabel(content, "観測地点名"), 2, 0);
    names->addWidget(Text2, 2, 1);

    auto* positionFrame = new QGroupBox(QStringLiteral("観測地点座標"), content);
    auto* formatFrame = new QGroupBox(QStringLiteral("座標の形式"), positionFrame);
    auto* formats = new QGridLayout(formatFrame);
    // The options appear in the order 1, 2, 0. Only the grid rows differ from the index order; the
    // indexes still name the coordinate types.
    formats->addWidget(Option2[1], 0, 0);
    formats->addWidget(ComHelpZahyo, 0, 1, Qt::AlignRight | Qt::AlignTop);
    formats->addWidget(Option2[2], 1, 0, 1, 2);
    formats->addWidget(Option2[0], 2, 0, 1, 2);
    for (QRadioButton* b : Option2)
        b->setParent(formatFrame);
    ComHelpZahyo->setParent(formatFrame);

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

    Text3->setParent(positionFrame);
    pictures_->setParent(positionFrame);
    auto* values = new QVBoxLayout;
    values->addLayout(Row({NewLabel(positionFrame, "観測地点標高"), Text3, NewLabel(positionFrame, "m")}));
    values->addWidget(pictures_);
    values->addStretch(1);
    auto* position = new QHBoxLayout(positionFrame);
    position->addWidget(formatFrame);
    position->addLayout(values, 1);

    auto* texts = new QGridLayout;
    texts->addWidget(NewLabel(content, "備考"), 0, 0);
    texts->addWidget(Text8, 0, 1);
    texts->addWidget(Label1_17, 1, 0);
    texts->addWidget(Text9, 1, 1);
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text8),
                       static_cast<QWidget*>(Text9), static_cast<QWidget*>(Label1_17)})
        w->setParent(content);

    auto* inner = new QVBoxLayout(content);
    inner->addLayout(names);
    inner->addWidget(positionFrame);
    inner->addLayout(texts);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComHelp);
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content);
    layout->addLayout(buttons);
    // The dialog always takes the size its layout asks for and the user cannot resize it, so
    // showing or hiding a row also adjusts the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A child that is not hidden explicitly appears together with its parent. These three are
    // shown only for a locked interval or a gauge of another site.
    LabelComboLock->setVisible(false);
    Label1_17->setVisible(false);
    Text9->setVisible(false);

    // Focus runs through the list pair by pair. Option1 is a map, so its buttons come in ascending
    // kind order, and Option2 follows its order on screen. A control left out of the list would
    // have no defined place in the chain.
    QList<QWidget*> order = {Text1, Text9};
    for (auto& [kind, button] : Option1)
        order << button;
    order << Combo1 << Text2 << Option2[1] << Option2[2] << Option2[0] << Text3 << Text4 << Text5 << Text6[0]
          << Text6[1] << Text6[2] << Text7[0] << Text7[1] << Text7[2] << txtPlaneX << txtPlaneY << Text8 << ComOK
          << ComCancel << ComHelp << ComHelpZahyo;
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

namespace {

// Shown in the warnings for drawing and plane coordinates. It repeats the numeric limits of their
// rules, so both must be changed together.
const QString LengthRange = QStringLiteral("-9999999.999～9999999.999");

} // namespace

// Connects each control to the working value behind it. The rules are static because the leave
// checks run long after this method has returned and still refer to them.
void WetPropertyForm::WireRules()
{
    static const NumberRule elevationRule{-999.999, 9999.999, 4, 3, QStringLiteral("-999.999～9999.999"),
                                          MissingValue, 4, 9, false};
    static const NumberRule lengthRule{-9999999.999, 9999999.999, 7, 3, LengthRange, MissingValue, 7, 9, false};
    // Missing angles use MissingInt16, also in the seconds rule, since the stored angle parts are
    // 16-bit numbers; lengths and heights use MissingValue.
    static const NumberRule latDegrees{0, 90, 2, 0, QStringLiteral("0～90"), MissingInt16, 3, 4, true};
    static const NumberRule lonDegrees{0, 180, 3, 0, QStringLiteral("0～180"), MissingInt16, 3, 4, true};
    static const NumberRule minutes{0, 59, 2, 0, QStringLiteral("0～59"), MissingInt16, 3, 4, true};
    static const NumberRule seconds{0, 59.9999, 2, 4, QStringLiteral("0.0～59.9999"), MissingInt16, 3, 3, false};

    checks_->Add(Text1, [this] { return LeaveName(); });
    checks_->Add(Text2, [this] { return LeaveText(Text2, workPointName_); });
    checks_->Add(Text8, [this] { return LeaveText(Text8, workRemarks_); });
    checks_->Add(Text3, [this] { return LeaveNumber(Text3, elevationRule, workElevation_); });
    checks_->Add(Text4, [this] { return LeaveNumber(Text4, lengthRule, workX_); });
    checks_->Add(Text5, [this] { return LeaveNumber(Text5, lengthRule, workY_); });
    checks_->Add(txtPlaneX, [this] { return CheckPlaneText(txtPlaneX, workPlaneX_); });
    checks_->Add(txtPlaneY, [this] { return CheckPlaneText(txtPlaneY, workPlaneY_); });
    // The arrays pair the box index with its rule: 0 degrees, 1 minutes, 2 seconds. Latitude and
    // longitude differ only in the limit for degrees, 90 against 180.
    const std::array<const NumberRule*, 3> latRules = {&latDegrees, &minutes, &seconds};
    const std::array<const NumberRule*, 3> lonRules = {&lonDegrees, &minutes, &seconds};
    for (size_t i = 0; i < 3; ++i) {
        // The rule pointer is captured by value and points to a static rule, so it stays valid
        // after the local arrays are gone.
        checks_->Add(Text6[i], [this, i, rule = latRules[i]] { return LeaveNumber(Text6[i], *rule, workLatitude_[i]); });
        checks_->Add(Text7[i], [this, i, rule = lonRules[i]] { return LeaveNumber(Text7[i], *rule, workLongitude_[i]); });
    }
    checks_->SetNoCheckTarget(ComCancel);

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, txtPlaneX, txtPlaneY, Text8, Text9})
        FormModule::UseEntryConvention(box);
    for (size_t i = 0; i < 3; ++i) {
        FormModule::UseEntryConvention(Text6[i]);
        FormModule::UseEntryConvention(Text7[i]);
    }
    // The interval list and the option buttons move on with Enter only.
    Combo1->installEventFilter(this);
    for (auto& [kind, button] : Option1)
        button->installEventFilter(this);
    for (QRadioButton* b : Option2)
        b->installEventFilter(this);

    // idClicked, clicked and activated report user actions only. Setting a button or the list from
    // code does not reach these handlers, so loading must set the working values itself.
    connect(kindGroup_, &QButtonGroup::idClicked, this, [this](int kind) { selectedKind_ = int16_t(kind); });
    for (int i = 0; i < 3; ++i)
        connect(Option2[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option2Click(i); });
    connect(Combo1, &QComboBox::activated, this, [this](int i) { inputInterval_ = int16_t(i); });
    connect(ComHelpZahyo, &QPushButton::clicked, this, [] { GenbaModule::ShowCoordFormatHelp(); });
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
    connect(ComOK, &QPushButton::clicked, this, &WetPropertyForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Receives the keys of the interval list and the option buttons. Return and the keypad's Enter
// move the focus on, and returning true keeps the key from the control and the dialog; other
// events take the normal path.
bool WetPropertyForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FormModule::FocusNext(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Also called while loading, with a type already limited to 0 to 2, because the index goes into
// Picture1 unchecked. Only the page changes; the values of the other two formats are kept and
// stored as well.
void WetPropertyForm::Option2Click(int index)
{
    coordType_ = int16_t(index);
    pictures_->setCurrentWidget(Picture1[size_t(index)]);
}

void WetPropertyForm::ShowWarning(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

// Whole values pass through a 16-bit integer, so the value must be within the rule's limits or be
// MissingInt16. Empty values show as blank text.
QString WetPropertyForm::Display(const NumberRule& rule, double value) const
{
    if (rule.whole)
        return TypeModule::FormatIntOrBlank(int16_t(value), MissingInt16, rule.minusColumn, rule.width);
    return TypeModule::FormatNumberOrBlank(value, rule.emptyValue, rule.minusColumn, rule.width, rule.decimals);
}

// Leaves the working value untouched unless the text passes. With 30 accepted as minutes, typing
// 75 exceeds the limit of 59: the user is warned, the box shows 30 again and false is returned. A
// read-only box passes without being parsed, so locked values cannot change.
bool WetPropertyForm::LeaveNumber(QLineEdit* box, const NumberRule& rule, double& value)
{
    if (box->isReadOnly())
        return true;
    const int16_t result =
        TypeModule::CheckNumericText(box->text(), rule.minimum, rule.maximum, rule.intDigits, rule.decimals);
    if (result != CheckValid) {
        ShowWarning(TypeModule::GetInputRangeMessage(result, rule.rangeText));
        box->setText(Display(rule, value));
        return false;
    }
    // Text that gives no number, such as an empty box, becomes the rule's missing value instead of
    // 0, which would be a real coordinate.
    value = rule.whole ? double(TypeModule::TextToIntOr(box->text(), MissingInt16))
                       : TypeModule::TextToDoubleOr(box->text(), rule.emptyValue);
    // Writing the accepted value back brings the entry into the standard column form.
    box->setText(Display(rule, value));
    return true;
}

// Plane coordinates are held as text, so the value is converted, checked by LeaveNumber and
// written back only when accepted. Fifteen significant digits are ample for the 7 integer digits
// and 3 decimals allowed: -36258.125 stays "-36258.125".
bool WetPropertyForm::CheckPlaneText(QLineEdit* box, QString& value)
{
    static const NumberRule planeRule{-9999999.999, 9999999.999, 7, 3, LengthRange, MissingValue, 7, 9, false};
    double number = value.toDouble();
    const bool accepted = LeaveNumber(box, planeRule, number);
    if (accepted)
        value = QString::number(number, 'g', 15);
    return accepted;
}

// The text is taken as typed, without trimming. When it is too long the last accepted text returns
// to the box, so the user's longer entry is lost.
bool WetPropertyForm::LeaveText(QLineEdit* box, QString& value)
{
    if (box->isReadOnly())
        return true;
    if (Cp932::ByteLength(box->text()) <= TextLimit) {
        value = box->text();
        return true;
    }
    ShowWarning(TypeModule::GetInputRangeMessage(CheckOutOfRange, QStringLiteral("半角%1文字").arg(TextLimit)));
    box->setText(value);
    return false;
}

// The name must be valid as a file name because the gauge's data file depends on it. Blanks and
// line breaks are removed first, so the length and uniqueness checks see the name that will be
// stored.
bool WetPropertyForm::LeaveName()
{
    if (Text1->isReadOnly())
        return true;
    QString name = FileModule::TrimBlanks(Text1->text());
    FileModule::RemoveCrLf(name);
    Text1->setText(name);
    QString refusal;
    if (Cp932::ByteLength(name) > NameLimit)
        refusal = TypeModule::GetInputRangeMessage(CheckOutOfRange, QStringLiteral("半角%1文字").arg(NameLimit));
    else if (!FileModule::IsValidFileName(name))
        refusal = FileModule::InvalidNameMessage();
    if (!refusal.isEmpty())
        ShowWarning(refusal);
    // CheckWeatherNameUnique answers true when the name must be refused, despite its wording. It
    // runs only if the earlier checks passed; recordIndex_ identifies the gauge being edited and
    // is -1 for a new one.
    if (!refusal.isEmpty() || WeatherModule::CheckWeatherNameUnique(selectedKind_, name, recordIndex_)) {
        Text1->setText(workName_);
        return false;
    }
    workName_ = name;
    return true;
}

// Checks what a single box cannot judge: a missing name, the interval against the kind, and the
// name against the final kind. The first failure ends the check.
bool WetPropertyForm::CheckInput()
{
    // In the settings of an existing gauge the interval list is disabled and hidden, so the focus
    // then stays where it is.
    const auto focusIfPossible = [](QWidget* control) {
        if (control->isEnabled() && control->isVisible())
            FormModule::EnterAnew(*control);
    };
    if (workName_.isEmpty()) {
        ShowWarning(QStringLiteral("計器名が入力されていません。"));
        focusIfPossible(Text1);
        return false;
    }
    // Tested at OK because kind and interval can be chosen in either order. A new air temperature
    // gauge with 年月日時分 stops here.
    if (selectedKind_ != KindRain && inputInterval_ == IntervalMinute) {
        MessageBoxes::Show(this, QStringLiteral("観測間隔を「年月日時分」に設定できるのは降水量のみです"),
                           MessageBoxes::Icon::None);
        focusIfPossible(Combo1);
        return false;
    }
    // The name was checked against the kind selected when it was typed; the
    // kind may have changed since, and a second gauge of one kind and name
    // would share its data file with the first.
    if (WeatherModule::CheckWeatherNameUnique(selectedKind_, workName_, recordIndex_)) {
        focusIfPossible(Text1);
        return false;
    }
    return true;
}

void WetPropertyForm::ComOKClick()
{
    // OK reached with Enter leaves no box: the box in hand is checked first.
    if (!found_ || !checks_->CheckFocusedBox() || !CheckInput())
        return;
    // Must be set before accept(), which calls done(), where the flag decides whether the values
    // are stored.
    UnloadFlg = -1;
    accept();
}

// OK, Cancel and Escape all end here. Storing comes before the base call closes the dialog, so the
// caller finds the record, Kind and InfoName up to date when the modal call returns.
void WetPropertyForm::done(int result)
{
    if (UnloadFlg)
        ApplyToRecord();
    QDialog::done(result);
}
