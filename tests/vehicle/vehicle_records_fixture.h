/*
 * Fills the site's SQLite store with vehicle records chosen by a test and helps to read back what
 * the record page makes of them. Rows or hand-made Row values describe the records, PictureBytes
 * and Undecodable supply their images, and ReplaceRecords writes them in place of the old ones.
 * PageWidgets then finds the controls of a page that is already built. For exported files,
 * ReadFile returns the raw bytes and ReadCsv splits the decoded text into records.
 */
#pragma once
// What the record page tests share: the site's vehicle records replaced by rows of the
// test's own, pictures made on the spot, the page's widgets by name and a CSV reader.
#include <QBuffer>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVariant>
#include <vector>

#include "control/sim_control.h"
#include "custom_edit.h"
#include "svc_vehicle.h"
#include "vehicle_record_page.h"

namespace VehicleRecordsFixture {

// The picture is encoded in memory, without a file. PNG keeps the fill colour exact, while "JPG"
// may shift it slightly, which matters when pixels are compared. If the format cannot be written
// the result is empty.
inline QByteArray PictureBytes(int width, int height, const char* format = "PNG", QColor colour = QColor(40, 120, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Begins like a JPEG but holds no image data. The length is given explicitly: 4 bytes, 10
// characters of text and the closing zero make 15.
inline QByteArray Undecodable()
{
    return QByteArray("\xff\xd8\xff\xe0 cut short", 15);
}

// One stored record; a null picture is stored as none (the scene: drawn by the stand-in).
struct Row {
    // The id also forms the stored file names: id 7 gives 7_scene.jpg and, when there is a photo,
    // 7_photo.png.
    int id = 0;
    int kind = kVehicleKindPassing;
    int secs = 0;
    QString camera = QStringLiteral("Gate");
    int cause = 0;
    QString plate = QStringLiteral("A12345");
    // By the text tables the default codes read Blue, Small Vehicle, Bus and White, with cause 0
    // as Robbed Vehicle and unit 0 as km/h.
    int plateColor = 4;
    int plateType = 1;
    int vehicleType = 1;
    int vehicleColor = 1;
    int speed = 60;
    int speedUnit = 0;
    QByteArray plateName;
    QByteArray platePic;
    QByteArray scene;
    QByteArray photo;
};

// The site's records replaced by rows, in one transaction.
inline bool ReplaceRecords(const std::vector<Row>& rows)
{
    bool ok = false;
    {
        // The connection has its own name, so it stays apart from other connections to the store.
        // The inner block ends the life of db and q before removeDatabase, which otherwise warns
        // that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("records_fixture"));
        db.setDatabaseName(SimControl::StorePath());
        if (db.open()) {
            QSqlQuery q(db);
            // Once a step fails, ok stays false and the later steps are skipped, including the
            // commit. Closing then discards the open transaction, so the old records survive a
            // failed insert.
            ok = db.transaction() && q.exec(QStringLiteral("DELETE FROM vehicle_records"));
            ok = ok
                && q.prepare(QStringLiteral(
                    "INSERT INTO vehicle_records (id, kind, chn, secs, camera, cause, plate, plate_color, plate_type,"
                    " vehicle_type, vehicle_color, speed, speed_unit, plate_pic_name, plate_pic, scene_name, scene,"
                    " photo_name, photo, task, plate_drawn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                    " ?, ?, 0, 0)"));
            for (const Row& r : rows) {
                // Binding is by position, so these 19 values must keep the order of the column
                // list; the last two columns are the literal zeros. The channel is 4294967297,
                // which needs the 64-bit literal. Missing pictures are bound as typed nulls and
                // become SQL NULL, while a missing plate or photo name is stored as an empty
                // value. The scene's name is written even when there is no scene.
                const QVariantList values{r.id, r.kind, (1LL << 32) | 1, r.secs, r.camera, r.cause, r.plate,
                    r.plateColor, r.plateType, r.vehicleType, r.vehicleColor, r.speed, r.speedUnit,
                    r.plateName.isNull() ? QByteArray("") : r.plateName,
                    r.platePic.isNull() ? QVariant(QVariant::ByteArray) : QVariant(r.platePic),
                    QStringLiteral("%1_scene.jpg").arg(r.id),
                    r.scene.isNull() ? QVariant(QVariant::ByteArray) : QVariant(r.scene),
                    r.photo.isNull() ? QStringLiteral("") : QStringLiteral("%1_photo.png").arg(r.id),
                    r.photo.isNull() ? QVariant(QVariant::ByteArray) : QVariant(r.photo)};
                // The statement is prepared once; each row overwrites the bindings of the one
                // before.
                for (int i = 0; i < values.size(); ++i)
                    q.bindValue(i, values[i]);
                ok = ok && q.exec();
            }
            ok = ok && db.commit();
        }
        db.close();
    }
    // Releasing the name lets the next call add the connection again.
    QSqlDatabase::removeDatabase(QStringLiteral("records_fixture"));
    return ok;
}

// count rows of the kind at secs, ids from 1, each with a decodable plate picture and a
// camera "Gate <id>".
inline std::vector<Row> Rows(int count, int kind, int secs)
{
    std::vector<Row> rows;
    // Encoded once, outside the loop; the rows share the bytes through QByteArray's implicit
    // sharing.
    const QByteArray plate = PictureBytes(176, 56, "JPG");
    for (int i = 1; i <= count; ++i) {
        Row r;
        r.id = i;
        r.kind = kind;
        // Higher ids are older: with secs 1000, id 1 gets 999 and id 3 gets 997. Sorted newest
        // first, the rows therefore appear in id order.
        r.secs = secs - i;
        r.camera = QStringLiteral("Gate %1").arg(i);
        r.plate = QStringLiteral("A%1").arg(10000 + i);
        r.plateName = QByteArray::number(i) + "_plate.jpg";
        r.platePic = plate;
        rows.push_back(r);
    }
    return rows;
}

// The page's widgets by the names they have after construction.
struct PageWidgets {
    // findChild gives null for a name that is not found and nothing is reported here, so a test
    // should check a pointer before relying on it. The page keeps ownership, and the pointers are
    // valid only while it lives.
    explicit PageWidgets(QWidget* page)
    {
        start = page->findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"));
        end = page->findChild<QDateTimeEdit*>(QStringLiteral("oEndTimeEdit"));
        name = page->findChild<QLineEdit*>(QStringLiteral("oNameEdit"));
        province = page->findChild<QComboBox*>(QStringLiteral("oplateBox"));
        plate = page->findChild<QLineEdit*>(QStringLiteral("oPlatelineEdit"));
        vehicleType = page->findChild<QComboBox*>(QStringLiteral("oVehicleTypeBox"));
        plateColor = page->findChild<QComboBox*>(QStringLiteral("oPlateCorBox"));
        vehicleColor = page->findChild<QComboBox*>(QStringLiteral("oVehicleCorBox"));
        cause = page->findChild<QComboBox*>(QStringLiteral("oConReasonBox"));
        perPage = page->findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
        table = page->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        total = page->findChild<QLabel*>(QStringLiteral("labelTotal"));
        pages = page->findChild<QLabel*>(QStringLiteral("totalNumberLable"));
        pageBox = page->findChild<CustomEdit*>(QStringLiteral("pageEdit"));
        home = page->findChild<QPushButton*>(QStringLiteral("FirstPage"));
        prev = page->findChild<QPushButton*>(QStringLiteral("PrevPage"));
        next = page->findChild<QPushButton*>(QStringLiteral("NextPage"));
        last = page->findChild<QPushButton*>(QStringLiteral("LastPage"));
        search = page->findChild<QPushButton*>(QStringLiteral("btnFirst"));
        show = page->findChild<QPushButton*>(QStringLiteral("btnHideVertical"));
        // The three date buttons share one object name and can be told apart only by their order.
        // With any other number of matches all three pointers stay null, so no button is taken for
        // another.
        const QList<QPushButton*> dates = page->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1"));
        if (dates.size() == 3) {
            today = dates[0];
            last7 = dates[1];
            last30 = dates[2];
        }
        detail = page->findChild<QWidget*>(QStringLiteral("oDetailForm"));
        // The frame is reached as the parent of the detail form, not by a name; it is null when
        // the form is absent or its parent is not a QFrame.
        detailFrame = detail ? qobject_cast<QFrame*>(detail->parentWidget()) : nullptr;
    }
    QDateTimeEdit* start = nullptr;
    QDateTimeEdit* end = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* province = nullptr;
    QLineEdit* plate = nullptr;
    QComboBox* vehicleType = nullptr;
    QComboBox* plateColor = nullptr;
    QComboBox* vehicleColor = nullptr;
    QComboBox* cause = nullptr;
    QComboBox* perPage = nullptr;
    QTableWidget* table = nullptr;
    QLabel* total = nullptr;
    QLabel* pages = nullptr;
    CustomEdit* pageBox = nullptr;
    QPushButton* home = nullptr;
    QPushButton* prev = nullptr;
    QPushButton* next = nullptr;
    QPushButton* last = nullptr;
    QPushButton* search = nullptr;
    QPushButton* show = nullptr;
    QPushButton* today = nullptr;
    QPushButton* last7 = nullptr;
    QPushButton* last30 = nullptr;
    QWidget* detail = nullptr;
    QFrame* detailFrame = nullptr;
};

// Minimal RFC 4180 reader: records of fields, quotes doubled inside quoted fields.
inline QList<QStringList> ReadCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    // While set, commas and newlines belong to the field. The line a,"b ""x"", c" gives two
    // fields: a, and b "x", c.
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The next character decides: a second quote stands for one literal quote and is
            // skipped, a single one closes the quoted part.
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
        } else if (c == '\n') {
            // Only a newline outside quotes completes a record, so the text is expected to end
            // with one. A carriage return counts as an ordinary character and stays in the field.
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return records;
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // The marker makes an unreadable file differ from an empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace VehicleRecordsFixture
