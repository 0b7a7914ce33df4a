#pragma once

#include "exchange/xml/XmlSaveFrame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;

// What the save dialogs of ground tiltmeters and extensometers share beside
// the frame: one destination, the numbered instrument boxes "TextInst<n>"
// stepped through in order, the "参照..." buttons filling a box from the
// kind's reference list, the three sketch boxes, the header's decimals 2,
// "ヘルプ", and the opening from the instrument's settings.
class XmlGroundForm : public XmlSaveFrame {
    Q_OBJECT
public:
    int32_t Index1 = 0;
    int32_t InsertID = 0;

    // Both dialogs' "ヘルプ": the page of the data sheets and the reference lists.
    static constexpr int32_t HelpTopic = 70203;

    int exec() override;

protected:
    XmlGroundForm(QWidget* parent, const QString& caption, const QString& testName, const QString& referenceNo,
                  int kind, int boxCount);

    // Instrument box `index`, right-aligned and narrow for a number.
    QLineEdit* Box(QWidget* parent, int index, bool number = false);
    QLineEdit* BoxAt(int index) const { return boxes_[size_t(index)]; }
    // "参照..." beside box `index`, named "CommandRefer<index>".
    QPushButton* ReferButton(QWidget* parent, int index);
    // The frame of the three sketches, in the order given.
    QGroupBox* SketchFrame(QWidget* parent, const std::array<const char16_t*, 3>& texts);
    void ShowSketches(const std::array<int32_t, 4>& sketch);
    void GetSketches(std::array<int32_t, 4>& sketch) const;
    // The boxes trimmed, and the header's parts the dialogs fix.
    void TrimBoxes();
    void GetGroundHeader();
    // Called at the end of the constructor: keys, order and size.
    void FinishBoxes();

    // The working copies of the instrument at Index1; false when none.
    virtual bool BeginSettings() = 0;

    std::vector<QString> TargetPaths() const override;

private:
    int kind_ = 0;
    std::vector<QLineEdit*> boxes_;
    std::array<QCheckBox*, 4> sketches_{}; // slot 0 not used
};
