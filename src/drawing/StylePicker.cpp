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
// as FillStyleCombo sets one up: its entries' texts and which have a picture
// (none when sized from a contents length), the picture size, the length, the
// font, the style and what the style is given of the box.
struct Measurement {
    QStringList texts;
    std::vector<bool> pictures;
    QSize pictureSize;
    int contentsLength = -1;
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
               contentsLength == other.contentsLength &&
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
    if (deferredApplied_ || plain_)
        setIconSize(size);
    else
        updateGeometry();
}

QSize StylePicker::PictureSize() const
{
    return pictureSize_.isValid() ? pictureSize_ : iconSize();
}

void StylePicker::SizeFromContentsLength(int characters)
{
    if (characters < 0 || characters == contentsLength_)
        return;
    contentsLength_ = characters;
    // Both QComboBox setters forget the size hint, not the minimum one.
    hint_.reset();
    if (deferredApplied_ || plain_) {
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(characters);
    } else {
        updateGeometry();
    }
}

void StylePicker::ApplyDeferred() const
{
    if (deferredApplied_)
        return;
    deferredApplied_ = true;
    auto* self = const_cast<StylePicker*>(this);
    if (contentsLength_ >= 0) {
        self->setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        self->setMinimumContentsLength(contentsLength_);
    }
    if (pictureSize_.isValid())
        self->setIconSize(pictureSize_);
}

bool StylePicker::MeasuredLikeItsKind() const
{
    if (plain_)
        return false;
    // Until the list is built, QComboBox keeps the policy and length it was
    // given before; sized from a length, its own length no longer counts.
    const bool fromLength = contentsLength_ >= 0;
    const SizeAdjustPolicy policy =
        fromLength && deferredApplied_ ? AdjustToMinimumContentsLengthWithIcon : AdjustToContentsOnFirstShow;
    const bool lengthAsSet = fromLength ? (!deferredApplied_ || minimumContentsLength() == contentsLength_)
                                        : minimumContentsLength() == 0;
    const bool likeItsKind = sizeAdjustPolicy() == policy && lengthAsSet && placeholderText().isEmpty() &&
                             !isEditable() && !testAttribute(Qt::WA_StyleSheet);
    if (!likeItsKind) {
        ApplyDeferred();
        plain_ = true;
    }
    return likeItsKind;
}

QSize StylePicker::Measured(bool minimum) const
{
    Measurement box;
    box.contentsLength = contentsLength_;
    // Sized from a length, QComboBox measures no entry.
    const int entries = contentsLength_ >= 0 ? 0 : count();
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
        ApplyDeferred();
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
    ApplyDeferred();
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
    if (!shownOnce_ && contentsLength_ < 0 && sizeAdjustPolicy() == AdjustToContentsOnFirstShow)
        hint_.reset();
    shownOnce_ = true;
    QComboBox::showEvent(event);
}
