/*
 * Edits the data-sheet settings of one pipe strain gauge and writes its sheets. exec() prepares
 * the shared working copies CurXmlHeader and CurXmlDist for the gauge at Index1, and ShowKind()
 * puts the second into the boxes. GetKind() carries the boxes back into CurXmlDist, which the
 * checks read, while the target paths come from CurXmlHeader. The boxes therefore have to be
 * gathered before a check or a write, or these would work on the values from before the user's
 * edits. Commit() finally hands the settings to the gauge.
 */
#include "exchange/xml/XMLDistForm.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "document/dates/DateForm.h"
#include "exchange/xml/XMLDistModule.h"
#include "exchange/xml/XmlSheetChecks.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/DistXmlDefaults.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"
#include "site/InstReferenceForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString DayText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, 1);
}

// Null for an index outside the loaded list, so callers test the pointer instead of the index.
const DistGaugeRecord* DistGauge(int32_t index)
{
    return index >= 0 && size_t(index) < DistModule::DistGauges.size() ? &DistModule::DistGauges[size_t(index)] : nullptr;
}

} // namespace

XMLDistForm::XMLDistForm(QWidget* parent)
    : XmlSaveFrame(parent, QStringLiteral("XML保存 （パイプ式歪計）"), QStringLiteral("地中ひずみ計を用いた地すべり面測定"),
                   QStringLiteral("JGS 1731-2012"), 2)
{
    setObjectName(QStringLiteral("XMLDistForm"));
    askOverwrite_ = false;
    QWidget* page = InstrumentPage();
    auto* layout = new QGridLayout(page);
    auto box = [this, page](int index) {
        boxes_[size_t(index)] = new QLineEdit(page);
        boxes_[size_t(index)]->setObjectName(QStringLiteral("TextInst") + QString::number(index));
        return boxes_[size_t(index)];
    };
    // The click handler keeps the index, not the box: refer(4) is evaluated as an argument of
    // line(), before line() has created box 4. Cancelling or choosing a blank entry leaves the box
    // as it was.
    auto refer = [this, page](int index) {
        auto* button = new QPushButton(QStringLiteral("参照..."), page);
        button->setFixedWidth(80);
        button->setObjectName(QStringLiteral("CommandRefer") + QString::number(index));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (const std::optional<QString> text = InstReferenceForm::ReferToList(this, KindDist); text && !text->trimmed().isEmpty())
                boxes_[size_t(index)]->setText(text->trimmed());
        });
        return button;
    };
    int row = 0;
    // A row: the caption, then the box (narrow when `width` is given) and
    // whatever follows it, side by side.
    auto line = [&](const QString& label, int index, QWidget* after = nullptr, int width = 0) {
        auto* caption = new QLabel(label, page);
        layout->addWidget(caption, row, 0);
        auto* fields = new QHBoxLayout;
        QLineEdit* b = box(index);
        if (width > 0)
            b->setFixedWidth(width);
        // A box without a width takes all the spare room. A fixed one takes none, and the stretch
        // added last keeps it and its unit or button to the left.
        fields->addWidget(b, width > 0 ? 0 : 1);
        if (after)
            fields->addWidget(after);
        if (width > 0)
            fields->addStretch(1);
        // The caption has already gone into this grid row, so the counter may move on only here.
        layout->addLayout(fields, row++, 1);
        return caption;
    };
    line(QStringLiteral("設置年月日"), 0, nullptr, 110);
    line(QStringLiteral("設置場所"), 1);
    // ShowKind() rewrites or hides these two captions to suit the gauge's layout, so they are
    // kept.
    directionLabels_[0] = line(QStringLiteral("設置方向 - X側"), 2);
    directionLabels_[1] = line(QStringLiteral("      〃    - Y側"), 3);
    for (int k = 0; k < 2; ++k)
        directionLabels_[size_t(k)]->setObjectName(QStringLiteral("LabelDirection") + QString::number(k));
    line(QStringLiteral("地中ひずみ計の仕様"), 4, refer(4));
    line(QStringLiteral("測定用具の仕様"), 5, refer(5));

    // The base date is a label, not one of the ten boxes: it can be changed only through its
    // button, which ties it to an existing survey.
    layout->addWidget(new QLabel(QStringLiteral("観測基準日"), page), row, 0);
    auto* baseRow = new QHBoxLayout;
    baseDate_ = new QLabel(page);
    baseDate_->setObjectName(QStringLiteral("LabelBaseDate"));
    baseDate_->setFrameShape(QFrame::Panel);
    baseDate_->setFrameShadow(QFrame::Sunken);
    baseDate_->setFixedWidth(160);
    baseRow->addWidget(baseDate_);
    auto* pickBase = new QPushButton(QStringLiteral("..."), page);
    pickBase->setObjectName(QStringLiteral("CommandBaseDate"));
    pickBase->setFixedWidth(32);
    pickBase->setAutoDefault(false);
    baseRow->addWidget(pickBase);
    baseRow->addStretch(1);
    layout->addLayout(baseRow, row++, 1);
    connect(pickBase, &QPushButton::clicked, this, &XMLDistForm::PickBaseDate);

    auto* frame = new QGroupBox(QStringLiteral("試験方法スケッチ情報 （行ったものにチェックしてください）"), page);
    auto* frameLayout = new QVBoxLayout(frame);
    const char16_t* sketchTexts[] = {u"01 地中ひずみ計の設置位置", u"02 地中ひずみ計の設置深さ"};
    // Check boxes use slots 1 and 2 to match the Sketch array of the settings; slot 0 stays null
    // and must not be touched.
    for (int k = 1; k <= 2; ++k) {
        sketches_[size_t(k)] = new QCheckBox(QString::fromUtf16(sketchTexts[k - 1]), frame);
        sketches_[size_t(k)]->setObjectName(QStringLiteral("CheckSketch") + QString::number(k));
        frameLayout->addWidget(sketches_[size_t(k)]);
    }
    layout->addWidget(frame, row++, 0, 1, 2);

    line(QStringLiteral("( 測定地点No )"), 6);
    line(QStringLiteral("( 地盤高 )"), 7, new QLabel(QStringLiteral("m"), page), 110);
    boxes_[7]->setAlignment(Qt::AlignRight);
    line(QStringLiteral("( 測定開始日 )"), 8, nullptr, 110);
    line(QStringLiteral("( その他特記事項 )"), 9);
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(1, 1);

    // From here on the code needs all ten boxes to exist, since it goes through boxes_ without
    // testing for null. A new slot has to be created above.
    WatchNumber(boxes_[7], {-999.99, 9999.99, 4, 2, TabInstrument});
    for (QLineEdit* b : boxes_)
        b->installEventFilter(this);
    ChainBoxes({boxes_.begin(), boxes_.end()});
    // Links neighbours in slot order, 0 to 1 up to 8 to 9; the bound i + 1 keeps the last pair
    // inside the array.
    for (size_t i = 0; i + 1 < boxes_.size(); ++i)
        setTabOrder(boxes_[i], boxes_[i + 1]);
    resize(660, 680);
}

// Any nonzero layout counts as two directions. An index without a gauge counts as one direction.
bool XMLDistForm::TwoDirections() const
{
    const DistGaugeRecord* gauge = DistGauge(Index1);
    return gauge && gauge->GaugeLayout != 0;
}

// Returns Rejected without showing anything when the gauge does not exist or its settings cannot
// be started. Index1 must be set before the call and stay the same until the dialog closes,
// because the other methods look the gauge up again through it.
int XMLDistForm::exec()
{
    const DistGaugeRecord* gauge = DistGauge(Index1);
    if (!gauge)
        return QDialog::Rejected;
    // The default top depth is 0 when the gauge's borehole water level counts from the ground.
    int16_t levelOffset = 0;
    if (gauge->Header.WaterObserve != 0) {
        // The water gauge is matched by the strain gauge's name. When none is found the offset
        // stays 0, the same as for a gauge without water observation.
        const QString name = gauge->Header.Name;
        if (const int32_t w = WaterModule::FindWaterGauge(name, true); w >= 0)
            levelOffset = WaterModule::WaterRecords[size_t(w)].PipeType;
    }
    // Has to come before ShowHeader() and ShowKind(), which display the working copies prepared
    // here.
    if (!XMLStandardModule::BeginDistXmlSettings(Index1, levelOffset))
        return QDialog::Rejected;
    ShowHeader(XMLStandardModule::CurXmlHeader);
    ShowKind();
    Tabs()->setCurrentIndex(TabTitle);
    FormModule::CenterForm(this);
    return XmlSaveFrame::exec();
}

// Sets the label and baseDateValue_ together, so that an empty label goes with NoDate. A stored
// date that no longer matches a survey is therefore shown as blank.
void XMLDistForm::ShowBaseDate(double date)
{
    const int32_t survey = DistModule::FindSurveyAtDate(date, Index1);
    baseDateValue_ = survey < 0 ? NoDate : DistModule::GetSurveyDate(Index1, survey);
    baseDate_->setText(survey < 0 ? QString() : DistModule::GetSurveyDateText(Index1, survey, false));
}

void XMLDistForm::ShowKind()
{
    const DistXml::XmlDistSettings& d = XMLStandardModule::CurXmlDist;
    // The order here is the slot order of boxes_, ten entries for ten boxes; a change to one needs
    // the same change in the other and in GetKind().
    const QString texts[] = {DayText(d.InstallDate), d.InstallPlace, d.Direction[0], d.Direction[1],
                             d.GaugeSpec,            d.ToolSpec,     d.PointNo,      XmlSheetText::Decimals(d.GroundHeight, MissingValue, 2),
                             DayText(d.MeasureStart), d.Comment};
    for (size_t i = 0; i < boxes_.size(); ++i)
        SetBoxText(boxes_[i], texts[i]);
    for (int k = 1; k <= 2; ++k)
        sketches_[size_t(k)]->setChecked(d.Sketch[size_t(k)] != 0);
    ShowBaseDate(d.BaseDate);
    // With one direction the first caption loses its X and the second row disappears. The hidden
    // box still holds its text, and GetKind() still stores it.
    const bool two = TwoDirections();
    directionLabels_[0]->setText(two ? QStringLiteral("設置方向 - X側") : QStringLiteral("設置方向"));
    directionLabels_[1]->setVisible(two);
    boxes_[3]->setVisible(two);
    ShowSecondTarget(two);
}

// The trimmed text is also put back into the boxes, so the user sees what is stored. Dates that do
// not convert become NoDate and the ground height becomes MissingValue.
void XMLDistForm::GetKind()
{
    DistXml::XmlDistSettings& d = XMLStandardModule::CurXmlDist;
    for (QLineEdit* b : boxes_)
        b->setText(b->text().trimmed());
    d.Index = Index1;
    // Takes the survey's exact date from the member; the label's text is only a formatted form of
    // it.
    d.BaseDate = baseDate_->text().isEmpty() ? NoDate : baseDateValue_;
    d.InstallDate = TypeModule::TextToDateOr(boxes_[0]->text(), NoDate);
    d.InstallPlace = boxes_[1]->text();
    d.Direction = {boxes_[2]->text(), boxes_[3]->text()};
    d.GaugeSpec = boxes_[4]->text();
    d.ToolSpec = boxes_[5]->text();
    for (int k = 1; k <= 2; ++k)
        d.Sketch[size_t(k)] = sketches_[size_t(k)]->isChecked() ? 1 : 0;
    d.PointNo = boxes_[6]->text();
    d.GroundHeight = TypeModule::TextToDoubleOr(boxes_[7]->text(), MissingValue);
    d.MeasureStart = TypeModule::TextToDateOr(boxes_[8]->text(), NoDate);
    d.Comment = boxes_[9]->text();
    XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
    h.Decimals = 2;
    // Fixed at 2 for one-direction gauges as well; how many sheets are written is decided by
    // SidesToWrite().
    h.TargetCount = 2;
    h.Kind = KindDist;
}

void XMLDistForm::PickBaseDate()
{
    const DistGaugeRecord* gauge = DistGauge(Index1);
    if (!gauge || gauge->SurveyCount <= 0)
        return;
    // An interval of 1 or more keeps hours and minutes, a smaller one only the day. A pick of
    // 12:30 is about 0.5208333 of a day; times 1440 that is 750 minutes or a hair less, and the
    // added 1e-6 keeps the floor at 750 where it could otherwise fall to 749.
    const int16_t interval = gauge->InputInterval;
    const double chosen = DateForm::Pick(this, baseDate_->text().isEmpty() ? NoDate : baseDateValue_, interval,
                                         QStringLiteral("観測基準年月日の設定"));
    if (chosen == NoDate)
        return;
    // The moment as its text holds it: the day, or the day with hours and minutes.
    const double moment = interval >= 1 ? std::floor(chosen * 1440 + 1e-6) / 1440 : std::floor(chosen);
    // A moment after the last survey finds nothing; the user is told and the former base date
    // stays.
    const int32_t survey = DistModule::FindNearestSurvey(Index1, moment, false);
    if (survey < 0) {
        MessageBoxes::Show(this, QStringLiteral("基準日が観測期間から外れています。"), MessageBoxes::Icon::Warning);
        return;
    }
    // Built only to be compared with the label below, so its format has to agree with that of
    // GetSurveyDateText(); otherwise the notice would appear even when the date had not moved.
    QString text = TypeModule::FormatDateOrBlank(moment, NoDate, OpenGenba.DateFormat);
    if (interval >= 1)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(moment, NoDate, 70);
    ShowBaseDate(DistModule::GetSurveyDate(Index1, survey));
    // The texts differ when the pick was moved to a survey: choosing the 10th when the next survey
    // is on the 12th shows the 12th and tells the user.
    if (baseDate_->text() != text)
        MessageBoxes::Show(this, QStringLiteral("指定した日を観測日時に合わせました。"), MessageBoxes::Icon::Information);
}

// The layout is passed along because the settings alone do not tell whether a second direction
// applies.
QString XMLDistForm::MissingKindItem() const
{
    return XMLStandardModule::FindMissingDistItem(XMLStandardModule::CurXmlDist, TwoDirections());
}

QString XMLDistForm::ForbiddenKindChars() const
{
    return XMLStandardModule::FindForbiddenDistChars(XMLStandardModule::CurXmlDist);
}

// A one-direction gauge gives side 0 whatever its target row holds. Otherwise a side needs both
// folder and file, and side s uses target row s + 1: with only the Y row filled the result is {1},
// read from row 2. With neither row filled it is empty.
std::vector<int32_t> XMLDistForm::SidesToWrite() const
{
    if (!TwoDirections())
        return {0};
    const XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
    std::vector<int32_t> sides;
    for (int32_t side = 0; side < 2; ++side)
        if (!h.TargetFolder[size_t(side + 1)].isEmpty() && !h.TargetFile[size_t(side + 1)].isEmpty())
            sides.push_back(side);
    return sides;
}

// Same order and length as SidesToWrite(), which lets Write() pair paths and sides by position.
std::vector<QString> XMLDistForm::TargetPaths() const
{
    std::vector<QString> paths;
    for (int32_t side : SidesToWrite())
        paths.push_back(XMLStandardModule::XmlFilePath(XMLStandardModule::CurXmlHeader, side + 1));
    return paths;
}

XMLStandardModule::XmlSaveResult XMLDistForm::Write()
{
    const std::vector<int32_t> sides = SidesToWrite();
    const std::vector<QString> paths = TargetPaths();
    for (size_t k = 0; k < sides.size(); ++k) {
        // A failed side stops the save: the record keeps its settings and the
        // other side is not written over a half-done pair.
        const XMLStandardModule::XmlSaveResult result =
            XMLDistModule::WriteDistXmlSheet(paths[k], sides[k], [this](int rate) { SetPassingRate(rate); });
        // When the X sheet is done and the Y sheet fails, the X file is not removed here.
        if (!result.ok)
            return result;
    }
    return {true, {}};
}

// Kept apart from Write() so that a failed save can leave the gauge's stored settings alone.
void XMLDistForm::Commit()
{
    XMLStandardModule::CommitDistXmlSettings(Index1);
}
