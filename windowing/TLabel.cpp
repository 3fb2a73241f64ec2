#include "windowing/TLabel.h"

#include "windowing/TextBytes.h"

#include <QLabel>

namespace Windowing {

namespace {

QLabel& LabelOf(QWidget* widget) { return static_cast<QLabel&>(*widget); }

}  // namespace

TLabel::TLabel(TControl* parent) : TControl(parent, new QLabel(ClientOf(parent)))
{
    QLabel& label = LabelOf(Widget());
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const std::string& caption)
{
    m_Caption = caption;
    LabelOf(Widget()).setText(BytesToQString(caption));
    FitToText();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_AutoSize = autoSize;
    FitToText();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    LabelOf(Widget()).setWordWrap(wordWrap);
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
    QLabel& label = LabelOf(Widget());
    if (label.wordWrap())
        label.resize(label.width(), label.heightForWidth(label.width()));
    else
        label.resize(label.sizeHint());
}

}  // namespace Windowing
