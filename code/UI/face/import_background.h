#pragma once
// The member import worker: lives in a thread of its own and reads the import file row
// by row, handing each member to the service.
//   auto* worker = new ImportBackground(nullptr);
//   worker->moveToThread(thread);
//   connect(dlg, &Dlg::import_file, worker, &ImportBackground::OnImportFile);   // queued
//   connect(dlg, &Dlg::stop_import, worker, &ImportBackground::OnStopImport, Qt::DirectConnection);
// Reading one row alone:
//   CFaceInfo member;
//   QStringList cells;
//   ImportBackground::SplitCsv(line, cells);
//   const int ret = ImportBackground::ParseRow(header, cells, member, csvFolder);
// 0: the row gave a member; otherwise the result code of the first column that failed.

#include <QIODevice>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <atomic>

#include "svc_face.h"

class ImportBackground : public QObject
{
    Q_OBJECT
public:
    // Largest photo accepted, in bytes.
    static const qint64 kMaxPicBytes = 524288;
    // The record limit: a longer line or record fails, read no further than this.
    static const int kMaxRecordBytes = 64 * 1024;
    // ParseRow's own code for a name the member dialog refuses (not a result code).
    static const int kNameRefused = -1;
    // Failed rows sent to the dialog; the rest are counted (unlisted_rows).
    static const int kMaxListedRows = 1000;

    explicit ImportBackground(QObject* parent = nullptr);
    // Frees the failed-row copies that were sent but never taken.
    ~ImportBackground() override;

    // Fills the member from the row's cells found through the header cells: the fixed
    // columns in order, then the enabled attributes' columns.
    // A relative picture path is found from folder (the import file's).
    static int ParseRow(
        const QStringList& header, const QStringList& cells, CFaceInfo& member, const QString& folder = QString());
    // The text columns (0 to 7) of a row that is not imported, to show it by; no photo.
    static void ParseShownCells(const QStringList& header, const QStringList& cells, CFaceInfo& member);
    // The first fixed column (0 to 8) the header names and the row has no cell for, or -1.
    static int LackingColumn(const QStringList& header, const QStringList& cells);
    // Why the file cannot be read as text in the encoding the import reads it in (UTF-16,
    // or bytes that do not decode), or an empty text. Reads the device to its end.
    static QString EncodingProblem(QIODevice& file, const std::atomic<bool>* stop = nullptr);
    // Reads one fixed column (0 to 8) into the member.
    static int ParseCell(int col, const QString& text, CFaceInfo& member, const QString& folder = QString());
    // The fields of one CSV record: a field starting with a quote is quoted and may hold
    // commas, doubled quotes and line breaks; a quote anywhere else is a plain character.
    // False when a quoted field is still open at the end.
    static bool SplitCsv(const QString& record, QStringList& fields);

    // Clears the stop flag; called by the thread that sends import_file, before it does,
    // so that a stop asked for before the import starts is not lost.
    void ArmImport() { m_bStop = false; }
    // The receiver of show_error_msg(CFaceInfo*,QString) takes the copy it was sent; a
    // copy never taken is freed with the worker.
    void TakeFailedRow(CFaceInfo* member);
    // Percentage of bytes read: 64-bit arithmetic, below 100 while rows remain.
    static int Percent(qint64 read, qint64 size);

signals:
    // A message about the whole import.
    void show_error_msg(const QString& text);
    // A failed row: a heap copy of its member and the reason.
    void show_error_msg(CFaceInfo* member, const QString& reason);
    void set_progress(int percent);
    // The failed rows beyond kMaxListedRows, counted at the end of the import.
    void unlisted_rows(qint64 count);

public slots:
    // The whole import of a file into a library, on the worker's thread.
    void OnImportFile(int libId, const QString& path);
    // Any thread: the import under way stops at its next test.
    void OnStopImport();

private:
    // The reason of a record the reader did not give whole (a BoundedLineReader::Status).
    static QString RecordFailure(int status);
    void FailRow(const CFaceInfo& member, const QString& reason);

    std::atomic<bool> m_bStop{false};
    qint64 m_failedRows = 0;  // in the import under way
    QMutex m_sentMutex;
    QSet<CFaceInfo*> m_sent;  // failed-row copies sent and not yet taken
};
