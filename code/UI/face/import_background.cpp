#include "import_background.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QThread>
#include <list>

#include "bounded_line_reader.h"
#include "csv_text.h"
#include "face_lib_form.h"
#include "face_lib_member_dlg.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "svc_result_codes.h"
#include "txt_err_code.h"

namespace {

const char* const kImportWorkerLogSource = "code/UI/face_importdlg";

const int kErrEmptyIdNo = 2103;
const int kErrPicTooLarge = 2097;
const int kRowNameRefused = ImportBackground::kNameRefused;
// The record limit: a line, or a record whose quoted field runs over several lines, is
// not read past this many bytes.
const int kMaxRecordBytes = ImportBackground::kMaxRecordBytes;

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Reads a photo file; only a regular file is read, and never more than the limit allows.
int ReadPic(const QString& path, QByteArray& bytes)
{
    const int read = CCommonUtil::ReadRegularFile(path, ImportBackground::kMaxPicBytes, bytes);
    if (read == CCommonUtil::FileTooLarge)
        return kErrPicTooLarge;
    return read == CCommonUtil::FileOk ? 0 : SVC_ERR_IO;
}

// The file is in the local 8-bit encoding, or in UTF-8 after a byte-order mark, as a
// text stream would read it.
QTextCodec* CodecOf(bool utf8)
{
    return utf8 ? QTextCodec::codecForName("UTF-8") : QTextCodec::codecForLocale();
}

QString Decode(const QByteArray& bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : QTextCodec::codecForLocale()->toUnicode(bytes);
}

const char kUtf8Mark[] = "\xef\xbb\xbf";

// The two-byte units of a first line looked at for UTF-16 without a byte-order mark.
const int kLineUnitsLooked = 256;

// UTF-16 without a byte-order mark: a NUL in every other byte of the first line (of the
// units looked at), little- or big-endian, and never in the other half.
bool Utf16WithoutMark(const QByteArray& head)
{
    for (int high = 0; high < 2; ++high) {
        int units = 0;
        bool other = true;
        for (int at = 0; at + 1 < head.size(); at += 2, ++units) {
            const char zero = head.at(at + high);
            const char low = head.at(at + 1 - high);
            if (zero != 0 || low == 0) {
                other = false;
                break;
            }
            if ((low == '\n' || low == '\r') && units >= 2)
                break; // an empty first line decides nothing: the next is looked at
        }
        if (other && units >= 2)
            return true;
    }
    return false;
}

// A record that holds only separators: a blank row as a spreadsheet writes it.
bool OnlySeparators(const QByteArray& record)
{
    for (char c : record)
        if (c != ',' && c != ' ' && c != '\t')
            return false;
    return true;
}

} // namespace

bool ImportBackground::SplitCsv(const QString& record, QStringList& fields)
{
    fields.clear();
    QString field;
    bool quoted = false;
    bool start = true;  // at the start of a field: only there a quote opens a quoted field
    for (int i = 0; i < record.size(); ++i) {
        const QChar c = record.at(i);
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < record.size() && record.at(i + 1) == QLatin1Char('"'))
                field += record.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
            start = true;
            continue;
        } else if (start && c == QLatin1Char('"')) {
            quoted = true;
        } else {
            field += c;
        }
        start = false;
    }
    fields << field;
    return !quoted;
}

int ImportBackground::LackingColumn(const QStringList& header, const QStringList& cells)
{
    for (int col = 0; col < 9; ++col) {
        const int pos = header.indexOf(FaceLibForm::GetTemplateColName(col));
        if (pos >= cells.size())
            return col;
    }
    return -1;
}

QString ImportBackground::EncodingProblem(QIODevice& file, const std::atomic<bool>* stop)
{
    const QByteArray head = file.peek(kLineUnitsLooked * 2);
    if (head.startsWith(QByteArray("\xff\xfe\0\0", 4)) || head.startsWith(QByteArray("\0\0\xfe\xff", 4)))
        return tr("The file is saved as UTF-32 text; please save it as UTF-8 and import it again.");
    if (head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff") || Utf16WithoutMark(head))
        return tr("The file is saved as UTF-16 text; please save it as UTF-8 and import it again.");
    const bool utf8 = head.startsWith(kUtf8Mark);
    QTextCodec* codec = CodecOf(utf8);
    QTextDecoder decoder(codec, QTextCodec::ConvertInvalidToNull);
    QByteArray chunk;
    for (;;) {
        if (stop && *stop)
            return QString();
        chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            break;
        decoder.toUnicode(chunk);
        if (decoder.hasFailure())
            break;
    }
    // A character cut off at the end counts too.
    if (decoder.hasFailure() || decoder.needsMoreData())
        return tr("The file holds bytes that are not %1 text; please save it as %1 and import it again.")
            .arg(QString::fromLatin1(codec->name()));
    return QString();
}

int ImportBackground::ParseCell(int col, const QString& text, CFaceInfo& member, const QString& folder)
{
    switch (col) {
    case 0:
        member.strName = Utf8(text);
        if (!FaceLibMemberDlg::NameProblem(text).isEmpty())
            return kRowNameRefused;
        break;
    case 1:
        member.nGender = text == QLatin1String("0") ? 1 : 0;
        break;
    case 2:
        member.strBirth = Utf8(text);
        break;
    case 3:
        member.strCountry = Utf8(text);
        break;
    case 4:
        member.strProvince = Utf8(text);
        break;
    case 5:
        member.strCity = Utf8(text);
        break;
    case 6:
        member.nIdType = text.toInt();
        break;
    case 7:
        if (text.isEmpty())
            return kErrEmptyIdNo;
        member.strIdNo = Utf8(text);
        break;
    case 8: {
        member.strPicName = CCommonUtil::GetFileName(text.toLocal8Bit().toStdString());
        QByteArray bytes;
        const int ret
            = ReadPic(folder.isEmpty() || QDir::isAbsolutePath(text) ? text : QDir(folder).filePath(text), bytes);
        if (ret != 0)
            return ret;
        member.baPic = bytes;
        break;
    }
    default:
        break;
    }
    return 0;
}

int ImportBackground::ParseRow(
    const QStringList& header, const QStringList& cells, CFaceInfo& member, const QString& folder)
{
    for (int col = 0; col < 9; ++col) {
        const int pos = header.indexOf(FaceLibForm::GetTemplateColName(col));
        if (pos < 0 || pos >= cells.size())
            continue;
        const int ret = ParseCell(col, cells.at(pos), member, folder);
        if (ret != 0)
            return ret;
    }
    std::list<CCustomProperty> props;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->GetAllCustomProperty(props);
    for (const CCustomProperty& prop : props) {
        if (prop.nEnable != 1)
            continue;
        const QString name = QString::fromUtf8(prop.strName.c_str());
        // The template writes a name a spreadsheet would take for a formula behind an
        // apostrophe; a spreadsheet may keep it or drop it.
        int pos = header.indexOf(name);
        if (pos < 0 && CsvLooksLikeFormula(name))
            pos = header.indexOf(QLatin1Char('\'') + name);
        if (pos < 0 || pos >= cells.size())
            continue;
        member.mapProperty.emplace(prop.lId, Utf8(cells.at(pos)));
    }
    return 0;
}

void ImportBackground::ParseShownCells(const QStringList& header, const QStringList& cells, CFaceInfo& member)
{
    for (int col = 0; col < 8; ++col) {
        const int pos = header.indexOf(FaceLibForm::GetTemplateColName(col));
        if (pos >= 0 && pos < cells.size())
            ParseCell(col, cells.at(pos), member);
    }
}

ImportBackground::ImportBackground(QObject* parent) : QObject(parent) {}

ImportBackground::~ImportBackground()
{
    QMutexLocker lock(&m_sentMutex);
    qDeleteAll(m_sent);
    m_sent.clear();
}

void ImportBackground::TakeFailedRow(CFaceInfo* member)
{
    QMutexLocker lock(&m_sentMutex);
    m_sent.remove(member);
}

int ImportBackground::Percent(qint64 read, qint64 size)
{
    if (size <= 0)
        return 0;
    // Below 100 until the end, which alone turns the dialog idle: also after the last
    // row and when the file changed under the reader.
    return int(qBound<qint64>(0, read * 100 / size, 99));
}

void ImportBackground::OnStopImport()
{
    m_bStop = true;
}

QString ImportBackground::RecordFailure(int status)
{
    if (status == BoundedLineReader::Unclosed)
        return tr("The row has a quote that is not closed.");
    return tr("The row is longer than %1 KB.").arg(kMaxRecordBytes / 1024);
}

void ImportBackground::FailRow(const CFaceInfo& member, const QString& reason)
{
    // The rest only counted: the dialog's table stays bounded whatever the file holds.
    if (++m_failedRows > kMaxListedRows)
        return;
    auto* copy = new CFaceInfo(member);
    {
        QMutexLocker lock(&m_sentMutex);
        m_sent.insert(copy);
    }
    emit show_error_msg(copy, reason);
}

void ImportBackground::OnImportFile(int libId, const QString& path)
{
    QFile file(path);
    // Only a regular file: a pipe or a device could block this thread, and the dialog
    // waits for it when it closes.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        emit set_progress(100);
        emit show_error_msg(tr("Please select a valid file."));
        if (CServiceManager* svc = CServiceManager::GetInstance())
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kImportWorkerLogSource, __LINE__,
                QStringLiteral("Open file [%1] failed").arg(path));
        return;
    }
    if (m_bStop) {
        file.close();
        return;
    }
    m_failedRows = 0;
    // Refused once, before any row: a file read in another encoding fails every row.
    const QString encoding = EncodingProblem(file, &m_bStop);
    if (m_bStop) {
        file.close();
        return;
    }
    if (!encoding.isEmpty() || !file.seek(0)) {
        emit set_progress(100);
        emit show_error_msg(encoding.isEmpty() ? tr("Please select a valid file.") : encoding);
        file.close();
        return;
    }
    BoundedLineReader reader(file);
    QByteArray raw;
    QStringList header;
    BoundedLineReader::Status status = BoundedLineReader::Whole;
    const bool utf8 = file.peek(3) == kUtf8Mark;
    reader.SkipBlankLines();
    bool headed = reader.ReadRecord(raw, kMaxRecordBytes, &status);
    if (headed && utf8) {
        raw.remove(0, 3);
        if (raw.isEmpty() && status == BoundedLineReader::Whole) {
            reader.SkipBlankLines();
            headed = reader.ReadRecord(raw, kMaxRecordBytes, &status);
        }
    }
    if (headed)
        SplitCsv(Decode(raw, utf8), header);
    reader.SkipBlankLines();
    if (header.isEmpty() || (status == BoundedLineReader::Whole && reader.AtEnd())) {
        emit set_progress(100);
        emit show_error_msg(tr("Empty file."));
        file.close();
        return;
    }
    // A header that failed is listed like a row; the columns it names within the limit
    // still count.
    if (status != BoundedLineReader::Whole) {
        CFaceInfo member;
        ParseShownCells(header, header, member);
        FailRow(member, RecordFailure(status));
    }
    const qint64 size = file.size();
    const QString folder = QFileInfo(path).absolutePath();
    CServiceManager* svc = CServiceManager::GetInstance();
    int shown = -1;
    for (;;) {
        // Blank lines are no rows.
        reader.SkipBlankLines();
        if (reader.AtEnd()) {
            file.close();
            if (m_failedRows > kMaxListedRows)
                emit unlisted_rows(m_failedRows - kMaxListedRows);
            emit set_progress(100);
            emit show_error_msg(tr("Import finished."));
            return;
        }
        if (m_bStop) {
            file.close();
            return;
        }
        reader.ReadRecord(raw, kMaxRecordBytes, &status);
        QStringList cells;
        SplitCsv(Decode(raw, utf8), cells);
        const int percent = Percent(reader.Position(), size);
        // Only a higher percentage: the bar would not move for the same one, and a record
        // read again after an open quote must not take it back.
        if (percent > shown) {
            shown = percent;
            emit set_progress(percent);
        }

        CFaceInfo member;
        if (status != BoundedLineReader::Whole) {
            // Only what identifies the row: the photo of a failed record is not read.
            ParseShownCells(header, cells, member);
            FailRow(member, RecordFailure(status));
            continue;
        }
        if (OnlySeparators(raw))
            continue; // a blank row of a spreadsheet
        const int lacking = LackingColumn(header, cells);
        if (lacking >= 0) {
            ParseShownCells(header, cells, member);
            FailRow(member, tr("The row has no cell for the column \"%1\".").arg(FaceLibForm::GetTemplateColName(lacking)));
            continue;
        }
        int ret = ParseRow(header, cells, member, folder);
        if (ret == kRowNameRefused) {
            FailRow(member, FaceLibMemberDlg::NameProblem(QString::fromUtf8(member.strName.c_str(), int(member.strName.size()))));
            continue;
        }
        if (ret != 0) {
            FailRow(member, TxtErrCode::GetInstance()->GetErrorText(ret));
            continue;
        }
        if (m_bStop) {
            file.close();
            return;
        }
        if (svc->FaceProcessPic(member) != 0) {
            FailRow(member, tr("Failed to parse image."));
            continue;
        }
        if (m_bStop) {
            file.close();
            return;
        }
        ret = svc->FaceImport(libId, member);
        if (ret != 0)
            FailRow(member, TxtErrCode::GetInstance()->GetErrorText(ret));
    }
}
