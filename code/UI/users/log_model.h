#pragma once
// The operation-log table of the log page: time, user and the entry text built from
// the entry's text code, parameters, module, type and result. The page owns the list.

#include <QList>
#include <QStringList>

#include "model_ex.h"
#include "svc_session.h"

class LogModel : public ModelEx
{
    Q_OBJECT
public:
    LogModel(TableViewEx* view, QList<CLogBean>* logs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The time and user columns of an entry, made harmless (TxtLogStr::ShownText).
    static QString TimeText(const CLogBean& log);
    static QString UserText(const CLogBean& log);
    // The description column of an entry, its texts made harmless the same way.
    static QString EntryText(const CLogBean& log);
    // The description the export writes: the table's, result and reason included.
    static QString ExportText(const CLogBean& log);
    // QString::arg over several values: the lowest-numbered placeholder left takes the
    // next value. All are replaced in one pass, so a "%1" inside a value stays as it is,
    // and a value without a placeholder is dropped without a warning.
    static QString Fill(const QString& text, const QStringList& values);

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CLogBean>* m_logs;
};
