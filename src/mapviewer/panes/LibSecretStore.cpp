#include "mapviewer/panes/SecretStore.h"

// glib names a member "signals", which Qt's keyword macro would replace.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace {

// Items are told apart by the file whose secret they hold.
const SecretSchema* ProxySchema()
{
    static const SecretSchema schema = {
        "jp.korva.TervMapViewer.Password",
        SECRET_SCHEMA_NONE,
        {{"file", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

class LibSecretStore final : public SecretStore {
public:
    Result Lookup(const QString& key, std::string& secret) override
    {
        GError* error = nullptr;
        const QByteArray file = key.toUtf8();
        gchar* found = secret_password_lookup_sync(ProxySchema(), nullptr, &error, "file", file.constData(), nullptr);
        if (error)
            return Fail(error);
        if (!found)
            return Result::NotFound;
        secret.assign(found);
        secret_password_free(found);
        return Result::Done;
    }

    Result Store(const QString& key, const std::string& secret) override
    {
        GError* error = nullptr;
        const QByteArray file = key.toUtf8();
        const QByteArray label = (QStringLiteral("TervMapViewer プロキシ パスワード (") + key + QLatin1Char(')')).toUtf8();
        const gboolean stored = secret_password_store_sync(ProxySchema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                                           secret.c_str(), nullptr, &error, "file", file.constData(),
                                                           nullptr);
        if (error)
            return Fail(error);
        return stored ? Result::Done : Result::Failed;
    }

    Result Remove(const QString& key) override
    {
        GError* error = nullptr;
        const QByteArray file = key.toUtf8();
        const gboolean removed = secret_password_clear_sync(ProxySchema(), nullptr, &error, "file", file.constData(),
                                                            nullptr);
        if (error)
            return Fail(error);
        return removed ? Result::Done : Result::NotFound;
    }

private:
    // The secret service's own refusals are failures; anything that kept the
    // call from reaching a service (no session bus, nothing providing the
    // service) means there is none.
    Result Fail(GError* error)
    {
        lastError_ = QString::fromUtf8(error->message);
        const bool refused = error->domain == SECRET_ERROR;
        g_error_free(error);
        return refused ? Result::Failed : Result::NoService;
    }
};

} // namespace

std::unique_ptr<SecretStore> MakeDesktopSecretStore()
{
    return std::make_unique<LibSecretStore>();
}
