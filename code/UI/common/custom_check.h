#pragma once
// Check box widgets: a check box with a text label, and a bare check box centred
// in its own widget for table cells.

#include <QWidget>

class QCheckBox;

namespace Ui {
class CustomCheck;
}

class CustomCheck : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCheck(QWidget* parent = nullptr);
    ~CustomCheck() override;

    void SetChecked(bool checked);
    bool IsChecked() const;
    void SetText(const QString& text);

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    Ui::CustomCheck* ui;
};

class CustomCenterCheck : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCenterCheck(QWidget* parent = nullptr);
    ~CustomCenterCheck() override;

    void SetChecked(bool checked);
    bool IsChecked() const;
    void SetBoxMinimumSize(int width, int height);
    void SetBoxMaximumSize(int width, int height);
    void SetTristate(bool tristate);
    bool IsTristate() const;
    Qt::CheckState CheckState() const;
    void SetCheckState(Qt::CheckState state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    QCheckBox* m_box;
};
