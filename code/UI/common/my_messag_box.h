#pragma once
// The application's one message box: an icon, a text and one or two buttons.
//   if (MyMessagBox::ShowMessage(1, tr("Delete the selected items?")) == QDialog::Accepted) ...
// Types: 1 "Yes"/"No", 2 "OK" alone, any other value "OK"/"Cancel".

#include <QList>
#include <QPoint>

#include "dialog_ex.h"

namespace Ui {
class MyMessagBox;
}

class MyMessagBox : public DialogEx
{
    Q_OBJECT
public:
    static MyMessagBox* GetInstance();
    static void ReleaseInstance();
    // Runs the box modally; 1 when the first button ("OK" or "Yes") was clicked, else 0.
    static int ShowMessage(int nType, const QString& text);
    // The same, the box a window of over for the run: it stacks above over and is placed
    // over it, also without a window manager.
    static int ShowMessage(int nType, const QString& text, QWidget* over);
    // A failure the operator can only take note of: "OK" alone, with the alarm icon.
    static int ShowError(const QString& text);

    // Prepares the text, the buttons and the position; does not show the box.
    void SetMessage(int nType, const QString& text);
    // The main window (centred on its screen) and the width of its screen's
    // available area; handed over each time the main window is shown maximised.
    void SetMainFrame(QWidget* pMainFrame, int nScreenWidth);

    // Top-left corner of a box of size box, centred on the available area avail of the
    // main window's screen, or on the screen of width screenWidth to its right when
    // the pointer is there.
    static QPoint PlaceOnScreen(const QRect& avail, int screenWidth, const QPoint& cursor, const QSize& box);

    // Test hook: while answers are queued, ShowMessage prepares the box as usual and
    // returns the next answer instead of running it.
    static void QueueTestAnswer(int nAnswer);
    static void ClearTestAnswers();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    explicit MyMessagBox(QWidget* parent);
    ~MyMessagBox() override;

    static MyMessagBox* s_pInstance;
    static QList<int> s_lstTestAnswers;

    Ui::MyMessagBox* ui;
    QPoint m_dragOffset;
    QWidget* m_pMainFrame = nullptr;
    int m_nScreenWidth = 0;
};
