#include "windowing/TGroupBox.h"

#include "windowing/TextBytes.h"

#include <QGroupBox>

namespace Windowing {

TGroupBox::TGroupBox(TControl* parent) : TControl(parent, new QGroupBox(ClientOf(parent)))
{
}

void TGroupBox::SetCaption(const std::string& caption)
{
    static_cast<QGroupBox*>(Widget())->setTitle(BytesToQString(caption));
}

std::string TGroupBox::Caption() const
{
    return QStringToBytes(static_cast<QGroupBox*>(Widget())->title());
}

}  // namespace Windowing
