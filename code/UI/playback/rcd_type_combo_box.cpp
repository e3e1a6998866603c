/*
 * Shows a two-level tree in a combo box by letting one QTreeWidget serve as both its model and its
 * pop-up view. The constructor joins the two and then fills the tree, storing each type's value in
 * the user role.
 */
#include "rcd_type_combo_box.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "playback_types.h"

RcdTypeComboBox::RcdTypeComboBox(QWidget* parent) : QComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    // The model must be set before the view: setView gives the view the combo's model if they
    // differ, and a QTreeWidget does not accept a foreign model.
    setModel(m_pTree->model());
    setView(m_pTree);
    InitItems();
}

void RcdTypeComboBox::InitItems()
{
    // Removes the old items, so a repeated call does not double the list.
    m_pTree->clear();
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);

    struct Group {
        QString text;
        int value;
        QList<QPair<QString, int>> items;
    };
    const QList<Group> groups = {
        {tr("Normal Recording Playback"), PLAYBACK_TYPE_NORMAL, {}},
        {tr("Smart Recording Playback"), PLAYBACK_TYPE_SMART, {}},
        {tr("Event Recording Playback"),
         PLAYBACK_TYPE_EVENT,
         {{tr("Motion Detection"), PLAYBACK_TYPE_EVENT_MOTION},
          {tr("Alarm Input"), PLAYBACK_TYPE_EVENT_ALARM_IN},
          {tr("Video Loss"), PLAYBACK_TYPE_EVENT_VIDEO_LOSS}}},
        {tr("VCA Recording Playback"),
         PLAYBACK_TYPE_VCA,
         {{tr("Audio Detection"), PLAYBACK_TYPE_VCA_AUDIO},
          {tr("Face Detection"), PLAYBACK_TYPE_VCA_FACE},
          {tr("Cross Line Detection"), PLAYBACK_TYPE_VCA_CROSS_LINE},
          {tr("Intrusion Detection"), PLAYBACK_TYPE_VCA_INTRUSION},
          {tr("Defocus Detection"), PLAYBACK_TYPE_VCA_DEFOCUS},
          {tr("Scene Change"), PLAYBACK_TYPE_VCA_SCENE_CHANGE},
          {tr("Auto Tracking"), PLAYBACK_TYPE_VCA_AUTO_TRACKING}}},
    };
    // A group with an empty item list, such as the normal type, becomes a plain top-level row.
    for (const Group& group : groups) {
        auto* top = new QTreeWidgetItem(m_pTree);
        top->setText(0, group.text);
        top->setData(0, Qt::UserRole, group.value);
        for (const auto& item : group.items) {
            auto* child = new QTreeWidgetItem(top);
            child->setText(0, item.first);
            child->setData(0, Qt::UserRole, item.second);
        }
    }
    // Comes after the fill because it expands the items present at that moment.
    m_pTree->expandAll();
}
