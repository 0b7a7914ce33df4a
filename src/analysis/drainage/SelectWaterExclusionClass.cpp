/*
 * The dialog turns one of two radio buttons into an index and the index into a template name.
 * ResetChoice returns it to the first option with nothing chosen, OK stores the index and hands
 * over to the base class through AcceptChoice, and ChosenTemplateName translates the stored index.
 * Cancel leaves the index at -1.
 */
#include "analysis/drainage/SelectWaterExclusionClass.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A row's position in Classes is the index shared by the radio buttons, chosenIndex and the
// template look-up, so caption and template must stay in the same row.
struct AnalysisClass {
    const char16_t* caption;
    const char16_t* templateName;
};

// Upper option first, as the window shows them.
constexpr std::array<AnalysisClass, SelectWaterExclusionClass::ClassCount> Classes = {{
    {u"降水量(実効雨量) と 地盤変位しきい実効雨量", u"A3-しきい実効雨量(降水量-地盤変位しきい実効雨量)"},
    {u"降水量(実効雨量) と 水位上昇しきい実効雨量", u"A3-しきい実効雨量(降水量-水位上昇しきい実効雨量)"},
}};

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
// of them.
QPushButton* UnboundButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

SelectWaterExclusionClass::SelectWaterExclusionClass(QWidget* parent)
    : AnalysisTemplateChooser(QStringLiteral("しきい実効雨量 - 新規登録"), parent)
    , lblTitle(new QLabel(QStringLiteral("しきい実効雨量解析を行いたい組み合わせを選択してください。"), this))
    , fraSelectClass(new QGroupBox(this))
    , cmdOk(UnboundButton(QStringLiteral("OK"), QStringLiteral("cmdOk"), this))
    , cmdCancel(UnboundButton(QStringLiteral("キャンセル"), QStringLiteral("cmdCancel"), this))
{
    setObjectName(QStringLiteral("SelectWaterExclusionClass"));
    setWindowTitle(QStringLiteral("作図するしきい実効雨量解析の選択"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    fraSelectClass->setObjectName(QStringLiteral("fraSelectClass"));

    auto* options = new QVBoxLayout(fraSelectClass);
    for (int i = 0; i < ClassCount; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(Classes[size_t(i)].caption), fraSelectClass);
        option->setObjectName(QStringLiteral("optCalcClass_%1").arg(i));
        options->addWidget(option);
        optCalcClass[size_t(i)] = option;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(fraSelectClass);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    adjustSize();
}

SelectWaterExclusionClass::~SelectWaterExclusionClass() = default;

QString SelectWaterExclusionClass::WaterExclusionTemplateName(int32_t index)
{
    // Covers the -1 held before OK, which gives an empty name instead of a read outside the array.
    if (index < 0 || index >= ClassCount)
        return {};
    return QString::fromUtf16(Classes[size_t(index)].templateName);
}

void SelectWaterExclusionClass::ResetChoice()
{
    chosenIndex = -1;
    optCalcClass[0]->setChecked(true);
    optCalcClass[1]->setChecked(false);
}

QString SelectWaterExclusionClass::ChosenTemplateName() const
{
    return WaterExclusionTemplateName(chosenIndex);
}

// The keys are accepted and dropped here because QDialog itself would reject on Escape. Other keys
// go on to the base class.
void SelectWaterExclusionClass::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        AnalysisTemplateChooser::keyPressEvent(event);
    }
}

void SelectWaterExclusionClass::cmdOk_Click()
{
    // The index is stored before AcceptChoice because ChosenTemplateName reads it. With two
    // options, the first one unchecked means the second.
    chosenIndex = optCalcClass[0]->isChecked() ? 0 : 1;
    AcceptChoice();
}
