#pragma once
// The slim bar of layout buttons above the view editor's panes: four quick layouts and
// "Layout", which toggles the full layout pop-up above itself. The bar only reports the
// choice; owners connect both OnClickLayout signals, the bar's and the pop-up's.
// GUI thread only.

#include <QWidget>

#include "svc_types.h"

class PlayCtrlLayout;

namespace Ui {
class ViewLayout;
}

class ViewLayout : public QWidget
{
    Q_OBJECT
public:
    explicit ViewLayout(QWidget* parent = nullptr);
    ~ViewLayout() override;

    // The full layout pop-up, a child of the bar, hidden until "Layout" is clicked.
    PlayCtrlLayout* m_pPlayCtrlLayout = nullptr;

signals:
    void OnClickLayout(VIDEO_LAYOUT_E layout);

private slots:
    void on_btnLayout_clicked();
    void on_btn1_clicked();
    void on_btn4_clicked();
    void on_btn9_clicked();
    void on_btn16_clicked();

private:
    Ui::ViewLayout* ui;
};
