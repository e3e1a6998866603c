#pragma once
// The chooser of the spots and zones a rubber band selected: every row ticked, "Live
// View" or "Playback" ends it; the caller reads the ticked ids and the button.

#include <QList>

#include "dialog_ex.h"
#include "svc_emap.h"
#include "svc_types.h"

namespace Ui {
class MapSelList;
}

class MapSelList : public DialogEx
{
    Q_OBJECT
public:
    // Choices: live view, playback, neither (closed from the title bar).
    static constexpr int kChoiceLive = 0;
    static constexpr int kChoicePlayback = 1;
    static constexpr int kChoiceNone = 2;

    MapSelList(const QList<CEmapPointBean>& elements, QWidget* parent = nullptr);
    ~MapSelList() override;

    const QList<COMMON_ID>& GetCheckedIds() const { return m_checkedIds; }
    int GetChoice() const { return m_choice; }

private slots:
    void on_btnLive_clicked();
    void on_btnPlayback_clicked();

private:
    void CollectChecked();

    Ui::MapSelList* ui;
    QList<COMMON_ID> m_checkedIds;
    int m_choice = kChoiceNone;
};
