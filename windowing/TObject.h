#pragma once

#include <functional>
#include <utility>

namespace Windowing {

namespace Testing {
class User;
}

// The common base of the layer's objects: the sender of every event.
class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Binds a form's member handler to an event: e_level->OnChange = Bind(this, &TMyForm::e_levelChange).
template <class Form, class Handler>
auto Bind(Form* form, Handler handler)
{
    return [form, handler](auto&&... arguments) {
        (form->*handler)(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Windowing
