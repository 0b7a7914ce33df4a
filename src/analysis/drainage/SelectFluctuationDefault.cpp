// The chooser of a standard displacement threshold for the drainage-works
// judgement.
#include "analysis/drainage/SelectFluctuationDefault.h"

#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Where the three values are published, line by line as the window shows it.
QString ThresholdSourceText()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("上記の値は") + crlf + QStringLiteral("地すべり地下水排除工効果判定マニュアル(案)") + crlf
           + QStringLiteral(" P.12 3.2.2 水位上昇しきい実効雨量 ") + crlf
           + QStringLiteral(" (1)解析の流れ より採用しました。") + crlf + crlf;
}

} // namespace

SelectFluctuationDefault::SelectFluctuationDefault(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectFluctuationDefault"));
    setWindowTitle(QStringLiteral("変位あり判定しきい値の変動量設定"));
    auto* column = new QVBoxLayout(this);
    // The frame and the label get no parent here; adding them to the column, the dialog's own
    // layout, makes the dialog their owner.
    fraMainFrame = FormModule::NamedFrame(QStringLiteral("変位あり判定しきい値"), "fraMainFrame");
    auto* options = new QHBoxLayout(fraMainFrame);
    // These captions are also the result: OK returns the checked button's text unchanged, so
    // rewording a caption changes what the caller reads.
    FormModule::AddNamedOptions(optVDefaultValues, "optVDefaultValues", {u"0.1", u"0.5", u"1.0"}, options, this);
    column->addWidget(fraMainFrame);

    lblTitle = FormModule::NamedLabel("lblTitle");
    column->addWidget(lblTitle);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = FormModule::NamedButton(this, QStringLiteral("OK"), "cmdOK");
    cmdCancel = FormModule::NamedButton(this, QStringLiteral("キャンセル"), "cmdCancel");
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &SelectFluctuationDefault::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &SelectFluctuationDefault::cmdCancel_Click);

    // The opening.
    lblTitle->setText(ThresholdSourceText());
    // One option is checked from the start, so OK without a click still yields a threshold.
    optVDefaultValues[0]->setChecked(true);
}

SelectFluctuationDefault::~SelectFluctuationDefault() = default;

void SelectFluctuationDefault::cmdOK_Click()
{
    // Emptied first, so that the result stays empty if no option is checked. Otherwise the loop
    // stops at the first checked button.
    selected_.clear();
    for (QRadioButton* option : optVDefaultValues) {
        if (option->isChecked()) {
            selected_ = option->text();
            break;
        }
    }
    accept();
}

// The close box and Escape reach reject without passing here; the result is empty then too,
// because only OK fills it and OK closes the dialog.
void SelectFluctuationDefault::cmdCancel_Click()
{
    selected_.clear();
    reject();
}
