/*
 * Lets the user edit a shape and a colour for each mark of a collection that the dialog holds by
 * reference. The constructor builds one row per mark, and the parallel vectors keep that row's
 * widgets and its pending colour. Clicks on a colour box arrive through the event filter and alter
 * only the pending colour. OK copies the rows back into the collection, so Cancel needs nothing
 * undone.
 */
#include "exchange/planview/PlaneMarkSetting.h"

#include "drawing/ColorPalette.h"
#include "drawing/ImageComboModule.h"
#include "drawing/QvColorDialog.h"
#include "drawing/StyleImageLists.h"
#include "drawing/StylePicker.h"
#include "files/CPlaneMarkCol.h"
#include "files/GenbaModule.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The position is the shape number. Shapes 4 to 7 repeat the words of 0 to 3, so a text alone does
// not identify a shape.
constexpr std::array<const char*, 10> PlaneMarkShapeTexts = {
    "円", "正方形", "ひし形", "三角形", "円", "正方形", "ひし形", "三角形", "斜交差", "交差",
};

} // namespace

// The collection must outlive the dialog and keep its number of marks while it is open, as OnOK
// addresses the marks by row again.
PlaneMarkSetting::PlaneMarkSetting(CPlaneMarkCol& marks, QWidget* parent)
    : QDialog(parent)
    , marks_(marks)
{
    setObjectName(QStringLiteral("PlaneMarkSetting"));
    setWindowTitle(QStringLiteral("平面図のマーク設定"));

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(2);
    rows->addWidget(new QLabel(QStringLiteral("計器"), this), 0, 0);
    rows->addWidget(new QLabel(QStringLiteral("マーク"), this), 0, 1);
    rows->addWidget(new QLabel(QStringLiteral("色"), this), 0, 2);

    const StyleImageLists::ImageList& pictures = StyleImageLists::MarkStyleList();
    const int count = marks_.count();
    // Marks count from 1 and grid row 0 holds the headings, so mark i sits in grid row i but at i
    // - 1 in the vectors.
    for (int i = 1; i <= count; ++i) {
        const CPlaneMark& mark = *marks_.Item(i);
        auto* name = new QLabel(mark.name, this);
        name->setObjectName(QStringLiteral("lblName_%1").arg(i));
        auto* shape = new StylePicker(this);
        shape->setObjectName(QStringLiteral("ExCombo6_%1").arg(i));
        shape->SetPictureSize(pictures.ImageSize);
        ImageComboModule::SetImageList(*shape, &pictures);
        // Added in shape order, so the combo index equals the shape number, while the number
        // passed along is one higher: shape 0 goes with 1, shape 9 with 10.
        for (int16_t k = 0; k < int16_t(PlaneMarkShapeTexts.size()); ++k)
            ImageComboModule::AddComboItem(*shape, ShapeText(k), int16_t(k + 1));
        // A shape the picker does not offer shows as the square.
        ImageComboModule::SetComboIndex(*shape, mark.Mark > 9 ? int16_t(1) : mark.Mark);
        auto* color = new QLabel(this);
        color->setObjectName(QStringLiteral("picColor_%1").arg(i));
        color->setFrameShape(QFrame::Box);
        // A label does not fill its background by default, and the colour is shown through the
        // palette's window role.
        color->setAutoFillBackground(true);
        color->setMinimumSize(shape->sizeHint().height() * 2, shape->sizeHint().height() - 4);
        color->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the dialog watches the box's mouse events itself.
        color->installEventFilter(this);
        rows->addWidget(name, i, 0);
        rows->addWidget(shape, i, 1);
        rows->addWidget(color, i, 2);
        lblName_.push_back(name);
        ExCombo6_.push_back(shape);
        picColor_.push_back(color);
        // The zero only makes room: SetBoxColor writes to this row of both colors_ and picColor_,
        // so both entries must exist before the call.
        colors_.push_back(0);
        SetBoxColor(size_t(i - 1), mark.Color);
    }

    auto* note = new QLabel(QStringLiteral("※「平面図のマーク」は、現場ごとの設定です。"), this);
    OKButton_ = new QPushButton(QStringLiteral("OK"), this);
    OKButton_->setObjectName(QStringLiteral("OKButton"));
    OKButton_->setDefault(true);
    CancelButton_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    CancelButton_->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton_);
    buttons->addWidget(CancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(note);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKButton_, &QPushButton::clicked, this, &PlaneMarkSetting::OnOK);
    connect(CancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only forward-declares QvColorDialog, and the unique_ptr needs
// the complete type to delete it.
PlaneMarkSetting::~PlaneMarkSetting() = default;

bool PlaneMarkSetting::EditSiteMarks(QWidget* owner)
{
    PlaneMarkSetting dialog(ProgramPlaneMarks::Current(), owner);
    return dialog.exec() == QDialog::Accepted;
}

QString PlaneMarkSetting::ShapeText(int16_t shape)
{
    // Numbers outside the table, such as -1 or 10, give an empty string.
    if (shape < 0 || shape >= int16_t(PlaneMarkShapeTexts.size()))
        return {};
    return QString::fromUtf8(PlaneMarkShapeTexts[size_t(shape)]);
}

bool PlaneMarkSetting::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release of the left button over a colour box and consumes that event; everything
    // else goes on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (size_t row = 0; row < picColor_.size(); ++row) {
            if (watched == picColor_[row]) {
                ChooseColor(row);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlaneMarkSetting::ChooseColor(size_t row)
{
    // Created at the first click and kept, so later choices in any row reuse the same colour
    // dialog.
    if (!CommonDialog1_)
        CommonDialog1_ = std::make_unique<QvColorDialog>();
    CommonDialog1_->SetColor(colors_[row]);
    // When the choice is cancelled, the row keeps its pending colour.
    if (!CommonDialog1_->Show(this, QvColorDialog::CC_RGBINIT | QvColorDialog::CC_FULLOPEN))
        return;
    SetBoxColor(row, CommonDialog1_->Color());
}

// Keeps the stored number and the visible box in step; OnOK reads the number, not the palette.
void PlaneMarkSetting::SetBoxColor(size_t row, int32_t color)
{
    colors_[row] = color;
    QPalette palette = picColor_[row]->palette();
    palette.setColor(QPalette::Window, QColorFromWinRgb(color));
    picColor_[row]->setPalette(palette);
}

void PlaneMarkSetting::OnOK()
{
    for (size_t row = 0; row < picColor_.size(); ++row) {
        CPlaneMark& mark = *marks_.Item(int32_t(row + 1));
        mark.Color = colors_[row];
        // The picker's index is stored as the shape. A mark that came in as 12 was shown as shape
        // 1, so OK replaces the 12 with 1 even if the user did not touch that row.
        mark.Mark = ImageComboModule::GetComboIndex(*ExCombo6_[row]);
    }
    // Also when nothing was altered, as the user confirmed the marks.
    GenbaModule::SetGenbaChanged();
    accept();
}
