/*
 * Offers the text file actions of one instrument and runs one of them. The caller fills the public
 * fields before exec, because Load reads them once to decide which buttons are enabled. A click
 * passes those fields on to a dialog or to a function registered in TextFileFormHooks, and Finish
 * then stores the answer in UnloadFlg and closes the chooser.
 */
#include "exchange/TextFileForm.h"

#include "common/FormModule.h"
#include "exchange/TextReadForm.h"
#include "exchange/TextWriteForm.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/weather/WeatherModule.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(220);
    return button;
}

// The button as the kind offers it, and only where its dialog exists.
void SetOffered(QPushButton* button, bool offered, bool available, const QString& unavailable)
{
    button->setEnabled(offered && available);
    // The tip explains only a missing dialog. A button the kind does not offer is disabled without
    // a reason.
    button->setToolTip(offered && !available ? unavailable : QString());
}

} // namespace

TextFileForm::TextFileForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextFileForm"));
    setWindowTitle(QStringLiteral("テキストファイル操作"));
    auto* layout = new QVBoxLayout(this);
    CommandInput = MakeButton(this, QStringLiteral("テキストファイル読込..."), "CommandInput");
    CommandOutput = MakeButton(this, QStringLiteral("テキストファイル書出..."), "CommandOutput");
    layout->addWidget(CommandInput);
    layout->addWidget(CommandOutput);
    auto* dos = new QGroupBox(QStringLiteral("※ MS-DOS版 形式"), this);
    auto* dosLayout = new QVBoxLayout(dos);
    CommandInputDos = MakeButton(dos, QStringLiteral("データファイル読込..."), "CommandInputDos");
    CommandOutputDos = MakeButton(dos, QStringLiteral("書式ファイル読込..."), "CommandOutputDos");
    dosLayout->addWidget(CommandInputDos);
    dosLayout->addWidget(CommandOutputDos);
    layout->addWidget(dos);
    CommandOutputRain = MakeButton(this, QStringLiteral("実効雨量ファイル書出..."), "CommandOutputRain");
    layout->addWidget(CommandOutputRain);

    // The fields are set between construction and exec, since the dialog's Load, run by exec, fits
    // its controls to them. Cancelling there also closes this chooser, with UnloadFlg false.
    connect(CommandInput, &QPushButton::clicked, this, [this] {
        TextReadForm form(this);
        form.InfoName = InfoName;
        form.Kind = Kind;
        form.Row = Row;
        form.exec();
        Finish(form.UnloadFlg);
    });
    connect(CommandOutput, &QPushButton::clicked, this, [this] {
        TextWriteForm form(this);
        form.Kind = Kind;
        form.InfoName = InfoName;
        form.Jikkou = 0;
        form.exec();
        Finish(form.UnloadFlg);
    });
    connect(CommandInputDos, &QPushButton::clicked, this, [this] {
        // An unset hook gives false here instead of being called, which would throw. The other two
        // hook buttons work the same way.
        Finish(TextFileFormHooks::ShowDosDataFile && TextFileFormHooks::ShowDosDataFile(this, InfoName, Kind, Row));
    });
    connect(CommandOutputDos, &QPushButton::clicked, this, [this] {
        Finish(TextFileFormHooks::ShowDosFormatFile && TextFileFormHooks::ShowDosFormatFile(this, InfoName, Kind));
    });
    connect(CommandOutputRain, &QPushButton::clicked, this, [this] {
        Finish(TextFileFormHooks::ShowEffectiveRainFile &&
               TextFileFormHooks::ShowEffectiveRainFile(this, InfoName, rainInputMode));
    });
}

// Depends on its arguments alone. The later tests only take offers away, so their order does not
// bring one back: a two-direction pipe strain gauge first gets `dosFormat`, then loses it together
// with `dosData`.
TextFileForm::Offer TextFileForm::OfferFor(int16_t kind, bool twoDirections, int16_t rainInterval, bool referred)
{
    Offer offer;
    offer.dosFormat = kind == KindInclino || kind == KindDist || kind == KindStratum;
    offer.rain = kind == KindRain && (rainInterval == 0 || rainInterval == 1);
    if (kind == KindDist && twoDirections) {
        offer.dosData = false;
        offer.dosFormat = false;
    }
    if (kind == KindGps || kind == KindClinoPole || kind == KindAnchorLdm || kind == KindFlowMeter)
        offer.dosData = false;
    // An instrument opened for reference keeps only the actions that write files, since the other
    // three would change its data.
    if (referred) {
        offer.input = false;
        offer.dosData = false;
        offer.dosFormat = false;
    }
    return offer;
}

int TextFileForm::exec()
{
    // Repeated calls keep the first set-up, and a Load called beforehand counts as well; fields
    // changed after that no longer affect the buttons.
    if (!loaded_)
        Load();
    return QDialog::exec();
}

void TextFileForm::Load()
{
    loaded_ = true;
    UnloadFlg = false;
    bool twoDirections = false;
    if (Kind == KindDist) {
        const int32_t index = DistModule::FindDistGauge(InfoName, false);
        // A gauge that is not found is treated as having one direction.
        twoDirections = index >= 0 && DistModule::DistGauges[size_t(index)].GaugeLayout == 1;
    }
    if (Kind == KindRain) {
        const int32_t index = WeatherModule::FindWeatherGauge(Kind, InfoName, false);
        // Kept in the field because the effective-rainfall button passes it on later; 0 when the
        // gauge is not found.
        rainInputMode = index >= 0 ? WeatherModule::WeatherRecords[size_t(index)].InputInterval : int16_t(0);
    }
    const Offer offer = OfferFor(Kind, twoDirections, rainInputMode, ReferFlg);
    CommandInput->setEnabled(offer.input);
    CommandOutput->setEnabled(offer.output);
    // With ServesDosKind unset the answer is yes. It is asked only after the converter itself is
    // known to be there.
    auto served = [this](bool formatFile) {
        return !TextFileFormHooks::ServesDosKind || TextFileFormHooks::ServesDosKind(Kind, formatFile);
    };
    SetOffered(CommandInputDos, offer.dosData, TextFileFormHooks::ShowDosDataFile && served(false),
          QStringLiteral("MS-DOS版のデータファイル読込はまだ利用できません。"));
    SetOffered(CommandOutputDos, offer.dosFormat, TextFileFormHooks::ShowDosFormatFile && served(true),
          QStringLiteral("MS-DOS版の書式ファイル読込はまだ利用できません。"));
    SetOffered(CommandOutputRain, offer.rain, bool(TextFileFormHooks::ShowEffectiveRainFile),
          QStringLiteral("実効雨量ファイルの書出しはまだ利用できません。"));
    FormModule::CenterForm(this);
}

void TextFileForm::Finish(bool changed)
{
    // Closes with accept whether or not data changed, so callers must look at UnloadFlg and not at
    // the dialog's result.
    UnloadFlg = changed;
    accept();
}
