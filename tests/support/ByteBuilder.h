#pragma once

// Builds little-endian byte images of records by hand, independent of the
// production writers, so that tests can pin every stored layout.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace TestSupport {

class ByteBuilder {
public:
    ByteBuilder& i32(std::int32_t v) { return Little(static_cast<std::uint32_t>(v), 4); }
    ByteBuilder& u32(std::uint32_t v) { return Little(v, 4); }
    ByteBuilder& u16(std::uint16_t v) { return Little(v, 2); }
    ByteBuilder& u8(std::uint8_t v) { return Little(v, 1); }
    ByteBuilder& f32(float v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return Little(bits, 4);
    }
    ByteBuilder& f32s(std::initializer_list<float> values)
    {
        for (float v : values)
            f32(v);
        return *this;
    }
    ByteBuilder& u8s(std::initializer_list<std::uint8_t> values)
    {
        for (auto v : values)
            u8(v);
        return *this;
    }
    // A fixed text field: the text, then zero bytes up to `width`.
    ByteBuilder& text(const std::string& s, std::size_t width)
    {
        std::string field = s.substr(0, width);
        field.resize(width, '\0');
        m_Bytes += field;
        return *this;
    }
    ByteBuilder& name(const std::string& s) { return text(s, 32); }
    // A length-prefixed string.
    ByteBuilder& str(const std::string& s)
    {
        i32(static_cast<std::int32_t>(s.size()));
        m_Bytes += s;
        return *this;
    }
    ByteBuilder& raw(const std::string& bytes)
    {
        m_Bytes += bytes;
        return *this;
    }
    ByteBuilder& zeros(std::size_t n)
    {
        m_Bytes.append(n, '\0');
        return *this;
    }

    const std::string& bytes() const { return m_Bytes; }
    std::size_t size() const { return m_Bytes.size(); }

private:
    ByteBuilder& Little(std::uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_Bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }

    std::string m_Bytes;
};

}  // namespace TestSupport
