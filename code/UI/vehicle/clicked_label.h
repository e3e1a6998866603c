#pragma once
// A label that reports clicks and shows a grey border while the pointer is over it.
//   auto* photo = new ClickedLabel(this);
//   connect(photo, &ClickedLabel::Clicked, this, &Dlg::OnPhotoClicked);

#include <QLabel>

class ClickedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickedLabel(QWidget* parent = nullptr);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
