#pragma once
// A push button with one icon at rest, one while the pointer is over it and one
// while it is disabled. Forms hand it the three image files once after setup.

#include <QIcon>
#include <QPushButton>

class CustomIconBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomIconBtn(QWidget* parent = nullptr);
    ~CustomIconBtn() override;

    // Images at 24 x 24. An empty hover or disabled file leaves that icon empty;
    // a disabled button without a disabled icon then shows no icon.
    void SetIcons(const QString& normalFile, const QString& hoverFile, const QString& disabledFile);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowRestingIcon();

    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    QIcon m_disabledIcon;
};
