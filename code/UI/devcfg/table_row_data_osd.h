#pragma once
// One row of the OSD line table: its number cell, the area selector and the content
// selector with its editor. The table owns the item and the widgets once they are
// placed; the row object (owned by the dialog) only wires them and remembers the row's
// last content text.

#include <QObject>
#include <QString>

class CustomComboBox;
class CustomLineEdit;
class QTableWidgetItem;

class TableRowDataOsd : public QObject
{
    Q_OBJECT
public:
    explicit TableRowDataOsd(qulonglong rowId);
    ~TableRowDataOsd() override;

    // An empty item (data -1), then "Area1" ... with data 0 ...
    void SetAreaItems(int count);
    // The items of the first count codes, in their order; codes outside 1 to 24 skipped.
    void SetContentItems(const unsigned int* codes, int count);

    QTableWidgetItem* Item() const { return m_pItem; }
    CustomComboBox* AreaCombo() const { return m_pAreaCombo; }
    CustomComboBox* ContentCombo() const { return m_pContentCombo; }
    CustomLineEdit* ContentEdit() const { return m_pContentEdit; }
    const QString& Content() const { return m_strContent; }
    void SetContent(const QString& text) { m_strContent = text; }

    // The text of a content kind; empty for a code without one.
    static QString ContentKindText(int code);
    static constexpr int kCustomKind = 1;
    static constexpr int kLastKind = 24;

signals:
    void signalSelectRow(int row);
    void signalContentChanged();

public slots:
    void onRowPressed();
    void slotContentChanged();
    void onContentEdited();

private:
    bool IsItemText(const QString& text) const;

    QTableWidgetItem* m_pItem;
    CustomComboBox* m_pAreaCombo;
    CustomComboBox* m_pContentCombo;
    CustomLineEdit* m_pContentEdit;
    QString m_strContent;
    qulonglong m_nRowId;
};
