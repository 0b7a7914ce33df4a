/*
 * Lets the user edit the sheet settings of one ground extensometer and starts the save. The twelve
 * text boxes are known only by their numbers, 0 to 11, and the constructor, ShowKind and GetKind
 * must agree on them. The texts travel through the global CurXmlExpand: ShowKind copies it into
 * the boxes and GetKind copies the boxes back. The checks and the writer read that global and not
 * the boxes, so GetKind has to run before them.
 */
#include "exchange/xml/XMLExpandForm.h"

#include "common/TypeModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/XmlSheetDefaults.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

XMLExpandForm::XMLExpandForm(QWidget* parent)
    : XmlGroundForm(parent, QStringLiteral("XML保存 (地盤伸縮計)"), QStringLiteral("伸縮計を用いた地表面移動量測定"),
                    QStringLiteral("JGS 1725-2012"), KindExpand, 12)
{
    setObjectName(QStringLiteral("XMLExpandForm"));
    QWidget* page = InstrumentPage();
    auto* layout = new QGridLayout(page);
    int row = 0;
    layout->addWidget(new QLabel(QStringLiteral("測定開始日"), page), row, 0);
    layout->addWidget(Box(page, 0), row++, 1);
    for (int pile = 0; pile < 2; ++pile) {
        auto* frame = new QGroupBox(pile == 0 ? QStringLiteral("杭（移動側）") : QStringLiteral("杭（記録器）"), page);
        auto* grid = new QGridLayout(frame);
        // Each pile owns three boxes in a row for date, place and specification: 1 to 3 for the
        // moving side and 4 to 6 for the recorder.
        const int first = 1 + pile * 3;
        grid->addWidget(new QLabel(QStringLiteral("( 設置年月日 )"), frame), 0, 0);
        grid->addWidget(Box(frame, first), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("設置場所"), frame), 1, 0);
        grid->addWidget(Box(frame, first + 1), 1, 1, 1, 2);
        // Labels in brackets mark items that may stay empty. Only the recorder's specification is
        // demanded by XMLExpandModule::CheckRequiredFields, so the moving side's label has the
        // brackets.
        grid->addWidget(new QLabel(pile == 0 ? QStringLiteral("( 仕様 )") : QStringLiteral("仕様"), frame), 2, 0);
        grid->addWidget(Box(frame, first + 2), 2, 1);
        grid->addWidget(ReferButton(frame, first + 2), 2, 2);
        grid->setColumnStretch(1, 1);
        layout->addWidget(frame, row++, 0, 1, 3);
    }
    const char16_t* labels[] = {u"( 測定地点No )", u"( 対象地盤 )", u"( 盛土材料 )", u"( 最大粒径 )", u"( その他特記事項 )"};
    // These are boxes 7 to 11. The grain size, k = 3, is box 10 and shares its cell with the unit
    // label, so it needs a layout of its own.
    for (int k = 0; k < 5; ++k) {
        layout->addWidget(new QLabel(QString::fromUtf16(labels[k]), page), row, 0);
        if (k == 3) {
            auto* line = new QHBoxLayout;
            line->addWidget(Box(page, 7 + k, true));
            line->addWidget(new QLabel(QStringLiteral("mm"), page));
            line->addStretch();
            layout->addLayout(line, row, 1, 1, 2);
        } else {
            layout->addWidget(Box(page, 7 + k), row, 1, 1, 2);
        }
        ++row;
    }
    layout->addWidget(SketchFrame(page, {u"01 測定方法概要", u"02 杭(移動側)の構造", u"03 杭(記録器)の構造"}), row++, 0, 1, 3);
    // The row after the last one takes the spare height, which keeps the fields together at the
    // top.
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(1, 1);

    // BoxAt(10) is the grain size box, so this has to come after the loop that creates it.
    WatchNumber(BoxAt(10), {0, 99999, 5, 0, TabInstrument});
    FinishBoxes();
}

bool XMLExpandForm::BeginSettings()
{
    return XMLStandardModule::BeginExpandXmlSettings(Index1);
}

void XMLExpandForm::ShowKind()
{
    const XmlExpandSettings& e = XMLStandardModule::CurXmlExpand;
    auto date = [](double d) { return TypeModule::FormatDateOrBlank(d, NoDate, 1); };
    // The position in this array is the box number, so the order must match the constructor and
    // GetKind.
    const QString texts[] = {date(e.MeasureStart),     date(e.MovingPileDate),   e.MovingPilePlace,
                             e.MovingPileSpec,         date(e.RecorderPileDate), e.RecorderPilePlace,
                             e.RecorderPileSpec,       e.PointNo,                e.TargetGround,
                             e.FillMaterial,           XmlSheetText::Decimals(e.MaxGrainSize, MissingValue, 0),
                             e.Comment};
    for (int i = 0; i < 12; ++i)
        SetBoxText(BoxAt(i), texts[i]);
    ShowSketches(e.Sketch);
}

void XMLExpandForm::GetKind()
{
    XmlExpandSettings& e = XMLStandardModule::CurXmlExpand;
    // Trimming comes first so that the settings receive the trimmed texts, and a box holding only
    // blanks is then found empty by the required-field check.
    TrimBoxes();
    auto date = [this](int i) { return TypeModule::TextToDateOr(BoxAt(i)->text(), NoDate); };
    e.MeasureStart = date(0);
    e.MovingPileDate = date(1);
    e.MovingPilePlace = BoxAt(2)->text();
    e.MovingPileSpec = BoxAt(3)->text();
    e.RecorderPileDate = date(4);
    e.RecorderPilePlace = BoxAt(5)->text();
    e.RecorderPileSpec = BoxAt(6)->text();
    e.PointNo = BoxAt(7)->text();
    e.TargetGround = BoxAt(8)->text();
    e.FillMaterial = BoxAt(9)->text();
    // Falls back to MissingValue, for which the writer leaves the grain size element out.
    e.MaxGrainSize = TypeModule::TextToDoubleOr(BoxAt(10)->text(), MissingValue);
    e.Comment = BoxAt(11)->text();
    GetSketches(e.Sketch);
    // The writer finds its gauge through this index and is not told by the form.
    e.Index = Index1;
    GetGroundHeader();
}

QString XMLExpandForm::MissingKindItem() const
{
    return XMLExpandModule::CheckRequiredFields();
}

QString XMLExpandForm::ForbiddenKindChars() const
{
    return XMLExpandModule::FindCautionCharacters();
}

XMLStandardModule::XmlSaveResult XMLExpandForm::Write()
{
    // Uses the first target path only, so the list must not be empty when this is called.
    return XMLExpandModule::WriteExpandXmlSheet(TargetPaths().front(), [this](int rate) { SetPassingRate(rate); });
}

// Stores the settings for this gauge. It is kept apart from Write so that it can wait until the
// save has succeeded.
void XMLExpandForm::Commit()
{
    XMLStandardModule::CommitExpandXmlSettings(Index1);
}
