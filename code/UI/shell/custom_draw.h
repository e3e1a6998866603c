#pragma once
// A panel framed by a thin line, with an icon centred on its top edge.

#include <QWidget>

class CustomDraw : public QWidget
{
    Q_OBJECT
public:
    enum IconType { IconNone = 0, IconQQ = 1, IconWeChat = 2, IconHotLine = 3, IconSupport = 4 };

    explicit CustomDraw(QWidget* parent = nullptr);

    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    QString GetIconPath() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_type = IconNone;
};
