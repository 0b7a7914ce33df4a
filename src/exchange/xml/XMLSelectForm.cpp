/*
 * Lets the user choose between reading an XML sheet into one instrument and going on to save one.
 * The caller sets Kind, Index1 and InsertID before exec(), which resets the result and disables
 * the choices that cannot work for that instrument. Reading normally runs inside the dialog, which
 * stays open after a refused sheet, while saving only records the choice and closes. Afterwards
 * DialogOK has to be looked at before IsLoadXML, since a cancelled file picker leaves IsLoadXML
 * true.
 */
#include "exchange/xml/XMLSelectForm.h"

#include "common/FormModule.h"
#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "exchange/xml/XMLWaterModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

XMLSelectForm::XMLSelectForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("XMLSelectForm"));
    setWindowTitle(QStringLiteral("XML操作"));
    auto* frame = new QGroupBox(QStringLiteral("XML 操作"), this);
    commandLoad_ = new QPushButton(QStringLiteral("XMLファイル読込"), frame);
    commandLoad_->setObjectName(QStringLiteral("CommandLoad"));
    commandSave_ = new QPushButton(QStringLiteral("XMLファイル保存"), frame);
    commandSave_->setObjectName(QStringLiteral("CommandSave"));
    auto* buttons = new QHBoxLayout(frame);
    buttons->addWidget(commandLoad_);
    buttons->addWidget(commandSave_);
    for (QPushButton* b : {commandLoad_, commandSave_})
        b->setMinimumSize(150, 40);
    // Placeholder text only: FormLoad replaces or clears it before the dialog is shown.
    labelReason_ = new QLabel(QStringLiteral("何かあった時の理由を記述"), this);
    labelReason_->setObjectName(QStringLiteral("LabelReason"));
    labelReason_->setWordWrap(true);
    labelReason_->setMinimumHeight(48);
    labelReason_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    commandCancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    commandCancel_->setObjectName(QStringLiteral("CommandCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(labelReason_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(commandCancel_);
    layout->addLayout(bottom);
    setMinimumWidth(420);

    connect(commandLoad_, &QPushButton::clicked, this, [this] {
        // A two-direction gauge names its two files in a dialog of their own.
        if (Kind == KindDist && Index1 >= 0 && size_t(Index1) < DistModule::DistGauges.size() &&
            DistModule::DistGauges[size_t(Index1)].GaugeLayout == 1) {
            // Closes without having read anything: both flags are true, yet the reading is still
            // to be done by whoever opened the chooser.
            IsLoadXML = true;
            DialogOK = true;
            accept();
        } else if (Kind == KindWater || Kind == KindTilt || Kind == KindExpand || Kind == KindDist) {
            LoadXmlFile();
        }
    });
    connect(commandSave_, &QPushButton::clicked, this, [this] {
        // Has to be reset here, because an earlier load attempt that was cancelled or refused
        // leaves it true while the chooser stays open.
        IsLoadXML = false;
        DialogOK = true;
        accept();
    });
    connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

int XMLSelectForm::exec()
{
    // Runs at each exec() rather than in the constructor, since Kind and Index1 are set only after
    // construction.
    FormLoad();
    return QDialog::exec();
}

QString XMLSelectForm::InstrumentName() const
{
    // Works on each of the record tables because it needs only Header.Name. An index outside the
    // table gives an empty name, which FormLoad then treats as an ordinary instrument.
    auto name = [this](const auto& table) {
        return Index1 >= 0 && size_t(Index1) < table.size() ? table[size_t(Index1)].Header.Name : QString();
    };
    switch (Kind) {
    case KindWater:
        return name(WaterModule::WaterRecords);
    case KindTilt:
        return name(TiltGauges);
    case KindExpand:
        return name(ExpandGauges);
    case KindDist:
        return name(DistModule::DistGauges);
    default:
        return {};
    }
}

// Hands the question to the module of the kind; a kind not listed counts as having nothing to
// save.
bool XMLSelectForm::HasReadings() const
{
    switch (Kind) {
    case KindWater:
        return XMLWaterModule::HasWaterReadings(Index1);
    case KindTilt:
        return XMLTiltModule::HasTiltReadings(Index1);
    case KindExpand:
        return XMLExpandModule::HasExpandReadings(Index1);
    case KindDist:
        return XMLDistModule::HasDistReadings(Index1);
    default:
        return false;
    }
}

void XMLSelectForm::FormLoad()
{
    // Cleared first so that closing with Cancel, which sets no flag, reports false even when the
    // dialog is used again.
    DialogOK = false;
    commandLoad_->setEnabled(true);
    commandSave_->setEnabled(true);
    QString saveReason;
    switch (Kind) {
    case KindWater:
        setWindowTitle(QStringLiteral("XML操作 (孔内水位)"));
        saveReason = QStringLiteral("（保存） 孔内水位データがありません。");
        break;
    case KindDist:
        setWindowTitle(QStringLiteral("XML操作 (パイプ式歪計)"));
        saveReason = QStringLiteral("（保存） パイプ式歪計データがありません。");
        break;
    case KindTilt:
        setWindowTitle(QStringLiteral("XML操作 (地盤傾斜計)"));
        saveReason = QStringLiteral("（保存） 地盤傾斜計データがありません。");
        break;
    case KindExpand:
        setWindowTitle(QStringLiteral("XML操作 (地盤伸縮計)"));
        saveReason = QStringLiteral("（保存） 地盤伸縮計データがありません。");
        break;
    default:
        setWindowTitle(QStringLiteral("XML操作"));
        // An unlisted kind leaves both buttons enabled, but the load handler does nothing for it,
        // so only saving and cancelling have an effect.
        labelReason_->clear();
        return;
    }
    QString reasons;
    if (!HasReadings()) {
        commandSave_->setEnabled(false);
        reasons += saveReason + QStringLiteral("\r\n");
    }
    // A leading '<' in the name marks data referred to from another site. Such an instrument may
    // still be saved but not read into.
    if (InstrumentName().startsWith(QLatin1Char('<'))) {
        commandLoad_->setEnabled(false);
        reasons += QStringLiteral("（読込） このデータは他現場から参照されてます。\r\n");
    }
    // The only reading restriction tied to one kind: water levels take a sheet only when
    // InputInterval is 2, the by-the-minute setting the message speaks of. The index is tested
    // before the table is touched.
    if (Kind == KindWater && Index1 >= 0 && size_t(Index1) < WaterModule::WaterRecords.size() &&
        WaterModule::WaterRecords[size_t(Index1)].InputInterval != 2) {
        commandLoad_->setEnabled(false);
        reasons += QStringLiteral("（読込） 読み込めるのは観測間隔が「分単位」の場合だけです\r\n");
    }
    // Up to three reasons can stand together; trimming drops the line break after the last. With
    // no reason the label becomes empty.
    labelReason_->setText(reasons.trimmed());
    // The label's text changes the height needed, so the size is settled before the window is
    // centred.
    adjustSize();
    FormModule::CenterForm(this);
}

// Asks for a file, passes it to the reader of the kind and closes the chooser only if that reader
// took the sheet.
void XMLSelectForm::LoadXmlFile()
{
    IsLoadXML = true;
    QFileDialog picker(this, QStringLiteral("XMLファイルの読み込み"));
    picker.setObjectName(QStringLiteral("XMLLoadDlg"));
    picker.setOption(QFileDialog::DontUseNativeDialog, true);
    picker.setAcceptMode(QFileDialog::AcceptOpen);
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.setNameFilter(QStringLiteral("XML Files (*.xml)"));
    picker.setDefaultSuffix(QStringLiteral("xml"));
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return; // cancelling is silent and keeps the chooser open
    const QString path = picker.selectedFiles().constFirst();
    // Qt stacks override cursors, so this call needs its one matching restore on the way out; no
    // return may be put between them.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool read = false;
    if (Kind == KindWater)
        read = XMLWaterModule::ReadWaterXmlForGauge(path, Index1, InsertID);
    else if (Kind == KindTilt)
        read = XMLTiltModule::LoadTiltXml(path, Index1, InsertID);
    else if (Kind == KindExpand)
        read = XMLExpandModule::LoadExpandXml(path, Index1, InsertID);
    else if (Kind == KindDist)
        read = XMLDistModule::ReadDistXmlForGauge(path, Index1, 0);
    QGuiApplication::restoreOverrideCursor();
    // A refused sheet leaves this false and the dialog open, so another file can be tried or the
    // user can cancel.
    DialogOK = read;
    if (read)
        accept();
}
