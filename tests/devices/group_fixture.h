#pragma once
// Helpers of the camera group tests: tree nodes by id, node clicks, the names a tree
// shows and the camera keys of the stand-in.

#include <QStringList>
#include <QtTest>

#include "tree_item.h"
#include "tree_model.h"

namespace GroupFixture {

inline long long Key(long long group, long long device)
{
    return static_cast<long long>(
        (static_cast<unsigned long long>(group) << 32) | (static_cast<unsigned long long>(device) & 0xFFFFFFFFULL));
}

inline QModelIndex NodeIndex(TreeModel* model, const QVariant& id)
{
    return model->FindIndex(id, TREE_NODE_ANY);
}

inline TreeItem* Node(TreeModel* model, const QVariant& id)
{
    const QModelIndex index = NodeIndex(model, id);
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
}

// The names of the children of parent (the top level when invalid), in order.
inline QStringList Names(TreeModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int row = 0; row < model->rowCount(parent); ++row)
        out << model->index(row, 0, parent).data(Qt::DisplayRole).toString();
    return out;
}

// The ids of the members the stand-in holds for a group, in member order.
inline QList<long long> Members(long long group)
{
    QList<long long> out;
    CGroupBean read;
    if (CServiceManager::GetInstance()->GroupGetElement(group, read) != 0)
        return {-1};
    for (const CCameraBean& camera : read.lstCamera)
        out << (camera.lId & 0xFFFFFFFFLL);
    return out;
}

} // namespace GroupFixture
