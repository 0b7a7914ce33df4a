#include "drawing/StylePicker.h"

#include <QEvent>
#include <QPointer>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <vector>

namespace {

// Everything a combo box's size hints are worked out from, for a picker set up
// as FillStyleCombo sets one up: its entries' texts and which have a picture,
// the picture size, the font, the style and what the style is given of the box.
struct Measurement {
    QStringList texts;
    std::vector<bool> pictures;
    QSize pictureSize;
    QFont font;
    const QStyle* styleAddress = nullptr;
    QPointer<QStyle> style; // an entry of a deleted style never matches a new one at its address
    bool frame = true;
    bool enabled = true;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::optional<QSize> hint;
    std::optional<QSize> minimumHint;

    bool SameBoxAs(const Measurement& other) const
    {
        return style && styleAddress == other.styleAddress && pictureSize == other.pictureSize &&
               frame == other.frame && enabled == other.enabled && direction == other.direction &&
               font == other.font && pictures == other.pictures && texts == other.texts;
    }
};

// A program has a handful of picker kinds in one or two fonts; the oldest gives way.
constexpr std::size_t MaxMeasurements = 32;

std::vector<Measurement>& Measurements()
{
    static std::vector<Measurement> measurements;
    return measurements;
}

} // namespace

StylePicker::StylePicker(QWidget* parent) : QComboBox(parent) {}

void StylePicker::SetPictureSize(const QSize& size)
{
    if (size == pictureSize_)
        return;
    pictureSize_ = size;
    // QComboBox::setIconSize forgets the size hint likewise.
    hint_.reset();
    if (pictureSizeApplied_ || plain_)
        setIconSize(size);
    else
        updateGeometry();
}

QSize StylePicker::PictureSize() const
{
    return pictureSize_.isValid() ? pictureSize_ : iconSize();
}

void StylePicker::ApplyPictureSize() const
{
    if (pictureSizeApplied_)
        return;
    pictureSizeApplied_ = true;
    if (pictureSize_.isValid())
        const_cast<StylePicker*>(this)->setIconSize(pictureSize_);
}

bool StylePicker::MeasuredLikeItsKind() const
{
    if (plain_)
        return false;
    const bool likeItsKind = sizeAdjustPolicy() == AdjustToContentsOnFirstShow && minimumContentsLength() == 0 &&
                             placeholderText().isEmpty() && !isEditable() && !testAttribute(Qt::WA_StyleSheet);
    if (!likeItsKind) {
        ApplyPictureSize();
        plain_ = true;
    }
    return likeItsKind;
}

QSize StylePicker::Measured(bool minimum) const
{
    Measurement box;
    const int entries = count();
    box.texts.reserve(entries);
    box.pictures.reserve(size_t(entries));
    for (int i = 0; i < entries; ++i) {
        box.texts << itemText(i);
        box.pictures.push_back(!itemIcon(i).isNull());
    }
    box.pictureSize = PictureSize();
    box.font = font();
    box.styleAddress = style();
    box.style = style();
    box.frame = hasFrame();
    box.enabled = isEnabled();
    box.direction = layoutDirection();

    std::vector<Measurement>& measurements = Measurements();
    auto found = std::find_if(measurements.begin(), measurements.end(),
                              [&](const Measurement& known) { return known.SameBoxAs(box); });
    if (found == measurements.end()) {
        if (measurements.size() >= MaxMeasurements)
            measurements.erase(measurements.begin());
        measurements.push_back(std::move(box));
        found = measurements.end() - 1;
    }
    std::optional<QSize>& value = minimum ? found->minimumHint : found->hint;
    if (!value) {
        // The first picker of its kind measures as a plain one does.
        ApplyPictureSize();
        value = minimum ? QComboBox::minimumSizeHint() : QComboBox::sizeHint();
    }
    return *value;
}

QSize StylePicker::sizeHint() const
{
    if (!MeasuredLikeItsKind())
        return QComboBox::sizeHint();
    if (!hint_)
        hint_ = Measured(false);
    return *hint_;
}

QSize StylePicker::minimumSizeHint() const
{
    if (!MeasuredLikeItsKind())
        return QComboBox::minimumSizeHint();
    if (!minimumHint_)
        minimumHint_ = Measured(true);
    return *minimumHint_;
}

void StylePicker::showPopup()
{
    ApplyPictureSize();
    QComboBox::showPopup();
}

void StylePicker::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    if (pictureSize_.isValid())
        option->iconSize = pictureSize_;
}

void StylePicker::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
        hint_.reset();
        minimumHint_.reset();
        break;
    case QEvent::FontChange:
        hint_.reset();
        break;
    default:
        break;
    }
    QComboBox::changeEvent(event);
}

void StylePicker::showEvent(QShowEvent* event)
{
    if (!shownOnce_ && sizeAdjustPolicy() == AdjustToContentsOnFirstShow)
        hint_.reset();
    shownOnce_ = true;
    QComboBox::showEvent(event);
}
