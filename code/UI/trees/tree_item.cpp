/*
 * Implements a tree node's child list and record; appending and removing leave the child's parent
 * pointer alone, so whoever moves a node must set it.
 */
#include "tree_item.h"

TreeItem::TreeItem(TreeItem* parent) : parent(parent) { }

TreeItem::~TreeItem()
{
    qDeleteAll(children);
}

void TreeItem::AppendChild(TreeItem* child)
{
    children.append(child);
}

void TreeItem::RemoveChild(TreeItem* child)
{
    if (children.removeOne(child))
        delete child;
}

TreeItem* TreeItem::Child(int row) const
{
    if (row < 0 || row >= children.size())
        return nullptr;
    return children.at(row);
}

QVariant TreeItem::Data(int) const
{
    return QVariant(bean.name);
}

int TreeItem::Row() const
{
    if (!parent)
        return 0;
    return parent->children.indexOf(const_cast<TreeItem*>(this));
}

void TreeItem::SetBean(const CTreeItemBean& value)
{
    bean = value;
    // A copied record may bring the readings of an earlier name.
    bean.pinyin.clear();
    PinyinManager::GetInstance()->GetPinyin(bean.name, bean.pinyin);
}
