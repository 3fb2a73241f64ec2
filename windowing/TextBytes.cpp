/*
 * Converts byte strings to QString and back through Basic's Windows-1252 table, one character per
 * byte each way, and turns a path into the bytes QFile::encodeName gives for it.
 */
#include "windowing/TextBytes.h"

#include "basic/Windows1252.h"

#include <QFile>
#include <QString>

#include <algorithm>

namespace Windowing {

using namespace Basic::Windows1252;

QString BytesToQString(std::string_view bytes)
{
    // When no byte passes IsHighControlByte, the Latin-1 conversion is used; otherwise each byte
    // is mapped by CharacterOf.
    const auto high = [](char byte) { return IsHighControlByte(static_cast<unsigned char>(byte)); };
    if (std::none_of(bytes.begin(), bytes.end(), high))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes)
        text.append(QChar(static_cast<char16_t>(CharacterOf(static_cast<unsigned char>(byte)))));
    return text;
}

std::string QStringToBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 yields whole code points, so a character outside the 16-bit range becomes one '?',
    // not two.
    for (char32_t character : text.toUcs4())
        bytes.push_back(ByteOf(character).value_or('?'));
    return bytes;
}

std::string QStringToPath(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace Windowing
