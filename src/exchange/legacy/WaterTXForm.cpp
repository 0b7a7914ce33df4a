/*
 * Converts one older-edition file of a time-series kind into a temporary text file and has the
 * kind's text reader take it. The table in SeriesKinds drives the dialog: Load takes the captions
 * and file types from it, Convert the temporary name and the step. The steps all end in CopyAs,
 * which looks up the kind's code in the same table. Kind has to be set before Load and Convert,
 * which both read it.
 */
#include "exchange/legacy/WaterTXForm.h"

#include "exchange/InstTextFolderPanel.h"
#include "exchange/legacy/LegacyConversion.h"
#include "files/FileModule.h"
#include "files/InstrumentKind.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <array>

namespace {

using Step = bool (*)(const QString&, const QString&, QString&);

// One row holds what differs between the kinds, so a new kind needs a row and a step of its own.
struct LegacySeriesKind {
    int16_t kind;
    const char16_t* label;
    const char16_t* typeItem; // empty: the kind has no extension of its own
    const char16_t* pattern;
    const char* code;
    const char* temporary;
    Step step;
};

// The table is static, so pointers into it stay valid. Its size is part of the type: with fewer
// than 8 rows the rest would be zeroed, with a null step.
const std::array<LegacySeriesKind, 8>& SeriesKinds()
{
    static const std::array<LegacySeriesKind, 8> kinds = {{
        {KindWater, u"孔内水位", u"孔内水位 Files (*.gwl)", u"*.gwl", "WAT", "Wat.tmp", &WaterTXForm::WaterHenkan},
        {KindTilt, u"地盤傾斜計", u"地盤傾斜計 Files (*.til)", u"*.til", "TLT", "Tlt.tmp", &WaterTXForm::TiltHenkan},
        {KindExpand, u"地盤伸縮計", u"地盤伸縮計 Files (*.sin)", u"*.sin", "EXP", "Exp.tmp",
         &WaterTXForm::ExpandHenkan},
        {KindOther, u"その他時系列", u"", u"", "OTH", "Oth.tmp", &WaterTXForm::OtherHenkan},
        {KindRain, u"降水量", u"降水量 Files (*.ame)", u"*.ame", "RIN", "Rin.tmp", &WaterTXForm::RainHenkan},
        {KindSnow, u"積雪量", u"", u"", "SNW", "Snw.tmp", &WaterTXForm::SnowHenkan},
        {KindMeltSnow, u"融雪量", u"", u"", "MTS", "Mts.tmp", &WaterTXForm::MeltHenkan},
        {KindTemperat, u"気温", u"", u"", "TPR", "Tpr.tmp", &WaterTXForm::TemperatHenkan},
    }};
    return kinds;
}

// Answers null for a kind outside the table, which Serves, Load and Convert check for.
const LegacySeriesKind* FindSeriesKind(int16_t kind)
{
    for (const LegacySeriesKind& k : SeriesKinds())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// The kind has to be in the table, as the lookup is used without a check; the steps below pass
// constants that are listed there.
bool CopyAs(int16_t kind, const QString& source, const QString& target, QString& error)
{
    return LegacyConversion::CopyWithCodeLine(source, QLatin1String(FindSeriesKind(kind)->code), target, error);
}

} // namespace

// Heading, type item and pattern stay empty here because the kind is not known until Load. The
// last value sets commaFirst.
WaterTXForm::WaterTXForm(QWidget* parent)
    : LegacyConverterFrame(parent, {QStringLiteral("MS-DOS版 Tervix のデータファイル読込"), QString(), QString(),
                                    QString(), QStringLiteral("区切り文字"), QStringLiteral("スペース (  )"),
                                    QStringLiteral("カンマ ( , )"), QString(), true})
{
    setObjectName(QStringLiteral("WaterTXForm"));
    auto* chosen = new QGroupBox(this);
    auto* chosenLayout = new QGridLayout(chosen);
    chosenLayout->addWidget(new QLabel(QStringLiteral("変換ファイル名"), chosen), 0, 0);
    fileName_ = new QLabel(chosen);
    fileName_->setObjectName(QStringLiteral("FileNameLabel"));
    fileName_->setMinimumWidth(160);
    fileName_->setFrameShape(QFrame::StyledPanel);
    chosenLayout->addWidget(fileName_, 1, 0);
    Side()->addWidget(chosen);
    Side()->addStretch();
    // Convert takes the file name from this label and not from the list, so the label has to
    // follow the choice.
    connect(Panel(), &InstTextFolderPanel::FileChosen, this, [this](const QString& name) { fileName_->setText(name); });
}

bool WaterTXForm::Serves(int16_t kind)
{
    return FindSeriesKind(kind) != nullptr;
}

bool WaterTXForm::WaterHenkan(const QString& s, const QString& t, QString& e) { return CopyAs(KindWater, s, t, e); }
bool WaterTXForm::TiltHenkan(const QString& s, const QString& t, QString& e) { return CopyAs(KindTilt, s, t, e); }
bool WaterTXForm::ExpandHenkan(const QString& s, const QString& t, QString& e) { return CopyAs(KindExpand, s, t, e); }
bool WaterTXForm::OtherHenkan(const QString& s, const QString& t, QString& e) { return CopyAs(KindOther, s, t, e); }
bool WaterTXForm::RainHenkan(const QString& s, const QString& t, QString& e) { return CopyAs(KindRain, s, t, e); }
bool WaterTXForm::SnowHenkan(const QString& s, const QString& t, QString& e) { return CopyAs(KindSnow, s, t, e); }
bool WaterTXForm::MeltHenkan(const QString& s, const QString& t, QString& e) { return CopyAs(KindMeltSnow, s, t, e); }
bool WaterTXForm::TemperatHenkan(const QString& s, const QString& t, QString& e)
{
    return CopyAs(KindTemperat, s, t, e);
}

void WaterTXForm::Load()
{
    if (const LegacySeriesKind* kind = FindSeriesKind(Kind)) {
        findChild<QLabel*>(QStringLiteral("KindLabel"))->setText(QString::fromUtf16(kind->label));
        // For kinds with an empty type item, such as KindSnow, only "All Files (*.*)" is offered.
        SetFileTypes(QString::fromUtf16(kind->typeItem), QString::fromUtf16(kind->pattern));
    }
    LegacyConverterFrame::Load();
    // Cleared after the base setup, so a name reported during it does not count as the user's
    // choice.
    fileName_->clear();
}

void WaterTXForm::Convert()
{
    const QString name = fileName_->text();
    if (name.isEmpty()) {
        Warn(QStringLiteral("変換元ファイル名を指定してください。"));
        return;
    }
    const LegacySeriesKind* kind = FindSeriesKind(Kind);
    if (!kind)
        return;
    // The steps take no separator argument, so the choice can reach the conversion only through
    // this shared value, set beforehand.
    FileModule::TextBlankSeparator = ChosenSeparator();
    const QString source = FileModule::AddTrailingBackslash(Panel()->Folder()) + name;
    // For KindRain this names the file "Rin.tmp" and runs RainHenkan, which copies with the code
    // "RIN". The readings go in before Row.
    ConvertAndRead(QLatin1String(kind->temporary), Row,
                   [&](const QString& target, QString& error) { return kind->step(source, target, error); });
}
