#pragma once

#include "windowing/TObject.h"

#include <functional>
#include <vector>

namespace Windowing {

class TForm;

// An object with an owner. The owner destroys what it owns, newest first;
// a control's owner is its parent control, a dialog's or menu's is its form.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return m_Owner; }
    const std::vector<TComponent*>& Components() const { return m_Components; }
    // The form this component belongs to (the form itself for a form).
    TForm* Form() const;

protected:
    void DestroyComponents();

    // The one way in for a person's action: `change` (what the action does
    // to the component's state) and then `event` run through the
    // application's gate. Nothing runs while a ProgramChange is under way.
    void FireUserEvent(const TNotifyEvent& event, const std::function<void()>& change = {});
    // A change made by the program fires `event` directly, so the handler
    // runs before the setter returns and its exceptions reach the caller.
    void FireEvent(const TNotifyEvent& event);

    // While it lives, the Qt signals of the component come from the program
    // or from Qt's own bookkeeping, not from a person, and fire nothing.
    class ProgramChange {
    public:
        explicit ProgramChange(TComponent& component) : m_Component(component), m_Was(component.m_ProgramChange)
        {
            m_Component.m_ProgramChange = true;
        }
        ~ProgramChange() { m_Component.m_ProgramChange = m_Was; }
        ProgramChange(const ProgramChange&) = delete;
        ProgramChange& operator=(const ProgramChange&) = delete;

    private:
        TComponent& m_Component;
        bool m_Was;
    };

private:
    TComponent* m_Owner;
    std::vector<TComponent*> m_Components;
    bool m_ProgramChange = false;
};

}  // namespace Windowing
