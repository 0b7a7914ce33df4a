#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QPushButton;

// The dialogs the chooser opens that come from elsewhere: the converters of
// the older MS-DOS edition's files and the effective-rainfall settings. Each
// answers whether the instrument's data changed; while unset, its button
// stays disabled with the reason in its tip.
namespace TextFileFormHooks {

// "データファイル読込...": an older edition's data file into the instrument at `row`.
inline std::function<bool(QWidget* owner, const QString& name, int16_t kind, int32_t row)> ShowDosDataFile;
// "書式ファイル読込...": an older edition's format file into a depth instrument.
inline std::function<bool(QWidget* owner, const QString& name, int16_t kind)> ShowDosFormatFile;
// Whether the converters registered above serve the kind (`formatFile`: the
// format-file converter); unset, they serve every kind the chooser offers them for.
inline std::function<bool(int16_t kind, bool formatFile)> ServesDosKind;
// "実効雨量ファイル書出...": the effective-rainfall settings and then the file.
inline std::function<bool(QWidget* owner, const QString& name, int16_t inputInterval)> ShowEffectiveRainFile;

} // namespace TextFileFormHooks

// "テキストファイル操作": the chooser an instrument's entry window opens with
// "テキスト操作...". It runs one action and closes, handing on whether the
// instrument's data changed.
class TextFileForm : public QDialog {
    Q_OBJECT
public:
    explicit TextFileForm(QWidget* parent = nullptr);

    QString InfoName;
    int16_t Kind = -1;
    int32_t Row = 0;
    bool ReferFlg = false;
    bool UnloadFlg = false;
    int16_t rainInputMode = 0;

    // Which buttons the kind offers, before the dialogs that are available are
    // looked at. `twoDirections` is a pipe strain gauge's layout.
    struct Offer {
        bool input = true;
        bool output = true;
        bool dosData = true;
        bool dosFormat = true;
        bool rain = false;
    };
    static Offer OfferFor(int16_t kind, bool twoDirections, int16_t rainInterval, bool referred);

    void Load();
    int exec() override;

    QPushButton* CommandInput = nullptr;
    QPushButton* CommandOutput = nullptr;
    QPushButton* CommandInputDos = nullptr;
    QPushButton* CommandOutputDos = nullptr;
    QPushButton* CommandOutputRain = nullptr;

private:
    void Finish(bool changed);

    bool loaded_ = false;
};
