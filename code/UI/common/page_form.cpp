#include "page_form.h"

namespace {

int s_deferDepth = 0; // GUI thread only

} // namespace

PageForm::PageForm(QWidget* parent) : WaitTaskWidget(parent, true, false) {}

PageForm::DeferBuilding::DeferBuilding() { ++s_deferDepth; }

PageForm::DeferBuilding::~DeferBuilding() { --s_deferDepth; }

void PageForm::BuildNowOrLater()
{
    // Only top-level pages wait: a page inside a dialog or another page is built with it.
    m_built = s_deferDepth == 0 || parentWidget() != nullptr;
    if (m_built)
        BuildPage();
}

void PageForm::EnsureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    BuildPage();
    if (m_initPending) {
        m_initPending = false;
        InitPage();
    }
    PageBuilt();
}

void PageForm::InitForUser()
{
    if (m_built) {
        InitPage();
    } else {
        m_initPending = true;
        InitWhileWaiting();
    }
}
