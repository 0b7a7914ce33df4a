/*
 * Lets the user pick one of the prepared pairs of base and target series and turns the pick into a
 * template name. One table supplies both the radio buttons' captions and the template names, so a
 * button's index, its table row and the combination number less one are the same. OK stores the
 * number and then calls the base class's AcceptChoice; ChosenTemplateName looks the name up from
 * that number.
 */
#include "analysis/regression/figure/SelectCorrelationForm.h"

#include "common/HelpTopics.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Both texts are UTF-16 literals that live as long as the program, so plain pointers are enough.
struct Combination {
    const char16_t* caption;
    const char16_t* templateName;
};

// Base first, then target, as each template's figure regresses them.
constexpr std::array<Combination, SelectCorrelationForm::CombinationCount> Combinations = {{
    {u"降水量（実効雨量） と 孔内水位", u"A3-回帰分析図(降水量-孔内水位)"},
    {u"降水量（実効雨量） と 地盤傾斜計（変動量）", u"A3-回帰分析図(降水量-地盤傾斜計)"},
    {u"降水量（実効雨量） と 地盤伸縮計（変動量）", u"A3-回帰分析図(降水量-地盤伸縮計)"},
    {u"孔内水位 と 地盤傾斜計（変動量）", u"A3-回帰分析図(孔内水位-地盤傾斜計)"},
    {u"孔内水位 と 地盤伸縮計（変動量）", u"A3-回帰分析図(孔内水位-地盤伸縮計)"},
    {u"その他組み合わせ", u"A3-回帰分析図(その他)"},
}};

} // namespace

// Label2 takes Shape1 as its parent, so Shape1 must stay declared before it in the class. The
// widgets belong to their Qt parents and are not deleted by hand.
SelectCorrelationForm::SelectCorrelationForm(QWidget* parent)
    : AnalysisTemplateChooser(QStringLiteral("回帰分析 - 新規登録"), parent)
    , Shape1(new QFrame(this))
    , Label2(new QLabel(QStringLiteral("回帰分析を行いたい組み合わせを選択してください"), Shape1))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , ComHelp(new QPushButton(QStringLiteral("ヘルプ"), this))
{
    setObjectName(QStringLiteral("SelectCorrelationForm"));
    setWindowTitle(QStringLiteral("作図する回帰分析の選択"));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    ComHelp->setObjectName(QStringLiteral("ComHelp"));
    ComOK->setDefault(true);

    auto* shapeLayout = new QVBoxLayout(Shape1);
    shapeLayout->addWidget(Label2);

    auto* options = new QVBoxLayout;
    for (int i = 0; i < CombinationCount; ++i) {
        // The buttons share the dialog as parent, which makes Qt treat them as one exclusive
        // group: checking one clears the others.
        auto* option = new QRadioButton(QString::fromUtf16(Combinations[size_t(i)].caption), this);
        option->setObjectName(QStringLiteral("OptionCorrelation_%1").arg(i));
        options->addWidget(option);
        OptionCorrelation[size_t(i)] = option;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComHelp);
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Shape1);
    layout->addLayout(options);
    layout->addLayout(buttons);

    // Only OK reads the buttons; Cancel closes the dialog without touching ReturnCorrelationID.
    connect(ComOK, &QPushButton::clicked, this, [this] { ComOK_Click(); });
    connect(ComCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });

    adjustSize();
}

SelectCorrelationForm::~SelectCorrelationForm() = default;

// Numbers count from 1 while the table counts from 0: 4 gives row 3, water level with tiltmeter.
// The -1 of an unread choice fails the range check and gives an empty name.
QString SelectCorrelationForm::RegressionTemplateName(int32_t correlationId)
{
    if (correlationId < 1 || correlationId > CombinationCount)
        return {};
    return QString::fromUtf16(Combinations[size_t(correlationId - 1)].templateName);
}

void SelectCorrelationForm::ResetChoice()
{
    ReturnCorrelationID = -1;
    // Starting with a checked button means OK finds a choice even if the user touches nothing.
    OptionCorrelation[0]->setChecked(true);
}

QString SelectCorrelationForm::ChosenTemplateName() const
{
    return RegressionTemplateName(ReturnCorrelationID);
}

void SelectCorrelationForm::ComOK_Click()
{
    // Cleared first so that an earlier pick cannot linger. The third button has i = 2 and stores
    // 3.
    ReturnCorrelationID = -1;
    for (int i = 0; i < CombinationCount; ++i) {
        if (OptionCorrelation[size_t(i)]->isChecked()) {
            ReturnCorrelationID = i + 1;
            break;
        }
    }
    // Has to come after the number is stored, because ChosenTemplateName reads it.
    AcceptChoice();
}
