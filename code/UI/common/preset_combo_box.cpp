#include "preset_combo_box.h"

#include <QSignalBlocker>
#include <list>

#include "svc_manager.h"

PresetComboBox::PresetComboBox(CHN_ID channel, QWidget* parent) : QComboBox(parent), m_channel(channel) {}

PresetComboBox::~PresetComboBox() = default;

void PresetComboBox::showPopup()
{
    Refill();
    QComboBox::showPopup();
}

void PresetComboBox::Refill()
{
    const int chosen = currentIndex() >= 0 ? currentData(Qt::UserRole).toInt() : 0;

    std::list<CResourceBean> presets;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->PtzGetPresetList(m_channel, presets);  // a failure leaves the list empty

    int keep = -1;
    {
        // The refill itself is no change of choice: nobody hears of it.
        const QSignalBlocker blocker(this);
        clear();
        addItem(QStringLiteral(" "), 0);
        if (chosen == 0)
            keep = 0;
        for (const CResourceBean& preset : presets) {
            const int number = static_cast<int>(preset.lNumber);
            if (number == chosen)
                keep = count();
            addItem(QStringLiteral("%1[%2]").arg(QString::number(number), QString::fromUtf8(preset.strName.c_str())),
                    number);
        }
        setCurrentIndex(keep >= 0 ? keep : -1);
    }
    // The chosen preset is gone: fall back to the blank entry, and say so.
    if (keep < 0)
        setCurrentIndex(0);
}
