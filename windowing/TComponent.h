#pragma once

#include "windowing/TObject.h"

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

private:
    TComponent* m_Owner;
    std::vector<TComponent*> m_Components;
};

}  // namespace Windowing
