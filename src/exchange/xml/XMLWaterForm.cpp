/*
 * Builds the save dialog for one gauge's water-level sheet and opens it after a chooser. exec()
 * begins the working copies CurXmlHeader and CurXmlWater for Index1, shows them and hands over to
 * XmlSaveFrame::exec(). GetKind() carries the page back into those copies, and the item checks,
 * the target path and the writer read them rather than the boxes. GetKind() therefore has to run
 * before any of these for an edit to count.
 */
#include "exchange/xml/XMLWaterForm.h"

#include "common/FormModule.h"
#include "exchange/xml/XMLSelectForm.h"
#include "exchange/xml/XMLWaterModule.h"
#include "instruments/water/WaterModule.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/InstrumentKind.h"
#include "instruments/water/XmlWaterDefaults.h"
#include "site/InstReferenceForm.h"
#include "common/TypeModule.h"

#include <QGridLayout>
#include <QTabWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

XMLWaterForm::XMLWaterForm(QWidget* parent)
    : XmlSaveFrame(parent, QStringLiteral("XML保存 （孔内水位）"), QStringLiteral("観測井による砂質・礫質地盤の地下水位測定"),
                   QStringLiteral("JGS 1312-2012"), 1, QStringLiteral("孔口標高"), NoteBreak::BeforeConforms)
{
    setObjectName(QStringLiteral("XMLWaterForm"));
    QWidget* page = InstrumentPage();
    auto* layout = new QGridLayout(page);
    // The index is the contract of the whole page: 0 is the instrument type, 1 and 2 the section
    // depths, 3 to 5 the well's dimensions, 6 to 9 free text. ShowKind() and GetKind() address the
    // boxes by these same numbers.
    auto text = [this, page](int index) {
        boxes_[size_t(index)] = new QLineEdit(page);
        boxes_[size_t(index)]->setObjectName(QStringLiteral("TextInst") + QString::number(index));
        return boxes_[size_t(index)];
    };
    auto number = [this, page](int index) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("TextInst") + QString::number(index));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(100);
        boxes_[size_t(index)] = box;
        return box;
    };
    int row = 0;
    layout->addWidget(new QLabel(QStringLiteral("水位測定器の種類"), page), row, 0);
    layout->addWidget(text(0), row, 1, 1, 2);
    auto* refer = new QPushButton(QStringLiteral("参照..."), page);
    refer->setObjectName(QStringLiteral("CommandRefer"));
    refer->setAutoDefault(false);
    layout->addWidget(refer, row++, 3);
    auto* section = new QGroupBox(QStringLiteral("測定区間"), page);
    auto* sectionLayout = new QGridLayout(section);
    for (int k = 0; k < 2; ++k) {
        sectionLayout->addWidget(new QLabel(k == 0 ? QStringLiteral("上端深度") : QStringLiteral("下端深度"), section), k, 0);
        QLineEdit* box = number(1 + k);
        box->setParent(section);
        sectionLayout->addWidget(box, k, 1);
        sectionLayout->addWidget(new QLabel(QStringLiteral("m"), section), k, 2);
    }
    sectionLayout->setColumnStretch(3, 1);
    layout->addWidget(section, row++, 0, 1, 4);
    // Row k fills box 3 + k, so the order here must stay depth, rise, inner diameter.
    const struct {
        const char16_t* label;
        const char16_t* unit;
    } numbers[] = {{u"( 観測井の深さ )", u"m"}, {u"( 観測井立上り )", u"m"}, {u"( 観測井の内径 )", u"cm"}};
    for (int k = 0; k < 3; ++k) {
        layout->addWidget(new QLabel(QString::fromUtf16(numbers[k].label), page), row, 0);
        layout->addWidget(number(3 + k), row, 1);
        layout->addWidget(new QLabel(QString::fromUtf16(numbers[k].unit), page), row++, 2);
    }
    for (const auto& [index, label] : {std::pair{6, u"( 測定の基準標高 )"}, std::pair{7, u"( 測定対象土層 )"},
                                       std::pair{8, u"( 遮水方法 )"}, std::pair{9, u"( その他特記事項 )"}}) {
        layout->addWidget(new QLabel(QString::fromUtf16(label), page), row, 0);
        layout->addWidget(text(index), row++, 1, 1, 3);
    }
    auto* digits = new QGroupBox(QStringLiteral("小数点以下の桁数"), page);
    auto* digitsLayout = new QHBoxLayout(digits);
    for (int k = 0; k < 3; ++k) {
        // Button k stands for k + 2 decimals, so the three offer 2, 3 and 4; ShowKind() and
        // GetKind() convert with the same offset.
        decimals_[size_t(k)] = new QRadioButton(QStringLiteral("小数第 %1 位").arg(k + 2), digits);
        decimals_[size_t(k)]->setObjectName(QStringLiteral("OptionDecimals") + QString::number(k + 2));
        digitsLayout->addWidget(decimals_[size_t(k)]);
    }
    layout->addWidget(digits, row++, 0, 1, 4);
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(2, 1);

    // Boxes 1 to 4 hold metres and share one set of limits, which admits negative values. Box 5
    // holds centimetres, shown without decimals, and gets its own.
    for (int i : {1, 2, 3, 4})
        WatchNumber(boxes_[size_t(i)], {-999.999, 9999.999, 4, 3, TabInstrument});
    WatchNumber(boxes_[5], {0, 99999, 5, 0, TabInstrument});
    for (QLineEdit* box : {boxes_[0], boxes_[6], boxes_[7], boxes_[8], boxes_[9]})
        box->installEventFilter(this);
    ChainBoxes({boxes_.begin(), boxes_.end()});
    // Tab order follows the box index; stopping one short keeps i + 1 inside the array.
    for (size_t i = 0; i + 1 < boxes_.size(); ++i)
        setTabOrder(boxes_[i], boxes_[i + 1]);
    connect(refer, &QPushButton::clicked, this, [this] {
        // No value or an empty text leaves the typed instrument type as it was.
        if (const std::optional<QString> text = InstReferenceForm::ReferToList(this, KindWater); text && !text->isEmpty())
            boxes_[0]->setText(*text);
    });
    resize(640, 620);
}

int XMLWaterForm::exec()
{
    // Has to come first, because ShowHeader() and ShowKind() read the working copies. When it
    // fails, the dialog ends as rejected without being shown.
    if (!XMLStandardModule::BeginWaterXmlSettings(Index1))
        return QDialog::Rejected;
    ShowHeader(XMLStandardModule::CurXmlHeader);
    ShowKind();
    Tabs()->setCurrentIndex(TabTitle);
    FormModule::CenterForm(this);
    return XmlSaveFrame::exec();
}

void XMLWaterForm::ShowKind()
{
    const XmlWaterSettings& w = XMLStandardModule::CurXmlWater;
    // Lengths appear with three decimals whatever w.Decimals holds; that setting governs the
    // sheet, not this page.
    auto fixed = [](double v, int d) { return XmlSheetText::Decimals(v, MissingValue, d); };
    // One text per box, in box order. The loop below runs over boxes_, so a shorter list would be
    // read past its end.
    const QString texts[] = {w.GaugeType,           fixed(w.SectionTop, 3), fixed(w.SectionBottom, 3),
                             fixed(w.WellDepth, 3), fixed(w.WellStickUp, 3), fixed(w.InnerDiameter, 0),
                             w.LevelReference,      w.TargetLayer,          w.SealMethod,
                             w.Comment};
    for (size_t i = 0; i < boxes_.size(); ++i)
        SetBoxText(boxes_[i], texts[i]);
    // A stored value outside 2 to 4 would index past the buttons: 0 becomes 2 and checks the
    // first, 7 becomes 4 and checks the last.
    const int decimals = std::clamp<int>(w.Decimals, 2, 4);
    decimals_[size_t(decimals - 2)]->setChecked(true);
}

void XMLWaterForm::GetKind()
{
    XmlWaterSettings& w = XMLStandardModule::CurXmlWater;
    // Trimming the boxes themselves keeps page and settings alike, and an instrument type of
    // blanks becomes empty, which the missing-item check reports.
    for (QLineEdit* box : boxes_)
        box->setText(box->text().trimmed());
    // The fallback is MissingValue because the missing-item check and the writer compare with
    // exactly that.
    auto number = [this](int i) { return TypeModule::TextToDoubleOr(boxes_[size_t(i)]->text(), MissingValue); };
    w.GaugeType = boxes_[0]->text();
    w.SectionTop = number(1);
    w.SectionBottom = number(2);
    w.WellDepth = number(3);
    w.WellStickUp = number(4);
    w.InnerDiameter = number(5);
    w.LevelReference = boxes_[6]->text();
    w.TargetLayer = boxes_[7]->text();
    w.SealMethod = boxes_[8]->text();
    w.Comment = boxes_[9]->text();
    for (int k = 0; k < 3; ++k)
        if (decimals_[size_t(k)]->isChecked())
            w.Decimals = k + 2;
    // The writer finds its gauge through this index, not through the form.
    w.Index = Index1;
    XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
    // The graph takes its decimals from the header and the readings take theirs from the water
    // settings, so the two must be kept equal.
    h.Decimals = w.Decimals;
    h.TargetCount = 1;
    h.Kind = KindWater;
}

QString XMLWaterForm::MissingKindItem() const
{
    return XMLWaterModule::GetMissingWaterXmlItem();
}

QString XMLWaterForm::ForbiddenKindChars() const
{
    return XMLWaterModule::ListWaterXmlForbiddenChars();
}

std::vector<QString> XMLWaterForm::TargetPaths() const
{
    // Write() takes the front of this list, so it must never be empty.
    return {XMLStandardModule::XmlFilePath(XMLStandardModule::CurXmlHeader, 1)};
}

XMLStandardModule::XmlSaveResult XMLWaterForm::Write()
{
    return XMLWaterModule::WriteWaterXmlSheet(TargetPaths().front(), [this](int rate) { SetPassingRate(rate); });
}

void XMLWaterForm::Commit()
{
    XMLStandardModule::CommitWaterXmlSettings(Index1);
}

namespace XMLWaterModule {

bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertPosition)
{
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return false;
    const int32_t count = WaterModule::WaterRecords[size_t(index)].PointCount;
    // With 5 readings, 9 becomes 5 and -1 becomes 0. The inner max guards std::clamp, whose
    // behaviour is undefined when the upper bound lies below the lower.
    const int32_t position = std::clamp(insertPosition, 0, std::max(count, 0));
    XMLSelectForm chooser(owner);
    chooser.Kind = KindWater;
    chooser.Index1 = index;
    chooser.InsertID = position;
    chooser.exec();
    if (!chooser.DialogOK)
        return false;
    if (chooser.IsLoadXML)
        return true;
    XMLWaterForm form(owner);
    form.Index1 = index;
    form.InsertID = position;
    form.exec();
    // False whether or not the sheet was saved: true is kept for a sheet read into the readings,
    // and saving changes none of them.
    return false;
}

} // namespace XMLWaterModule
