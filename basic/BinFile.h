#pragma once

#include "basic/CharString.h"
#include "basic/SafeSave.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Basic {

// A little-endian binary file opened by path and mode ("rb" or "wb"). The
// path is a name of the programs (see FileSystemName). Only a regular file
// is read.
//
// Reading never goes past the end of the file, which is the size the file
// had when it was opened: a short read, a read of more than is left, a
// negative string length, or a length or count that cannot fit in the rest
// of the file marks the file as failed, and the bytes that are not there
// read as zero.
// Writing goes through CSafeSave; any byte that is not written marks the file
// as failed, and Close answers whether the whole file reached its target.
class CBinFile {
public:
    static constexpr int NameWidth = 32;
    static constexpr int MaxTextWidth = 256;

    CBinFile(const char* path, const char* mode);
    CBinFile(const CBinFile&) = delete;
    CBinFile& operator=(const CBinFile&) = delete;
    ~CBinFile();

    bool IsOpen() const { return Handle != nullptr; }
    std::FILE* GetHandle() const { return Handle; }
    bool Close();

    // True once any read came up short or any write failed.
    bool Failed() const { return m_Failed; }
    // Bytes between the read position and the end of the file.
    std::int64_t GetRemaining() const { return Size - m_Position; }
    // True when every read was whole and they reached the end of the file:
    // the file held what was read and nothing after it.
    bool WasReadToEnd() const { return !m_Failed && GetRemaining() == 0; }

    bool Read(void* buffer, int size, int count);
    bool ReadBytes(char* buffer, int n);
    std::int32_t ReadInt() { return ReadValue<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return ReadValue<std::uint32_t>(); }
    std::uint16_t ReadUInt16() { return ReadValue<std::uint16_t>(); }
    std::uint8_t ReadUInt8() { return ReadValue<std::uint8_t>(); }
    float ReadFloat() { return ReadValue<float>(); }
    CCharString ReadString();
    // A fixed text field of `width` bytes into `text` (at least `width` bytes):
    // the bytes before the first zero, at most width - 1, and a terminator.
    void ReadText(char* text, int width);
    CCharString ReadTextString(int width);  // width at most MaxTextWidth
    // The count of a counted list whose entries take at least `minEntryBytes`
    // each: 0 for a count of 0 or below; a count that cannot fit in the rest
    // of the file fails the file and gives 0.
    int ReadCount(int minEntryBytes);

    bool Write(const void* buffer, int size, int count);
    bool WriteBytes(const char* buffer, int n);
    void WriteInt(std::int32_t value) { WriteValue(value); }
    void WriteUInt32(std::uint32_t value) { WriteValue(value); }
    void WriteUInt16(std::uint16_t value) { WriteValue(value); }
    void WriteUInt8(std::uint8_t value) { WriteValue(value); }
    void WriteFloat(float value) { WriteValue(value); }
    bool WriteString(const CCharString& text);
    // The text cut to width - 1 bytes, then zero bytes up to `width`.
    void WriteText(const char* text, int width);

    std::FILE* Handle = nullptr;
    std::int32_t StartPos = 0;
    std::int64_t Size = 0;
    bool HasByteOrderMark = false;

private:
    void OpenForReading(const char* path);
    void OpenForWriting(const char* path);
    bool Fill();
    // The next `n` bytes when the buffer holds them all, then read past;
    // null otherwise.
    const char* TakeBuffered(int n);
    bool FlushWrites();
    void GiveBackBuffer();

    template <typename T>
    T ReadValue()
    {
        T value{};
        if (m_ReadEnd - m_ReadNext >= static_cast<std::ptrdiff_t>(sizeof(T))) {
            std::memcpy(&value, m_ReadNext, sizeof(T));
            m_ReadNext += sizeof(T);
            m_Position += sizeof(T);
        } else {
            char bytes[sizeof(T)] = {};
            ReadBytes(bytes, sizeof(T));
            std::memcpy(&value, bytes, sizeof(T));
        }
        return value;
    }

    template <typename T>
    void WriteValue(T value)
    {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        WriteBytes(bytes, sizeof(T));
    }

    bool m_Writing = false;
    bool m_Failed = false;
    std::int64_t m_Position = 0;
    // Bytes taken from the stream so far.
    std::int64_t m_Fetched = 0;
    // The bytes read ahead, or written behind; kept for the next file when
    // this one is done with it.
    std::unique_ptr<char[]> m_Buffer;
    const char* m_ReadNext = nullptr;
    const char* m_ReadEnd = nullptr;
    std::size_t m_WriteUsed = 0;
    CSafeSave m_Save;
};

}  // namespace Basic
