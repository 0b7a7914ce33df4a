/*
 * Adds to the save dialog the parts that work on numbered instrument boxes and three sketch check
 * boxes. A derived constructor creates the boxes with Box and then calls FinishBoxes; exec loads
 * the working settings, shows them and runs the dialog. The boxes are held by index, and that
 * index also sets the order of the keys and of the tab stops.
 */
#include "exchange/xml/XmlGroundForm.h"

#include "common/FormModule.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "site/InstReferenceForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The slots start out null, so Box has to be called for each index below `boxCount` before
// FinishBoxes or TrimBoxes goes through them.
XmlGroundForm::XmlGroundForm(QWidget* parent, const QString& caption, const QString& testName,
                             const QString& referenceNo, int kind, int boxCount)
    : XmlSaveFrame(parent, caption, testName, referenceNo, 1, QStringLiteral("計器標高")), kind_(kind),
      boxes_(size_t(boxCount), nullptr)
{
    // Makes ShowHeader select the stored method code instead of the first entry.
    methodOnStoredCode_ = true;
    AddHelpButton(HelpTopic);
}

int XmlGroundForm::exec()
{
    // Must come first, since the header and the kind's page are shown from the working copies it
    // prepares. When it fails the dialog does not open.
    if (!BeginSettings())
        return QDialog::Rejected;
    ShowHeader(XMLStandardModule::CurXmlHeader);
    ShowKind();
    Tabs()->setCurrentIndex(TabTitle);
    FormModule::CenterForm(this);
    return XmlSaveFrame::exec();
}

QLineEdit* XmlGroundForm::Box(QWidget* parent, int index, bool number)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QStringLiteral("TextInst") + QString::number(index));
    if (number) {
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(100);
    }
    boxes_[size_t(index)] = b;
    return b;
}

QPushButton* XmlGroundForm::ReferButton(QWidget* parent, int index)
{
    auto* refer = new QPushButton(QStringLiteral("参照..."), parent);
    refer->setObjectName(QStringLiteral("CommandRefer") + QString::number(index));
    // Otherwise Enter could press this button while stepping through the boxes.
    refer->setAutoDefault(false);
    // The box is looked up at the click, so the button may be created before it. A cancelled or
    // empty choice leaves the box as it was.
    connect(refer, &QPushButton::clicked, this, [this, index] {
        if (const std::optional<QString> text = InstReferenceForm::ReferToList(this, kind_); text && !text->isEmpty())
            boxes_[size_t(index)]->setText(*text);
    });
    return refer;
}

QGroupBox* XmlGroundForm::SketchFrame(QWidget* parent, const std::array<const char16_t*, 3>& texts)
{
    auto* frame = new QGroupBox(QStringLiteral("試験方法スケッチ情報 （行ったものにチェックしてください）"), parent);
    auto* layout = new QVBoxLayout(frame);
    for (int k = 1; k <= 3; ++k) {
        sketches_[size_t(k)] = new QCheckBox(QString::fromUtf16(texts[size_t(k - 1)]), frame);
        sketches_[size_t(k)]->setObjectName(QStringLiteral("CheckSketch") + QString::number(k));
        layout->addWidget(sketches_[size_t(k)]);
    }
    return frame;
}

void XmlGroundForm::ShowSketches(const std::array<int32_t, 4>& sketch)
{
    for (int k = 1; k <= 3; ++k)
        sketches_[size_t(k)]->setChecked(sketch[size_t(k)] != 0);
}

// Slot 0 is left untouched. Any non-zero value shown by ShowSketches comes back as 1.
void XmlGroundForm::GetSketches(std::array<int32_t, 4>& sketch) const
{
    for (int k = 1; k <= 3; ++k)
        sketch[size_t(k)] = sketches_[size_t(k)]->isChecked() ? 1 : 0;
}

void XmlGroundForm::TrimBoxes()
{
    for (QLineEdit* b : boxes_)
        b->setText(b->text().trimmed());
}

void XmlGroundForm::GetGroundHeader()
{
    XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
    h.Decimals = 2;
    h.TargetCount = 1;
    h.Kind = kind_;
}

void XmlGroundForm::FinishBoxes()
{
    for (QLineEdit* b : boxes_)
        b->installEventFilter(this);
    ChainBoxes(boxes_);
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < boxes_.size(); ++i)
        setTabOrder(boxes_[i], boxes_[i + 1]);
    resize(640, 660);
}

std::vector<QString> XmlGroundForm::TargetPaths() const
{
    return {XMLStandardModule::XmlFilePath(XMLStandardModule::CurXmlHeader, 1)};
}
