#include "live_form.h"

LiveForm::LiveForm(int screen, QWidget* parent) : PlaceholderPage(tr("Live View"), parent), m_nScreen(screen) {}

void LiveForm::GetCurView(CViewBean& view) { view = m_view; }

void LiveForm::RecoverHistory(std::list<CHN_ID>& ids)
{
    m_history = ids;
    ++m_historyCount;
}

void LiveForm::OnPlayView(CViewBean& view)
{
    m_view = view;
    ++m_playCount;
}
