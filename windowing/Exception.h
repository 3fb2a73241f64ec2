#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Windowing {

// The layer's exception class. One that escapes an event handler is shown by
// the application (TApplication::ShowException) and the program goes on.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_Message(std::move(message)) {}
    const char* what() const noexcept override { return m_Message.c_str(); }
    const std::string& Message() const { return m_Message; }

private:
    std::string m_Message;
};

// A text that is not a valid number (StrToInt).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A call that the object's state does not allow, such as ShowModal on a form
// that is already modal.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A line index outside a list of lines.
class EListError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Windowing
