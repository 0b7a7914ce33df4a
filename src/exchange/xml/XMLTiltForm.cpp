/*
 * Lets the user edit the tiltmeter's sheet settings and save the sheet, by filling in the steps
 * that XmlGroundForm leaves to each kind. Ten text boxes, numbered 0 to 9, tie everything
 * together: the constructor places them, ShowKind fills them from the working copy CurXmlTilt, and
 * GetKind writes them back. The checks and the writer work from that copy and not from the boxes,
 * so GetKind has to run before them.
 */
#include "exchange/xml/XMLTiltForm.h"

#include "common/TypeModule.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/XmlSheetDefaults.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

XMLTiltForm::XMLTiltForm(QWidget* parent)
    : XmlGroundForm(parent, QStringLiteral("XML保存 (地盤傾斜計)"), QStringLiteral("水管式地盤傾斜計を用いた地表面の傾斜変動量測定"),
                    QStringLiteral("JGS 1721-2012"), KindTilt, 10)
{
    setObjectName(QStringLiteral("XMLTiltForm"));
    QWidget* page = InstrumentPage();
    auto* layout = new QGridLayout(page);
    int row = 0;
    layout->addWidget(new QLabel(QStringLiteral("傾斜計設置年月日"), page), row, 0);
    layout->addWidget(Box(page, 0), row++, 1);
    for (int direction = 0; direction < 2; ++direction) {
        auto* frame = new QGroupBox(direction == 0 ? QStringLiteral("N-S方向の仕様") : QStringLiteral("E-W方向の仕様"), page);
        auto* grid = new QGridLayout(frame);
        // Three boxes per direction: N-S uses 1 to 3 and E-W 4 to 6, for maker, serial number and
        // calibration coefficient.
        const int first = 1 + direction * 3;
        grid->addWidget(new QLabel(QStringLiteral("製作会社"), frame), 0, 0);
        grid->addWidget(Box(frame, first), 0, 1);
        grid->addWidget(ReferButton(frame, first), 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("製造No"), frame), 1, 0);
        grid->addWidget(Box(frame, first + 1), 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("較正係数"), frame), 2, 0);
        grid->addWidget(Box(frame, first + 2, true), 2, 1, Qt::AlignLeft);
        if (direction == 1) {
            auto* same = new QPushButton(QStringLiteral("N-S方向と同期"), frame);
            same->setObjectName(QStringLiteral("CommandSame"));
            // In a dialog, Enter can press an auto-default button; here that would overwrite the
            // E-W boxes unasked.
            same->setAutoDefault(false);
            connect(same, &QPushButton::clicked, this, [this] {
                // Copies boxes 1, 2 and 3 into 4, 5 and 6. Only the texts change; the working copy
                // follows at the next GetKind.
                for (int i = 1; i <= 3; ++i)
                    BoxAt(i + 3)->setText(BoxAt(i)->text());
            });
            grid->addWidget(same, 2, 2);
        }
        grid->setColumnStretch(1, 1);
        // Both frames' boxes end at one line, whatever stands beside them.
        grid->setColumnMinimumWidth(2, 120);
        layout->addWidget(frame, row++, 0, 1, 3);
    }
    const char16_t* labels[] = {u"( 測定開始日 )", u"( 測定地点No )", u"( その他特記事項 )"};
    // Boxes 7, 8 and 9. The date takes one column, the point number and the remarks two.
    for (int k = 0; k < 3; ++k) {
        layout->addWidget(new QLabel(QString::fromUtf16(labels[k]), page), row, 0);
        layout->addWidget(Box(page, 7 + k), row++, 1, 1, k == 0 ? 1 : 2);
    }
    layout->addWidget(SketchFrame(page, {u"01 傾斜計の気泡位置スケッチ", u"02 傾斜計の設置位置", u"03 設置台の仕様"}), row++, 0, 1, 3);
    // `row` now names the empty row below the last widget, which takes up the spare height.
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(1, 1);

    // The calibration coefficients of N-S and E-W, held to the same limits.
    for (int i : {3, 6})
        WatchNumber(BoxAt(i), {0.1, 9.9, 1, 1, TabInstrument});
    // Comes after all ten boxes have been created and placed.
    FinishBoxes();
}

bool XMLTiltForm::BeginSettings()
{
    return XMLStandardModule::BeginTiltXmlSettings(Index1);
}

void XMLTiltForm::ShowKind()
{
    const XmlTiltSettings& t = XMLStandardModule::CurXmlTilt;
    auto date = [](double d) { return TypeModule::FormatDateOrBlank(d, NoDate, 1); };
    auto coef = [](double v) { return XmlSheetText::Decimals(v, MissingValue, 1); };
    // The order here is the box numbering, so texts[3] goes to box 3, the N-S coefficient. A new
    // setting has to be added at the same place in the constructor and in GetKind.
    const QString texts[] = {date(t.InstallDate), t.NsMaker,  t.NsSerial,  coef(t.NsCoef), t.EwMaker,
                             t.EwSerial,          coef(t.EwCoef), date(t.MeasureStart), t.PointNo, t.Comment};
    for (int i = 0; i < 10; ++i)
        SetBoxText(BoxAt(i), texts[i]);
    ShowSketches(t.Sketch);
}

void XMLTiltForm::GetKind()
{
    XmlTiltSettings& t = XMLStandardModule::CurXmlTilt;
    // Trimmed first, so that a box holding only blanks is stored as empty and reported as a
    // missing item.
    TrimBoxes();
    // Text that is no date or number becomes the no-value marker, which CheckRequiredFields
    // reports for the install date and the coefficients.
    auto date = [this](int i) { return TypeModule::TextToDateOr(BoxAt(i)->text(), NoDate); };
    auto number = [this](int i) { return TypeModule::TextToDoubleOr(BoxAt(i)->text(), MissingValue); };
    t.InstallDate = date(0);
    t.NsMaker = BoxAt(1)->text();
    t.NsSerial = BoxAt(2)->text();
    t.NsCoef = number(3);
    t.EwMaker = BoxAt(4)->text();
    t.EwSerial = BoxAt(5)->text();
    t.EwCoef = number(6);
    t.MeasureStart = date(7);
    t.PointNo = BoxAt(8)->text();
    t.Comment = BoxAt(9)->text();
    GetSketches(t.Sketch);
    // The checks and the writer find the gauge through this index, so it has to be set before
    // either runs.
    t.Index = Index1;
    GetGroundHeader();
}

QString XMLTiltForm::MissingKindItem() const
{
    return XMLTiltModule::CheckRequiredFields();
}

QString XMLTiltForm::ForbiddenKindChars() const
{
    return XMLTiltModule::FindCautionCharacters();
}

XMLStandardModule::XmlSaveResult XMLTiltForm::Write()
{
    // Takes the first target path, so the list must not be empty when this is called.
    return XMLTiltModule::WriteTiltXmlSheet(TargetPaths().front(), [this](int rate) { SetPassingRate(rate); });
}

void XMLTiltForm::Commit()
{
    XMLStandardModule::CommitTiltXmlSettings(Index1);
}
