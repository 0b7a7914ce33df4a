#pragma once

#include <QString>

#include <memory>
#include <vector>

class QWidget;

// What can stand in a focus manager's list: a control, or a stand-in for one.
class IqvFocusTarget {
public:
    virtual ~IqvFocusTarget() = default;
    virtual QString name() const = 0;
    virtual bool Enabled() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetFocus() = 0;
};

// Its own ordered list of controls, through which the focus moves forwards and
// backwards, wrapping around and passing over controls that cannot take it
// (not enabled or not visible). Positions are 1-based.
class QvFocusManager {
public:
    QvFocusManager();
    ~QvFocusManager();
    QvFocusManager(const QvFocusManager&) = delete;
    QvFocusManager& operator=(const QvFocusManager&) = delete;

    int ListCount() const;
    // The entry at the position; nullptr outside 1..count.
    IqvFocusTarget* List(int index) const;

    // Appends the control, keyed by its object name. Refused (false, the list
    // unchanged) when the control is already in the list or another control of
    // the same non-empty name is.
    bool AddControl(QWidget* theControl);
    bool AddControl(std::shared_ptr<IqvFocusTarget> theControl);

    // Moves are found by identity: the widget for a control added as a widget,
    // the stand-in object for a stand-in. A control not in the list, or a null
    // one, moves nothing.
    void Move(const QWidget* theControl, bool isMovingFoward);
    void MoveNext(const QWidget* theControl);
    void MovePrevious(const QWidget* theControl);
    void MoveNext(const IqvFocusTarget* theControl);
    void MovePrevious(const IqvFocusTarget* theControl);

    // Focus to the control at the position when it lies in 1..count and can take it.
    void SetFocus(int index);
    void Clear();

private:
    struct Entry;
    bool Add(std::shared_ptr<IqvFocusTarget> target, const void* identity);
    int PositionOf(const void* identity) const;
    bool CanTakeFocus(int position) const;
    void MoveFrom(const void* identity, int step);

    std::vector<Entry> list_;
};
