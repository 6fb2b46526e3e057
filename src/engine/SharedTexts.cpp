#include "engine/SharedTexts.h"

void CSharedTexts::Share(QString& text)
{
    if (text.isEmpty())
        return;
    const auto known = m_texts.constFind(text);
    if (known != m_texts.constEnd())
        text = known.value();
    else if (m_texts.size() < m_limit)
        m_texts.insert(text, text);
}
