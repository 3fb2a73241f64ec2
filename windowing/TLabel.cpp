#include "windowing/TLabel.h"

#include "windowing/TextBytes.h"

#include <QLabel>

namespace Windowing {

TLabel::TLabel(TControl* parent) : TControl(parent, new QLabel(ClientOf(parent)))
{
    QLabel& label = WidgetAs<QLabel>();
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const std::string& caption)
{
    m_Caption = caption;
    WidgetAs<QLabel>().setText(BytesToQString(caption));
    FitToText();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_AutoSize = autoSize;
    FitToText();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    WidgetAs<QLabel>().setWordWrap(wordWrap);
    FitToText();
}

void TLabel::StateChanged()
{
    FitToText();
}

void TLabel::FitToText()
{
    if (!m_AutoSize)
        return;
    QLabel& label = WidgetAs<QLabel>();
    if (label.wordWrap())
        label.resize(label.width(), label.heightForWidth(label.width()));
    else
        label.resize(label.sizeHint());
}

}  // namespace Windowing
