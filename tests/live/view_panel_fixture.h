#pragma once
// The demo site with the saved views a case needs, and helpers that read the view tree
// and answer the dialogs the view panel runs.

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "control/sim_control.h"
#include "custom_edit.h"
#include "multi_seq_edit_dlg.h"
#include "svc_manager.h"
#include "test_site.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "view_config_dlg.h"
#include "view_panel.h"

namespace ViewPanelFixture {

const int kViewChanged = 59;

// Views of the small fixture: the five defaults under stored names that are not theirs,
// a sixth view of type 0, custom views of types 1 and 2 and one with an id past 32 bits.
const qint64 kLobby = 7;
const qint64 kTyped2 = 8;
const qint64 kYard = 9;
const qint64 kFar = (1LL << 32) + 10;

inline CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// The demo site with its views replaced by views (a JSON array as the fixture holds them).
inline bool LoadViews(const QTemporaryDir& dir, const QByteArray& views)
{
    QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return false;
    QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
    site["views"] = QJsonDocument::fromJson(views).array();
    const QString path = dir.filePath(QStringLiteral("views_site.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(site).toJson());
    file.close();
    return SimControl::LoadSite(path);
}

inline bool LoadSmallViews(const QTemporaryDir& dir)
{
    return LoadViews(dir, R"([
        {"id": 1, "type": 0, "name": "Single", "layout": 0},
        {"id": 2, "type": 0, "name": "Quad", "layout": 3},
        {"id": 3, "type": 0, "name": "Nine", "layout": 11},
        {"id": 4, "type": 0, "name": "Sixteen", "layout": 15},
        {"id": 5, "type": 0, "name": "Twenty-five", "layout": 17},
        {"id": 6, "type": 0, "name": "Extra default", "layout": 3},
        {"id": 7, "type": 1, "name": "Lobby", "layout": 3},
        {"id": 8, "type": 2, "name": "Typed two", "layout": 3},
        {"id": 9, "type": 1, "name": "Yard", "layout": 3},
        {"id": 4294967306, "type": 1, "name": "Far", "layout": 3}
    ])");
}

inline TreeViewEx* View(ViewPanel& panel) { return panel.findChild<TreeViewEx*>("treeView"); }
inline TreeModel* Model(ViewPanel& panel) { return qobject_cast<TreeModel*>(View(panel)->model()); }

inline QModelIndex IndexOf(ViewPanel& panel, qint64 id)
{
    return Model(panel)->FindIndex(QVariant(qlonglong(id)), TREE_NODE_ANY);
}

inline TreeItem* Node(ViewPanel& panel, qint64 id)
{
    return static_cast<TreeItem*>(IndexOf(panel, id).internalPointer());
}

// The tree as lines of names, two spaces per level; only the shown rows when shownOnly.
inline void DumpInto(ViewPanel& panel, const QModelIndex& parent, int depth, bool shownOnly, QStringList& out)
{
    TreeModel* model = Model(panel);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (shownOnly && View(panel)->isRowHidden(row, parent))
            continue;
        const QModelIndex index = model->index(row, 0, parent);
        out << QString(depth * 2, QLatin1Char(' ')) + index.data().toString();
        DumpInto(panel, index, depth + 1, shownOnly, out);
    }
}

inline QStringList Dump(ViewPanel& panel, bool shownOnly = false)
{
    QStringList out;
    DumpInto(panel, QModelIndex(), 0, shownOnly, out);
    return out;
}

inline QList<int> ButtonTypes(const TreeItem* node)
{
    QList<int> types;
    for (const TreeItemButton& button : node->buttons)
        types << button.first;
    return types;
}

inline void MakeCurrent(ViewPanel& panel, qint64 id)
{
    View(panel)->setCurrentIndex(IndexOf(panel, id));
}

// A left press on a node's button as the tree view reports it: the node is made current first.
inline void PressButton(ViewPanel& panel, qint64 id, int type)
{
    QModelIndex index = IndexOf(panel, id);
    View(panel)->setCurrentIndex(index);
    emit View(panel)->click_left_button(type, index);
}

inline void DoubleClick(ViewPanel& panel, qint64 id)
{
    QModelIndex index = IndexOf(panel, id);
    emit View(panel)->mouse_double_click(index);
}

inline int Calls(const char* operation) { return int(SimControl::CallsOf(operation).size()); }

// Runs action; a modal dialog of type T that comes up meanwhile is handed to finish (by
// a zero-delay timer) and rejected when finish left it open. Whether one came.
template <class T>
bool WithModal(const std::function<void()>& action, const std::function<void(T*)>& finish)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        T* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        poll.stop();
        seen = true;
        finish(dlg);
        if (dlg->isVisible())
            dlg->reject();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

// Runs action and answers the interval dialog it opens: a null text cancels it, any
// other text is put in place of what the box shows and confirmed. Whether one came.
inline bool AnswerInterval(const QString& text, const std::function<void()>& action)
{
    return WithModal<MultiSeqEditDlg>(action, [text](MultiSeqEditDlg* dlg) {
        if (text.isNull()) {
            dlg->findChild<QPushButton*>("btnCancel")->click();
            return;
        }
        dlg->findChild<CustomEdit*>("oInterval")->setText(text);
        dlg->findChild<QPushButton*>("btnOk")->click();
    });
}

// Runs action and closes the view editor it opens; parent gets the editor's parent.
inline bool CloseEditor(const std::function<void()>& action, QObject** parent = nullptr)
{
    return WithModal<ViewConfigDlg>(action, [parent](ViewConfigDlg* dlg) {
        if (parent)
            *parent = dlg->parent();
    });
}

}  // namespace ViewPanelFixture
