/*
 * Pairs the edit with a separate QLabel in the same parent client area. StateChanged, called after
 * bounds, enabled and visible changes and after label changes, places the label and gives it the
 * edit's enabled and visible state.
 */
#include "windowing/TLabeledEdit.h"

#include "windowing/TextBytes.h"

#include <QLabel>

namespace Windowing {

namespace {

constexpr int LabelSpacing = 3;

}  // namespace

// The label is a sibling of the edit's widget, so it can sit outside the edit's bounds.
TLabeledEdit::TLabeledEdit(TControl* parent) : TEdit(parent), m_Label(new QLabel(ClientOf(parent)))
{
    m_Label->setTextFormat(Qt::PlainText);
    m_Label->show();
    // Places the label once for the edit's starting geometry.
    StateChanged();
}

TLabeledEdit::~TLabeledEdit()
{
    // Deleted here because TControl deletes only the edit's own widget.
    delete m_Label;
}

void TLabeledEdit::SetLabelCaption(const std::string& caption)
{
    m_Label->setText(BytesToQString(caption));
    StateChanged();
}

std::string TLabeledEdit::LabelCaption() const
{
    return QStringToBytes(m_Label->text());
}

void TLabeledEdit::SetLabelPosition(TLabelPosition position)
{
    m_Position = position;
    StateChanged();
}

void TLabeledEdit::StateChanged()
{
    m_Label->resize(m_Label->sizeHint());
    if (m_Position == lpAbove)
        m_Label->move(Left(), Top() - m_Label->height() - LabelSpacing);
    else
        m_Label->move(Left() - m_Label->width() - LabelSpacing, Top() + (Height() - m_Label->height()) / 2);
    m_Label->setEnabled(Enabled());
    m_Label->setVisible(Visible());
}

}  // namespace Windowing
