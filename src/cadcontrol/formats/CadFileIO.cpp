#include "cadcontrol/formats/CadFileIO.h"

#include <QFile>
#include <QSaveFile>

namespace Brindle {

bool ReadWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError && bytes.size() <= maxBytes;
}

bool WriteFileAtomically(const QString& path, std::initializer_list<std::string_view> pieces)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (std::string_view piece : pieces) {
        if (file.write(piece.data(), qint64(piece.size())) != qint64(piece.size())) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

} // namespace Brindle
