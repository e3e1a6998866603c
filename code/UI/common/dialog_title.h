#pragma once
// The 30-pixel title bar of the frameless dialogs: title, maximise/restore and close.
// It drags the window it sits in; DialogEx writes m_bMax while it is maximised.

#include <QPoint>
#include <QWidget>

class QPushButton;

namespace Ui {
class DialogTitle;
}

class DialogTitle : public QWidget
{
    Q_OBJECT
public:
    explicit DialogTitle(QWidget* parent);
    ~DialogTitle() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    QPushButton* GetMaxButton() const;
    void SetMaxBtnVisible(bool bVisible);
    // Checked means maximised.
    void SetMaxChecked(bool bChecked);

    // Mirror of the owning dialog's maximised state: no dragging while it is set.
    bool m_bMax = false;

signals:
    void maxWdtSig();
    void closeWdtSig();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

private:
    // Whether a press at local x lies left of the buttons (the last 70 pixels).
    bool InDragArea(const QMouseEvent* event) const;

    Ui::DialogTitle* ui;
    bool m_bDrag = false;
    QPoint m_lastPos;
};
