#pragma once
// A small favourites site: root 200 "My Favorites" holding Doors (201) and Alpha (202),
// Alpha holding Night (203). Gate (1) has four live channels, Yard (2) two playback-only
// channels; Lobby (3, class 1) and Till (4, class 7) are left out of the channel pickers.
//   root
//     Alpha: Night (Gate-CH04), Gate-CH03, Yard-CH01
//     Doors: Gate-CH01, Gate-CH02

#include <QLineEdit>
#include <QPushButton>

#include "collect_panel.h"
#include "panel_fixture.h"

namespace FavouritesFixture {

// The id types of the signals, by name, as the program registers them.
inline void RegisterIdTypes()
{
    qRegisterMetaType<qlonglong>("CHN_ID");
    qRegisterMetaType<qlonglong>("ORG_ID");
    qRegisterMetaType<QList<qlonglong>>("QList<CHN_ID>");
}

inline CHN_ID Chn(int device, int number) { return MakeChnId(device, number); }

inline QByteArray Site(const QString& favourites = QString())
{
    const QString folders = favourites.isNull() ? QStringLiteral(R"(
        {"id": 201, "name": "Doors", "channels": [[1, 1], [1, 2]]},
        {"id": 202, "name": "Alpha", "channels": [[2, 1], [1, 3]]},
        {"id": 203, "parent": 202, "name": "Night", "channels": [[1, 4]]})")
                                                 : favourites;
    return QStringLiteral(R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [
            {"id": 1, "org": 100, "name": "Gate", "type": 1, "channels": [{"kind": 0, "count": 4, "cap": 1},
                                                                          {"kind": 2, "count": 1, "cap": 1}]},
            {"id": 2, "org": 100, "name": "Yard", "type": 1, "category": 4, "channels": [{"kind": 0, "count": 2, "cap": 2}]},
            {"id": 3, "org": 100, "name": "Lobby", "type": 1, "category": 1, "channels": [{"kind": 0, "count": 2, "cap": 1}]},
            {"id": 4, "org": 100, "name": "Till", "type": 1, "category": 7, "channels": [{"kind": 0, "count": 2, "cap": 1}]},
            {"id": 5, "org": 100, "name": "Van", "type": 1, "category": 5, "channels": [{"kind": 0, "count": 2, "cap": 3}]}],
        "favouritesRoot": 200,
        "favourites": [%1]})")
        .arg(folders)
        .toUtf8();
}

// The panel as the pages set it up, shown.
inline void Prepare(CollectPanel& panel, bool checkable, int mask)
{
    panel.SetCheckable(checkable);
    panel.SetChannelMask(mask);
    panel.InitTree(false, false, false);
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
}

inline int CallCount(const char* operation) { return int(SimControl::CallsOf(operation).size()); }

inline QStringList ArgsOf(const char* operation)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        out << QString::fromStdString(call.args);
    return out;
}

// The open in-place editor of the panel's view, or null.
inline QLineEdit* Editor(QWidget* panel)
{
    for (QLineEdit* edit : PanelFixture::View(panel)->viewport()->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

}  // namespace FavouritesFixture
