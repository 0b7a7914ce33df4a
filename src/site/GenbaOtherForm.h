#pragma once

#include "site/GenbaList.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Takes instruments and weather items of another site into the open site as
// references: the user picks a site-list folder, a site in it and some of its
// items. The referenced data stay in the other site's folder and are only
// read. Needs an open site; the caller shows it modally and gives the focus
// back to its own window afterwards.
class GenbaOtherForm : public QDialog {
    Q_OBJECT
public:
    explicit GenbaOtherForm(QWidget* parent = nullptr);
    ~GenbaOtherForm() override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormLoad();
    // Lists the sites of the folder in Text2; no site chosen afterwards.
    void ListGenba();
    void SiteClick();
    void FilterClick();
    void ChangeFolderClick();
    void OkClick();
    void Warn(const QString& text);
    QString ChosenSiteFolder() const;

    bool loaded_ = false;
    std::vector<GenbaModule::ListedGenba> GenbaData;
    int32_t SelIndex = 0;
    QStringList RefNames;
    QStringList RefKinds;
    int32_t RefCount = 0;

    QLineEdit* Text2;
    QPushButton* Command2;
    QTreeWidget* ListView1;
    QComboBox* Combo1;
    QTreeWidget* ListView2;
    QLabel* Label2;
    QPushButton* ComOK;
    QPushButton* ComCancel;
    QPushButton* ComHelp;
};
