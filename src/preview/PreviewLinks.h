#pragma once
// Links clicked in an HTML preview. The page may come from any archive, so
// a link is handed to the desktop only when it is a web address (http or
// https with a host); a local file, a folder or any other scheme (file:,
// mailto:, a desktop handler's own scheme) could open or run something on
// the user's machine and is ignored.
//
// Contract: GUI thread (the opener is CSpawner::exec unless a caller passes
// its own). OpenPreviewLink returns the opener's code (0 handed over, -1 the
// desktop refused) or 1 when the link was ignored; nothing throws.
#include <QString>
#include <QUrl>

#include <functional>

using PreviewLinkOpener = std::function<int(const QString& address)>;

bool IsPreviewLinkAllowed(const QUrl& url);
int OpenPreviewLink(const QUrl& url, const PreviewLinkOpener& opener = PreviewLinkOpener());
