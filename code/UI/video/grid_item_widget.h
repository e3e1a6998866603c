#pragma once
// One item of the layout chooser: a picture button (the style sheet finds it by its
// object name) with the layout's pane count written under it.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

class GridItemWidget : public QWidget
{
    Q_OBJECT
public:
    GridItemWidget(const QString& caption, const QString& buttonObjectName);

    QPushButton* Button() const { return m_pButton; }

private:
    QVBoxLayout* m_pLayout;
    QPushButton* m_pButton;
    QLabel* m_pLabel;
};
