// Screens of the address bar: a location inside an archive nested in
// another one with the last crumb's menu open, and the bar while a path is
// typed.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "browsing/BaseWalker.h"
#include "browsing/BreadCrumbDirArchModel.h"
#include "browsing/QIrBreadCrumbBar.h"
#include "browsing/WalkerMan.h"
#include "browsing/WalkerResult.h"
#include "engine/Unarc.h"
#include "ScreenRegistry.h"

namespace
{
// A reader whose tree is given; it never opens or extracts anything.
class ListedReader : public IUnarc
{
public:
    explicit ListedReader(const QStringList& paths)
    {
        CTreeItemList list;
        for (const QString& path : paths) {
            CTreeItemPtr node(new CTreeItem);
            // Taken before the append, so each index is the item's position in the list: 0 for the
            // first path, 1 for the second.
            node->m_Item->m_Index = list.size();
            node->m_Item->m_Path.SetFullPath(path);
            node->m_Item->m_Attr = ITEM_ATTR_ARCHIVED;
            list.append(node);
        }
        // Only files are listed; a folder such as docs/images appears only as part of their paths.
        m_AFS.GenerateAFS(list);
    }
    IUnarcPtr createSame() const override { return IUnarcPtr(); }
    int ExtractAllImpl(const QString&) override { return -1; }
    int OpenArcImpl(const QString&) override { return -1; }
    int CloseArcImpl() override { return 0; }
    int ExtractItem(const QString&, int) override { return -1; }
    int GenerateAfsIdxList() override { return 0; }
};

// Takes one location and shows the reader there.
class ShownWalker : public CBaseWalker
{
public:
    ShownWalker(bool arc, const QString& location, const QSharedPointer<IUnarc>& reader)
        : m_Arc(arc), m_Location(location), m_Reader(reader)
    {
    }
    // Accepts the one exact location, compared as text, and only as the archive walker. The walker
    // made with arc false declines every path, so the manager's default never claims the location.
    int StartSetCurrentItem(const QString& path, const QString&, bool) override
    {
        return m_Arc && path == m_Location ? Walk::kDone : Walk::kNotMine;
    }
    int StartSetCurrentItem(int) override { return Walk::kNotMine; }
    void GenerateDescrList() override {}
    void clear() override {}
    bool IsArc() const override { return m_Arc; }
    QSharedPointer<IUnarc> GetUnarc() const override { return m_Reader; }

private:
    bool m_Arc;
    QString m_Location;
    QSharedPointer<IUnarc> m_Reader;
};

// The bar with the walker manager and model it shows, owned together.
class AddressBarWindow : public QWidget
{
public:
    AddressBarWindow()
    {
        const QString home = QDir::tempPath() + QStringLiteral("/zq-screens/home/user");
        // Creates Documents on the way, which the file below needs in order to be opened.
        QDir().mkpath(home + QStringLiteral("/Documents/Projects"));
        QFile outer(home + QStringLiteral("/Documents/outer.zip"));
        // Leaves an empty file on disk, closed when the constructor ends. It is never read as an
        // archive here: the contents come from the listed reader, and inner.7z exists only in the
        // location text.
        outer.open(QIODevice::WriteOnly);
        location = home + QStringLiteral("/Documents/outer.zip/inner.7z/docs");

        QSharedPointer<IUnarc> reader(new ListedReader(
            {QStringLiteral("docs/images/a.png"), QStringLiteral("docs/notes/todo.txt"),
             QStringLiteral("docs/old.tar.gz"), QStringLiteral("docs/report.txt")}));
        // Makes docs the current folder, to match the end of the location. Children are looked up
        // by name.
        reader->m_AFS.SetCurrent(reader->m_AFS.GetRoot()->GetChildren().value(QStringLiteral("docs")));
        // Both walkers share one reader, and the manager is given the location before the model is
        // built over it, so the model starts with the archive walker already chosen.
        man.push_defptr(QSharedPointer<CBaseWalker>(new ShownWalker(false, location, reader)));
        man.push_back(QSharedPointer<CBaseWalker>(new ShownWalker(true, location, reader)));
        man.StartSetCurrentItem(location, QString(), false);
        model.reset(new CBreadCrumbDirArchModel(man));

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        bar = new QIrBreadCrumbBar(this);
        bar->setModel(model.get());
        bar->setLocation(location, false);
        layout->addWidget(bar);
        layout->addStretch(1);
    }

    // Declared before the model, so the model is destroyed first.
    CWalkerMan man;
    std::unique_ptr<CBreadCrumbDirArchModel> model;
    QIrBreadCrumbBar* bar = nullptr;
    QString location;
};

// The last crumb's menu drawn in the window, under its arrow.
const Screens::Registrar addressBarMenu("address-bar-menu", [] {
    auto* window = new AddressBarWindow;
    window->resize(820, 200);
    window->show();
    // Lets the layout place the bar before the arrow's position is read below.
    QCoreApplication::processEvents();
    const QList<QIrBreadCrumbModelNode> crumbs = window->model->splitPath(window->location);
    // On an empty list this asks for index -1 and yields a null pointer, which the check below
    // catches.
    QToolButton* arrow = window->bar->arrowButtons().value(window->bar->arrowButtons().size() - 1);
    QMenu* menu = window->model->buildMenu(crumbs.last(), window);
    if (menu && arrow) {
        // A menu is normally a popup window of its own and would be missing when the caller grabs
        // this window. As a plain child widget it is drawn with it. Changing the flags hides a
        // widget, hence the show() further down.
        menu->setWindowFlags(Qt::Widget);
        const QPoint below = arrow->mapTo(window, QPoint(0, arrow->height()));
        // Keeps the right edge at least 4 pixels inside the window: a menu 200 wide starts at 820
        // - 200 - 4 = 616 at the most, even if the arrow is further right.
        menu->move(qMin(below.x(), window->width() - menu->sizeHint().width() - 4), below.y());
        menu->adjustSize();
        menu->show();
        // Highlights the first entry, as if the pointer were on it; an empty menu gives null and
        // no highlight.
        menu->setActiveAction(menu->actions().value(0));
    }
    return window;
});

// The bar after a click on free space, a path half typed.
const Screens::Registrar addressBarEdit("address-bar-edit", [] {
    auto* window = new AddressBarWindow;
    window->resize(820, 44);
    window->show();
    // Editing starts before the text is set, so the half-typed path replaces whatever the bar puts
    // in the field. Its last part, "Pro", is the beginning of the Projects folder that the
    // constructor creates.
    window->bar->startEditing();
    window->bar->comboBox()->lineEdit()->setText(QDir::tempPath() + QStringLiteral("/zq-screens/home/user/Documents/Pro"));
    return window;
});
} // namespace
