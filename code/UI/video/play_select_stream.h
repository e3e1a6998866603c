#pragma once
// The modal "Select Stream" dialog: main, sub or third stream for channels sent
// somewhere at once. The caller reads GetStream() after an accepted run.

#include "dialog_ex.h"

namespace Ui {
class PlaySelectStream;
}

class PlaySelectStream : public DialogEx
{
    Q_OBJECT
public:
    explicit PlaySelectStream(QWidget* parent = nullptr);
    ~PlaySelectStream() override;

    // 0 main, 1 sub, 2 third.
    int GetStream() const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::PlaySelectStream* ui;
};
