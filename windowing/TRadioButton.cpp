/*
 * Makes radio buttons whose grouping is done here and not by Qt. A group is every TRadioButton
 * with the same owner, Check unchecks the rest of that group, and UpdateTabStop gives the Tab stop
 * only to the checked button or to the first one. RadioWidget turns clicks and arrow keys into
 * calls to UserClicked and UserPressedArrow. Both go through Check, so OnClick fires only when the
 * checked button changed.
 */
#include "windowing/TRadioButton.h"

#include "windowing/TextBytes.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace Windowing {

namespace {

// A radio button that a click never unchecks, and that reports arrow keys;
// the layer keeps the groups.
class RadioWidget : public QRadioButton {
public:
    // Qt's own exclusivity is turned off because Check does the unchecking of siblings.
    explicit RadioWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

    std::function<void(int step)> arrowPressed;

protected:
    // Left empty so that a click never toggles the check; UserClicked checks the button through
    // Check instead.
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            arrowPressed(-1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            arrowPressed(1);
            break;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }
};

// A button the arrow keys can move to: it is enabled and not hidden within its window.
bool Usable(const TRadioButton* radio)
{
    const QWidget* widget = radio->Widget();
    return widget->isEnabled() && widget->isVisibleTo(widget->window());
}

}  // namespace

TRadioButton::TRadioButton(TControl* parent) : TControl(parent, new RadioWidget(ClientOf(parent)))
{
    QObject::connect(&WidgetAs<QRadioButton>(), &QRadioButton::clicked, EventContext(), [this] { UserClicked(); });
    WidgetAs<RadioWidget>().arrowPressed = [this](int step) { UserPressedArrow(step); };
    UpdateTabStop();
}

void TRadioButton::SetCaption(const std::string& caption)
{
    WidgetAs<QRadioButton>().setText(BytesToQString(caption));
}

std::string TRadioButton::Caption() const
{
    return QStringToBytes(WidgetAs<QRadioButton>().text());
}

void TRadioButton::SetChecked(bool checked)
{
    if (!checked) {
        WidgetAs<QRadioButton>().setChecked(false);
        UpdateTabStop();
        return;
    }
    if (Check())
        FireEvent(OnClick);
}

bool TRadioButton::Checked() const
{
    return WidgetAs<QRadioButton>().isChecked();
}

std::vector<TRadioButton*> TRadioButton::Group() const
{
    // A button with no owner forms a group of one.
    if (!Owner())
        return {const_cast<TRadioButton*>(this)};
    std::vector<TRadioButton*> group;
    for (TComponent* sibling : Owner()->Components()) {
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling))
            group.push_back(radio);
    }
    return group;
}

bool TRadioButton::Check()
{
    if (Checked())
        return false;
    for (TRadioButton* radio : Group())
        radio->WidgetAs<QRadioButton>().setChecked(radio == this);
    UpdateTabStop();
    return true;
}

void TRadioButton::UpdateTabStop() const
{
    const std::vector<TRadioButton*> group = Group();
    const auto checked = std::find_if(group.begin(), group.end(), [](const TRadioButton* r) { return r->Checked(); });
    // When no button is checked, the first button of the group takes the Tab stop.
    const TRadioButton* stop = checked != group.end() ? *checked : group.front();
    for (TRadioButton* radio : group)
        radio->Widget()->setFocusPolicy(radio == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::UserClicked()
{
    if (Check())
        FireUserEvent(OnClick);
}

void TRadioButton::UserPressedArrow(int step)
{
    const std::vector<TRadioButton*> group = Group();
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t here = std::find(group.begin(), group.end(), this) - group.begin();
    for (std::ptrdiff_t i = 1; i < count; ++i) {
        // Wraps around both ways. With 3 buttons, here 0 and step -1, i = 1 gives (-1 % 3 + 3) % 3
        // = 2, the last button. The loop tries each other button once and does nothing if none is
        // usable.
        TRadioButton* next = group[static_cast<std::size_t>(((here + step * i) % count + count) % count)];
        if (Usable(next)) {
            next->Widget()->setFocus(Qt::TabFocusReason);
            next->UserClicked();
            return;
        }
    }
}

}  // namespace Windowing
