/*
 * Backs one node of the recording tree: it keeps the child nodes, finds them by position and makes
 * the text of each column. Destroying a node destroys its whole subtree, so a node taken out with
 * RemoveChild has to be deleted by whoever took it. The constructor only stores the parent
 * pointer; AppendChild is what makes the parent list the node.
 */
#include "file_tree_item.h"

#include <QObject>

#include "svc_common_util.h"

namespace {
const int kAlarmRecord = 1;
}

FileTreeItem::FileTreeItem(FileTreeItem* parent) : parent(parent)
{
}

FileTreeItem::~FileTreeItem()
{
    qDeleteAll(children);
}

FileTreeItem* FileTreeItem::Child(int row) const
{
    return (row >= 0 && row < children.size()) ? children.at(row) : nullptr;
}

int FileTreeItem::Row() const
{
    return parent ? parent->children.indexOf(const_cast<FileTreeItem*>(this)) : -1;
}

void FileTreeItem::AppendChild(FileTreeItem* child)
{
    child->parent = this;
    children.append(child);
}

void FileTreeItem::RemoveChild(FileTreeItem* child)
{
    children.removeOne(child);
}

void FileTreeItem::RemoveAndDeleteChild(FileTreeItem* child)
{
    if (children.removeOne(child))
        delete child;
}

// Pads hours, minutes and seconds below ten by hand. 3725 seconds split into 1 hour and a rest of
// 125, which gives "01:02:05".
QString FileTreeItem::SpanText(int seconds)
{
    const int hours = seconds / 3600;
    const int rest = seconds % 3600;
    QString text;
    if (seconds < 36000)
        text += QLatin1Char('0');
    text += QString::number(hours) + QLatin1Char(':');
    if (rest < 600)
        text += QLatin1Char('0');
    text += QString::number(rest / 60) + QLatin1Char(':');
    if (rest % 60 < 10)
        text += QLatin1Char('0');
    text += QString::number(rest % 60);
    return text;
}

QVariant FileTreeItem::Data(int column) const
{
    if (bean.nGroup != 0)
        return column == 0 ? QVariant(bean.strName) : QVariant();
    switch (column) {
    case 0:
        return QString::fromUtf8(CCommonUtil::GetLocalTimeString(bean.record.nBegin).c_str());
    case 1:
        return SpanText(bean.record.nEnd - bean.record.nBegin);
    case 2:
        return bean.record.nType == kAlarmRecord ? QObject::tr("Alarm") : QObject::tr("General");
    default:
        return QVariant();
    }
}
