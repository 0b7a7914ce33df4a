#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The setting dialog of the site selection window that switches loading on
// demand (FileModule::LoadDynaSetting). OK stores the tick; Cancel, Escape and
// the close box leave the setting as it was. The change takes effect at the
// next opening of a site.
class GenbaOptionForm : public QDialog {
    Q_OBJECT
public:
    explicit GenbaOptionForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OKButtonClick();

    QCheckBox* chkLoadDyna;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label4;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};
