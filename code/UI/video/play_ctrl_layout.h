#pragma once
// The layout chooser pop-up: a picture button per pane layout with its pane count,
// in two rows (the rows-by-columns item alone above them when listed). A click closes
// the pop-up and emits the layout; losing activation hides it. The owner's layout
// button toggles it. GUI thread only.

#include <QList>
#include <QMap>
#include <QWidget>

#include "svc_types.h"

class GridItemWidget;

namespace Ui {
class PlayCtrlLayout;
}

class PlayCtrlLayout : public QWidget
{
    Q_OBJECT
public:
    explicit PlayCtrlLayout(QWidget* parent = nullptr);
    ~PlayCtrlLayout() override;

    // Shows only the listed layouts.
    void SetLayoutList(QList<VIDEO_LAYOUT_E>& layouts);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Hides the pop-up when shown; otherwise shows it just above the anchor's top left.
    void ToggleAbove(QWidget* anchor);

    // Up to 64 panes, as every grid offers by default.
    static QList<VIDEO_LAYOUT_E> DefaultLayouts();

signals:
    void OnClickLayout(VIDEO_LAYOUT_E layout);

public slots:
    void OnBtn1Clicked();
    void OnBtn2Clicked();
    void OnBtn3Clicked();
    void OnBtn4_1Clicked();
    void OnBtn4_2Clicked();
    void OnBtn5_1Clicked();
    void OnBtn5_2Clicked();
    void OnBtn6Clicked();
    void OnBtn7Clicked();
    void OnBtn8Clicked();
    void OnBtn9Clicked();
    void OnBtn10_1Clicked();
    void OnBtn10_2Clicked();
    void OnBtn13Clicked();
    void OnBtn16Clicked();
    void OnBtn17Clicked();
    void OnBtn25Clicked();
    void OnBtn32Clicked();
    void OnBtn36Clicked();
    void OnBtn64Clicked();
    void OnBtnMNClicked();
    void OnClickBtn(VIDEO_LAYOUT_E layout);

private:
    void ArrangeItems(QList<VIDEO_LAYOUT_E> layouts);

    Ui::PlayCtrlLayout* ui;
    GridItemWidget* m_pMNItem = nullptr;
    QMap<VIDEO_LAYOUT_E, GridItemWidget*> m_mapItems;
};
