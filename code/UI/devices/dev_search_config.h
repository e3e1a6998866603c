#pragma once
// "Device Discovery Configuration": whole-network discovery or an address range, kept
// in the discovery group of "config.ini" for encoding devices (mode 0) or decoders (1).

#include "dialog_ex.h"

namespace Ui {
class DevSearchConfig;
}

class DevSearchConfig : public DialogEx
{
    Q_OBJECT
public:
    explicit DevSearchConfig(QWidget* parent);
    ~DevSearchConfig() override;

    // Stores the mode and loads its group again.
    void SetMode(int mode);

private slots:
    void on_EnableSection_toggled(bool checked);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    // Both addresses share their first three parts.
    void OnStartChanged(QString section1, QString section2, QString section3, QString section4);
    void OnEndChanged(QString section1, QString section2, QString section3, QString section4);

private:
    void LoadConfig();
    void SaveConfig();
    static bool IsValidIp(const QString& ip);
    QString Group() const;

    Ui::DevSearchConfig* ui;
    int m_nMode = 0;
};
