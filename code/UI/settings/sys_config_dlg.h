#pragma once
// The client settings dialog. Not built yet: a modal dialog that shows its title and
// says so, opening on the page it was given.

#include <QDialog>

class SysConfigDlg : public QDialog
{
    Q_OBJECT
public:
    SysConfigDlg(int page, QWidget* parent = nullptr);

    int StartPage() const { return m_page; }

private:
    int m_page;
};
