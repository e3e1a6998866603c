#pragma once
// A small site for tree tests: organisations, devices and channels built through the
// model's own builder calls, shown in a real TreeViewEx on the offscreen platform.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFile>
#include <QScopedPointer>

#include "svc_types.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace TreeFixture {

// One node to add: path of names from the top (parent first), id, type, number, status.
struct NodeSpec {
    QStringList path;
    qlonglong id;
    int nodeType;
    int number = 0;
    int status = 0;
};

inline CHN_ID Chn(DEV_ID dev, int number)
{
    return MakeChnId(dev, number);
}

// Headquarters (1)
//   NVR-A (10): Gate 1, Lobby, Gate 3
//   NVR-B (11): Parking, Gate 2
// Branch (2)
//   DVR-C (20): Yard
inline QList<NodeSpec> SiteSpec()
{
    return {
        {{"Headquarters"}, 1, TREE_NODE_ORG},
        {{"Headquarters", "NVR-A"}, 10, TREE_NODE_DEVICE},
        {{"Headquarters", "NVR-A", "Gate 1"}, Chn(10, 1), TREE_NODE_CHN_VIDEO, 1},
        {{"Headquarters", "NVR-A", "Lobby"}, Chn(10, 2), TREE_NODE_CHN_VIDEO, 2},
        {{"Headquarters", "NVR-A", "Gate 3"}, Chn(10, 3), TREE_NODE_CHN_VIDEO, 3},
        {{"Headquarters", "NVR-B"}, 11, TREE_NODE_DEVICE},
        {{"Headquarters", "NVR-B", "Parking"}, Chn(11, 1), TREE_NODE_CHN_VIDEO, 1},
        {{"Headquarters", "NVR-B", "Gate 2"}, Chn(11, 2), TREE_NODE_CHN_VIDEO, 2},
        {{"Branch"}, 2, TREE_NODE_ORG},
        {{"Branch", "DVR-C"}, 20, TREE_NODE_DEVICE},
        {{"Branch", "DVR-C", "Yard"}, Chn(20, 1), TREE_NODE_CHN_VIDEO, 1},
    };
}

// Adds the nodes of specs, parents before children, through add(item, parent); top-level
// nodes get top as their parent.
template <typename Add>
void AddSpecs(const QList<NodeSpec>& specs, TreeItem* top, Add add)
{
    QHash<QString, TreeItem*> added;
    for (const NodeSpec& spec : specs) {
        TreeItem item(nullptr);
        item.bean.id = spec.id;
        item.bean.name = spec.path.last();
        item.bean.nodeType = spec.nodeType;
        item.bean.number = spec.number;
        item.bean.status = spec.status;
        const QString parentPath = QStringList(spec.path.mid(0, spec.path.size() - 1)).join('/');
        added.insert(spec.path.join('/'), add(item, added.value(parentPath, top)));
    }
}

// Builds the tree from specs between BeginResetTree and EndResetTree.
inline void Build(TreeModel& model, const QList<NodeSpec>& specs, bool keepState = true, bool sort = false)
{
    model.BeginResetTree(keepState);
    AddSpecs(specs, nullptr, [&model](TreeItem& item, TreeItem* parent) { return model.AddItem(&item, parent); });
    model.EndResetTree(sort, keepState);
}

// Index of the node at a path of names.
inline QModelIndex At(const TreeModel& model, const QStringList& path)
{
    QModelIndex index;
    for (const QString& name : path) {
        QModelIndex found;
        for (int row = 0; row < model.rowCount(index); ++row) {
            const QModelIndex child = model.index(row, 0, index);
            if (child.data().toString() == name) {
                found = child;
                break;
            }
        }
        if (!found.isValid())
            return QModelIndex();
        index = found;
    }
    return index;
}

inline int State(const TreeModel& model, const QStringList& path)
{
    return model.data(At(model, path), Qt::CheckStateRole).toInt();
}

inline QStringList Names(const TreeModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row)
        names << model.index(row, 0, parent).data().toString();
    return names;
}

// A view with its model, the model watched by QAbstractItemModelTester.
struct Tree {
    explicit Tree(bool checkable, bool hScroll = false, bool showLines = false, bool buttonsAlways = false)
        : view(new TreeViewEx), model(new TreeModel(view.data(), checkable, hScroll, showLines, buttonsAlways, 0))
    {
        view->setModel(model.data());
        tester.reset(
            new QAbstractItemModelTester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        view->resize(300, 400);
    }
    ~Tree()
    {
        tester.reset();
        view->setModel(nullptr);
    }
    bool Hidden(const QStringList& path) const
    {
        const QModelIndex index = At(*model, path);
        return view->isRowHidden(index.row(), index.parent());
    }

    QScopedPointer<TreeViewEx> view;
    QScopedPointer<TreeModel> model;
    QScopedPointer<QAbstractItemModelTester> tester;
};

// The tree's readings table lives beside the test program, as beside the client.
inline bool ReadingsInstalled()
{
    return QFile::exists(QCoreApplication::applicationDirPath() + "/res/Unihan_Readings.txt");
}

} // namespace TreeFixture
