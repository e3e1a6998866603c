#pragma once
// The layer over the report tab while a search runs: dark and translucent over the
// whole tab, with a centred box holding a "Progress" title bar, the percentage and a
// "Stop" button. While shown it keeps the tab's size and refuses the tab's close.
// Stop and the title's close button ask the tab to stop through stop_search(); the
// layer never hides itself.

#include <QWidget>

namespace Ui {
class PassengerProgress;
}

class PassengerProgress : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerProgress(QWidget* parent);
    ~PassengerProgress() override;

    void SetProgress(int percent);

    // Owned.
    Ui::PassengerProgress* ui;

signals:
    void stop_search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pParent = nullptr;
};
