#pragma once
// Small sites for the device tree panels: a test writes the organisations, devices,
// channels and logical groups a case needs as JSON and the stand-in loads exactly that.
// Missing fields read as 0 (parent, kind, category, status, capability); channels are
// named "<device>-CH<nn>" and numbered from 1 across the kinds of a device.

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "control/sim_control.h"
#include "device_panel.h"
#include "notices.h"
#include "pop_info.h"
#include "test_site.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace PanelFixture {

// Runs the timers due within ms (a panel's coalesced refresh among them), then waits until
// the rebuild they started on the panel's worker is shown: what it asked of the library
// is in the call log.
inline void SettleRefresh(DevicePanel* panel, int ms = 600)
{
    RunTimersDueWithin(ms);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->IsRebuilding(), kServiceWaitMs);
}

// Loads the site described by json (an object shaped like the demo fixture).
inline bool LoadSite(const QTemporaryDir& dir, const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning("Fixture JSON: %s", qPrintable(error.errorString()));
        return false;
    }
    const QString path = dir.filePath(QStringLiteral("site.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(doc.toJson());
    file.close();
    return SimControl::LoadSite(path);
}

// The model names the view after its line style, so the view is found by class.
inline TreeViewEx* View(QWidget* panel) { return panel->findChild<TreeViewEx*>(); }
inline TreeModel* Model(QWidget* panel) { return qobject_cast<TreeModel*>(View(panel)->model()); }

// The tree as lines of names, two spaces per level, in tree order.
inline void DumpInto(const TreeModel* model, const QModelIndex& parent, int depth, QStringList& out)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        out << QString(depth * 2, QLatin1Char(' ')) + index.data().toString();
        DumpInto(model, index, depth + 1, out);
    }
}

inline QStringList Dump(QWidget* panel)
{
    QStringList out;
    DumpInto(Model(panel), QModelIndex(), 0, out);
    return out;
}

// The first node with that id and node type.
inline QModelIndex IndexOf(QWidget* panel, qlonglong id, int nodeType)
{
    return Model(panel)->FindIndex(QVariant(id), nodeType);
}

inline TreeItem* Node(QWidget* panel, qlonglong id, int nodeType)
{
    return static_cast<TreeItem*>(IndexOf(panel, id, nodeType).internalPointer());
}

// Rows of the view that are not hidden by the filter, as names.
inline void ShownInto(const TreeViewEx* view, const QModelIndex& parent, QStringList& out)
{
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (view->isRowHidden(row, parent))
            continue;
        const QModelIndex index = model->index(row, 0, parent);
        out << index.data().toString();
        ShownInto(view, index, out);
    }
}

inline QStringList Shown(QWidget* panel)
{
    QStringList out;
    ShownInto(View(panel), QModelIndex(), out);
    return out;
}

using ::Notices;

}  // namespace PanelFixture
