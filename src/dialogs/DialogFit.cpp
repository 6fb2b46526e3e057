#include "dialogs/DialogFit.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPair>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVector>
#include <QWidget>

bool IsShownAsRichText(const QString& text, Qt::TextFormat format)
{
    return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
}

QString BreakableText(const QString& text, Qt::TextFormat format)
{
    const QChar kBreak(0x200B);
    const bool rich = IsShownAsRichText(text, format);
    QString out;
    out.reserve(text.size() + text.size() / kBreakableRun);
    int run = 0;
    bool inTag = false;
    bool inEntity = false;
    for (const QChar c : text) {
        out += c;
        if (rich && inTag) {
            inTag = c != QLatin1Char('>');
            continue;
        }
        if (rich && c == QLatin1Char('<')) {
            inTag = true;
            run = 0;
            continue;
        }
        if (rich && c == QLatin1Char('&'))
            inEntity = true;
        else if (inEntity && (c == QLatin1Char(';') || c.isSpace()))
            inEntity = false;
        if (c.isSpace() || c == kBreak) {
            run = 0;
            continue;
        }
        // Never inside a UTF-16 pair or an entity.
        if (++run >= kBreakableRun && !c.isHighSurrogate() && !inEntity) {
            out += kBreak;
            run = 0;
        }
    }
    return out;
}

namespace
{
// The longest an entity (&amp;, &#x2026;) may be; a cut never falls in one.
constexpr int kLongestEntity = 10;

// `line` with its middle left out when it is longer than kLongLine.
QString BoundLine(const QString& line, bool rich)
{
    if (line.size() <= kLongLine)
        return line;
    int head = kLongLine / 2;
    int tail = line.size() - kLongLine / 2;
    // Never inside a UTF-16 pair.
    if (line.at(head - 1).isHighSurrogate())
        --head;
    if (line.at(tail).isLowSurrogate())
        ++tail;
    if (rich) {
        const int headAmp = line.lastIndexOf(QLatin1Char('&'), head - 1);
        if (headAmp >= 0 && head - headAmp <= kLongestEntity && line.indexOf(QLatin1Char(';'), headAmp) >= head)
            head = headAmp;
        const int tailAmp = line.lastIndexOf(QLatin1Char('&'), tail - 1);
        const int tailSemi = tailAmp >= 0 ? line.indexOf(QLatin1Char(';'), tailAmp) : -1;
        if (tailAmp >= 0 && tail - tailAmp <= kLongestEntity && tailSemi >= tail)
            tail = tailSemi + 1;
    }
    return line.left(head) + QChar(0x2026) + line.mid(tail);
}

// Each line of a plain `text` bounded.
QString BoundLines(const QString& text, bool rich)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = BoundLine(line, rich);
    return lines.join(QLatin1Char('\n'));
}
} // namespace

QString BoundedText(const QString& text, Qt::TextFormat format)
{
    if (text.size() <= kLongLine)
        return text;
    if (!IsShownAsRichText(text, format))
        return BoundLines(text, false);
    // Only the words between tags are cut; a tag stays whole.
    QString out;
    out.reserve(text.size());
    int from = 0;
    while (from < text.size()) {
        const int open = text.indexOf(QLatin1Char('<'), from);
        const int textEnd = open < 0 ? text.size() : open;
        out += BoundLines(text.mid(from, textEnd - from), true);
        if (open < 0)
            break;
        const int close = text.indexOf(QLatin1Char('>'), open);
        const int tagEnd = close < 0 ? text.size() : close + 1;
        out += text.midRef(open, tagEnd - open);
        from = tagEnd;
    }
    return out;
}

void SetBoundedText(QLabel* label, const QString& text)
{
    const Qt::TextFormat format = label->textFormat();
    const QString bounded = BoundedText(text, format);
    label->setWordWrap(true);
    label->setText(BreakableText(bounded, format));
    if (bounded == text)
        return;
    auto* copy = new QShortcut(QKeySequence::Copy, label);
    copy->setContext(Qt::WindowShortcut);
    const bool rich = IsShownAsRichText(text, format);
    QObject::connect(copy, &QShortcut::activated, label, [text, rich] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
    });
}

void FitToScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int width = qMin(window->width(), area.width());
    int height = window->height();
    // The height that word-wrapped labels need at the width they get.
    QLayout* layout = window->layout();
    if (layout && layout->hasHeightForWidth())
        height = qMax(height, layout->totalHeightForWidth(width));
    window->resize(width, qMin(height, area.height()));
}

void SizeToContents(QWidget* window)
{
    // What adjustSize() works out, without its cap at two thirds of the
    // screen: the available area is the only bound.
    window->ensurePolished();
    QSize size = window->sizeHint();
    QLayout* layout = window->layout();
    if (layout && layout->hasHeightForWidth())
        size.setHeight(layout->totalHeightForWidth(size.width()));
    size = size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size());
    window->resize(size);
}

namespace
{
// The items from `layout` down to the one that holds `target`, each as its
// layout and index; false when `target` is not in `layout`.
bool PathTo(QLayout* layout, const QWidget* target, QVector<QPair<QLayout*, int>>& path)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == target || (item->layout() && PathTo(item->layout(), target, path))) {
            path.prepend(qMakePair(layout, i));
            return true;
        }
    }
    return false;
}
} // namespace

void FillBandWithTitle(QLabel* title)
{
    QWidget* band = title ? title->parentWidget() : nullptr;
    QVector<QPair<QLayout*, int>> path;
    if (!band || !band->layout() || !PathTo(band->layout(), title, path))
        return;
    for (const auto& step : path) {
        auto* row = qobject_cast<QBoxLayout*>(step.first);
        if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
            continue;
        row->setStretch(step.second, 1);
        for (int i = 0; i < row->count(); ++i)
            if (QSpacerItem* spacer = row->itemAt(i)->spacerItem())
                spacer->changeSize(0, spacer->sizeHint().height(), QSizePolicy::Fixed,
                                   spacer->sizePolicy().verticalPolicy());
        row->invalidate();
    }
}

void WrapHeaderOnlyWhenLong(QLabel* header)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : 600;
    int widest = 0;
    for (const QString& line : header->text().split(QLatin1Char('\n')))
        widest = qMax(widest, header->fontMetrics().horizontalAdvance(line));
    header->setWordWrap(widest > room);
    // A band of the form's fixed height has room for two lines: a wrapped
    // header may need more.
    if (header->wordWrap() && header->parentWidget())
        header->parentWidget()->setMaximumHeight(QWIDGETSIZE_MAX);
}

namespace
{
class CTallEnough : public QObject
{
public:
    explicit CTallEnough(QWidget* window)
        : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == m_window && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
            Grow();
        return false;
    }

private:
    void Grow()
    {
        QLayout* rows = m_window->layout();
        if (!rows)
            return;
        // Worked out from the layout's items, not from the geometry the
        // last pass gave them: the pass may not have run yet.
        const int width = m_window->width();
        const int needed =
            rows->hasHeightForWidth() ? rows->totalHeightForWidth(width) : rows->totalSizeHint().height();
        if (needed > m_window->height())
            m_window->resize(width, qMin(needed, m_window->maximumHeight()));
    }

    QWidget* const m_window;
};
} // namespace

void KeepTallEnough(QWidget* window)
{
    if (window)
        new CTallEnough(window);
}
