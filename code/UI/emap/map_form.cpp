#include "map_form.h"

MapForm::MapForm(QWidget* parent) : PlaceholderPage(tr("E-map"), parent) { }

bool MapForm::LocateChnOnMap(CHN_ID chn)
{
    m_lastChn = chn;
    ++m_locateCount;
    return m_found;
}
