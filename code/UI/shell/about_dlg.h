#pragma once
// The "About" dialog: product name, version, a build line revealed by a double-click
// on the version, the mobile-app block and the legal notice.

#include "dialog_ex.h"

class QLabel;

namespace Ui {
class AboutDlg;
}

class AboutDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);
    ~AboutDlg() override;

    Ui::AboutDlg* Form() const { return ui; }
    // The legal-notice label, or null when there is no notice.
    QLabel* NoticeLabel() const { return m_notice; }

    // Constants of the build.
    static QString BuildName();
    static QString BuildLine();

public slots:
    void openUrl(const QString& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::AboutDlg* ui;
    QLabel* m_notice = nullptr;
};
