#pragma once

#include <QDialog>

class CExpEdit;
class ProxyConfig;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The dialog in which the user edits the proxy settings in place: OK stores
// every box into the record once the entries pass, キャンセル stores nothing.
class FrmProxyConfig : public QDialog {
    Q_OBJECT
public:
    // The controls by the numbers the program has always given them.
    enum Control : int {
        UseProxy = 1013,
        ChoiceGroup = 1014,
        UseIe = 1015,
        Manual = 1016,
        UseAuth = 1017,
        ServerGroup = 1018,
        UserGroup = 1019,
        UserNameBox = 1020,
        PasswordBox = 1021,
        AddressBox = 1022,
        PortBox = 1023,
        PasswordLabel = 1024,
        UserNameLabel = 1025,
        AddressLabel = 1026,
        PortLabel = 1027,
    };

    // The record stays the caller's; it must outlive the dialog.
    explicit FrmProxyConfig(ProxyConfig& config, QWidget* parent = nullptr);
    ~FrmProxyConfig() override;

    QWidget* ControlOf(int id) const;
    QPushButton* OkButton() const { return ok_; }

    void ConfigureEdits();
    void FillControls();
    bool CheckInput();
    void StoreControls();
    void EnableServerGroup(bool enabled);
    void EnableUserGroup(bool enabled);

private:
    void OnUseProxy();
    void OnUseIe();
    void OnManual();
    void OnUseAuth();
    void OnClickedOk();
    void OnChoiceClicked();
    void ApplyEnabledStates();
    // Shows the message; the focus goes to `box` when one is given.
    bool Refuse(const QString& text, CExpEdit* box = nullptr);

    ProxyConfig& config_;
    bool busy_ = false;
    QCheckBox* useProxy_ = nullptr;
    QGroupBox* choiceGroup_ = nullptr;
    QRadioButton* useIe_ = nullptr;
    QRadioButton* manual_ = nullptr;
    QGroupBox* serverGroup_ = nullptr;
    QLabel* addressLabel_ = nullptr;
    CExpEdit* address_ = nullptr;
    QLabel* portLabel_ = nullptr;
    CExpEdit* port_ = nullptr;
    QCheckBox* useAuth_ = nullptr;
    QGroupBox* userGroup_ = nullptr;
    QLabel* userNameLabel_ = nullptr;
    CExpEdit* userName_ = nullptr;
    QLabel* passwordLabel_ = nullptr;
    CExpEdit* password_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
