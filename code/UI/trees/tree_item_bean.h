#pragma once
// The record a tree builder fills for one node, and the node kinds of every tree.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "pinyin_manager.h"

// Kinds of tree node, one bit each, so that sets of kinds are masks.
enum TREE_NODE_TYPE_E {
    TREE_NODE_ORG = 0x1, // organisation, logical group, keyboard device group
    TREE_NODE_FOLDER = 0x2, // favourites folder, live-page history folder
    TREE_NODE_DEVICE = 0x4,
    TREE_NODE_CHN_VIDEO = 0x8,
    TREE_NODE_CHN_DECODER = 0x10, // decoder channel, decoder output of a wall
    TREE_NODE_CHN_ALARM_IN = 0x20, // alarm input or ring
    TREE_NODE_CHN_ALARM_OUT = 0x40,
    TREE_NODE_CHN_ALARM_POINT = 0x100, // alarm-host zone point
    TREE_NODE_CHN_DOOR = 0x200,
    TREE_NODE_CHN_AUDIO_NVR = 0x400, // audio channel of a recorder
    TREE_NODE_CHN_AUDIO_CAM = 0x800, // audio channel of a camera
    TREE_NODE_ALARM_GROUP = 0x1000,
    TREE_NODE_ALARM_TYPE = 0x2000,
    TREE_NODE_SEQUENCE = 0x4000,
    TREE_NODE_WALL = 0x20000,
    TREE_NODE_WALL_SCENE = 0x40000,
    TREE_NODE_DECODER_PORT = 0x80000,
    TREE_NODE_DEV_GROUP = 0x100000, // organisation of kind 2
    TREE_NODE_ANY = 0x10000000
};

class CTreeItemBean
{
public:
    CTreeItemBean() = default;
    CTreeItemBean(const CTreeItemBean&) = default;
    CTreeItemBean& operator=(const CTreeItemBean&) = default;
    virtual ~CTreeItemBean() = default;

    QVariant id = QVariant(0); // a qlonglong as a rule; read back with IdValue()
    QString name;
    QList<PinyinChar> pinyin; // readings of name, filled when the node is stored
    int status = 0; // state code; 0, 2014 and 5095 are usable
    int number = 0; // order among the children of a device
    QStringList texts; // carried along, not interpreted
    int nodeType = TREE_NODE_ANY; // TREE_NODE_TYPE_E

    // The id as a 64-bit integer: converted when stored otherwise, 0 when not convertible.
    qlonglong IdValue() const { return IdValue(id); }
    static qlonglong IdValue(const QVariant& value)
    {
        // The usual kinds without the conversion machinery: trees compare ids by the
        // ten thousand when they merge.
        switch (value.userType()) {
        case QMetaType::LongLong:
            return *static_cast<const qlonglong*>(value.constData());
        case QMetaType::Int:
            return *static_cast<const int*>(value.constData());
        default:
            break;
        }
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        return ok ? v : 0;
    }
};
