#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// A modal dialog that asks for one value as text, under a caption, two
// descriptive lines and a unit line that the caller chooses. The caller reads
// ReturnDialog and, when it is true, ReturnText after the dialog has closed.
class InputDialogForm : public QDialog {
    Q_OBJECT
public:
    explicit InputDialogForm(QWidget* parent = nullptr);

    // Caption, first and second descriptive line and unit line, each trimmed.
    void DialogTitleSetting(const QString& strCaption, const QString& strContent, const QString& strSubName,
                            const QString& strUnitName);

    // The trimmed text of the last OK; kept when a later use is cancelled.
    QString ReturnText() const { return returnText_; }
    // True when the last use ended with OK.
    bool ReturnDialog() const { return returnDialog_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CommandOKClick();
    void CommandCancelClick();

    QLabel* LabelInforName;
    QLabel* LabelSubName;
    QLabel* LabelUnitName;
    QLineEdit* TextInputBox;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    QString returnText_;
    bool returnDialog_ = false;
};
