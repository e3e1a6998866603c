/*
 * Keeps one message box and runs it again for each question or notice. The static calls fetch the
 * instance, let SetMessage put in the text, the buttons and the position, and then return either a
 * queued answer or the result of exec. Because the box is reused, each preparation must overwrite
 * what the last message left behind: labels, button visibility and icon style. The box can be
 * dragged with the left mouse button.
 */
#include "my_messag_box.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QMouseEvent>
#include <QPointer>

#include "screen_place.h"
#include "ui_my_messag_box.h"

MyMessagBox* MyMessagBox::s_pInstance = nullptr;
QList<int> MyMessagBox::s_lstTestAnswers;

MyMessagBox::MyMessagBox(QWidget* parent) : DialogEx(parent), ui(new Ui::MyMessagBox)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Names the style sheet draws the box by; the by-name connections stay.
    ui->icon->setObjectName(QStringLiteral("PopIcon"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->label->setObjectName(QStringLiteral("Poplabel"));
}

MyMessagBox::~MyMessagBox()
{
    delete ui;
}

MyMessagBox* MyMessagBox::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new MyMessagBox(nullptr);
    return s_pInstance;
}

// A box made after this knows no main window, so SetMessage leaves its position alone until
// SetMainFrame is called again.
void MyMessagBox::ReleaseInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

int MyMessagBox::ShowMessage(int nType, const QString& text)
{
    MyMessagBox* box = GetInstance();
    box->SetMessage(nType, text);
    if (!s_lstTestAnswers.isEmpty())
        return s_lstTestAnswers.takeFirst();
    return box->exec();
}

int MyMessagBox::ShowMessage(int nType, const QString& text, QWidget* over)
{
    if (!over || !s_lstTestAnswers.isEmpty())
        return ShowMessage(nType, text);
    MyMessagBox* box = GetInstance();
    const Qt::WindowFlags flags = box->windowFlags();
    const QPointer<QWidget> window = over->window();
    // The flags are passed along because setParent without them would drop the window type and
    // embed the box as a plain child.
    box->setParent(window, flags);
    box->SetMessage(nType, text);
    // The size must follow the new text before the centring: with the window's centre at 800, 450
    // a box of 400 x 200 is aimed at 600, 350.
    box->adjustSize();
    ScreenPlace::Move(box, window->frameGeometry().center() - QPoint(box->width() / 2, box->height() / 2), window);
    const int answer = box->exec();
    // The box may have been released meanwhile (a language switch).
    if (s_pInstance == box)
        box->setParent(nullptr, flags);
    // Without a window manager the keyboard would stay with no window.
    if (window && window->isVisible())
        window->activateWindow();
    return answer;
}

int MyMessagBox::ShowError(const QString& text)
{
    MyMessagBox* box = GetInstance();
    box->SetMessage(2, text);
    // Set after SetMessage, which clears the icon's style; that clearing also takes the alarm icon
    // away for the next message.
    box->ui->icon->setStyleSheet(QStringLiteral("QPushButton{background-image: url(:/pic/status/msg_alarm.png);}"));
    if (!s_lstTestAnswers.isEmpty())
        return s_lstTestAnswers.takeFirst();
    return box->exec();
}

void MyMessagBox::QueueTestAnswer(int nAnswer)
{
    s_lstTestAnswers.append(nAnswer);
}

void MyMessagBox::ClearTestAnswers()
{
    s_lstTestAnswers.clear();
}

void MyMessagBox::SetMainFrame(QWidget* pMainFrame, int nScreenWidth)
{
    m_pMainFrame = pMainFrame;
    m_nScreenWidth = nScreenWidth;
}

void MyMessagBox::SetMessage(int nType, const QString& text)
{
    ui->label->setText(text);
    ui->icon->setStyleSheet(QString());
    if (nType == 1) {
        ui->btnOK->setText(tr("Yes"));
        ui->btnCancel->setText(tr("No"));
    } else {
        ui->btnOK->setText(tr("OK"));
        ui->btnCancel->setText(tr("Cancel"));
    }
    ui->btnCancel->setVisible(nType != 2);

    if (!m_pMainFrame)
        return;
    const QRect avail = QApplication::desktop()->availableGeometry(m_pMainFrame);
    move(PlaceOnScreen(avail, m_nScreenWidth, QCursor::pos(), size()));
}

QPoint MyMessagBox::PlaceOnScreen(const QRect& avail, int screenWidth, const QPoint& cursor, const QSize& box)
{
    const int y = avail.top() + (avail.height() - box.height()) / 2;
    int x;
    // With avail 1920 x 1040 at 0, 0, screenWidth 1920 and a box of 400 x 200, y is 420 and x is
    // 760; a pointer at x 2500 shifts x to 1920 + 760 = 2680.
    if (cursor.x() > screenWidth && avail.left() == 0)
        x = screenWidth + (avail.width() - box.width()) / 2;
    else
        x = avail.left() + (avail.width() - box.width()) / 2;
    return QPoint(x, y);
}

void MyMessagBox::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    // The one box is shown again and again: it keeps its place in the stacking order,
    // below every window raised since, unless it comes up itself (no window manager does).
    raise();
}

void MyMessagBox::mousePressEvent(QMouseEvent* event)
{
    m_dragOffset = event->pos();
    // Plain widget handling: the box never resizes with the mouse.
    QWidget::mousePressEvent(event);
}

void MyMessagBox::mouseMoveEvent(QMouseEvent* event)
{
    // The event position is relative to the box: pressed at 10, 10 and dragged to 15, 12, a box at
    // 100, 100 moves to 105, 102, which brings the pointer back to 10, 10 within it.
    if (event->buttons() & Qt::LeftButton)
        move(pos() + event->pos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void MyMessagBox::on_btnOK_clicked()
{
    accept();
}

void MyMessagBox::on_btnCancel_clicked()
{
    reject();
}
