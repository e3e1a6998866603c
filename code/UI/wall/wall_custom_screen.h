#pragma once
// The area outline overlay of the wall canvas: a transparent child that shows a white
// outline of the area a coordinate dialog edits, above the wall windows and LED boxes.
// The canvas moves and resizes it; GUI thread only.

#include <QWidget>

namespace Ui {
class WallCustomScreen;
}

class WallCustomScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WallCustomScreen(QWidget* parent = nullptr);
    ~WallCustomScreen() override;

    // Puts the overlay back at its recorded geometry above its siblings.
    void BringToFront();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::WallCustomScreen* ui = nullptr;
    QRect m_rect; // geometry in the parent, recorded at every resize; empty at first
};
