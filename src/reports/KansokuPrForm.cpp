/*
 * Lets the user choose a start year and month and the kinds of a one-year survey report, then
 * draws it into a preview. The constructor builds the controls and SetupControls sets them from
 * the open site. On the print button the choices go into the shared state of SurveyRptModule
 * before the sheet is drawn by its title. The dialog stays open after a preview, so another period
 * can be printed.
 */
#include "reports/KansokuPrForm.h"

#include "common/FormModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "files/GenbaRecord.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/SurveyRptModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// List positions stand for years counted from here: 2024 is index 124. Filling the list, choosing
// the start and reading the choice back all rely on it.
constexpr int FirstYear = 1900;
constexpr int LastYear = 2100;

QPushButton* StepButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("<<")) + 16);
    // Push buttons in a dialog are auto-default, so Enter on a focused step button would press it;
    // this leaves Enter to the print button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

KansokuPrForm::KansokuPrForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("観測情報"));
    Label1_0 = new QLabel(QStringLiteral("観測期間"), this);
    Command7 = StepButton(QStringLiteral("<"), this);
    Combo1 = new QComboBox(this);
    Combo1->setToolTip(QStringLiteral("西暦を選択します。"));
    Command6 = StepButton(QStringLiteral(">"), this);
    Command5 = StepButton(QStringLiteral("<"), this);
    Combo2 = new QComboBox(this);
    Combo2->setToolTip(QStringLiteral("月を選択します。"));
    Command4 = StepButton(QStringLiteral(">"), this);
    Label1_1 = new QLabel(QStringLiteral("より 1年間"), this);
    for (int y = FirstYear; y <= LastYear; ++y)
        Combo1->addItem(QStringLiteral("%1年").arg(y));
    for (int m = 1; m <= 12; ++m)
        Combo2->addItem(QStringLiteral("%1月").arg(m));

    auto* period = new QHBoxLayout;
    period->addWidget(Label1_0);
    period->addSpacing(8);
    for (QWidget* w : std::initializer_list<QWidget*>{Command7, Combo1, Command6, Command5, Combo2, Command4})
        period->addWidget(w);
    period->addWidget(Label1_1);
    period->addStretch();

    auto* instruments = new QGroupBox(QStringLiteral("計器"), this);
    auto* weather = new QGroupBox(QStringLiteral("気象"), this);
    auto* instrumentGrid = new QGridLayout(instruments);
    auto* weatherGrid = new QGridLayout(weather);
    for (int k = 0; k < SurveyRptModule::KindCount; ++k) {
        // Kinds from 7 on go to the weather group and count from 0 again there, four to a row:
        // kind 6 sits in row 1, column 2 of the instruments, kind 7 in row 0, column 0 of the
        // weather.
        const bool isWeather = k >= 7;
        Check1[size_t(k)] = new QCheckBox(SurveyRptModule::KindName(k), isWeather ? weather : instruments);
        const int i = isWeather ? k - 7 : k;
        (isWeather ? weatherGrid : instrumentGrid)->addWidget(Check1[size_t(k)], i / 4, i % 4);
    }

    Command1 = new QPushButton(QStringLiteral("印刷..."), this);
    Command2 = new QPushButton(QStringLiteral("閉じる"), this);
    Command1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(period);
    layout->addWidget(instruments);
    layout->addWidget(weather);
    layout->addLayout(buttons);

    connect(Command7, &QPushButton::clicked, this, [this] { Step(Combo1, -1); });
    connect(Command6, &QPushButton::clicked, this, [this] { Step(Combo1, 1); });
    connect(Command5, &QPushButton::clicked, this, [this] { Step(Combo2, -1); });
    connect(Command4, &QPushButton::clicked, this, [this] { Step(Combo2, 1); });
    connect(Command1, &QPushButton::clicked, this, &KansokuPrForm::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Needs the filled lists and the check boxes, so it runs after they are all built.
    SetupControls();
    FormModule::CenterForm(this);
}

void KansokuPrForm::SetupControls()
{
    // A start date outside the list leaves no year chosen: the report then
    // has nothing selected and draws nothing.
    const auto start = OleDate::ToParts(OpenGenba.StartDate);
    const int year = start ? start->year : 0;
    Combo1->setCurrentIndex(year >= FirstYear && year <= LastYear ? year - FirstYear : -1);
    // The month starts at January whatever the month of the site's start date.
    Combo2->setCurrentIndex(0);
    for (int k = 0; k < SurveyRptModule::KindCount; ++k) {
        // A kind without instruments is both unticked and disabled, so the user cannot select it.
        const bool has = OpenGenba.Count(k) > 0;
        Check1[size_t(k)]->setEnabled(has);
        Check1[size_t(k)]->setChecked(has);
    }
    Combo1->setMaxVisibleItems(20);
    Combo2->setMaxVisibleItems(12);
}

// Stops at the ends without wrapping or carrying: a step forward from December changes neither
// month nor year. With no year chosen the index is -1, and a step forward would land on 1900, so
// that case is left alone.
void KansokuPrForm::Step(QComboBox* combo, int delta)
{
    const int next = combo->currentIndex() + delta;
    if (combo->currentIndex() >= 0 && next >= 0 && next < combo->count())
        combo->setCurrentIndex(next);
}

// Without a year nothing at all is passed on, neither month, date nor kinds, and the module keeps
// the state it had.
void KansokuPrForm::ApplySettings()
{
    if (Combo1->currentIndex() < 0)
        return;
    const int year = FirstYear + Combo1->currentIndex();
    const int month = Combo2->currentIndex() + 1;
    SurveyRptModule::SetReportStartMonth(int16_t(month));
    // Index 124 with month index 3 gives the text "2024/4/1", the first day of the period; NoDate
    // is handed over as the fallback.
    SurveyRptModule::SetReportStartDate(
        TypeModule::TextToDateOr(QStringLiteral("%1/%2/1").arg(year).arg(month), NoDate));
    // A ticked kind is passed as -1, an unticked one as 0.
    for (int k = 0; k < SurveyRptModule::KindCount; ++k)
        SurveyRptModule::SetKindSelected(int16_t(k), Check1[size_t(k)]->isChecked() ? -1 : 0);
}

// Preparation comes before ApplySettings, so the user's choices are the last thing set before
// drawing.
void KansokuPrForm::Command1Click()
{
    SurveyRptModule::PrepareSurveyReport();
    ApplySettings();
    PreviewDlg preview(this);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), QString::fromUtf16(SurveyRptModule::SheetTitle),
                                   QString(), nullptr);
    // Undone before the preview is shown, or the wait cursor would stay over it while the user
    // reads.
    QGuiApplication::restoreOverrideCursor();
    // ShowPreview, when set, takes the place of the modal run. The preview is a local object, so
    // it must be done with by the time that call returns.
    if (ShowPreview)
        ShowPreview(preview);
    else
        preview.exec();
}
