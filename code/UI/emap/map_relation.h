#pragma once
// "Map Resources": every map of the system as a tree, with the hot spots and zones under
// each map. A press on a map asks the canvas to show it; in review mode the shown map's
// elements carry a Locate button; in edit mode Edit and Delete work on the current map.

#include <QModelIndex>
#include <QWidget>
#include <list>
#include <string>

#include "svc_devices.h"
#include "svc_emap.h"
#include "svc_types.h"

namespace Ui {
class MapRelation;
}
class TreeItem;
class TreeModel;

class MapRelation : public QWidget
{
    Q_OBJECT
public:
    // Node types of the tree: spots sort before maps and zones.
    static constexpr int kSpotNode = 0x8000;
    static constexpr int kMapNode = 0x10000;
    static constexpr int kLocateButton = 100;

    explicit MapRelation(QWidget* parent = nullptr);
    ~MapRelation() override;

    void SetReviewMode(bool review);
    void RefreshLater();
    static void GetCloudUser(std::string& user);

    TreeModel* Model() const { return m_model; }
    bool IsRefreshPending() const { return m_refreshPending; }

signals:
    void sel_map(COMMON_ID mapId);
    void find_point(COMMON_ID elementId);

public slots:
    void OnSetCurrentMap(CEmapBean& map);

private slots:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnMouseOverTreeButton(int buttonId);
    void InitModel();

private:
    TreeItem* AddElementNode(const CEmapPointBean& element, TreeItem* parent);
    void AddSpotNodes(const std::list<CEmapPointBean>& children, int kind, TreeItem* parent);
    TreeItem* MakeNode(const CEmapPointBean& element, TreeItem* parent);
    TreeItem* CurrentMapNode() const;

    Ui::MapRelation* ui;
    TreeModel* m_model = nullptr;
    bool m_review = false;
    CEmapBean m_curMap;
    bool m_refreshPending = false;
    std::string m_cloudUser;
};
