#pragma once

#include "mapviewer/engine/KindDialogState.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class NumberEntryBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

// The display of one instrument kind, the same dialog for all five kinds: its
// instruments with the depth each is read at (inclinometers and pipe strain
// gauges) and why a data file was left out, the base and active dates, the two
// colours, the scale and the delta and trajectory switches. Modeless; it works
// on its own copy of the record and hands the edited one back on OK.
class CKindDisplayDlg : public QDialog {
    Q_OBJECT
public:
    // Told once when the dialog ends: the edited record after OK, none after Cancel.
    using Ended = std::function<void(std::optional<KindDialogState> accepted)>;
    // Asks the user for a colour; an invalid one when the choice was cancelled.
    using ColourChooser = std::function<QColor(QWidget* parent, const QColor& initial, const QString& title)>;

    CKindDisplayDlg(QWidget* owner, KindDialogState state, Ended ended);

    // The record as the controls hold it; none, after telling the user, while
    // a scale box holds no number above 0.
    std::optional<KindDialogState> EditedState();

    // The colour dialog by default.
    ColourChooser chooseColour;

    // The date choices' texts.
    static QString DateText(double oleDate);
    static QString DepthText(double depth);

protected:
    void done(int result) override;

private:
    void FillInstruments();
    void FillDates(QComboBox* box, const QString& unsetText, const std::optional<double>& chosen);
    void ChooseColour(QPushButton* button, int32_t& colour, const QString& title);
    static void ShowColour(QPushButton* button, int32_t colour);
    bool Refuse(QWidget* box, const QString& text);

    KindDialogState state_;
    Ended ended_;
    QTableWidget* instruments_;
    std::vector<QComboBox*> depthBoxes_;
    QComboBox* baseDate_;
    QComboBox* activeDate_;
    QPushButton* mainColour_;
    QPushButton* deltaColour_;
    NumberEntryBox* scaleAmount_;
    NumberEntryBox* scaleLength_;
    QCheckBox* deltaSwitch_;
    QCheckBox* trajectorySwitch_;
};
