#pragma once
// Small decoder sites for the wall configuration tests: decoders with output channels of
// given format lists, loaded into the stand-in (fresh per case through TestSite).
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "../trees/panel_fixture.h"
#include "tree_item.h"

namespace WallConfigFixture {

// One decoder: id, name, type code, state and its output groups as JSON arrays of
// formats, each group "count" outputs ("[20, 2, 13]x2").
inline QString Decoder(int id, const QString& name, int type, int status, const QStringList& outputs)
{
    QStringList groups;
    for (const QString& g : outputs) {
        const int x = g.lastIndexOf(QLatin1Char('x'));
        groups << QStringLiteral(R"({"kind": 1, "outFormats": %1, "outFormat": 20, "layouts": [0], "count": %2})")
                      .arg(g.left(x), g.mid(x + 1));
    }
    return QStringLiteral(R"({"id": %1, "org": 100, "name": "%2", "category": 1, "type": %3, "status": %4,
        "channels": [%5]})")
        .arg(id)
        .arg(name)
        .arg(type)
        .arg(status)
        .arg(groups.join(QStringLiteral(", ")));
}

inline bool LoadDecoders(const QTemporaryDir& dir, const QStringList& decoders, const QString& walls = QString())
{
    const QString json = QStringLiteral(R"({"orgs": [{"id": 100, "name": "Site"}], "devices": [%1]%2})")
                             .arg(decoders.join(QStringLiteral(", ")),
                                 walls.isEmpty() ? QString() : QStringLiteral(R"(, "walls": [%1])").arg(walls));
    return PanelFixture::LoadSite(dir, json.toUtf8());
}

// Every node of the panel's tree: a device as its name and icon file, an output as
// "  device.number" with "*" when bound.
inline QStringList TreeLines(QWidget* panel)
{
    QStringList out;
    TreeModel* model = PanelFixture::Model(panel);
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex dev = model->index(r, 0);
        auto* node = static_cast<TreeItem*>(dev.internalPointer());
        out << node->bean.name + QLatin1Char(' ') + node->icon.section(QLatin1Char('/'), -1);
        for (int c = 0; c < model->rowCount(dev); ++c) {
            auto* out1 = static_cast<TreeItem*>(model->index(c, 0, dev).internalPointer());
            const qlonglong id = out1->bean.IdValue();
            out << QStringLiteral("  %1.%2").arg(id & 0xFFFFFFFF).arg(id >> 32)
                    + (out1->marks.isEmpty() ? QString() : QStringLiteral("*"));
        }
    }
    return out;
}

inline int LogCount(const QString& text)
{
    int n = 0;
    for (const QString& line : SimControl::LogLines())
        n += line.contains(text) ? 1 : 0;
    return n;
}

} // namespace WallConfigFixture
