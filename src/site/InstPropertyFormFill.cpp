// Filling the instrument property dialog and laying it out per kind.

#include "site/InstPropertyForm.h"

#include "common/FormModule.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/forms/DoubleInput.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "site/InstrumentPropertyAccess.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <cmath>

namespace {

const QStringList ThreeIntervals = {QStringLiteral("年月日"), QStringLiteral("年月日時"), QStringLiteral("年月日時分")};
const QStringList FourIntervals = ThreeIntervals + QStringList{QStringLiteral("年月日時分秒")};

// The record of a kind at the name, read in whole first; its slot in `slot`.
std::optional<InstrumentProperties> ReadRecord(int kind, const QString& name, int32_t& slot)
{
    slot = -1;
    const KindDescriptor* d = KindRegistry::Find(kind);
    const InstrumentPropertyAccessor* access = InstrumentPropertyAccess::Find(kind);
    if (!d || !d->Find || !access)
        return std::nullopt;
    slot = d->Find(name, true);
    if (slot < 0)
        return std::nullopt;
    auto properties = access->Read(slot);
    if (!properties)
        slot = -1;
    return properties;
}

int16_t DigitsIndex(int32_t digits)
{
    return digits == 4 ? int16_t(1) : int16_t(0);
}

void SetLocked(QWidget* control, bool locked)
{
    control->setEnabled(!locked);
}

} // namespace

void InstPropertyForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        UnloadFlg = 0;
        ReferenceLoadsEdited = false;
        FillDialog();
        OpenPipeHeight = TypeModule::TextToDoubleOr(PipeHeightEdit->text(), MissingValue);
        ShowComboLocks();
        Option1[KindGps]->setText(QStringLiteral("ＧＰＳ"));
        Option2[2]->setText(QStringLiteral("平面直角(%1系)").arg(OpenGenba.JpCoordNo));
        // The frames of the kind were swapped while hidden: size the window to them now.
        layout()->activate();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void InstPropertyForm::FillDialog()
{
    KyakuXCombo->clear();
    KyakuXCombo->addItems({QStringLiteral("N"), QStringLiteral("S")});
    KyakuYCombo->clear();
    KyakuYCombo->addItems({QStringLiteral("E"), QStringLiteral("W")});
    EditValueName.clear();
    EditValueUnit.clear();
    cbIndex1 = cbIndex2 = cbIndex3 = cbIndex4 = 0;
    InstIndex = WaterIndex = -1;
    opened_.reset();
    otherSite_ = false;
    combosLocked_ = false;
    filled_ = false;
    ComOK->setEnabled(true);
    for (QComboBox* combo : {Combo1, Combo2, Combo3, Combo4}) {
        SetLocked(combo, false);
        combo->setVisible(true);
    }
    // An earlier opening may have locked or hidden these.
    for (QLabel* label : {LabelComboLock, LabelComboLock2, LabelComboLock3, LabelComboLock4, LabelComboLockK, Label1_23})
        label->setVisible(false);
    Text14->setVisible(false);
    Text14->clear();
    ComOK->setVisible(true);
    ComCancel->setText(QStringLiteral("キャンセル"));
    for (QWidget* box : findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(box); edit && edit != Text14 && edit->isReadOnly()) {
            edit->setReadOnly(false);
            edit->setPalette(palette());
        }
    }
    for (QComboBox* combo : {KyakuXCombo, KyakuYCombo}) {
        combo->setEnabled(true);
        combo->setPalette(palette());
    }
    for (auto& [kind, button] : Option1)
        button->setEnabled(false);
    for (QRadioButton* b : {Option3[0], Option3[1], Option4[0], Option4[1]})
        b->setEnabled(false);

    if (flg) {
        setWindowTitle(QStringLiteral("計器の新規登録"));
        InstModule::ClearInstHeader(WorkHeader);
        WorkHeader.Position.CoordType = ProgramSettings.NewInstCoordType;
        EditReferenceLoads.fill(MissingValue);
        for (auto& [kind, button] : Option1)
            button->setEnabled(true);
        for (QRadioButton* b : {Option3[0], Option3[1], Option4[0], Option4[1]})
            b->setEnabled(true);
        if (KindNew >= 0 && Option1.count(KindNew))
            WorkHeader.Kind = KindNew;
    } else {
        setWindowTitle(QStringLiteral("計器情報の設定"));
        combosLocked_ = true;
        for (QComboBox* combo : {Combo1, Combo2, Combo3, Combo4})
            SetLocked(combo, true);
        if (!FillFromRecord()) {
            // Nothing to store into: only closing is left.
            ComOK->setEnabled(false);
            return;
        }
    }

    EditName = WorkHeader.Name;
    opIndex1 = WorkHeader.Kind;
    opIndex4 = WorkHeader.ValueMode == 1 ? int16_t(1) : int16_t(0);
    EditDepth = WorkHeader.DrillDepth;
    EditPipeHeight = WorkHeader.PipeHeight;
    KyakuXCombo->setCurrentIndex(WorkHeader.KyakuX == 1 ? 1 : 0);
    KyakuYCombo->setCurrentIndex(WorkHeader.KyakuY == 1 ? 1 : 0);
    const InstPosition& p = WorkHeader.Position;
    opIndex2 = p.CoordType >= 0 && p.CoordType <= 2 ? p.CoordType : int16_t(0);
    EditElevation = p.Elevation;
    EditX = p.X;
    EditY = p.Y;
    EditPlaneX = p.PlaneX;
    EditPlaneY = p.PlaneY;
    const auto angle = [](const InstAngle& a) {
        return std::array<double, 3>{double(a.Degrees), double(a.Minutes),
                                     a.Seconds == MissingInt16 ? double(MissingInt16)
                                                               : a.Seconds + a.Fraction / 10000.0};
    };
    EditLatitude = angle(p.Latitude);
    EditLongitude = angle(p.Longitude);
    EditInstallPlace = WorkHeader.InstallPlace;
    EditLineName = WorkHeader.LineName;
    EditBlockName = WorkHeader.BlockName;
    EditRemark = WorkHeader.Remark;
    opIndex3 = WorkHeader.WaterObserve ? int16_t(0) : int16_t(1);
    EditClinoDirection = WorkHeader.ClinoPoleDirection;
    EditClinoThreshold1 = WorkHeader.ClinoPoleTh1;
    EditClinoThreshold2 = WorkHeader.ClinoPoleTh2;
    EditFlowUnit = WorkHeader.FlowMeterUnit;

    Option1[opIndex1]->setChecked(true);
    KindLayout(opIndex1);
    Option2[size_t(opIndex2)]->setChecked(true);
    Option2Click(opIndex2);
    if (!flg) {
        Option3[size_t(opIndex3)]->setChecked(true);
        Option3Click(opIndex3);
    }
    Option4[size_t(opIndex4)]->setChecked(true);
    Combo1->setCurrentIndex(cbIndex1 < Combo1->count() ? cbIndex1 : 0);
    Combo2->setCurrentIndex(cbIndex2);
    Combo3->setCurrentIndex(cbIndex3);
    Combo4->setCurrentIndex(cbIndex4);
    ShowWorkingValues();
    filled_ = true;
}

bool InstPropertyForm::FillFromRecord()
{
    if (!Option1.count(Kind))
        return false;
    auto record = ReadRecord(Kind, InfoName, InstIndex);
    if (!record)
        return false;
    const auto pairedDigits = [this](const InstrumentProperties& owner) {
        if (!owner.Header.WaterObserve)
            return true;
        int32_t slot = -1;
        auto water = ReadRecord(KindWater, InfoName, slot);
        if (water)
            cbIndex4 = DigitsIndex(water->Header.DecimalDigits);
        return bool(water);
    };
    if (Kind == KindWater && record->Header.WaterObserve) {
        // The paired gauge of a borehole instrument: the owner is what is edited.
        if (record->OwnerKind < KindInclino || record->OwnerKind > KindStratum)
            return false;
        cbIndex4 = DigitsIndex(record->Header.DecimalDigits);
        Kind = record->OwnerKind;
        record = ReadRecord(Kind, InfoName, InstIndex);
        if (!record)
            return false;
    } else if (Kind >= KindInclino && Kind <= KindStratum && !pairedDigits(*record)) {
        return false;
    }
    WorkHeader = record->Header;
    WorkHeader.Kind = Kind;
    switch (Kind) {
    case KindWater:
    case KindInclino:
    case KindOther:
        cbIndex3 = DigitsIndex(record->Header.DecimalDigits);
        break;
    case KindDist:
        cbIndex2 = record->GaugeLayout == 1 ? int16_t(1) : int16_t(0);
        break;
    default:
        break;
    }
    if (Kind != KindStratum)
        cbIndex1 = int16_t(std::max(record->InputInterval, 0));
    if (Kind == KindOther || Kind == KindGps) {
        EditValueName = record->ValueName;
        EditValueUnit = Kind == KindOther ? record->ValueUnit : QString();
    }
    EditReferenceLoads = record->ReferenceLoads;
    opened_ = std::make_unique<InstrumentProperties>(*record);

    for (auto& [kind, button] : Option1)
        button->setEnabled(kind == Kind);
    Option4[0]->setEnabled(WorkHeader.ValueMode != 1);
    Option4[1]->setEnabled(WorkHeader.ValueMode == 1);
    if (WorkHeader.WaterObserve) {
        int32_t slot = -1;
        if (!ReadRecord(KindWater, InfoName, slot))
            return false;
        WaterIndex = slot;
    }
    Option3[0]->setEnabled(WorkHeader.WaterObserve != 0);
    Option3[1]->setEnabled(WorkHeader.WaterObserve == 0);

    if (WorkHeader.Name.startsWith(QLatin1Char('<'))) {
        SetOtherSiteMode();
        Text14->setText(FileModule::RefItemFolder(WorkHeader.Name));
        WorkHeader.Name = FileModule::RefItemName(WorkHeader.Name);
    }
    return true;
}

void InstPropertyForm::LockBox(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setReadOnly(true);
    else
        box->setEnabled(false);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
}

void InstPropertyForm::SetOtherSiteMode()
{
    otherSite_ = true;
    setWindowTitle(QStringLiteral("計器情報の設定（他現場の参照）"));
    ComOK->setEnabled(false);
    for (QWidget* box : {Text1, Text2, Text3, Text4, Text5, txtPlaneX, txtPlaneY, Text8, Text9, Text10, Text11, Text12,
                         Text13, PipeHeightEdit})
        LockBox(box);
    for (size_t i = 0; i < 3; ++i) {
        LockBox(Text6[i]);
        LockBox(Text7[i]);
    }
    LockBox(KyakuXCombo);
    LockBox(KyakuYCombo);
    Text14->setVisible(true);
    Label1_23->setVisible(true);
    if (Kind == KindTilt)
        SetMainLegVisible(false);
}

void InstPropertyForm::ShowWorkingValues()
{
    Text1->setText(EditName);
    Text2->setText(TypeModule::FormatNumberOrBlank(EditDepth, MissingValue, 3, 5, 2));
    // The opening form puts the minus sign of the elevation at column 7.
    Text3->setText(TypeModule::FormatNumberOrBlank(EditElevation, MissingValue, 7, 9, 3));
    Text4->setText(TypeModule::FormatNumberOrBlank(EditX, MissingValue, 7, 9, 3));
    Text5->setText(TypeModule::FormatNumberOrBlank(EditY, MissingValue, 7, 9, 3));
    txtPlaneX->setText(TypeModule::FormatNumberOrBlank(EditPlaneX, MissingValue, 7, 9, 3));
    txtPlaneY->setText(TypeModule::FormatNumberOrBlank(EditPlaneY, MissingValue, 7, 9, 3));
    for (size_t i = 0; i < 2; ++i) {
        Text6[i]->setText(TypeModule::FormatIntOrBlank(int16_t(EditLatitude[i]), MissingInt16, 3, 4));
        Text7[i]->setText(TypeModule::FormatIntOrBlank(int16_t(EditLongitude[i]), MissingInt16, 3, 4));
    }
    Text6[2]->setText(TypeModule::FormatNumberOrBlank(EditLatitude[2], MissingInt16, 3, 3, 4));
    Text7[2]->setText(TypeModule::FormatNumberOrBlank(EditLongitude[2], MissingInt16, 3, 3, 4));
    Text8->setText(EditInstallPlace);
    Text9->setText(EditValueName);
    Text10->setText(EditValueUnit);
    Text11->setText(EditLineName);
    Text12->setText(EditBlockName);
    Text13->setText(EditRemark);
    PipeHeightEdit->setText(TypeModule::FormatNumberOrBlank(EditPipeHeight, MissingValue, 1, 5, 3));
    txtFlowMeterUnit->setText(EditFlowUnit.trimmed());
    InputClinoPoleDirection->DefaultSetting(-360, 360, 3, 1, false, EditClinoDirection, true);
    InputClinoPoleDirection->setNullable(true);
    InputClinoPoleDirection->SetValue(EditClinoDirection);
    InputClinoPoleTh[0]->DefaultSetting(0.001, 9.999, 1, 3, false, EditClinoThreshold1, true);
    InputClinoPoleTh[1]->DefaultSetting(0.001, 9.999, 1, 3, false, EditClinoThreshold2, true);
    for (size_t i = 0; i < 2; ++i) {
        InputClinoPoleTh[i]->setNullable(true);
        InputClinoPoleTh[i]->SetValue(i == 0 ? EditClinoThreshold1 : EditClinoThreshold2);
    }
}

void InstPropertyForm::KindLayout(int kind)
{
    fraClinoPole->setVisible(false);
    cmdAncLdmDetailsEdit->setVisible(false);
    fraFlowMeter->setVisible(false);
    opIndex1 = int16_t(kind);

    const bool borehole = kind <= KindStratum;
    const bool surface = kind == KindTilt || kind == KindExpand;
    Label1_0->setText(borehole ? QStringLiteral("孔番号")
                               : kind == KindClinoPole ? QStringLiteral("センサ名") : QStringLiteral("計器名"));
    Label1_2->setText(borehole ? QStringLiteral("孔口標高") : QStringLiteral("計器標高"));
    const bool four = kind == KindOther || kind == KindGps || kind == KindAnchorLdm || kind == KindFlowMeter;
    Combo1->clear();
    Combo1->addItems(kind == KindStratum ? QStringList{ThreeIntervals.front()} : four ? FourIntervals : ThreeIntervals);

    Frame1_10->setVisible(kind == KindWater || kind == KindInclino || kind == KindOther);
    Frame1_2->setVisible(kind == KindDist);
    Frame1_3->setVisible(kind == KindStratum || surface);
    Frame1_4->setVisible(borehole);
    Frame1_5->setVisible(surface);
    Frame1_6->setVisible(kind == KindOther || kind == KindGps);
    Frame1_6->setTitle(kind == KindGps ? QStringLiteral("ＧＰＳ") : QStringLiteral("その他時系列"));
    Text10->setVisible(kind == KindOther);
    Label1_19->setVisible(kind == KindOther);
    Frame1_9->setVisible(kind >= KindInclino && kind <= KindStratum);
    fraClinoPole->setVisible(kind == KindClinoPole);
    fraFlowMeter->setVisible(kind == KindFlowMeter);
    cmdAncLdmDetailsEdit->setVisible(kind == KindAnchorLdm);

    if (flg) {
        cbIndex1 = kind == KindClinoPole ? int16_t(IntervalMinute) : int16_t(0);
        Combo1->setCurrentIndex(cbIndex1);
        const bool fixed = kind == KindStratum;
        Combo1->setEnabled(!fixed);
        LabelComboLock->setVisible(false);
        Combo1->setVisible(true);
        if (borehole) {
            const int16_t water = kind == KindInclino || kind == KindDist ? int16_t(0) : int16_t(1);
            Option3[size_t(water)]->setChecked(true);
            Option3Click(water);
        }
    }
    if (borehole)
        SetPipeHeightVisible(kind == KindWater || opIndex3 == 0);
    if (kind == KindTilt) {
        if (!otherSite_)
            SetMainLegVisible(true);
    } else {
        SetMainLegVisible(false);
    }
}

void InstPropertyForm::Option2Click(int index)
{
    opIndex2 = int16_t(index);
    for (size_t i = 0; i < Picture1.size(); ++i)
        Picture1[i]->setVisible(int(i) == index);
}

void InstPropertyForm::Option3Click(int index)
{
    opIndex3 = int16_t(index);
    if (opIndex1 >= KindInclino && opIndex1 <= KindStratum && index == 0) {
        SetPipeHeightVisible(true);
        SetWaterDigitsVisible(true);
        return;
    }
    if (flg)
        SetPipeHeightVisible(false);
    SetWaterDigitsVisible(false);
}

void InstPropertyForm::SetPipeHeightVisible(bool show)
{
    for (QWidget* w : {static_cast<QWidget*>(PipeHeightLabel1), static_cast<QWidget*>(PipeHeightLabel2),
                       static_cast<QWidget*>(PipeHeightEdit)})
        w->setVisible(show);
    if (!show) {
        PipeHeightEdit->setText(QStringLiteral("    0.000"));
        // A hidden pipe height of a new instrument is not stored from an earlier entry.
        if (flg)
            EditPipeHeight = 0;
    }
}

void InstPropertyForm::SetMainLegVisible(bool show)
{
    SyukyakuLabel->setVisible(show);
    KyakuXCombo->setVisible(show);
    KyakuYCombo->setVisible(show);
}

void InstPropertyForm::SetWaterDigitsVisible(bool show)
{
    Label2->setVisible(show);
    Combo4->setVisible(show && !combosLocked_);
    LabelComboLock4->setVisible(show && combosLocked_);
}

void InstPropertyForm::ShowComboLocks()
{
    // Only an existing item's choices are fixed; a new multi-layer gauge keeps
    // its disabled single interval, so another kind can still be chosen.
    if (!combosLocked_)
        return;
    const auto bracket = [](const QComboBox* combo) { return QStringLiteral("[ ") + combo->currentText() + QStringLiteral(" ]"); };
    const std::array<std::pair<QComboBox*, QLabel*>, 3> locks = {
        std::pair{Combo1, LabelComboLock}, std::pair{Combo2, LabelComboLock2}, std::pair{Combo3, LabelComboLock3}};
    for (auto [combo, label] : locks) {
        label->setText(bracket(combo));
        label->setVisible(true);
        combo->setVisible(false);
    }
    LabelComboLock4->setText(bracket(Combo4));
    if (Kind == KindTilt && otherSite_) {
        LabelComboLockK->setText(QStringLiteral("=   ") + KyakuXCombo->currentText() + QStringLiteral(" , ") +
                                 KyakuYCombo->currentText());
        LabelComboLockK->setVisible(true);
        KyakuXCombo->setVisible(false);
        KyakuYCombo->setVisible(false);
        SyukyakuLabel->setVisible(true);
    }
    if (otherSite_) {
        ComOK->setVisible(false);
        ComCancel->setText(QStringLiteral("閉じる"));
    }
}
