#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class SpreadGrid;

// "アンカー荷重計の諸元": the six reference loads of one anchor (kN per
// anchor) in the order Td, Ta, Tus, Tys, Tug, Pt; -1E+308 for a load not set.
class AnchorLdmRefValueEdit : public QDialog {
    Q_OBJECT
public:
    static constexpr int LoadCount = 6;

    explicit AnchorLdmRefValueEdit(QWidget* parent = nullptr);

    // Shows the dialog modally over `owner`. True after OK, with the loads as
    // the dialog holds them; false after キャンセル or the close box, with the
    // loads as they were handed in.
    static bool ShowForm(QWidget* owner, std::array<double, LoadCount>& loads);

    // Set before showing; after OK the loads as typed.
    std::array<double, LoadCount> Loads{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormLoad();
    void CmdOkClick();

    SpreadGrid* spreadValue;
    QLabel* Label1;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
