#pragma once
// The frameless start-up window shown while the service starts.

#include <QDialog>

namespace Ui {
class SplashScreen;
}

class SplashScreen : public QDialog
{
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);
    ~SplashScreen() override;

private:
    Ui::SplashScreen* ui;
};
