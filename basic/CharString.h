#pragma once

#include <utility>

namespace Basic {

// An owned, zero-terminated heap text. The length is the position of the
// terminator; the buffer is null only after an allocation failed. Empty texts
// share one terminator and allocate nothing.
class CCharString {
public:
    CCharString();
    CCharString(const char* text);
    CCharString(const CCharString& other);
    // A moved-from string is left without a buffer, as after a failed allocation.
    CCharString(CCharString&& other) noexcept : m_Text(other.m_Text) { other.m_Text = nullptr; }
    ~CCharString();

    bool Alloc(int n);
    char* GetBuffer() { return m_Text; }
    const char* GetBuffer() const { return m_Text; }
    int GetLength() const;

    CCharString& operator=(const char* text);
    CCharString& operator=(const CCharString& other);
    CCharString& operator=(CCharString&& other) noexcept
    {
        std::swap(m_Text, other.m_Text);
        return *this;
    }
    CCharString& operator+=(const char* text);

    // Takes over a buffer allocated with new[] and holding a terminated text.
    void Adopt(char* buffer);

private:
    void Assign(const char* text, int length);
    // Frees the buffer unless it is the shared empty text; leaves none.
    void Release();

    char* m_Text = nullptr;
};

}  // namespace Basic
