#pragma once

#include <QComboBox>

#include <optional>

// A style picker (colour, line style, mark, hatch) that looks, measures and
// behaves exactly as a plain QComboBox filled the same way, and is far cheaper
// in a dialog of dozens of them: its size hints are measured once for all
// pickers of the same entries, font, picture size and style, and its drop-down
// list, whose building is most of a plain picker's cost, gets the picture size
// only when it is first shown.
class StylePicker : public QComboBox {
    Q_OBJECT
public:
    explicit StylePicker(QWidget* parent = nullptr);

    // The size of the entries' pictures, as QComboBox::setIconSize; set it here,
    // not there. QComboBox::iconSize() tells it only once the list is built.
    void SetPictureSize(const QSize& size);
    QSize PictureSize() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Whether the hints may come from the shared measurements: the picker is
    // set up as FillStyleCombo sets one up. Otherwise it becomes a plain picker
    // for good.
    bool MeasuredLikeItsKind() const;
    // Hands the picture size to QComboBox, building the drop-down list.
    void ApplyPictureSize() const;
    QSize Measured(bool minimum) const;

    QSize pictureSize_;
    mutable bool pictureSizeApplied_ = false;
    mutable bool plain_ = false;
    bool shownOnce_ = false;
    // The hints as QComboBox keeps them: measured when first asked, forgotten
    // on the same changes (the size hint on the first showing, a new font or
    // picture size; both on a new style), not when the entries change.
    mutable std::optional<QSize> hint_;
    mutable std::optional<QSize> minimumHint_;
};
