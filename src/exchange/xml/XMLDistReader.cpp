/*
 * Reads pipe strain data sheets into a gauge record and runs the dialogs that lead there.
 * ShowXmlForm() lets the user choose between saving and reading, and a two-direction gauge goes on
 * to XMLDistForm2Gauge, whose Load() reads the X file and then the Y file. Each file passes
 * through ReadDistXml(), which parses and checks it, merges it into a copy of the record and
 * replaces the record at the very end. Side 0 replaces a survey's rows, while sides 1 and 2 fill
 * their own columns and join the other side's rows by depth.
 */
#include "exchange/xml/XMLDistModule.h"

#include "common/FormModule.h"
#include "exchange/xml/XMLDistForm.h"
#include "exchange/xml/XMLSelectForm.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetValues.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace XMLDistModule {

namespace {

// One depth with its two readings; a reading absent from the file stays MissingValue and is still
// carried over.
struct ReadRow {
    double depth = MissingValue;
    double n = MissingValue;
    double r = MissingValue;
};

// One dated survey as parsed, held apart from the record until the whole file has been accepted.
struct ReadSurvey {
    double date = NoDate;
    std::vector<ReadRow> rows;
};

// "yyyy-mm-dd", optionally followed by a blank and "hh:mm".
double SurveyDate(const QString& text)
{
    // The text is cut at its first blank: for "yyyy-mm-dd hh:mm" that is position 10, giving the
    // day before it and the time after it. Without a blank the time part is empty.
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    return blank < 0 ? XmlSheetValues::DateAndTime(t, {})
                     : XmlSheetValues::DateAndTime(t.left(blank), t.mid(blank + 1));
}

// Side 2 goes to the Y columns, sides 0 and 1 to the X columns. The other side's readings in the
// row are not touched, and the survey must already be sized to hold the row.
void Fill(DistSurvey& survey, int32_t row, int32_t side, const ReadRow& r)
{
    survey.Depth[size_t(row)] = r.depth;
    (side == 2 ? survey.YN : survey.XN)[size_t(row)] = r.n;
    (side == 2 ? survey.YR : survey.XR)[size_t(row)] = r.r;
}

} // namespace

// Loads the gauge first if needed and stops at the first complete row. An N reading without its R
// does not count, and in a two-direction gauge neither does a row with X readings alone.
bool HasDistReadings(int32_t index)
{
    if (index < 0 || size_t(index) >= DistModule::DistGauges.size() || !DistModule::EnsureDistLoaded(index))
        return false;
    const DistGaugeRecord& g = DistModule::DistGauges[size_t(index)];
    for (const DistSurvey& s : g.Surveys) {
        if (s.SurveyDate == NoDate)
            continue;
        for (int32_t r = 0; r < s.RowCount && size_t(r) < s.XN.size(); ++r) {
            const bool x = s.XN[size_t(r)] != MissingValue && s.XR[size_t(r)] != MissingValue;
            // The Y columns may be shorter than the X columns, so their length is tested before
            // they are read.
            const bool y = size_t(r) < s.YN.size() && s.YN[size_t(r)] != MissingValue && s.YR[size_t(r)] != MissingValue;
            if (x && (g.GaugeLayout == 0 || y))
                return true;
        }
    }
    return false;
}

// Each refusal returns before the record is assigned, so the caller's record changes completely or
// not at all.
bool ReadDistXml(const QString& path, DistGaugeRecord& record, int32_t side, bool quiet)
{
    std::vector<ReadSurvey> read;
    XmlSheetValues::Location location;
    XmlSheetReader::XmlReadOptions options;
    options.recordTags = {QStringLiteral("測定"), QStringLiteral("ローカル座標")};
    options.subRecordTag = QStringLiteral("測定値");
    // Called for each record of the two tags. Returning false with a reason refuses the file;
    // returning true goes on, including for records that are skipped.
    options.onRecord = [&](const XmlSheetReader::XmlRecord& r, QString& reason) {
        if (r.tag != QStringLiteral("測定"))
            return location.TakeLocal(r);
        // A survey lacking the date element refuses the whole file, whereas one whose date cannot
        // be read is merely left out.
        if (!r.Has(QStringLiteral("測定日"))) {
            reason = XmlSheetValues::MissingElement(QStringLiteral("測定日"), r.line);
            return false;
        }
        ReadSurvey survey;
        survey.date = SurveyDate(r.Leaf(QStringLiteral("測定日")));
        if (survey.date == NoDate)
            return true; // a survey without a date is passed over
        for (const XmlSheetReader::XmlRecord& v : r.subRecords) {
            ReadRow row;
            row.depth = XmlSheetValues::NumberOrMissing(v.Leaf(QStringLiteral("設置深度")));
            // Depth is what joins the X and Y rows, so a row without one has nothing to be matched
            // by and is dropped.
            if (row.depth == MissingValue)
                continue;
            row.n = XmlSheetValues::NumberOrMissing(v.Leaf(QStringLiteral("地中ひずみ計の測定値Nμ")));
            row.r = XmlSheetValues::NumberOrMissing(v.Leaf(QStringLiteral("地中ひずみ計の測定値Rμ")));
            survey.rows.push_back(row);
        }
        read.push_back(std::move(survey));
        return true;
    };
    XmlSheetReader::XmlReadResult result = XmlSheetReader::ReadFile(path, options);
    if (!result.ok)
        return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, result));
    const XmlSheetReader::XmlSheetData& sheet = result.data;
    // The sheet code can be tested only after parsing, since it is part of the data read.
    if (!sheet.Has(QStringLiteral("試験コード")) || sheet.First(QStringLiteral("試験コード")).trimmed() != QLatin1String("B1731"))
        return XmlSheetValues::Warn(QStringLiteral("このデータファイルはパイプ式歪計データに反映できません"));
    QString reason;
    if (!location.Read(sheet, reason))
        return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, {false, 0, reason, {}}));

    DistGaugeRecord copy = record;
    // Tests every survey before anything is asked or changed. Side 0 replaces the rows, so nothing
    // is kept; for the other sides the existing rows count too: 20000 kept and 15000 read make
    // 35000, over the limit of 32767. The sum is taken in 64 bits so that it cannot overflow
    // itself.
    for (const ReadSurvey& s : read) {
        const int32_t at = DistModule::FindSurveyAtDateInRecord(s.date, copy);
        const int32_t kept = at >= 0 && side != 0 ? copy.Surveys[size_t(at)].RowCount : 0;
        // Rows are counted in 16 bits.
        if (kept + int64_t(s.rows.size()) > 32767)
            return XmlSheetValues::Warn(XmlSheetReader::FailureMessage(path, {false, 0, QStringLiteral("測定値の行が多すぎます。"), {}}));
    }
    // Placed after the last check that can refuse the file, so the user is not asked about names
    // from a sheet that is then rejected.
    if (!quiet)
        XMLStandardModule::OfferSiteNamesFromXml(sheet, OpenGenba);
    // The water gauge of the same name receives the location as well. The pointer leads into
    // WaterRecords, so that list must not grow or shrink before the write-back at the end.
    InstHeader* water = nullptr;
    if (copy.Header.WaterObserve != 0) {
        const int32_t w = WaterModule::FindWaterGauge(copy.Header.Name, true);
        if (w >= 0)
            water = &WaterModule::WaterRecords[size_t(w)].Header;
    }
    InstHeader waterCopy = water ? *water : InstHeader{};
    // Works on the two header copies; the originals are replaced together once all surveys are
    // merged.
    location.Apply(copy.Header, water ? &waterCopy : nullptr, quiet);

    for (const ReadSurvey& s : read) {
        int32_t at = DistModule::FindSurveyAtDateInRecord(s.date, copy);
        DistSurvey survey;
        if (at >= 0) {
            survey = copy.Surveys[size_t(at)];
        } else {
            // Adding does not tell where the new survey went, so its position is looked up again.
            DistModule::AddSurveyInRecord(s.date, copy);
            at = DistModule::FindSurveyAtDateInRecord(s.date, copy);
            DistModule::ClearDistSurvey(survey);
        }
        const int32_t n = int32_t(s.rows.size());
        int32_t first = 0;
        // Side 0, or a survey without rows, takes the file's rows as they are; there is nothing to
        // join.
        if (side == 0 || survey.RowCount == 0) {
            DistModule::ClearDistSurvey(survey);
            DistModule::SizeSurveyRows(survey, n, false);
        } else {
            // The existing rows stay and the new ones are appended behind them for the merge. With
            // X rows at 1 m and 2 m, a Y file with the same depths gives first = 2 and n = 2: rows
            // 2 and 3 hold the Y readings until the merge joins them with rows 0 and 1.
            first = survey.RowCount;
            // Blanks this side's old readings but keeps depths and the other side, so reading the
            // same side again replaces its values.
            for (int32_t r = 0; r < first; ++r)
                Fill(survey, r, side, {survey.Depth[size_t(r)], MissingValue, MissingValue});
            DistModule::SizeSurveyRows(survey, first + n, true);
            // Fill() sets only one side, so the other side's slots need MissingValue first.
            for (int32_t r = first; r < first + n; ++r)
                survey.Depth[size_t(r)] = survey.XN[size_t(r)] = survey.XR[size_t(r)] = survey.YN[size_t(r)] =
                    survey.YR[size_t(r)] = MissingValue;
        }
        // These belong to the survey as a whole: reading either side resets the coefficient to 1
        // and clears its texts and the remark.
        survey.SurveyDate = s.date;
        survey.Coefficient = 1.0;
        survey.CoefText1.clear();
        survey.CoefText2.clear();
        survey.Remark.clear();
        for (int32_t k = 0; k < n; ++k)
            Fill(survey, first + k, side, s.rows[size_t(k)]);
        // Merging comes first because it settles RowCount, to which the columns are then cut.
        DistModule::MergeDepthRows(survey);
        DistModule::ResizeSurveyRows(survey, survey.RowCount);
        copy.Surveys[size_t(at)] = std::move(survey);
    }
    copy.SurveyCount = int32_t(copy.Surveys.size());
    // Comes from this file alone, so when X and Y are read in turn the Y file's value stands.
    copy.Header.DrillDepth = XmlSheetValues::NumberOrMissing(sheet.First(QStringLiteral("下端深度")));
    record = std::move(copy);
    if (water)
        *water = waterCopy;
    return true;
}

// The surveys must be loaded before reading, since the file is merged into them. The gauge is
// marked modified only after a successful read.
bool ReadDistXmlForGauge(const QString& path, int32_t index, int32_t side)
{
    if (index < 0 || size_t(index) >= DistModule::DistGauges.size() || !DistModule::EnsureDistLoaded(index))
        return false;
    DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    if (!ReadDistXml(path, gauge, side, false))
        return false;
    DistModule::MarkDistModified(gauge);
    return true;
}

// True tells the caller that data may have changed. The save branch returns false even after a
// completed save, because nothing was read.
bool ShowXmlForm(QWidget* owner, int32_t index)
{
    if (index < 0 || size_t(index) >= DistModule::DistGauges.size())
        return false;
    XMLSelectForm chooser(owner);
    chooser.Kind = KindDist;
    chooser.Index1 = index;
    chooser.exec();
    if (!chooser.DialogOK)
        return false;
    if (!chooser.IsLoadXML) {
        XMLDistForm form(owner);
        form.Index1 = index;
        form.exec();
        return false;
    }
    // Only layout 1 needs the two-file dialog; for other layouts the chooser's OK is taken as the
    // result.
    if (DistModule::DistGauges[size_t(index)].GaugeLayout != 1)
        return true;
    XMLDistForm2Gauge form(owner);
    form.Index1 = index;
    form.exec();
    return form.DialogOK;
}

} // namespace XMLDistModule

// Row 0 is the X file and row 1 the Y file; Load() passes them to the reader as sides 1 and 2,
// because side 0 stands for a one-direction gauge.
XMLDistForm2Gauge::XMLDistForm2Gauge(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("XMLDistForm2Gauge"));
    setWindowTitle(QStringLiteral("XML読込 (パイプ式歪計)"));
    auto* frame = new QGroupBox(QStringLiteral("読み込む XMLファイル"), this);
    auto* grid = new QGridLayout(frame);
    for (int side = 0; side < 2; ++side) {
        grid->addWidget(new QLabel(side == 0 ? QStringLiteral("X側") : QStringLiteral("Y側"), frame), side, 0);
        paths_[size_t(side)] = new QLineEdit(frame);
        paths_[size_t(side)]->setObjectName(QStringLiteral("TextLoadXML") + QString::number(side));
        paths_[size_t(side)]->setMinimumWidth(360);
        grid->addWidget(paths_[size_t(side)], side, 1);
        auto* pick = new QPushButton(QStringLiteral("..."), frame);
        pick->setObjectName(QStringLiteral("CommandFileXML") + QString::number(side));
        pick->setFixedWidth(32);
        // Without this, Enter in a path box would press the first file button instead of the read
        // button.
        pick->setAutoDefault(false);
        grid->addWidget(pick, side, 2);
        connect(pick, &QPushButton::clicked, this, [this, side] { Pick(side); });
    }
    auto* ok = new QPushButton(QStringLiteral("XML読込"), this);
    ok->setObjectName(QStringLiteral("CommandOK2"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &XMLDistForm2Gauge::Load);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Clears what an earlier run left, so closing the dialog without reading reports DialogOK as
// false. Index1 or NewRecord has to be set beforehand.
int XMLDistForm2Gauge::exec()
{
    for (QLineEdit* box : paths_)
        box->clear();
    DialogOK = false;
    adjustSize();
    FormModule::CenterForm(this);
    return QDialog::exec();
}

void XMLDistForm2Gauge::Pick(int side)
{
    QFileDialog picker(this, QStringLiteral("XMLファイルの読み込み"));
    picker.setObjectName(QStringLiteral("XMLLoadDlg"));
    picker.setOption(QFileDialog::DontUseNativeDialog, true);
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.setNameFilter(QStringLiteral("XML Files (*.xml)"));
    picker.setDefaultSuffix(QStringLiteral("xml"));
    if (picker.exec() == QDialog::Accepted && !picker.selectedFiles().isEmpty())
        paths_[size_t(side)]->setText(picker.selectedFiles().constFirst());
}

// A new record is read quietly and not marked modified; the site's gauge goes through the loading
// and marking route.
bool XMLDistForm2Gauge::Read(const QString& path, int32_t side)
{
    if (NewRecord)
        return XMLDistModule::ReadDistXml(path, *NewRecord, side, true);
    return XMLDistModule::ReadDistXmlForGauge(path, Index1, side);
}

void XMLDistForm2Gauge::Load()
{
    const QString x = paths_[0]->text().trimmed();
    const QString y = paths_[1]->text().trimmed();
    // Both paths are tested before either is read, so a mistyped Y path does not leave the X side
    // read on its own.
    for (const QString& path : {x, y})
        if (!path.isEmpty() && !QFileInfo(path).isFile()) {
            // Long paths keep their end, where the file name is: one of 60 characters shows "..."
            // and its last 40.
            const QString shown = path.size() >= 41 ? QStringLiteral("...") + path.right(40) : path;
            MessageBoxes::Show(this, QStringLiteral("指定したファイルは存在しません。 - ") + shown, MessageBoxes::Icon::Warning);
            return;
        }
    if (x.isEmpty() && y.isEmpty()) {
        MessageBoxes::Show(this, QStringLiteral("ファイルが選択されていません。"), MessageBoxes::Icon::Warning);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Each read takes effect by itself, so an X side already read stays when Y is refused. An
    // empty path counts as not read.
    const bool readX = !x.isEmpty() && Read(x, 1);
    const bool readY = !y.isEmpty() && Read(y, 2);
    QGuiApplication::restoreOverrideCursor();
    auto keepGoing = [this](const QString& sideName) {
        return MessageBoxes::Show(this, sideName + QStringLiteral("側のデータは読み込めませんでした。ファイル読み込みを続けますか？"),
                                  MessageBoxes::Icon::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    // Succeeds at once when every named file was read. If one of two failed, Yes keeps the dialog
    // open for another try and No accepts the side that was read. If nothing was read, the dialog
    // stays open without this question.
    if (readX && (readY || y.isEmpty())) {
        DialogOK = true;
    } else if (readX) {
        DialogOK = !keepGoing(QStringLiteral("Y"));
    } else if (readY) {
        DialogOK = x.isEmpty() || !keepGoing(QStringLiteral("X"));
    } else {
        DialogOK = false;
    }
    if (DialogOK)
        accept();
}
