#pragma once
// "Manual Snapshot": the pictures just taken, three tiles a row; the operator keeps
// some of them in a chosen folder and format, or copies one to the clipboard. Showing
// the dialog asks its creator for the captures (start_Snap); every capture still
// shown is deleted when the dialog closes. GUI thread only.

#include <QList>
#include <QString>

#include "dialog_ex.h"

namespace Ui {
class ManualSnap;
}

class ManualSnapItem;

class ManualSnap : public DialogEx
{
    Q_OBJECT
public:
    // format: the snapshot settings' picture format, 0 BMP, 1 JPEG.
    ManualSnap(int format, QWidget* parent);
    ~ManualSnap() override;

    const QList<ManualSnapItem*>& Items() const { return m_lstItems; }
    QString CaptureFolder() const { return m_strCaptureFolder; }
    Ui::ManualSnap* GetForm() const { return ui; }

signals:
    void start_Snap();

public slots:
    void OnGetSnapItem(QString& file);
    void OnSetSelectAll(int state);
    void on_btnsaveselected_clicked();
    void OnSetItemFormat(bool checked);
    void SetItemMarks();
    void CheckSelectAll(int state);
    void DeletePicture();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::ManualSnap* ui;
    QList<ManualSnapItem*> m_lstItems;
    int m_nRow = 0;
    int m_nColumn = 0;
    QString m_strCaptureFolder;
};
