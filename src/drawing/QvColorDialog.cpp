#include "drawing/QvColorDialog.h"

#include "drawing/ColorPalette.h"

#include <QColorDialog>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr int32_t WhiteRgb = 0xFFFFFF;

QString& ColorDialogSettingsFolder()
{
    static QString folder;
    return folder;
}

QString CustomColorKey(int index)
{
    return QStringLiteral("CustomColors/Color%1").arg(index);
}

int32_t ToWinRgb(const QColor& colour)
{
    return WinRgb(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

// A stored colour value as RGB: plain RGB passes, a palette-relative value
// (high byte 2) gives its RGB part; anything else cannot be translated.
int32_t TranslateToRgb(int32_t value)
{
    const uint32_t high = uint32_t(value) >> 24;
    if (high == 0)
        return value;
    if (high == 2)
        return value & 0xFFFFFF;
    return -1;
}

} // namespace

QvColorDialog::QvColorDialog()
{
    custom_.fill(WhiteRgb);
    LoadCustomColors();
}

void QvColorDialog::SetSettingsFolder(const QString& folder)
{
    ColorDialogSettingsFolder() = folder;
}

QString QvColorDialog::SettingsFilePath()
{
    QString folder = ColorDialogSettingsFolder();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("ColorDialog.ini"));
}

void QvColorDialog::LoadCustomColors()
{
    const QString path = SettingsFilePath();
    if (!QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    for (int i = 0; i < CustomColorCount; ++i) {
        bool ok = false;
        const int value = settings.value(CustomColorKey(i)).toInt(&ok);
        // A damaged entry stays white.
        if (ok && value >= 0 && value <= WhiteRgb)
            custom_[std::size_t(i)] = value;
    }
}

bool QvColorDialog::SaveCustomColors() const
{
    const QString path = SettingsFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    for (int i = 0; i < CustomColorCount; ++i)
        settings.setValue(CustomColorKey(i), custom_[std::size_t(i)]);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int32_t QvColorDialog::CustomColor(int index) const
{
    if (index < 0 || index >= CustomColorCount)
        return 0;
    return TranslateToRgb(custom_[std::size_t(index)]);
}

void QvColorDialog::SetCustomColor(int index, int32_t rgb)
{
    if (index < 0 || index >= CustomColorCount)
        return;
    custom_[std::size_t(index)] = rgb;
}

bool QvColorDialog::Show(QWidget* owner, int32_t flags)
{
    // Qt keeps one set of custom colours for all colour dialogs; it is loaded
    // with this chooser's own set for this use.
    for (int i = 0; i < CustomColorCount; ++i)
        QColorDialog::setCustomColor(i, QColorFromWinRgb(custom_[std::size_t(i)]));
    QColorDialog dialog(owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog); // the native one ignores custom colours
    dialog.setCurrentColor((flags & CC_RGBINIT) != 0 ? QColorFromWinRgb(color_) : QColor(Qt::black));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color_ = ToWinRgb(dialog.selectedColor());
    for (int i = 0; i < CustomColorCount; ++i)
        custom_[std::size_t(i)] = ToWinRgb(QColorDialog::customColor(i));
    // Failing to keep them for later uses is no reason to refuse the choice.
    SaveCustomColors();
    return true;
}
