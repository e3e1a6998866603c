#pragma once
// The overview in the canvas's bottom-right corner: a narrow strip that collapses and
// expands it, and the thumbnail of the whole map with the shown part marked.

#include <QIcon>
#include <QWidget>

namespace Ui {
class MapPreviewPanel;
}
class MapPrevWdt;

class MapPreviewPanel : public QWidget
{
    Q_OBJECT
public:
    explicit MapPreviewPanel(QWidget* parent = nullptr);
    ~MapPreviewPanel() override;

    void SetExpanded(bool expanded);
    bool IsExpanded() const { return m_expanded; }
    MapPrevWdt* PrevWdt() const { return m_prevWdt; }

signals:
    void resize_signal(int width, int height, bool expanded);

protected:
    void hideEvent(QHideEvent* event) override;

private slots:
    void on_pushButton_clicked();

private:
    Ui::MapPreviewPanel* ui;
    MapPrevWdt* m_prevWdt = nullptr;
    QIcon m_iconCollapsed;
    QIcon m_iconExpanded;
    bool m_expanded = true;
};
