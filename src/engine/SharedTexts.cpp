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

void CSharedTexts::ShareTail(const QString& text, int from, QString& out)
{
    if (!m_lastTail.isEmpty() && from >= 0 && QStringView(text).mid(from) == QStringView(m_lastTail)) {
        out = m_lastTail;
        return;
    }
    out = text.mid(from);
    Share(out);
    if (!out.isEmpty())
        m_lastTail = out;
}
