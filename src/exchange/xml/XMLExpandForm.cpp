#include "exchange/xml/XMLExpandForm.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/XmlSheetDefaults.h"
#include "site/InstReferenceForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

XMLExpandForm::XMLExpandForm(QWidget* parent)
    : XmlSaveFrame(parent, QStringLiteral("XML保存 (地盤伸縮計)"), QStringLiteral("伸縮計を用いた地表面移動量測定"),
                   QStringLiteral("JGS 1725-2012"), 1, QStringLiteral("計器標高"))
{
    setObjectName(QStringLiteral("XMLExpandForm"));
    methodOnStoredCode_ = true;
    QWidget* page = InstrumentPage();
    auto* layout = new QGridLayout(page);
    auto box = [this](QWidget* parent, int index, bool number = false) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(QStringLiteral("TextInst") + QString::number(index));
        if (number) {
            b->setAlignment(Qt::AlignRight);
            b->setFixedWidth(100);
        }
        boxes_[size_t(index)] = b;
        return b;
    };
    int row = 0;
    layout->addWidget(new QLabel(QStringLiteral("測定開始日"), page), row, 0);
    layout->addWidget(box(page, 0), row++, 1);
    for (int pile = 0; pile < 2; ++pile) {
        auto* frame = new QGroupBox(pile == 0 ? QStringLiteral("杭（移動側）") : QStringLiteral("杭（記録器）"), page);
        auto* grid = new QGridLayout(frame);
        const int first = 1 + pile * 3;
        grid->addWidget(new QLabel(QStringLiteral("( 設置年月日 )"), frame), 0, 0);
        grid->addWidget(box(frame, first), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("設置場所"), frame), 1, 0);
        grid->addWidget(box(frame, first + 1), 1, 1, 1, 2);
        grid->addWidget(new QLabel(pile == 0 ? QStringLiteral("( 仕様 )") : QStringLiteral("仕様"), frame), 2, 0);
        grid->addWidget(box(frame, first + 2), 2, 1);
        auto* refer = new QPushButton(QStringLiteral("参照..."), frame);
        refer->setObjectName(QStringLiteral("CommandRefer") + QString::number(first + 2));
        refer->setAutoDefault(false);
        grid->addWidget(refer, 2, 2);
        grid->setColumnStretch(1, 1);
        connect(refer, &QPushButton::clicked, this, [this, first] {
            if (const std::optional<QString> text = InstReferenceForm::ReferToList(this, KindExpand); text && !text->isEmpty())
                boxes_[size_t(first + 2)]->setText(*text);
        });
        layout->addWidget(frame, row++, 0, 1, 3);
    }
    const char16_t* labels[] = {u"( 測定地点No )", u"( 対象地盤 )", u"( 盛土材料 )", u"( 最大粒径 )", u"( その他特記事項 )"};
    for (int k = 0; k < 5; ++k) {
        layout->addWidget(new QLabel(QString::fromUtf16(labels[k]), page), row, 0);
        if (k == 3) {
            auto* line = new QHBoxLayout;
            line->addWidget(box(page, 7 + k, true));
            line->addWidget(new QLabel(QStringLiteral("mm"), page));
            line->addStretch();
            layout->addLayout(line, row, 1, 1, 2);
        } else {
            layout->addWidget(box(page, 7 + k), row, 1, 1, 2);
        }
        ++row;
    }
    auto* sketchFrame = new QGroupBox(QStringLiteral("試験方法スケッチ情報 （行ったものにチェックしてください）"), page);
    auto* sketchLayout = new QVBoxLayout(sketchFrame);
    const char16_t* sketchTexts[] = {u"01 測定方法概要", u"02 杭(移動側)の構造", u"03 杭(記録器)の構造"};
    for (int k = 1; k <= 3; ++k) {
        sketches_[size_t(k)] = new QCheckBox(QString::fromUtf16(sketchTexts[k - 1]), sketchFrame);
        sketches_[size_t(k)]->setObjectName(QStringLiteral("CheckSketch") + QString::number(k));
        sketchLayout->addWidget(sketches_[size_t(k)]);
    }
    layout->addWidget(sketchFrame, row++, 0, 1, 3);
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(1, 1);

    WatchNumber(boxes_[10], {0, 99999, 5, 0, TabInstrument});
    for (QLineEdit* b : boxes_)
        b->installEventFilter(this);
    ChainBoxes({boxes_.begin(), boxes_.end()});
    for (size_t i = 0; i + 1 < boxes_.size(); ++i)
        setTabOrder(boxes_[i], boxes_[i + 1]);
    resize(640, 660);
}

int XMLExpandForm::exec()
{
    if (!XMLStandardModule::BeginExpandXmlSettings(Index1))
        return QDialog::Rejected;
    ShowHeader(XMLStandardModule::CurXmlHeader);
    ShowKind();
    Tabs()->setCurrentIndex(TabTitle);
    FormModule::CenterForm(this);
    return XmlSaveFrame::exec();
}

void XMLExpandForm::ShowKind()
{
    const XmlExpandSettings& e = XMLStandardModule::CurXmlExpand;
    auto date = [](double d) { return TypeModule::FormatDateOrBlank(d, NoDate, 1); };
    const QString texts[] = {date(e.MeasureStart),     date(e.MovingPileDate),   e.MovingPilePlace,
                             e.MovingPileSpec,         date(e.RecorderPileDate), e.RecorderPilePlace,
                             e.RecorderPileSpec,       e.PointNo,                e.TargetGround,
                             e.FillMaterial,           XmlSheetText::Decimals(e.MaxGrainSize, MissingValue, 0),
                             e.Comment};
    for (size_t i = 0; i < boxes_.size(); ++i)
        SetBoxText(boxes_[i], texts[i]);
    for (int k = 1; k <= 3; ++k)
        sketches_[size_t(k)]->setChecked(e.Sketch[size_t(k)] != 0);
}

void XMLExpandForm::GetKind()
{
    XmlExpandSettings& e = XMLStandardModule::CurXmlExpand;
    for (QLineEdit* b : boxes_)
        b->setText(b->text().trimmed());
    auto date = [this](int i) { return TypeModule::TextToDateOr(boxes_[size_t(i)]->text(), NoDate); };
    e.MeasureStart = date(0);
    e.MovingPileDate = date(1);
    e.MovingPilePlace = boxes_[2]->text();
    e.MovingPileSpec = boxes_[3]->text();
    e.RecorderPileDate = date(4);
    e.RecorderPilePlace = boxes_[5]->text();
    e.RecorderPileSpec = boxes_[6]->text();
    e.PointNo = boxes_[7]->text();
    e.TargetGround = boxes_[8]->text();
    e.FillMaterial = boxes_[9]->text();
    e.MaxGrainSize = TypeModule::TextToDoubleOr(boxes_[10]->text(), MissingValue);
    e.Comment = boxes_[11]->text();
    for (int k = 1; k <= 3; ++k)
        e.Sketch[size_t(k)] = sketches_[size_t(k)]->isChecked() ? 1 : 0;
    e.Index = Index1;
    XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
    h.Decimals = 2;
    h.TargetCount = 1;
    h.Kind = KindExpand;
}

QString XMLExpandForm::MissingKindItem() const
{
    return XMLExpandModule::CheckRequiredFields();
}

QString XMLExpandForm::ForbiddenKindChars() const
{
    return XMLExpandModule::FindCautionCharacters();
}

std::vector<QString> XMLExpandForm::TargetPaths() const
{
    return {XMLStandardModule::XmlFilePath(XMLStandardModule::CurXmlHeader, 1)};
}

XMLStandardModule::XmlSaveResult XMLExpandForm::Write()
{
    return XMLExpandModule::WriteExpandXmlSheet(TargetPaths().front(), [this](int rate) { SetPassingRate(rate); });
}

void XMLExpandForm::Commit()
{
    XMLStandardModule::CommitExpandXmlSettings(Index1);
}
