#pragma once
// Serial port of a network keyboard (settings 101): port, baud rate, data bits and
// keyboard protocol; no port disables the other three. Loads when built; SaveParam
// writes only what changed.

#include <QWidget>

#include "svc_settings.h"

namespace Ui {
class SysConfigSerial;
}

class SysConfigSerial : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigSerial(QWidget* parent = nullptr);
    ~SysConfigSerial() override;

    void LoadParam();
    // 0 when nothing changed or the write succeeded, else the library's result.
    int SaveParam();

    Ui::SysConfigSerial* Form() const { return ui; }

private slots:
    void on_btnDefault_clicked();
    // Enables the port's settings unless the port is "None"; selections stay.
    void comNumChanged(int);

private:
    Ui::SysConfigSerial* ui;
    CCommParam m_param;
};
