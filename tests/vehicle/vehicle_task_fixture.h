/*
 * Covers both ends of a vehicle task: TaskDlgFields reaches the dialog's input fields, while
 * AddTask, StoredTask and StoredTasks write and read tasks through the service. A test can so
 * change a task in the dialog and compare it with what was stored. PngBytes and WriteFile produce
 * the photo files that a replaced file chooser hands to the dialog.
 */
#pragma once
// What the vehicle task tests share: the dialog's fields by name, stored tasks, and
// pictures written to files for the photo chooser.

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "client_codes.h"
#include "custom_edit.h"
#include "map_pic_add.h"
#include "svc_manager.h"
#include "svc_vehicle.h"
#include "vehicle_config_dlg.h"

// The pointers belong to the dialog and go with it. A missing field stays null, which Complete()
// reports, so call that before relying on them.
struct TaskDlgFields {
    explicit TaskDlgFields(QWidget* dlg)
        : name(dlg->findChild<CustomEdit*>("oNameEdit")),
          province(dlg->findChild<QComboBox*>("PlateNumBox")),
          plate(dlg->findChild<QLineEdit*>("PlateNumEdit")),
          cause(dlg->findChild<QComboBox*>("reasonBox")),
          remarks(dlg->findChild<QTextEdit*>("discript_textEdit")),
          tile(dlg->findChild<MapPicAdd*>("widget")),
          ok(Bar(dlg)->findChild<QPushButton*>("btnOk")),
          cancel(Bar(dlg)->findChild<QPushButton*>("btnCancel"))
    {
        // The date fields are found by class and told apart by order, start first. Unless there
        // are exactly two, both stay null.
        const QList<CustomDateTimeEdit*> dates = dlg->findChildren<CustomDateTimeEdit*>();
        if (dates.size() == 2) {
            start = dates[0];
            end = dates[1];
        }
    }
    // The OK and Cancel bar (the calendars hold buttons of the same names).
    static QWidget* Bar(QWidget* dlg)
    {
        QWidget* bar = dlg->findChild<QWidget*>("PanelBackgroud2_4");
        // Falling back to the dialog keeps the constructor from searching on a null pointer.
        return bar ? bar : dlg;
    }
    bool Complete() const { return name && province && plate && cause && remarks && tile && ok && cancel && start && end; }

    CustomEdit* name;
    QComboBox* province;
    QLineEdit* plate;
    QComboBox* cause;
    QTextEdit* remarks;
    MapPicAdd* tile;
    QPushButton* ok;
    QPushButton* cancel;
    CustomDateTimeEdit* start = nullptr;
    CustomDateTimeEdit* end = nullptr;
};

inline std::list<CVehicleTaskInfo> StoredTasks()
{
    std::list<CVehicleTaskInfo> tasks;
    Svc()->VehicleGetTaskList(tasks);
    return tasks;
}

inline CVehicleTaskInfo StoredTask(int id)
{
    CVehicleTaskInfo task;
    // The return code is dropped, so a failed lookup is not reported to the caller.
    Svc()->VehicleGetTaskInfo(id, task);
    return task;
}

inline QStringList Provinces()
{
    std::list<std::string> list;
    Svc()->VehicleGetPlateProvince(list);
    QStringList out;
    for (const std::string& p : list)
        out << QString::fromUtf8(p.c_str());
    return out;
}

// Stores a task; its id, -1 when refused.
inline int AddTask(const QString& name, const QString& plate, int enable = 1, int cause = 1,
    const QByteArray& photo = QByteArray())
{
    CVehicleTaskInfo task;
    task.nEnable = enable;
    task.strName = name.toStdString();
    task.strPlate = plate.toStdString();
    // The task spans 3600 seconds, one hour.
    task.nStart = 1780000000;
    task.nEnd = 1780003600;
    task.nCause = cause;
    task.strRemarks = "from the test";
    task.baPhoto = photo;
    // The id is read from the same structure after the call, as the service assigns it there.
    return Svc()->VehicleAddTaskInfo(task) == 0 ? task.nId : -1;
}

inline QByteArray PngBytes(int width, int height, QColor colour = QColor(30, 120, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes bytes to path, padded with zeros to size when size is larger; false on failure.
inline bool WriteFile(const QString& path, QByteArray bytes, int size = 0)
{
    // Padding brings a small picture to a chosen byte size: 300 bytes with size 2,097,153 get
    // 2,096,853 zeros. A smaller size does not shorten the data.
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
