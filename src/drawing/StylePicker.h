#pragma once

#include <QComboBox>

#include <optional>

// A style picker (colour, line style, mark, hatch) that looks, measures and
// behaves exactly as a plain QComboBox filled the same way, and is far cheaper
// in a dialog of dozens of them: its size hints are measured once for all
// pickers of the same entries, font, picture size and style, and its drop-down
// list, whose building is most of a plain picker's cost, gets the picture size
// only when it is first shown. A list sized from a contents length (a depth
// list of many entries) takes the same short cuts.
class StylePicker : public QComboBox {
    Q_OBJECT
public:
    explicit StylePicker(QWidget* parent = nullptr);

    // The size of the entries' pictures, as QComboBox::setIconSize; set it here,
    // not there. QComboBox::iconSize() tells it only once the list is built.
    void SetPictureSize(const QSize& size);
    QSize PictureSize() const;
    // Sizes the picker as setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon)
    // and setMinimumContentsLength(characters) do, hints that need no measuring
    // of the entries; handed to QComboBox, as the picture size, with the list.
    void SizeFromContentsLength(int characters);
    bool SizedFromContentsLength() const { return contentsLength_ >= 0; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Whether the hints may come from the shared measurements: the picker is
    // set up as FillStyleCombo sets one up, or sized from a contents length.
    // Otherwise it becomes a plain picker for good.
    bool MeasuredLikeItsKind() const;
    // Hands the picture size and the contents length to QComboBox, building the
    // drop-down list.
    void ApplyDeferred() const;
    QSize Measured(bool minimum) const;

    QSize pictureSize_;
    int contentsLength_ = -1;
    mutable bool deferredApplied_ = false;
    mutable bool plain_ = false;
    bool shownOnce_ = false;
    // The hints as QComboBox keeps them: measured when first asked, forgotten
    // on the same changes (the size hint on the first showing, a new font or
    // picture size; both on a new style), not when the entries change.
    mutable std::optional<QSize> hint_;
    mutable std::optional<QSize> minimumHint_;
};
