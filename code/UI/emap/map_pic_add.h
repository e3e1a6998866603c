#pragma once
// The "Add Picture" tile: a frame with a caption that lights up under the pointer; a
// press emits pressAddPic() and then goes on to the widget below.

#include <QWidget>

namespace Ui {
class MapPicAdd;
}

class MapPicAdd : public QWidget
{
    Q_OBJECT
public:
    explicit MapPicAdd(QWidget* parent = nullptr);
    ~MapPicAdd() override;

    void SetText(const QString& text);
    QString Text() const;
    QString CaptionStyle() const;

signals:
    void pressAddPic();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Ui::MapPicAdd* ui;
};
