#pragma once
// The demo site (accounts, sequences, presets) with a small device tree for the view
// editor: one organisation with a recorder of four video channels of 1, 2, 3 and 2
// streams ("NVR-CH01" to "NVR-CH04"), a PTZ camera of three streams with the presets
// 1 "Gate" and 2 "Yard" ("IPC-CH01"), a face camera (device class 4) and a storage box
// (class 2) that the editor's tree leaves out; the sequences 1 "Entrance" and 2 "Yard".
// Helpers reach the editor's parts by object name and drag onto its panes as the trees do.

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "panel_fixture.h"
#include "patrol_list.h"
#include "patrol_panel.h"
#include "play_select_stream.h"
#include "svc_manager.h"
#include "view_config_dlg.h"
#include "view_config_pane.h"
#include "view_config_panel.h"

namespace EditorFixture {

const long long kNvr = 1;
const long long kIpc = 3;
const long long kFace = 4;
const long long kBox = 16;
const long long kEntrance = 1;
const long long kYard = 2;
const char* const kBindMark = ":/pic/status/res_bind.png";

inline CHN_ID Chn(long long device, int number) { return MakeChnId(device, number); }
inline CServiceManager* Svc() { return CServiceManager::GetInstance(); }

inline bool LoadSite(const QTemporaryDir& dir)
{
    QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return false;
    QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
    const QJsonObject small = QJsonDocument::fromJson(R"({
        "orgs": [{"id": 1, "parent": 0, "name": "HQ", "kind": 0}],
        "devices": [
            {"id": 1, "org": 1, "name": "NVR", "category": 0, "type": 1, "channels": [
                {"kind": 0, "count": 4, "streams": [1, 2, 3, 2], "cap": 1}]},
            {"id": 3, "org": 1, "name": "IPC", "category": 0, "type": 2, "channels": [
                {"kind": 0, "count": 1, "streams": [3], "cap": 1, "ptz": [1]}]},
            {"id": 4, "org": 1, "name": "Face", "category": 4, "type": 2, "channels": [
                {"kind": 0, "count": 1, "streams": [1], "cap": 1}]},
            {"id": 16, "org": 1, "name": "Box", "category": 2, "type": 32, "channels": [
                {"kind": 0, "count": 1, "streams": [1], "cap": 1}]}
        ]
    })").object();
    site["orgs"] = small["orgs"];
    site["devices"] = small["devices"];
    // The organisation tree is the only root of the logical tree.
    site["logicRoots"] = QJsonArray{1};
    site["logicGroups"] = QJsonArray();
    return PanelFixture::LoadSite(dir, QJsonDocument(site).toJson());
}

inline CViewRes ChannelRes(CHN_ID chn, int stream = 255, int preset = 0, const std::string& code = std::string())
{
    CViewRes res;
    res.nType = 0;
    res.lChnId = chn;
    res.nStream = stream;
    res.nPreset = preset;
    res.strDevCode = code;
    return res;
}

inline CViewRes SequenceRes(long long id)
{
    CViewRes res;
    res.nType = 1;
    res.nSeqId = id;
    return res;
}

// Stores a custom view and returns its id (-1 on failure).
inline long long StoreView(const std::string& name, int layout, const std::map<int, CViewRes>& panes)
{
    CViewBean view;
    view.strName = name;
    view.nLayout = layout;
    view.mapRes = panes;
    return Svc()->ViewAddElement(view) == 0 ? view.lId : -1;
}

// A pane resource as "type/sequence/channel/stream/preset"; "-" for the empty resource.
inline QString Describe(const CViewRes& r)
{
    if (r.nType == 0 && r.lChnId < 1)
        return QStringLiteral("-");
    return QStringLiteral("%1/%2/%3/%4/%5").arg(r.nType).arg(r.nSeqId).arg(r.lChnId).arg(r.nStream).arg(r.nPreset);
}

inline QString Describe(const CViewBean& v)
{
    QStringList panes;
    for (const auto& entry : v.mapRes)
        panes << QStringLiteral("%1=%2").arg(entry.first).arg(Describe(entry.second));
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(QString::fromStdString(v.strName), QString::fromStdString(v.strRemarks))
        .arg(v.nLayout)
        .arg(v.nType)
        .arg(panes.join(','));
}

inline ViewConfigPanel* Tree(ViewConfigDlg& dlg) { return dlg.findChild<ViewConfigPanel*>("oChn"); }
inline PatrolPanel* Sequences(ViewConfigDlg& dlg) { return dlg.findChild<PatrolPanel*>("oPatrol"); }
inline PatrolList* Items(ViewConfigDlg& dlg) { return dlg.findChild<PatrolList*>("oPatrolList"); }
inline void Click(ViewConfigDlg& dlg, const char* name) { dlg.findChild<QPushButton*>(name)->click(); }

inline ViewConfigPane* Pane(ViewConfigDlg& dlg, int index)
{
    for (ViewConfigPane* pane : dlg.findChildren<ViewConfigPane*>()) {
        if (pane->GetPaneIndex() == index)
            return pane;
    }
    return nullptr;
}

// Indexes of the panes the layout shows.
inline QList<int> ShownPanes(ViewConfigDlg& dlg)
{
    QList<int> shown;
    for (ViewConfigPane* pane : dlg.findChildren<ViewConfigPane*>()) {
        if (!pane->isHidden())
            shown << pane->GetPaneIndex();
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

inline QList<int> SelectedPanes(ViewConfigDlg& dlg)
{
    QList<int> selected;
    for (ViewConfigPane* pane : dlg.findChildren<ViewConfigPane*>()) {
        if (pane->IsSelected())
            selected << pane->GetPaneIndex();
    }
    return selected;
}

// The resources of panes 0 to count - 1.
inline QStringList PaneResources(ViewConfigDlg& dlg, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << Describe(Pane(dlg, i)->GetViewRes());
    return out;
}

inline void Press(QWidget* pane) { QTest::mousePress(pane, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30)); }

// Checks a channel node as the operator does.
inline void Check(ViewConfigPanel* tree, CHN_ID chn)
{
    const QModelIndex index = PanelFixture::IndexOf(tree, chn, TREE_NODE_CHN_VIDEO);
    QVERIFY(index.isValid());
    PanelFixture::Model(tree)->setData(index, Qt::Checked, Qt::CheckStateRole);
}

inline QList<CHN_ID> Checked(ViewConfigPanel* tree)
{
    QList<CHN_ID> ids;
    tree->GetSelectChannels(ids, false);
    return ids;
}

// Enters and drops the payload on the pane; false when drag enter refused it.
inline bool DropOn(QWidget* pane, const QMimeData* data)
{
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(20, 20), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &drop);
    return true;
}

// A channel node dragged from the editor's tree (nothing checked), as the tree view makes it.
inline bool DropChannel(ViewConfigDlg& dlg, int pane, CHN_ID chn)
{
    TreeViewEx* view = PanelFixture::View(Tree(dlg));
    const QModelIndex index = PanelFixture::IndexOf(Tree(dlg), chn, TREE_NODE_CHN_VIDEO);
    if (!index.isValid())
        return false;
    view->setCurrentIndex(index);
    QList<qlonglong> checked;
    std::unique_ptr<QMimeData> data(view->MakeDragPayload(checked));
    return data && DropOn(Pane(dlg, pane), data.get());
}

// The checked channels of the editor's tree dragged onto a pane.
inline bool DropChecked(ViewConfigDlg& dlg, int pane)
{
    QList<qlonglong> checked;
    std::unique_ptr<QMimeData> data(PanelFixture::View(Tree(dlg))->MakeDragPayload(checked));
    return data && data->property("type").toInt() == 1004 && DropOn(Pane(dlg, pane), data.get());
}

inline bool DropSequence(ViewConfigDlg& dlg, int pane, long long id)
{
    QMimeData data;
    data.setProperty("type", 1002);
    data.setProperty("lNodeType", int(TREE_NODE_SEQUENCE));
    data.setProperty("id", qlonglong(id));
    data.setProperty("nCount", 0);
    return DropOn(Pane(dlg, pane), &data);
}

// Ids of the nodes carrying the bound mark.
inline void MarkedInto(const TreeModel* model, const QModelIndex& parent, QList<qlonglong>& out)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const TreeItem* node = static_cast<const TreeItem*>(index.internalPointer());
        if (node->marks.contains(QLatin1String(kBindMark)))
            out << node->bean.id.toLongLong();
        MarkedInto(model, index, out);
    }
}

inline QList<qlonglong> Marked(QWidget* panel)
{
    QList<qlonglong> out;
    MarkedInto(PanelFixture::Model(panel), QModelIndex(), out);
    std::sort(out.begin(), out.end());
    return out;
}

inline QList<qlonglong> Sorted(QList<CHN_ID> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline qlonglong CurrentId(QWidget* panel)
{
    const TreeItem* node = PanelFixture::View(panel)->GetCurrentItem();
    return node ? node->bean.id.toLongLong() : -1;
}

// Answers the next stream chooser of the editor with a stream, or cancels it (-1); seen
// tells whether one came. The poll goes with the editor.
inline std::shared_ptr<bool> AnswerChooser(ViewConfigDlg& dlg, int stream)
{
    auto seen = std::make_shared<bool>(false);
    QTimer* poll = new QTimer(&dlg);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, seen, stream]() {
        auto* chooser = qobject_cast<PlaySelectStream*>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible())
            return;
        poll->stop();
        *seen = true;
        if (stream < 0) {
            chooser->findChild<QPushButton*>("btnCancel")->click();
            return;
        }
        QComboBox* box = chooser->findChild<QComboBox*>("cbxStream");
        box->setCurrentIndex(box->findData(stream));
        chooser->findChild<QPushButton*>("btnOk")->click();
    });
    poll->start();
    return seen;
}

}  // namespace EditorFixture
