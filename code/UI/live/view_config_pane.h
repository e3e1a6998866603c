#pragma once
// One pane of the view editor's grid: a framed placeholder captioned with the resource
// the saved view's pane will play ("Live: name" or "Sequence: name"). It plays no video.
// A mouse press selects it; channel and sequence nodes and the checked channels of a tree
// may be dropped on it; the close button, shown while the mouse is over a bound pane,
// empties it. The pane keeps its resource and reports each change by signal; the editor
// keeps tree marks, selection and item table in step. GUI thread only.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QWidget>

#include "svc_types.h"
#include "svc_view.h"

class WallPaneStatus;

namespace Ui {
class ViewConfigPane;
}

class ViewConfigPane : public QWidget
{
    Q_OBJECT
public:
    explicit ViewConfigPane(QWidget* parent = nullptr);
    ~ViewConfigPane() override;

    // Takes the resource, then recaptions and restyles.
    void SetViewRes(const CViewRes& res);
    CViewRes GetViewRes() const { return m_res; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    // The bound flag alone, without redrawing.
    bool IsBound() const { return m_bound; }
    void SetBound(bool bound) { m_bound = bound; }
    void SetPaneIndex(int index) { m_paneIndex = index; }
    int GetPaneIndex() const { return m_paneIndex; }
    // The whole caption, which the label shows elided and as tooltip.
    QString GetCaption() const { return m_caption; }

    // Caption from the resource; bound unless the resource is empty. Does not restyle.
    void UpdateCaption();
    // Orange border when selected, lighter background when bound.
    void UpdateStyle();
    // The label shows the caption elided in the middle to the pane's width less 10.
    void ElideCaption();
    // The close bar: 16 x 16 at the pane's top-right corner.
    void PlaceCloseBar();

signals:
    void bind_res(ViewConfigPane* pane, CViewRes res);
    void sel_pane(ViewConfigPane* pane);
    void del_res(CViewRes res);
    // Checked channels dropped here, in the tree's order; the list is valid while the
    // signal is delivered only (receivers copy it).
    void batch_add(QList<CHN_ID>& chns, int stream, int paneIndex);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Ui::ViewConfigPane* ui;
    bool m_selected = false;
    QString m_caption;
    CViewRes m_res;
    int m_paneIndex = 0;
    WallPaneStatus* m_status = nullptr;
    bool m_bound = false;
};

// The pane's resource travels by value in signals (spies and queued receivers).
Q_DECLARE_METATYPE(CViewRes)
