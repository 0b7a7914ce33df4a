// Filling the weather gauge property dialog from its record and storing it back.

#include "instruments/weather/WetPropertyForm.h"

#include "common/FormModule.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "files/CGenbaItem.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "instruments/weather/WeatherForm.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"
#include "site/EditFormSlots.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>

#include <cmath>

namespace {

// The fraction counts ten-thousandths of a second: 30 with fraction 1234 gives 30.1234. Missing
// seconds stay missing whatever the fraction holds.
double AngleSeconds(const InstAngle& angle)
{
    return angle.Seconds == MissingInt16 ? double(MissingInt16) : angle.Seconds + angle.Fraction / 10000.0;
}

// Missing degrees or minutes pass through as MissingInt16 in a double, the mark the leave checks
// use too.
std::array<double, 3> WorkingAngle(const InstAngle& angle)
{
    return {double(angle.Degrees), double(angle.Minutes), AngleSeconds(angle)};
}

// Degrees, minutes and seconds with their fraction as the header keeps them;
// halves round to even.
InstAngle StoredAngle(const std::array<double, 3>& value)
{
    InstAngle angle;
    angle.Degrees = int16_t(std::nearbyint(value[0]));
    angle.Minutes = int16_t(std::nearbyint(value[1]));
    // Splits 30.1234 into 30 and 1234. The product can come out slightly below 1234 in binary, so
    // it is rounded, not cut off. Missing seconds are a whole number and survive with fraction 0.
    const double whole = std::floor(value[2]);
    angle.Seconds = int16_t(whole);
    angle.Fraction = int16_t(std::nearbyint((value[2] - whole) * 10000));
    return angle;
}

// Uses the same number format as CheckPlaneText, so loaded and typed plane coordinates look alike
// as text.
QString PlaneText(double value)
{
    return QString::number(value, 'g', 15);
}

// Empty or unreadable text becomes MissingValue and not 0, which would be a real position.
double PlaneNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : MissingValue;
}

} // namespace

// Spontaneous show events come from the window system, for example when a minimised window is
// restored; loading then would throw away what the user has typed. ShowComboLock must follow
// LoadFromRecord, because it reads the list's state and current text.
void WetPropertyForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        UnloadFlg = 0;
        LoadFromRecord();
        // The zone number belongs to the open site, so the caption is renewed at each showing;
        // zone 9 gives "平面直角(9系)".
        Option2[2]->setText(QStringLiteral("平面直角(%1系)").arg(OpenGenba.JpCoordNo));
        ShowComboLock();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

// Resets the controls, then fills the working values from a cleared header for a new gauge or from
// the stored record for an existing one. loaded_ keeps the starting values, against which
// ApplyToRecord later looks for changes.
void WetPropertyForm::LoadFromRecord()
{
    // An earlier showing may have locked, hidden or renamed these.
    found_ = false;
    ComOK->setEnabled(true);
    ComOK->setVisible(true);
    ComCancel->setText(QStringLiteral("キャンセル"));
    Combo1->setEnabled(true);
    Combo1->setVisible(true);
    Combo1->setPalette(palette());
    LabelComboLock->setVisible(false);
    Label1_17->setVisible(false);
    Text9->setVisible(false);
    Text9->clear();
    // Searches the whole dialog, including boxes nested in frames, and undoes what LockBox did.
    // Text9 keeps its lock and colour.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box != Text9 && box->isReadOnly()) {
            box->setReadOnly(false);
            box->setPalette(palette());
        }
    }
    for (auto& [kind, button] : Option1)
        button->setEnabled(false);

    if (flg) {
        recordIndex_ = -1;
        setWindowTitle(QStringLiteral("気象の新規登録"));
        WeatherGaugeRecord cleared;
        WetModule::ClearWeatherHeader(cleared);
        loaded_ = {cleared.Name, cleared.PointName, cleared.Position, cleared.Remarks};
        // A new gauge starts with the coordinate type last stored through this dialog.
        loaded_.Position.CoordType = ProgramSettings.NewWeatherCoordType;
        selectedKind_ = IsWeatherKind(KindNew) ? KindNew : int16_t(KindRain);
        inputInterval_ = 0;
        for (auto& [kind, button] : Option1)
            button->setEnabled(true);
    } else {
        setWindowTitle(QStringLiteral("気象情報の設定"));
        recordIndex_ = IsWeatherKind(Kind) ? WeatherModule::FindWeatherGauge(Kind, InfoName, true) : -1;
        // The interval of an existing gauge cannot be changed. The disabled list is also the sign
        // by which ShowComboLock knows to replace it with a label.
        Combo1->setEnabled(false);
        QPalette face = Combo1->palette();
        face.setColor(QPalette::Base, face.color(QPalette::Button));
        Combo1->setPalette(face);
        if (recordIndex_ < 0) {
            // Nothing to show and nothing to store into: only closing is left.
            ComOK->setEnabled(false);
            return;
        }
        const WeatherGaugeRecord& record = WeatherModule::WeatherRecords[size_t(recordIndex_)];
        // The fields are copied, so editing does not touch the table before OK.
        loaded_ = {record.Name, record.PointName, record.Position, record.Remarks};
        inputInterval_ = record.InputInterval;
        selectedKind_ = Kind;
        Option1[Kind]->setEnabled(true);
        // A name starting with '<' refers to a gauge of another site and holds its folder and its
        // item name. The folder must be taken out first, since the next assignment leaves only the
        // item name.
        if (loaded_.Name.startsWith(QLatin1Char('<'))) {
            SetReferMode();
            Text9->setText(FileModule::RefItemFolder(loaded_.Name));
            loaded_.Name = FileModule::RefItemName(loaded_.Name);
        }
    }
    // Set only when there is something to edit; ComOKClick and ApplyToRecord refuse to work
    // without it.
    found_ = true;

    const InstPosition& p = loaded_.Position;
    workName_ = loaded_.Name;
    workPointName_ = loaded_.PointName;
    workRemarks_ = loaded_.Remarks;
    // The type indexes arrays of three, so a stored value outside 0 to 2 falls back to 0.
    // IsPositionChanged then sees a difference, and OK marks the record as modified.
    coordType_ = p.CoordType >= 0 && p.CoordType <= 2 ? p.CoordType : int16_t(0);
    workElevation_ = p.Elevation;
    workX_ = p.X;
    workY_ = p.Y;
    workPlaneX_ = PlaneText(p.PlaneX);
    workPlaneY_ = PlaneText(p.PlaneY);
    workLatitude_ = WorkingAngle(p.Latitude);
    workLongitude_ = WorkingAngle(p.Longitude);

    Option1[selectedKind_]->setChecked(true);
    Option2[size_t(coordType_)]->setChecked(true);
    // setChecked does not emit clicked, so the matching page has to be selected here.
    Option2Click(coordType_);
    // An interval outside the list shows the first entry, while inputInterval_ keeps the loaded
    // value.
    Combo1->setCurrentIndex(inputInterval_ >= 0 && inputInterval_ < Combo1->count() ? inputInterval_ : 0);
    ShowWorkingValues();
}

// The column, width and decimal arguments repeat those of the rules in WireRules. If they
// differed, a value would change its look as soon as its box was left.
void WetPropertyForm::ShowWorkingValues()
{
    Text1->setText(workName_);
    Text2->setText(workPointName_);
    Text8->setText(workRemarks_);
    Text3->setText(TypeModule::FormatNumberOrBlank(workElevation_, MissingValue, 4, 9, 3));
    Text4->setText(TypeModule::FormatNumberOrBlank(workX_, MissingValue, 7, 9, 3));
    Text5->setText(TypeModule::FormatNumberOrBlank(workY_, MissingValue, 7, 9, 3));
    txtPlaneX->setText(TypeModule::FormatNumberOrBlank(PlaneNumber(workPlaneX_), MissingValue, 7, 9, 3));
    txtPlaneY->setText(TypeModule::FormatNumberOrBlank(PlaneNumber(workPlaneY_), MissingValue, 7, 9, 3));
    // Only degrees and minutes are whole numbers; the seconds follow separately with four
    // decimals.
    for (size_t i = 0; i < 2; ++i) {
        Text6[i]->setText(TypeModule::FormatIntOrBlank(int16_t(workLatitude_[i]), MissingInt16, 3, 4));
        Text7[i]->setText(TypeModule::FormatIntOrBlank(int16_t(workLongitude_[i]), MissingInt16, 3, 4));
    }
    Text6[2]->setText(TypeModule::FormatNumberOrBlank(workLatitude_[2], MissingInt16, 3, 3, 4));
    Text7[2]->setText(TypeModule::FormatNumberOrBlank(workLongitude_[2], MissingInt16, 3, 3, 4));
}

// Read-only is used instead of disabled, so the text can still be selected and copied. The leave
// checks for these boxes accept a read-only box without looking at it.
void WetPropertyForm::LockBox(QLineEdit* box)
{
    box->setReadOnly(true);
    QPalette face = box->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    box->setPalette(face);
}

// The coordinate format buttons stay usable, so all three forms of the position can be viewed.
// That changes only working state, which cannot be stored while OK is disabled.
void WetPropertyForm::SetReferMode()
{
    // ShowComboLock recognises this mode by the characters 他現場 in the title, so they must stay in
    // it.
    setWindowTitle(QStringLiteral("気象情報の設定（他現場の参照）"));
    ComOK->setEnabled(false);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, txtPlaneX, txtPlaneY, Text8})
        LockBox(box);
    for (size_t i = 0; i < 3; ++i) {
        LockBox(Text6[i]);
        LockBox(Text7[i]);
    }
    Text9->setVisible(true);
    Label1_17->setVisible(true);
}

// Does nothing for a new gauge, whose list is enabled. Otherwise the chosen interval appears as
// text in brackets, and for another site's gauge only a close button is left.
void WetPropertyForm::ShowComboLock()
{
    if (Combo1->isEnabled())
        return;
    LabelComboLock->setText(QStringLiteral("[ ") + Combo1->currentText() + QStringLiteral(" ]"));
    LabelComboLock->setVisible(true);
    Combo1->setVisible(false);
    if (windowTitle().contains(QStringLiteral("他現場"))) {
        ComOK->setVisible(false);
        ComCancel->setText(QStringLiteral("閉じる"));
    }
}

InstPosition WetPropertyForm::WorkingPosition() const
{
    // Starting from the loaded position keeps any part of it that the dialog does not edit.
    InstPosition p = loaded_.Position;
    p.CoordType = coordType_;
    p.Elevation = workElevation_;
    p.X = workX_;
    p.Y = workY_;
    p.PlaneX = PlaneNumber(workPlaneX_);
    p.PlaneY = PlaneNumber(workPlaneY_);
    p.Latitude = StoredAngle(workLatitude_);
    p.Longitude = StoredAngle(workLongitude_);
    return p;
}

// Must run before ApplyToRecord overwrites loaded_. Exact comparison of the seconds works because
// both sides come from AngleSeconds, so an untouched angle gives identical numbers.
bool WetPropertyForm::IsPositionChanged() const
{
    const InstPosition& p = loaded_.Position;
    return p.CoordType != coordType_ || p.Elevation != workElevation_ || p.X != workX_ || p.Y != workY_ ||
           p.PlaneX != PlaneNumber(workPlaneX_) || p.PlaneY != PlaneNumber(workPlaneY_) ||
           p.Latitude.Degrees != workLatitude_[0] || p.Latitude.Minutes != workLatitude_[1] ||
           AngleSeconds(p.Latitude) != workLatitude_[2] || p.Longitude.Degrees != workLongitude_[0] ||
           p.Longitude.Minutes != workLongitude_[1] || AngleSeconds(p.Longitude) != workLongitude_[2];
}

// Order matters here: the rename entry and the change test need the old values in loaded_, which
// are then replaced by the working values and copied into the record.
void WetPropertyForm::ApplyToRecord()
{
    if (!found_)
        return;
    InfoName = workName_;
    Kind = selectedKind_;
    PendingDeletions::Current().EnterRenameItem(selectedKind_, loaded_.Name, workName_);

    bool changed = workName_ != loaded_.Name || workPointName_ != loaded_.PointName || workRemarks_ != loaded_.Remarks;
    if (!changed)
        changed = IsPositionChanged();
    loaded_.Name = workName_;
    loaded_.PointName = workPointName_;
    loaded_.Remarks = workRemarks_;
    loaded_.Position = WorkingPosition();
    ProgramSettings.NewWeatherCoordType = coordType_;

    if (flg) {
        // The new gauge's own slot, never an existing gauge found by its name.
        recordIndex_ = WeatherModule::NewGaugeOfKind(selectedKind_, workName_);
        if (recordIndex_ < 0)
            return;
        // The interval is stored for a new gauge only, as it is fixed afterwards. A new gauge
        // always counts as changed.
        WeatherModule::WeatherRecords[size_t(recordIndex_)].InputInterval = inputInterval_;
        changed = true;
    }
    if (recordIndex_ < 0 || size_t(recordIndex_) >= WeatherModule::WeatherRecords.size())
        return;
    // The reference is taken only after a possible new gauge has been added, since adding can
    // change the table.
    WeatherGaugeRecord& record = WeatherModule::WeatherRecords[size_t(recordIndex_)];
    record.Name = loaded_.Name;
    record.PointName = loaded_.PointName;
    record.Position = loaded_.Position;
    record.Remarks = loaded_.Remarks;

    // Turns the table index into a place within the kind's name list: with a base of 12, record 14
    // is place 2.
    const int32_t position = recordIndex_ - OpenGenba.WeatherBase(selectedKind_);
    QStringList& names = OpenGenba.NameList[selectedKind_];
    if (position >= 0 && position < names.size()) {
        // The old name must be copied before the list entry is replaced; RenameEntryWindow finds
        // the open window by it.
        const QString oldName = names[position];
        names[position] = workName_;
        RenameEntryWindow(selectedKind_, oldName, workName_);
    }
    if (changed)
        WeatherModule::MarkWeatherModified(record);
}

// Looks for an open window showing this kind under its old name and stops at the first match. The
// cast gives null for an empty slot or another window type, and both are passed over.
void WetPropertyForm::RenameEntryWindow(int kind, const QString& oldName, const QString& newName)
{
    if (oldName == newName)
        return;
    for (const EditFormSlot& slot : EditFormSlots::Table(EditFormKind::Weather)) {
        auto* window = qobject_cast<WeatherForm*>(slot.Window.data());
        if (!slot.Free && window && window->Kind() == kind && window->InfoName() == oldName) {
            // The window follows a rename told in its "InfoName"; its caption
            // then names the kind of gauge it shows.
            window->setProperty("InfoName", newName);
            window->setWindowTitle(WetModule::WeatherKindText(kind) + QStringLiteral(" - ") + newName);
            return;
        }
    }
}
