/*
 * Shows one pixmap by placing it at the origin of a scene it owns.
 */
#include "face_pic_view.h"

#include <QGraphicsPixmapItem>

#include "map_scene.h"

FacePicView::FacePicView(QWidget* parent) : QGraphicsView(parent), m_scene(new MapScene(nullptr))
{
    setScene(m_scene);
}

FacePicView::~FacePicView()
{
    // Detached first, so the view never refers to a deleted scene.
    setScene(nullptr);
    delete m_scene;
}

void FacePicView::SetPixmap(const QPixmap& pixmap)
{
    m_scene->clear();
    if (!pixmap.isNull())
        m_scene->addPixmap(pixmap)->setPos(0, 0);
}
