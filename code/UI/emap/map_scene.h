#pragma once
// The scene of the map canvas and of the face picture viewer: drags over it are left
// as they arrive, so a drag held over the canvas stays accepted and the drop reaches
// the view.

#include <QGraphicsScene>

class MapScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit MapScene(QObject* parent);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
};
