#pragma once
// The rows of the column recording-file tree: CFileItemBean is what a row shows (a group
// name or a recording), FileTreeItem a node that owns its children.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "svc_player.h"
#include "tree_item.h"

class CFileItemBean
{
public:
    CFileItemBean() = default;
    CFileItemBean(const CFileItemBean&) = default;
    CFileItemBean& operator=(const CFileItemBean&) = default;
    virtual ~CFileItemBean() = default;

    int nGroup = 0; // non-zero: a group row showing only its name
    int nDownload = 0; // non-zero: column 3 offers downloading
    QString strName;
    CRecordBean record;
};

class FileTreeItem
{
public:
    explicit FileTreeItem(FileTreeItem* parent = nullptr);
    ~FileTreeItem();
    FileTreeItem(const FileTreeItem&) = delete;
    FileTreeItem& operator=(const FileTreeItem&) = delete;

    FileTreeItem* Child(int row) const;
    int ChildCount() const { return children.size(); }
    FileTreeItem* Parent() const { return parent; }
    // Position among the parent's children; -1 when the parent does not list it.
    int Row() const;
    bool HasChildren() const { return !children.isEmpty(); }
    void SetExpanded(bool value) { expanded = value; }
    void SetHoveredButton(int value) { hoveredButton = value; }
    void AppendChild(FileTreeItem* child);
    // Takes the child out of the list; the caller owns it then.
    void RemoveChild(FileTreeItem* child);
    void RemoveAndDeleteChild(FileTreeItem* child);

    // Text of a column: the group name, or start time, span and type of a recording.
    QVariant Data(int column) const;
    // "hh:mm:ss" of a span in seconds; hours grow past two digits.
    static QString SpanText(int seconds);

    FileTreeItem* parent;
    QList<FileTreeItem*> children;
    CFileItemBean bean;
    bool expanded = false;
    bool checked = false;
    QRect rect;
    QList<TreeItemButton> buttons; // carried along, not painted
    QStringList buttonHoverIcons;
    int hoveredButton = -1; // 0 while the pointer is over the download column
};
