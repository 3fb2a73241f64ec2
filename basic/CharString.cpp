#include "basic/CharString.h"

#include <cstring>
#include <new>

namespace Basic {

namespace {

// Every empty text that was not allocated on its own shares this terminator,
// so that records built by the hundred thousand do not allocate for their
// empty texts. A caller may only ever write the terminator into it.
char SharedEmptyText[1] = {'\0'};

}  // namespace

CCharString::CCharString() : m_Text(SharedEmptyText) {}

CCharString::CCharString(const char* text)
{
    if (text)
        Assign(text, static_cast<int>(std::strlen(text)));
    else
        Assign("", 0);
}

CCharString::CCharString(const CCharString& other)
{
    if (other.m_Text)
        Assign(other.m_Text, other.GetLength());
    else
        Assign("", 0);
}

CCharString::~CCharString() { Release(); }

void CCharString::Release()
{
    if (m_Text != SharedEmptyText)
        delete[] m_Text;
    m_Text = nullptr;
}

bool CCharString::Alloc(int n)
{
    Release();
    m_Text = n >= 0 ? new (std::nothrow) char[n] : nullptr;
    return m_Text != nullptr;
}

int CCharString::GetLength() const
{
    return m_Text ? static_cast<int>(std::strlen(m_Text)) : 0;
}

// Copies before freeing, so a text that points into this string is safe.
void CCharString::Assign(const char* text, int length)
{
    char* copy = SharedEmptyText;
    if (length > 0) {
        copy = new (std::nothrow) char[length + 1];
        if (copy) {
            std::memcpy(copy, text, length);
            copy[length] = '\0';
        }
    }
    Release();
    m_Text = copy;
}

CCharString& CCharString::operator=(const char* text)
{
    if (!text)
        text = "";
    Assign(text, static_cast<int>(std::strlen(text)));
    return *this;
}

CCharString& CCharString::operator=(const CCharString& other)
{
    if (this != &other)
        *this = other.m_Text;
    return *this;
}

CCharString& CCharString::operator+=(const char* text)
{
    if (!text)
        return *this;
    if (GetLength() == 0)
        return *this = text;
    const int oldLength = GetLength();
    const int addLength = static_cast<int>(std::strlen(text));
    char* joined = new (std::nothrow) char[oldLength + addLength + 1];
    if (joined) {
        std::memcpy(joined, m_Text, oldLength);
        std::memcpy(joined + oldLength, text, addLength);
        joined[oldLength + addLength] = '\0';
    }
    Release();
    m_Text = joined;
    return *this;
}

void CCharString::Adopt(char* buffer)
{
    Release();
    m_Text = buffer;
}

}  // namespace Basic
