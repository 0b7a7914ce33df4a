/*
 * Lets the user choose, for one kind of entry window, which way the Enter key moves between cells.
 * Kind must be set before the dialog is shown, because showEvent calls FormLoad, which fits the
 * caption, options and pictures to it and reads the stored direction into m_chosen. Checking an
 * option changes just m_chosen and the picture beside it. ComOKClick writes m_chosen back to
 * ProgramSettings, so cancelling leaves the setting as it was.
 */
#include "site/entry/ReturnInputForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/ProgramSettings.h"
#include "site/entry/EntryWindowKind.h"
#include "site/entry/ReturnInputPictures.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int32_t HelpTopic = 30400;

// Guards the indexing of both the caption words and ProgramSettings.EnterDirection: 0 to 11 pass,
// -1 and 12 do not.
bool IsKnownKind(int16_t kind)
{
    return kind >= 0 && kind < EntryWindowKindCount;
}

} // namespace

ReturnInputForm::ReturnInputForm(QWidget* parent)
    : QDialog(parent)
    , Frame1(new QGroupBox(QStringLiteral("リターンキーによるセルの移動方向"), this))
    , Option1{new QRadioButton(QStringLiteral("各列単位"), Frame1), new QRadioButton(QStringLiteral("各行単位"), Frame1),
              new QRadioButton(QStringLiteral("各行単位"), Frame1)}
    , Pictures(new QStackedWidget(this))
    , Picture1{new QLabel(this), new QLabel(this), new QLabel(this)}
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , ComHelp(new QPushButton(QStringLiteral("ヘルプ"), this))
{
    // Kind plays no part yet, so -1 selects the caption without a kind name; FormLoad replaces it.
    setWindowTitle(CaptionOf(-1));
    setModal(true);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Pictures->setObjectName(QStringLiteral("Pictures"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    ComHelp->setObjectName(QStringLiteral("ComHelp"));

    auto* options = new QVBoxLayout(Frame1);
    for (size_t i = 0; i < Option1.size(); ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->installEventFilter(this);
        options->addWidget(Option1[i], 0, Qt::AlignLeft);
        // The button losing its check emits toggled as well, so just the one gaining it may set
        // the choice.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OptionClick(int(i));
        });
        Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        Picture1[i]->setAlignment(Qt::AlignCenter);
        // Pages are added in option order, which lets an option's index serve directly as the page
        // index.
        Pictures->addWidget(Picture1[i]);
    }
    options->addStretch(1);
    Option1[2]->hide();
    Pictures->setFrameShape(QFrame::StyledPanel);

    auto* upper = new QHBoxLayout;
    upper->addWidget(Frame1);
    upper->addWidget(Pictures);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ComOK);
    buttons->addWidget(ComCancel);
    buttons->addWidget(ComHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(buttons);
    // Keeps the dialog at its size hint, so it follows when FormLoad shows the third option or
    // changes the pictures.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Option1[2]);
    setTabOrder(Option1[2], ComOK);
    setTabOrder(ComOK, ComCancel);
    setTabOrder(ComCancel, ComHelp);

    connect(ComOK, &QPushButton::clicked, this, &ReturnInputForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &ReturnInputForm::reject);
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

QString ReturnInputForm::CaptionOf(int16_t kind)
{
    // Indexed by EntryWindowKind, so the order must match the enumerators: kind 2 gives
    // "入力方法（パイプ式歪計）". A new enumerator needs its word here, or its entry would be a null pointer.
    static const char* const kindWords[EntryWindowKindCount] = {
        "孔内水位", "孔内傾斜計", "パイプ式歪計", "多層移動量計", "地盤傾斜計", "地盤伸縮計",
        "その他時系列", "気象観測", "GPS計", "クリノポール", "アンカー荷重計", "流量計"};
    if (!IsKnownKind(kind))
        return QStringLiteral("入力方法");
    return QStringLiteral("入力方法（%1）").arg(QString::fromUtf8(kindWords[kind]));
}

void ReturnInputForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns. Loading again then would throw away a choice not yet confirmed.
    if (!event->spontaneous())
        FormLoad();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void ReturnInputForm::FormLoad()
{
    setWindowTitle(CaptionOf(Kind));
    const int count = ReturnInputPictures::OptionCount(Kind);
    // Three options mean the kind also offers moving by X and Y column pairs; the second button
    // then takes that label and the third, row by row, appears.
    const bool pairs = count == 3;
    Option1[1]->setText(pairs ? QStringLiteral("X 列・Y 列単位") : QStringLiteral("各行単位"));
    Option1[2]->setVisible(pairs);
    // Labels past the option count are cleared, so no picture from an earlier Kind stays behind.
    for (int i = 0; i < int(Picture1.size()); ++i) {
        if (i < count)
            Picture1[size_t(i)]->setPixmap(
                ReturnInputPictures::Draw(ReturnInputPictures::IllustrationOf(Kind, i), font()));
        else
            Picture1[size_t(i)]->clear();
    }

    m_chosen = IsKnownKind(Kind) ? ProgramSettings.EnterDirection[size_t(Kind)] : 0;
    // A setting that no shown option stands for is kept until the user picks one.
    if (m_chosen >= 0 && m_chosen < count) {
        Option1[size_t(m_chosen)]->setChecked(true);
        Option1[size_t(m_chosen)]->setFocus();
        // Needed besides setChecked, which emits no toggled signal when the button is already
        // checked, as on showing the dialog a second time.
        Pictures->setCurrentIndex(m_chosen);
    } else {
        // Focus alone checks nothing, so m_chosen keeps its value: a stored 2 with two options is
        // written back as 2 if the user just presses OK.
        Option1[0]->setFocus();
        Pictures->setCurrentIndex(0);
    }
}

void ReturnInputForm::OptionClick(int index)
{
    m_chosen = int16_t(index);
    Pictures->setCurrentIndex(index);
}

// Enter on an option moves the focus on. Returning true consumes the key, which would otherwise
// reach QDialog and could press its default button.
bool ReturnInputForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The options are one stop of the tab order: the next control is
            // the one after the last of them.
            for (auto it = Option1.rbegin(); it != Option1.rend(); ++it) {
                // Searching from the end skips the third option while it is hidden. With two
                // options the focus goes to Option1[1] first, and FocusNext moves on from there.
                if ((*it)->isVisible()) {
                    (*it)->setFocus();
                    break;
                }
            }
            FormModule::FocusNext(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReturnInputForm::ComOKClick()
{
    // A kind outside the setting's table has no element to keep the choice in.
    if (IsKnownKind(Kind))
        ProgramSettings.EnterDirection[size_t(Kind)] = m_chosen;
    // The dialog closes as accepted even for an unknown kind, with nothing stored.
    accept();
}
