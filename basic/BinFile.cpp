#include "basic/BinFile.h"

#include "basic/FileSystem.h"

#include <algorithm>
#include <bit>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace Basic {

static_assert(std::endian::native == std::endian::little,
              "records are stored in the host's byte order, which must be little-endian");

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
// ReadString appends a stored string in steps of at most this many bytes.
constexpr int StringStepSize = 1023;

// Copies the part of a stored string of `n` bytes that its text keeps: of
// each step, the bytes before the step's first zero. `to` may be `from`.
int KeepStringSteps(const char* from, int n, char* to)
{
    int kept = 0;
    for (int left = n; left > 0;) {
        const int stepSize = std::min(left, StringStepSize);
        const void* zero = std::memchr(from, 0, stepSize);
        const int keep = zero ? static_cast<int>(static_cast<const char*>(zero) - from) : stepSize;
        std::memmove(to + kept, from, keep);
        kept += keep;
        from += stepSize;
        left -= stepSize;
    }
    return kept;
}

// The buffer of the last file closed, kept for the next one. Beside saving
// the allocation, this keeps loads from making a large heap request, which
// would first consolidate everything freed since the last one (a whole
// record tree when a document is replaced).
std::unique_ptr<char[]>& SpareBuffer()
{
    thread_local std::unique_ptr<char[]> spare;
    return spare;
}

std::unique_ptr<char[]> TakeBuffer()
{
    if (SpareBuffer())
        return std::move(SpareBuffer());
    return std::make_unique_for_overwrite<char[]>(BufferSize);
}

// The stream reads and writes whole buffers of ours, so it needs none of its
// own (which the heap would hand out as a large request, too).
void Unbuffer(std::FILE* stream) { std::setvbuf(stream, nullptr, _IONBF, 0); }

bool IsRegularFile(mode_t kind) { return S_ISREG(kind); }

}  // namespace

CBinFile::CBinFile(const char* path, const char* mode)
{
    if (!path || !mode)
        return;
    if (mode[0] == 'r')
        OpenForReading(path);
    else if (mode[0] == 'w')
        OpenForWriting(path);
}

CBinFile::~CBinFile()
{
    if (IsOpen() && !m_Writing)
        std::fclose(Handle);
    // A file being written that was never closed is discarded by m_Save.
    GiveBackBuffer();
}

void CBinFile::GiveBackBuffer()
{
    if (m_Buffer && !SpareBuffer())
        SpareBuffer() = std::move(m_Buffer);
    m_Buffer.reset();
}

void CBinFile::OpenForReading(const char* path)
{
    struct stat info {};
    std::FILE* stream = OpenStream(FileSystemName(path), O_RDONLY, "rb", IsRegularFile, info);
    if (!stream)
        return;
    Unbuffer(stream);
    Handle = stream;
    Size = info.st_size;
    m_Buffer = TakeBuffer();
    if (Size < 2)
        return;
    char mark[2];
    if (ReadBytes(mark, 2) && mark[0] == '\xFF' && mark[1] == '\xFE') {
        HasByteOrderMark = true;
        return;
    }
    // Back to the first byte, which is still in the buffer.
    m_ReadNext = m_Buffer.get();
    m_Position = 0;
}

void CBinFile::OpenForWriting(const char* path)
{
    Handle = m_Save.Begin(path);
    m_Writing = IsOpen();
    if (!m_Writing)
        return;
    Unbuffer(Handle);
    m_Buffer = TakeBuffer();
}

bool CBinFile::Close()
{
    if (!IsOpen())
        return true;
    bool ok = true;
    if (m_Writing)
        ok = m_Save.Finish(FlushWrites());
    else
        ok = std::fclose(Handle) == 0;
    Handle = nullptr;
    GiveBackBuffer();
    return ok;
}

// Asks the stream for no byte past the size the file had when opened: a
// file that states less than it gives (such as one under /proc) would
// otherwise be read on, or wait, for bytes it never stated.
bool CBinFile::Fill()
{
    const auto unread = std::max<std::int64_t>(Size - m_Fetched, 0);
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(unread, BufferSize));
    const std::size_t got = wanted > 0 ? std::fread(m_Buffer.get(), 1, wanted, Handle) : 0;
    m_Fetched += static_cast<std::int64_t>(got);
    m_ReadNext = m_Buffer.get();
    m_ReadEnd = m_ReadNext + got;
    return got > 0;
}

bool CBinFile::ReadBytes(char* buffer, int n)
{
    if (n <= 0)
        return n == 0;
    if (!IsOpen() || m_Writing) {
        std::memset(buffer, 0, n);
        m_Failed = true;
        return false;
    }
    int done = 0;
    while (done < n) {
        if (m_ReadNext == m_ReadEnd && !Fill())
            break;
        const int step = static_cast<int>(std::min<std::ptrdiff_t>(n - done, m_ReadEnd - m_ReadNext));
        std::memcpy(buffer + done, m_ReadNext, step);
        m_ReadNext += step;
        done += step;
    }
    m_Position += done;
    if (done == n)
        return true;
    std::memset(buffer + done, 0, n - done);
    m_Failed = true;
    return false;
}

bool CBinFile::Read(void* buffer, int size, int count)
{
    const std::int64_t total = static_cast<std::int64_t>(size) * count;
    if (size < 0 || count < 0 || total > GetRemaining()) {
        m_Failed = true;
        return false;
    }
    return ReadBytes(static_cast<char*>(buffer), static_cast<int>(total));
}

const char* CBinFile::TakeBuffered(int n)
{
    if (n > m_ReadEnd - m_ReadNext)
        return nullptr;
    const char* bytes = m_ReadNext;
    m_ReadNext += n;
    m_Position += n;
    return bytes;
}

// The stored string is appended in steps of 1023 bytes, and a zero byte
// ends the part of its step that the text receives.
CCharString CBinFile::ReadString()
{
    CCharString text;
    const std::int32_t n = ReadInt();
    if (n == 0 || m_Failed)
        return text;
    if (n < 0 || n > GetRemaining()) {
        m_Failed = true;
        return text;
    }
    char* bytes = new char[static_cast<std::size_t>(n) + 1];
    int kept = 0;
    if (const char* buffered = TakeBuffered(n)) {
        kept = KeepStringSteps(buffered, n, bytes);
    } else if (ReadBytes(bytes, n)) {
        kept = KeepStringSteps(bytes, n, bytes);
    } else {
        delete[] bytes;
        return text;
    }
    bytes[kept] = '\0';
    text.Adopt(bytes);
    return text;
}

void CBinFile::ReadText(char* text, int width)
{
    if (width <= 0)
        return;
    ReadBytes(text, width);
    text[width - 1] = '\0';
    const std::size_t length = std::strlen(text);
    std::memset(text + length, 0, width - length);
}

CCharString CBinFile::ReadTextString(int width)
{
    width = std::min(width, MaxTextWidth);
    if (width <= 0)
        return CCharString();
    const char* field = TakeBuffered(width);
    if (!field) {
        char text[MaxTextWidth];
        ReadText(text, width);
        return CCharString(text);
    }
    const std::size_t length = strnlen(field, width - 1);
    CCharString text;
    if (length > 0 && text.Alloc(static_cast<int>(length) + 1)) {
        std::memcpy(text.GetBuffer(), field, length);
        text.GetBuffer()[length] = '\0';
    }
    return text;
}

int CBinFile::ReadCount(int minEntryBytes)
{
    const std::int32_t count = ReadInt();
    if (count <= 0)
        return 0;
    if (static_cast<std::int64_t>(count) * minEntryBytes > GetRemaining()) {
        m_Failed = true;
        return 0;
    }
    return count;
}

bool CBinFile::FlushWrites()
{
    if (m_WriteUsed > 0) {
        if (std::fwrite(m_Buffer.get(), 1, m_WriteUsed, Handle) != m_WriteUsed)
            m_Failed = true;
        m_WriteUsed = 0;
    }
    return !m_Failed;
}

bool CBinFile::WriteBytes(const char* buffer, int n)
{
    if (!IsOpen() || !m_Writing || n < 0) {
        m_Failed = true;
        return false;
    }
    const auto size = static_cast<std::size_t>(n);
    if (size > BufferSize - m_WriteUsed) {
        FlushWrites();
        if (size >= BufferSize) {
            if (std::fwrite(buffer, 1, size, Handle) != size)
                m_Failed = true;
            return !m_Failed;
        }
    }
    if (size > 0)
        std::memcpy(m_Buffer.get() + m_WriteUsed, buffer, size);
    m_WriteUsed += size;
    return !m_Failed;
}

bool CBinFile::Write(const void* buffer, int size, int count)
{
    const std::int64_t total = static_cast<std::int64_t>(size) * count;
    if (size < 0 || count < 0 || total > INT32_MAX) {
        m_Failed = true;
        return false;
    }
    return WriteBytes(static_cast<const char*>(buffer), static_cast<int>(total));
}

bool CBinFile::WriteString(const CCharString& text)
{
    const int length = text.GetLength();
    WriteInt(length);
    return WriteBytes(text.GetBuffer(), length);
}

void CBinFile::WriteText(const char* text, int width)
{
    if (width <= 0)
        return;
    const std::size_t length = text ? strnlen(text, width - 1) : 0;
    WriteBytes(text, static_cast<int>(length));
    static const char zeros[MaxTextWidth] = {};
    for (int left = width - static_cast<int>(length); left > 0; left -= MaxTextWidth)
        WriteBytes(zeros, std::min(left, MaxTextWidth));
}

}  // namespace Basic
