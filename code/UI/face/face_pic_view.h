#pragma once
// The picture view of the full-screen viewer: one picture at 1:1 on its own MapScene,
// scrolled when larger than the view.

#include <QGraphicsView>

class MapScene;

class FacePicView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit FacePicView(QWidget* parent = nullptr);
    ~FacePicView() override;

    // Replaces the scene's picture; a null pixmap leaves the scene empty.
    void SetPixmap(const QPixmap& pixmap);

private:
    MapScene* m_scene = nullptr;
};
