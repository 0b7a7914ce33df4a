/*
 * Runs the modal dialog that turns one data set into a daily one under a new name. ShowForm stores
 * the source's kind, name and table position and presets the conversion choice; Load then fits the
 * widgets to the kind and may override that choice. The radio buttons write into convertType_ and
 * inputType_, which Convert hands to the conversion functions. OKButton_Click checks the name,
 * converts the source and, where a water level and a borehole are paired, the partner too, then
 * sets result_ and closes. Load hides and disables widgets without restoring them all, so one
 * instance is meant for one source.
 */
#include "exchange/derived/DataConvertDay.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "exchange/derived/DataConvertDepht1Module.h"
#include "exchange/derived/DataConvertDepht2Module.h"
#include "exchange/derived/DataConvertModule.h"
#include "exchange/derived/DerivedKinds.h"
#include "exchange/derived/NewItemName.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t HelpTopic = 90500;
// Value of convertType_ for the third radio button, which Load shows for the two borehole kinds
// alone. It must stay equal to that button's index in OptConvertType.
constexpr int16_t LastMeasurement = 2;

const QString SumComment = QStringLiteral("※同一観測日で合計します。");
const QString LastComment = QStringLiteral("※同一観測日の最終データを観測値とします。");

// The input form (0 difference to previous, 1 cumulative) of a tiltmeter or
// extensometer; -1 for the other kinds.
int16_t ValueModeOf(int16_t kind, int32_t position)
{
    // The lambda is generic because the two tables hold different record types. A position of -1,
    // or one past the end, yields -1 just like a kind without an input form.
    const auto mode = [position](auto& table) -> int16_t {
        return position >= 0 && size_t(position) < table.size() ? table[size_t(position)].Header.ValueMode
                                                                 : int16_t(-1);
    };
    switch (kind) {
    case KindTilt: return mode(TiltGauges);
    case KindExpand: return mode(ExpandGauges);
    default: return -1;
    }
}

// The water-observation flag of the source's header, and a water level's owner kind.
struct PairInfo {
    int16_t waterObserve = 0;
    int16_t ownerKind = 0;
};

// A result of zeros means "no pair", and it also covers a position outside the table and kinds
// that carry no flag. The values are returned as a copy, so they stay usable after a conversion
// has added records to the tables.
PairInfo PairOf(int16_t kind, int32_t position)
{
    const auto at = [position](auto& table) -> auto* {
        return position >= 0 && size_t(position) < table.size() ? &table[size_t(position)] : nullptr;
    };
    switch (kind) {
    case KindWater:
        if (const WaterGaugeRecord* r = at(WaterModule::WaterRecords))
            return {r->Header.WaterObserve, r->OwnerKind};
        break;
    case KindInclino:
        if (const InclinoGaugeRecord* r = at(InclinoModule::InclinoRecords))
            return {r->Header.WaterObserve, 0};
        break;
    case KindDist:
        if (const DistGaugeRecord* r = at(DistModule::DistGauges))
            return {r->Header.WaterObserve, 0};
        break;
    default: break;
    }
    return {};
}

void Warn(QWidget* owner, const QString& text)
{
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

} // namespace

DataConvertDay::DataConvertDay(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DataConvertDay"));
    setWindowTitle(QStringLiteral("\"日\"間隔にまとめてコピー"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("元データ"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* source = new QGridLayout(Frame1);
    LblName0 = new QLabel(Frame1);
    LblName0->setObjectName(QStringLiteral("LblName0"));
    LblSelectData = new QLabel(Frame1);
    LblSelectData->setObjectName(QStringLiteral("LblSelectData"));
    auto* label1 = new QLabel(QStringLiteral("測定間隔 ："), Frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    LblTime = new QLabel(Frame1);
    LblTime->setObjectName(QStringLiteral("LblTime"));
    LblRuiseki = new QLabel(Frame1);
    LblRuiseki->setObjectName(QStringLiteral("LblRuiseki"));
    source->addWidget(LblName0, 0, 0);
    source->addWidget(LblSelectData, 0, 1, 1, 2);
    source->addWidget(label1, 1, 0);
    source->addWidget(LblTime, 1, 1);
    source->addWidget(LblRuiseki, 1, 2);
    source->setColumnStretch(2, 1);
    layout->addWidget(Frame1);

    Label2 = new QLabel(QStringLiteral("↓"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont arrow(QStringLiteral("IPAPGothic"));
    arrow.setPointSize(12);
    arrow.setBold(true);
    Label2->setFont(arrow);
    Label2->setAlignment(Qt::AlignHCenter);
    layout->addWidget(Label2);

    FrameData = new QGroupBox(QStringLiteral("変換データ"), this);
    FrameData->setObjectName(QStringLiteral("FrameData"));
    auto* data = new QVBoxLayout(FrameData);
    auto* nameRow = new QHBoxLayout;
    LblName1 = new QLabel(FrameData);
    LblName1->setObjectName(QStringLiteral("LblName1"));
    txtDataName = new QLineEdit(FrameData);
    txtDataName->setObjectName(QStringLiteral("txtDataName"));
    txtDataName->installEventFilter(this);
    nameRow->addWidget(LblName1);
    nameRow->addWidget(txtDataName, 1);
    data->addLayout(nameRow);

    LblComment = new QLabel(FrameData);
    LblComment->setObjectName(QStringLiteral("LblComment"));
    LblComment->setWordWrap(true);
    data->addWidget(LblComment);

    FrameHenkan = new QGroupBox(QStringLiteral("変換方法"), FrameData);
    FrameHenkan->setObjectName(QStringLiteral("FrameHenkan"));
    auto* method = new QVBoxLayout(FrameHenkan);
    auto* types = new QHBoxLayout;
    const char* typeCaptions[] = {"測定値で変換", "任意の測定時間で変換", "最終測定時間で変換"};
    // The index of a button is the code stored in convertType_: 0 takes a statistic of the day's
    // values, 1 the reading at a chosen hour, 2 the last measurement. Reordering the captions
    // would therefore change what is converted.
    for (int i = 0; i < 3; ++i) {
        OptConvertType[size_t(i)] = new QRadioButton(QString::fromUtf8(typeCaptions[i]), FrameHenkan);
        OptConvertType[size_t(i)]->setObjectName(QStringLiteral("OptConvertType%1").arg(i));
        // The clicked signal comes from the user's action and not from setChecked, so code that
        // changes convertType_ itself has to call ApplyConvertType, as Load does.
        connect(OptConvertType[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            convertType_ = int16_t(i);
            ApplyConvertType();
        });
    }
    // The last-measurement choice stands where the statistic choice stands for the other kinds.
    types->addWidget(OptConvertType[0]);
    types->addWidget(OptConvertType[2]);
    types->addWidget(OptConvertType[1]);
    types->addStretch(1);
    method->addLayout(types);

    FrameSokutei = new QGroupBox(QStringLiteral("測定値"), FrameHenkan);
    FrameSokutei->setObjectName(QStringLiteral("FrameSokutei"));
    auto* statistics = new QGridLayout(FrameSokutei);
    const char* statisticCaptions[] = {"平均", "最抵↓", "最高↑", "合計"};
    // Here too the index is the stored code: 0 average, 1 lowest, 2 highest, 3 sum. The grid is
    // filled row by row, so 0 and 1 stand above 2 and 3.
    for (int i = 0; i < 4; ++i) {
        OptInputType[size_t(i)] = new QRadioButton(QString::fromUtf8(statisticCaptions[i]), FrameSokutei);
        OptInputType[size_t(i)]->setObjectName(QStringLiteral("OptInputType%1").arg(i));
        connect(OptInputType[size_t(i)], &QRadioButton::clicked, this, [this, i] { inputType_ = int16_t(i); });
        statistics->addWidget(OptInputType[size_t(i)], i / 2, i % 2);
    }
    method->addWidget(FrameSokutei);

    FrameJikan = new QGroupBox(QStringLiteral("測定時間"), FrameHenkan);
    FrameJikan->setObjectName(QStringLiteral("FrameJikan"));
    auto* hours = new QHBoxLayout(FrameJikan);
    CmbTime = new QComboBox(FrameJikan);
    CmbTime->setObjectName(QStringLiteral("CmbTime"));
    // Items are added from 0 to 23 without gaps, so the current index is the hour itself;
    // OKButton_Click and Load rely on this.
    for (int h = 0; h < 24; ++h)
        CmbTime->addItem(QStringLiteral("%1時").arg(h, 2));
    LblSokuteiHour = new QLabel(QStringLiteral("に最も近い時間帯を採用"), FrameJikan);
    LblSokuteiHour->setObjectName(QStringLiteral("LblSokuteiHour"));
    hours->addWidget(CmbTime);
    hours->addWidget(LblSokuteiHour, 1);
    method->addWidget(FrameJikan);
    data->addWidget(FrameHenkan);
    layout->addWidget(FrameData);

    auto* buttons = new QHBoxLayout;
    HELPButton = new QPushButton(QStringLiteral("ヘルプ"), this);
    HELPButton->setObjectName(QStringLiteral("HELPButton"));
    OKButton = new QPushButton(QStringLiteral("作成"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CANCELButton = new QPushButton(QStringLiteral("キャンセル"), this);
    CANCELButton->setObjectName(QStringLiteral("CANCELButton"));
    // In a QDialog an auto-default button can be pressed by Enter. Turning this off keeps Enter in
    // the name box from starting the conversion, as the event filter uses that key for navigation.
    for (QPushButton* button : {HELPButton, OKButton, CANCELButton})
        button->setAutoDefault(false);
    buttons->addWidget(HELPButton);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for, so it shrinks when Load hides a frame, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The chain follows the order on screen, where conversion type 2 stands before type 1.
    setTabOrder(txtDataName, OptConvertType[0]);
    setTabOrder(OptConvertType[0], OptConvertType[2]);
    setTabOrder(OptConvertType[2], OptConvertType[1]);
    setTabOrder(OptConvertType[1], OptInputType[0]);
    setTabOrder(OptInputType[0], OptInputType[1]);
    setTabOrder(OptInputType[1], OptInputType[2]);
    setTabOrder(OptInputType[2], OptInputType[3]);
    setTabOrder(OptInputType[3], CmbTime);
    setTabOrder(CmbTime, OKButton);
    setTabOrder(OKButton, CANCELButton);
    setTabOrder(CANCELButton, HELPButton);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CANCELButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HELPButton, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

QString DataConvertDay::LabelWord(int16_t kind)
{
    // This is a range test on the kind numbers, so a kind inserted between KindWater and
    // KindStratum would get the borehole word as well.
    return kind >= KindWater && kind <= KindStratum ? QStringLiteral("孔番号") : QStringLiteral("計器名");
}

QString DataConvertDay::IntervalText(int32_t interval)
{
    switch (interval) {
    case 0: return QStringLiteral("年月日");
    case 1: return QStringLiteral("年月日時");
    case 2: return QStringLiteral("年月日時分");
    case 3: return QStringLiteral("年月日時分秒");
    default: return {};
    }
}

bool DataConvertDay::ShowForm(int16_t kind, const QString& name)
{
    // Cleared first, because Cancel and closing the window leave it untouched and must answer
    // false.
    result_ = false;
    kind_ = kind;
    sourceName_ = name;
    // Looking the source up reads it when it was still kept on disk only.
    position_ = GenbaModule::FindItemIndex(kind, name, false);
    // This preset has to come before Load, which may replace it and then checks the matching
    // button.
    convertType_ = kind == KindInclino || kind == KindDist ? LastMeasurement : 0;
    inputType_ = 0;
    // For a water level the captions swap their sense: code 1, the lowest value elsewhere, is
    // shown as the highest water level, and code 2 as the lowest. The codes passed to the
    // conversion stay the same.
    if (kind == KindWater) {
        OptInputType[1]->setText(QStringLiteral("最高水位"));
        OptInputType[2]->setText(QStringLiteral("最低水位"));
    }
    Load();
    exec();
    return result_;
}

void DataConvertDay::Load()
{
    FormModule::CenterForm(this);
    const QString word = LabelWord(kind_);
    LblSelectData->setText(sourceName_);
    LblTime->setText(IntervalText(GenbaModule::GetInpType(kind_, sourceName_)));
    LblName0->setText(word + QStringLiteral("    ："));
    LblName1->setText(word + QStringLiteral("(新規作成)"));
    CmbTime->setCurrentIndex(0);

    // Needs position_ from ShowForm; a source that was not found gives -1 and leaves the input
    // form label empty.
    const int16_t valueMode = ValueModeOf(kind_, position_);
    LblRuiseki->setText(valueMode == 0   ? QStringLiteral("(データ入力形式 ： 前回差)")
                        : valueMode == 1 ? QStringLiteral("(データ入力形式 ： 累積)")
                                         : QString());

    // Hidden for every kind first; the borehole branch below shows it again in place of type 0.
    OptConvertType[2]->hide();
    switch (kind_) {
    case KindWater:
    case KindOther:
    case KindSnow:
    case KindTemperat:
    case KindGps:
    case KindClinoPole:
    case KindAnchorLdm:
    case KindFlowMeter:
        LblComment->hide();
        // A borehole's water level is measured with its surveys: the day's
        // reading is one taken at a chosen time.
        if (kind_ == KindWater && PairOf(kind_, position_).waterObserve != 0 &&
            GenbaModule::GetInpType(kind_, sourceName_) != 0) {
            OptConvertType[0]->setEnabled(false);
            convertType_ = 1;
        }
        break;
    case KindInclino:
    case KindDist:
        LblComment->hide();
        OptConvertType[0]->hide();
        OptConvertType[2]->show();
        FrameSokutei->hide();
        break;
    default:
        // For the kinds that end up here the user picks nothing: the method frame disappears and
        // the comment states the rule that is applied.
        FrameHenkan->hide();
        LblComment->show();
        // Differences and amounts add up over a day: entries of 2, 3 and -1 on one date make a
        // daily value of 4. Type 0 with input type 3 selects that sum.
        if (valueMode == 0 || kind_ == KindRain || kind_ == KindMeltSnow) {
            LblComment->setText(SumComment);
            convertType_ = 0;
            inputType_ = 3;
        } else if (valueMode == 1) {
            // Cumulative readings must not be summed, since each one already contains those before
            // it. Type 1 with hour 23 asks for a reading late in the day: with 10.0 at 08:00 and
            // 12.5 at 20:00, the later one is meant.
            LblComment->setText(LastComment);
            convertType_ = 1;
            CmbTime->setCurrentIndex(23);
        }
        break;
    }
    // Both codes serve as array indexes here, so they must be final by now. Since setChecked does
    // not emit clicked, ApplyConvertType is called by hand afterwards to bring the enabled states
    // in line.
    OptConvertType[size_t(convertType_)]->setChecked(true);
    OptInputType[size_t(inputType_)]->setChecked(true);
    ApplyConvertType();
    txtDataName->setFocus();
}

void DataConvertDay::ApplyConvertType()
{
    // Type 2 counts as "by value" here, which greys out the hour box; its hour is fixed in
    // OKButton_Click instead.
    const bool byValue = convertType_ != 1;
    FrameSokutei->setEnabled(byValue);
    for (QRadioButton* option : OptInputType)
        option->setEnabled(byValue);
    FrameJikan->setEnabled(!byValue);
    CmbTime->setEnabled(!byValue);
    QPalette palette = LblSokuteiHour->palette();
    // Without a colour group, setColor writes the colour for all groups. The grey for the disabled
    // state must therefore be set after it, or it would be overwritten.
    palette.setColor(QPalette::WindowText, byValue ? QColor(192, 192, 192) : QColor(Qt::black));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(192, 192, 192));
    LblSokuteiHour->setPalette(palette);
}

bool DataConvertDay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDataName) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // These keys are handed to the form's navigation, and its answer decides whether the
            // line edit still sees the key.
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)
                return FormModule::NavigateByKey(this, key);
        } else if (event->type() == QEvent::FocusOut && FormModule::FocusMoved(*event)) {
            // The event is not consumed: after the text is tidied it goes on to the base class, so
            // the line edit still handles losing the focus.
            txtDataName->setText(NewItemName::Tidy(txtDataName->text(), NewItemName::Trim::AnySpace));
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool DataConvertDay::CheckName()
{
    txtDataName->setText(NewItemName::Tidy(txtDataName->text(), NewItemName::Trim::AnySpace));
    if (NewItemName::IsFreeValidName(this, txtDataName->text()))
        return true;
    FormModule::EnterAnew(*txtDataName);
    return false;
}

// The choices come from the members and the rest from the parameters, so OKButton_Click can call
// this twice, for the source and for its partner, with the same settings. The borehole conversions
// ignore both choices and use the hour alone. A kind without a daily conversion answers
// NoReadings, which the caller reports as missing data.
int16_t DataConvertDay::Convert(int16_t kind, int32_t position, const QString& name, int16_t hour) const
{
    using namespace DataConvertModule;
    switch (kind) {
    case KindWater: return ConvertWaterToDaily(position, convertType_, inputType_, name, hour);
    case KindInclino:
        return DataConvertDepht1Module::ConvertInclinoToDaily(position, convertType_, inputType_, name, hour);
    case KindDist: return DataConvertDepht2Module::ConvertDistToDaily(position, convertType_, inputType_, name, hour);
    case KindTilt: return ConvertTiltToDaily(position, convertType_, inputType_, name, hour);
    case KindExpand: return ConvertExpandToDaily(position, convertType_, inputType_, name, hour);
    case KindOther: return ConvertOtherToDaily(position, convertType_, inputType_, name, hour);
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    // The weather kinds share one table, so the position alone does not tell which kind the new
    // set belongs to and the kind is passed along.
    case KindTemperat: return ConvertWeatherToDaily(kind, position, convertType_, inputType_, name, hour);
    case KindGps: return ConvertGpsToDaily(position, convertType_, inputType_, name, hour);
    case KindClinoPole: return ConvertClinoPoleToDaily(position, convertType_, inputType_, name, hour);
    case KindAnchorLdm: return ConvertAnchorLdmToDaily(position, convertType_, inputType_, name, hour);
    case KindFlowMeter: return ConvertFlowMeterToDaily(position, convertType_, inputType_, name, hour);
    default: return NoReadings;
    }
}

void DataConvertDay::OKButton_Click()
{
    const QString name = NewItemName::Tidy(txtDataName->text(), NewItemName::Trim::AnySpace);
    txtDataName->setText(name);
    // An empty name gets its own message with the kind's label word, ahead of the general check in
    // CheckName.
    if (name.isEmpty()) {
        MessageBoxes::Show(this, LabelWord(kind_) + QStringLiteral("(新規作成)を入力してください。"),
                           MessageBoxes::Icon::Information);
        txtDataName->setFocus();
        return;
    }
    if (!CheckName())
        return;
    // The last measurement is requested as the survey nearest to 23 o'clock: of surveys at 09:00
    // and 17:00, the 17:00 one is kept. For the statistic types the hour box is disabled and its
    // index is simply passed along.
    const int16_t hour = convertType_ == LastMeasurement ? int16_t(23) : int16_t(CmbTime->currentIndex());

    // The partner of a pair: the borehole of a water level, the water level of a borehole.
    const PairInfo pair = PairOf(kind_, position_);
    int16_t partnerKind = -1;
    // A water level whose owner is neither of the two borehole kinds keeps partnerKind at -1 and
    // is converted alone.
    if (pair.waterObserve != 0) {
        if (kind_ == KindWater && (pair.ownerKind == KindInclino || pair.ownerKind == KindDist))
            partnerKind = pair.ownerKind;
        else if (kind_ == KindInclino || kind_ == KindDist)
            partnerKind = KindWater;
    }
    // The partner is looked up under the source's own name. When it is not found, the position
    // stays negative and the source is converted as if it had no partner.
    const int32_t partnerPosition =
        partnerKind >= 0 ? GenbaModule::FindItemIndex(partnerKind, sourceName_, false) : -1;

    // The partner's position was found before this call adds a record. It remains valid because
    // the partner belongs to another kind's table.
    const int16_t own = Convert(kind_, position_, name, hour);
    if (partnerPosition < 0) {
        // On failure the dialog stays open with its warning, so the user can change the input or
        // cancel.
        if (own == DataConvertModule::Converted) {
            result_ = true;
            accept();
        } else {
            Warn(this, own == DataConvertModule::ListFull
                           ? QStringLiteral("これ以上追加できないので、作成できません。")
                           : QStringLiteral("データが入力されていないので、作成できません。"));
        }
        return;
    }
    // The partner is tried even if the first conversion failed, so one half of a pair can be
    // created without the other.
    const int16_t partner = Convert(partnerKind, partnerPosition, name, hour);
    if (own != DataConvertModule::Converted && partner != DataConvertModule::Converted) {
        Warn(this, QStringLiteral("データが入力されていないので、作成できません。"));
        return;
    }
    // One of the pair was made: say which was not, and show the one made.
    if (own != DataConvertModule::Converted || partner != DataConvertModule::Converted) {
        // Exactly one of the two failed at this point, as the case of both failing has returned
        // above; if the source's own set was made, the missing one is the partner.
        const int16_t missing = own != DataConvertModule::Converted ? kind_ : partnerKind;
        Warn(this, GenbaModule::GetKindName(missing) + QStringLiteral("「") + sourceName_ +
                       QStringLiteral("」はデータが入力されていないので、作成できませんでした。"));
    }
    // One new set is enough to answer true, so the caller learns that something was added even
    // after the warning.
    result_ = true;
    accept();
}
