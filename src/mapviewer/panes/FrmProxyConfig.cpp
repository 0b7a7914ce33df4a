#include "mapviewer/panes/FrmProxyConfig.h"

#include "common/FormModule.h"
#include "mapviewer/controls/CExpEdit.h"
#include "mapviewer/panes/ProxyConfig.h"
#include "mapviewer/request/TextCodePage.h"
#include "platform/MessageBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>

namespace {

// Sets the flag for the scope of a change the dialog makes itself.
class ProxyBusyScope {
public:
    explicit ProxyBusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~ProxyBusyScope() { flag_ = false; }
    ProxyBusyScope(const ProxyBusyScope&) = delete;
    ProxyBusyScope& operator=(const ProxyBusyScope&) = delete;

private:
    bool& flag_;
};

// A narrow text into a box, as the dialog always took it: at most 260 characters.
QString ProxyBoxText(const std::string& narrow)
{
    QString wide;
    MultiByteToWide(narrow, wide);
    return wide.left(260);
}

std::string ProxyNarrow(const QString& wide)
{
    std::string narrow;
    WideToMultiByte(wide, narrow);
    return narrow;
}

CExpEdit* ProxyEdit(QWidget* parent, int id)
{
    auto* box = new CExpEdit(parent);
    box->setObjectName(QString::number(id));
    return box;
}

} // namespace

FrmProxyConfig::FrmProxyConfig(ProxyConfig& config, QWidget* parent) : QDialog(parent), config_(config)
{
    setWindowTitle(QStringLiteral("プロキシ サーバー設定"));

    useProxy_ = new QCheckBox(QStringLiteral("プロキシ サーバーを使用する"), this);
    // The frame round the choice carries no title, so it looks the same
    // enabled or not; it stays enabled, since its controls follow it.
    choiceGroup_ = new QGroupBox(this);
    useIe_ = new QRadioButton(QStringLiteral("IEの設定を使用する"), choiceGroup_);
    manual_ = new QRadioButton(QStringLiteral("手動で設定する"), choiceGroup_);
    auto* choice = new QButtonGroup(this);
    choice->addButton(useIe_);
    choice->addButton(manual_);

    serverGroup_ = new QGroupBox(choiceGroup_);
    addressLabel_ = new QLabel(QStringLiteral("プロキシのアドレス"), serverGroup_);
    address_ = ProxyEdit(serverGroup_, AddressBox);
    portLabel_ = new QLabel(QStringLiteral("プロキシのポート"), serverGroup_);
    port_ = ProxyEdit(serverGroup_, PortBox);
    port_->setAlignment(Qt::AlignRight);
    auto* serverForm = new QFormLayout(serverGroup_);
    serverForm->addRow(addressLabel_, address_);
    serverForm->addRow(portLabel_, port_);

    useAuth_ = new QCheckBox(QStringLiteral("ユーザ認証が必要"), choiceGroup_);
    userGroup_ = new QGroupBox(choiceGroup_);
    userNameLabel_ = new QLabel(QStringLiteral("ユーザ名"), userGroup_);
    userName_ = ProxyEdit(userGroup_, UserNameBox);
    passwordLabel_ = new QLabel(QStringLiteral("パスワード"), userGroup_);
    password_ = ProxyEdit(userGroup_, PasswordBox);
    password_->setEchoMode(QLineEdit::Password);
    auto* userForm = new QFormLayout(userGroup_);
    userForm->addRow(userNameLabel_, userName_);
    userForm->addRow(passwordLabel_, password_);

    auto* choiceLayout = new QVBoxLayout(choiceGroup_);
    choiceLayout->addWidget(useIe_);
    choiceLayout->addWidget(manual_);
    choiceLayout->addWidget(serverGroup_);
    choiceLayout->addWidget(useAuth_);
    choiceLayout->addWidget(userGroup_);

    auto* hint = new QLabel(QStringLiteral("設定内容がわからない場合は、ネットワーク担当者にご確認ください。"), this);
    hint->setObjectName(QStringLiteral("hint"));

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);
    cancel_ = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel_->setObjectName(QStringLiteral("2"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(useProxy_);
    layout->addWidget(choiceGroup_);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    const std::pair<QWidget*, int> ids[] = {
        {useProxy_, UseProxy},       {choiceGroup_, ChoiceGroup},   {useIe_, UseIe},
        {manual_, Manual},           {useAuth_, UseAuth},           {serverGroup_, ServerGroup},
        {userGroup_, UserGroup},     {passwordLabel_, PasswordLabel}, {userNameLabel_, UserNameLabel},
        {addressLabel_, AddressLabel}, {portLabel_, PortLabel}};
    for (const auto& [widget, id] : ids)
        widget->setObjectName(QString::number(id));

    connect(useProxy_, &QCheckBox::clicked, this, &FrmProxyConfig::OnUseProxy);
    connect(useIe_, &QRadioButton::clicked, this, &FrmProxyConfig::OnUseIe);
    connect(manual_, &QRadioButton::clicked, this, &FrmProxyConfig::OnManual);
    connect(useAuth_, &QCheckBox::clicked, this, &FrmProxyConfig::OnUseAuth);
    connect(ok_, &QPushButton::clicked, this, &FrmProxyConfig::OnClickedOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    ConfigureEdits();
    FillControls();
}

FrmProxyConfig::~FrmProxyConfig() = default;

QWidget* FrmProxyConfig::ControlOf(int id) const
{
    return findChild<QWidget*>(QString::number(id));
}

void FrmProxyConfig::ConfigureEdits()
{
    ExpEditRules& address = address_->Rules();
    address.mode = ExpEditRules::AnyText;
    // A host name may be 253 bytes long.
    address.maxLength = 253;
    ExpEditRules& port = port_->Rules();
    port.mode = ExpEditRules::Integer;
    port.maxLength = 5;
    port.minimum = 1;
    port.maximum = 65535;
    port.emptyValue = 1;
    for (CExpEdit* box : {userName_, password_}) {
        box->Rules().mode = ExpEditRules::AnyText;
        box->Rules().maxLength = 64;
    }
}

void FrmProxyConfig::FillControls()
{
    ProxyBusyScope busy(busy_);
    useProxy_->setChecked(config_.useProxyServer);
    useAuth_->setChecked(config_.useAuth);
    useIe_->setChecked(config_.useIeProxy);
    manual_->setChecked(!config_.useIeProxy);
    address_->setText(ProxyBoxText(config_.proxyServer));
    // No port given (-1), or none that a proxy can have, shows as an empty box.
    const bool portGiven = config_.proxyPort >= 1 && config_.proxyPort <= 65535;
    port_->setText(portGiven ? QString::number(config_.proxyPort) : QString());
    userName_->setText(ProxyBoxText(config_.userName));
    password_->setText(ProxyBoxText(config_.passWord));
    ApplyEnabledStates();
}

void FrmProxyConfig::EnableServerGroup(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{serverGroup_, addressLabel_, address_, portLabel_, port_,
                                                           useAuth_})
        widget->setEnabled(enabled);
    EnableUserGroup(enabled);
}

void FrmProxyConfig::EnableUserGroup(bool enabled)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{userGroup_, userNameLabel_, userName_, passwordLabel_, password_})
        widget->setEnabled(enabled);
}

void FrmProxyConfig::ApplyEnabledStates()
{
    const bool use = useProxy_->isChecked();
    useIe_->setEnabled(use);
    manual_->setEnabled(use);
    const bool manual = use && manual_->isChecked();
    EnableServerGroup(manual);
    if (manual)
        EnableUserGroup(useAuth_->isChecked());
}

// Each click re-applies the enabled states for the new choice, unless the
// dialog is changing its own controls.
void FrmProxyConfig::OnChoiceClicked()
{
    if (busy_)
        return;
    ProxyBusyScope busy(busy_);
    ApplyEnabledStates();
}

void FrmProxyConfig::OnUseProxy() { OnChoiceClicked(); }
void FrmProxyConfig::OnUseIe() { OnChoiceClicked(); }
void FrmProxyConfig::OnManual() { OnChoiceClicked(); }
void FrmProxyConfig::OnUseAuth() { OnChoiceClicked(); }

bool FrmProxyConfig::Refuse(const QString& text, CExpEdit* box)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::None, QMessageBox::Ok);
    if (box)
        FormModule::EnterAnew(*box);
    return false;
}

bool FrmProxyConfig::CheckInput()
{
    if (!useProxy_->isChecked())
        return true;
    if (useIe_->isChecked()) {
        if (ProxyConfig::IsIeProxyAvailable())
            return true;
        return Refuse(QStringLiteral("IEの設定を取得できませんでした。\n「手動で設定する」を選択し、入力を行ってください。"));
    }
    if (address_->text().isEmpty())
        return Refuse(QStringLiteral("プロキシのアドレスが未入力です。\nアドレスを入力してください。"), address_);
    if (port_->text().isEmpty())
        return Refuse(QStringLiteral("プロキシのポートが未入力です。\nポートを入力してください。"), port_);
    // Enter takes OK without leaving the box, so its own check has not run.
    const ExpEditRules::Check portCheck = port_->Rules().CheckText(port_->text());
    if (portCheck != ExpEditRules::Valid) {
        MessageBoxes::Show(this, {port_->Rules().CheckMessage(portCheck), QStringLiteral("入力確認"),
                                  MessageBoxes::Icon::Warning});
        FormModule::EnterAnew(*port_);
        return false;
    }
    if (useAuth_->isChecked() && userName_->text().isEmpty())
        return Refuse(QStringLiteral("ユーザ名が未入力です。\nユーザー名を入力してください。"), userName_);
    return true;
}

void FrmProxyConfig::StoreControls()
{
    config_.useProxyServer = useProxy_->isChecked();
    config_.useIeProxy = useIe_->isChecked();
    config_.useAuth = useAuth_->isChecked();
    config_.proxyServer = ProxyNarrow(address_->text());
    // An empty box, or a text that is no port (a lone "-" that Enter let
    // through where the proxy is off), is stored as no port given.
    const QByteArray digits = port_->text().toLatin1();
    int32_t port = -1;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), port);
    if (digits.isEmpty() || error != std::errc() || end != digits.constData() + digits.size() || port < 1 ||
        port > 65535)
        port = -1;
    config_.proxyPort = port;
    config_.userName = ProxyNarrow(userName_->text());
    config_.passWord = ProxyNarrow(password_->text());
}

void FrmProxyConfig::OnClickedOk()
{
    if (!CheckInput())
        return;
    StoreControls();
    accept();
}
