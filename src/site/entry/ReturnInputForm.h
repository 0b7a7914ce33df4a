#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// "入力方法": the direction in which the active cell of an entry grid moves
// after an edit ended with Return, chosen per kind of entry window. The caller
// sets Kind (an EntryWindowKind) and InfoName and shows it modally; OK stores
// the chosen option in ProgramSettings.EnterDirection[Kind], キャンセル and the
// close box change nothing.
class ReturnInputForm : public QDialog {
    Q_OBJECT
public:
    explicit ReturnInputForm(QWidget* parent = nullptr);

    int16_t Kind = 0;
    // The instrument of the calling window; not shown.
    QString InfoName;

    // The caption for a window kind; "入力方法" for a kind outside the table.
    static QString CaptionOf(int16_t kind);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void OptionClick(int index);
    void ComOKClick();

    QGroupBox* Frame1;
    std::array<QRadioButton*, 3> Option1;
    QStackedWidget* Pictures;
    std::array<QLabel*, 3> Picture1;
    QPushButton* ComOK;
    QPushButton* ComCancel;
    QPushButton* ComHelp;
    // The option chosen while the dialog is open; the setting as it was until one is.
    int16_t m_chosen = 0;
};
