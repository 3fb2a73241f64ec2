/*
 * Keeps the owner tree. Each component adds itself to its owner's list when built and removes
 * itself when destroyed, after destroying what it owns.
 */
#include "windowing/TComponent.h"

#include "windowing/TApplication.h"
#include "windowing/TForm.h"

#include <algorithm>

namespace Windowing {

TComponent::TComponent(TComponent* owner) : m_Owner(owner)
{
    if (m_Owner)
        m_Owner->m_Components.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (m_Owner)
        std::erase(m_Owner->m_Components, this);
}

TForm* TComponent::Form() const
{
    for (const TComponent* component = this; component; component = component->m_Owner) {
        // Walks up through the owners and returns the first one that is a TForm.
        if (auto* form = dynamic_cast<const TForm*>(component))
            return const_cast<TForm*>(form);
    }
    return nullptr;
}

void TComponent::DestroyComponents()
{
    while (!m_Components.empty()) {
        TComponent* newest = m_Components.back();
        // Popped before delete, so the destructor's erase from this list finds nothing and the
        // loop never holds a dangling pointer.
        m_Components.pop_back();
        delete newest;
    }
}

void TComponent::FireUserEvent(const TNotifyEvent& event, const std::function<void()>& change)
{
    // During a ProgramChange the signal is not a person's, so neither the change nor the event
    // runs.
    if (m_ProgramChange)
        return;
    // Through Dispatch, a thrown exception is shown, and afterwards a modal form with a nonzero
    // result closes.
    Application.Dispatch([&] {
        if (change)
            change();
        FireEvent(event);
    });
}

void TComponent::FireEvent(const TNotifyEvent& event)
{
    if (event)
        event(this);
}

}  // namespace Windowing
