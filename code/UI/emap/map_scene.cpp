/*
 * Empty overrides keep QGraphicsScene's own handlers from passing drags to items or changing their
 * accepted state.
 */
#include "map_scene.h"

MapScene::MapScene(QObject* parent) : QGraphicsScene(parent) { }

void MapScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event);
}

void MapScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event);
}

void MapScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event);
}
