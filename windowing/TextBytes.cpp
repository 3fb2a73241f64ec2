#include "windowing/TextBytes.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <array>

namespace Windowing {

namespace {

// The characters of bytes 0x80 to 0x9F; the other bytes are their own code.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr char32_t FirstHighByte = 0x80;
constexpr char32_t LastHighByte = 0x9F;

char ByteOf(char32_t character)
{
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == character)
            return static_cast<char>(FirstHighByte + i);
    }
    if (character <= 0xFF && (character < FirstHighByte || character > LastHighByte))
        return static_cast<char>(character);
    return '?';
}

}  // namespace

QString BytesToQString(std::string_view bytes)
{
    const auto high = [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code >= FirstHighByte && code <= LastHighByte;
    };
    if (std::none_of(bytes.begin(), bytes.end(), high))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const bool high = code >= FirstHighByte && code <= LastHighByte;
        text.append(QChar(high ? HighControlRange[code - FirstHighByte] : char16_t(code)));
    }
    return text;
}

std::string QStringToBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t character : text.toUcs4())
        bytes.push_back(ByteOf(character));
    return bytes;
}

QString PathToQString(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string QStringToPath(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace Windowing
