#pragma once

#include "windowing/TPageControl.h"
#include "windowing/TTabSheet.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <string>
#include <vector>

namespace TestSupport {

inline std::string Describe(const QWidget& widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        text = box->title();
    const QRect bounds = widget.geometry();
    const QWidget& parent = *widget.parentWidget();
    return std::string(widget.metaObject()->className()) + " \"" + text.toStdString() + "\" at " +
           std::to_string(bounds.x()) + "," + std::to_string(bounds.y()) + " " + std::to_string(bounds.width()) +
           "x" + std::to_string(bounds.height()) + " in " + std::to_string(parent.width()) + "x" +
           std::to_string(parent.height());
}

// Adds every widget below `parent`, not hidden on purpose, that does not lie
// wholly inside its own parent, and so inside `parent`.
inline void AddWidgetsStickingOut(const QWidget& parent, std::vector<std::string>& out)
{
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->isHidden())
            continue;
        if (!parent.rect().contains(child->geometry()))
            out.push_back(Describe(*child));
        AddWidgetsStickingOut(*child, out);
    }
}

// The widgets of a shown page control's pages that are not wholly inside
// their page, each described with its bounds; each page is brought to the
// front, where it takes its size, and the front page is kept.
inline std::vector<std::string> WidgetsOutsideTheirPages(Windowing::TPageControl& pages)
{
    Windowing::TTabSheet* front = pages.ActivePage();
    std::vector<std::string> outside;
    for (int index = 0; index < pages.PageCount(); ++index) {
        pages.SetActivePage(pages.Pages(index));
        const QWidget& page = *pages.Pages(index)->Widget();
        std::vector<std::string> found;
        AddWidgetsStickingOut(page, found);
        for (const std::string& widget : found)
            outside.push_back(pages.Pages(index)->Caption() + ": " + widget);
    }
    pages.SetActivePage(front);
    return outside;
}

}  // namespace TestSupport
