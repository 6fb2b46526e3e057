#pragma once
// QIrBreadCrumbModelNode: one element (crumb) of a location in the address
// bar: its path, its kind and the model that made it. A plain value.
#include <QString>

class QIrAbstractBreadCrumbModel;

class QIrBreadCrumbModelNode
{
public:
    enum Type
    {
        Global = 0,    // the place above all roots
        Root = 2,      // the first element of a path
        Container = 3, // an element with further elements or containers below it
        Leaf = 4,      // the last element, nothing below it is a container
    };

    QIrBreadCrumbModelNode() = default;
    QIrBreadCrumbModelNode(const QString& path, Type type, const QIrAbstractBreadCrumbModel* model)
        : m_path(path), m_type(type), m_model(model)
    {
    }

    const QString& path() const { return m_path; }
    Type type() const { return m_type; }
    const QIrAbstractBreadCrumbModel* model() const { return m_model; }

private:
    QString m_path;
    Type m_type = Global;
    const QIrAbstractBreadCrumbModel* m_model = nullptr;
};
