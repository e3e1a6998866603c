#pragma once
// A page whose real content is not built yet: it shows its title and "not built yet"
// and counts the page operations the main window calls, for the tests of the window.

#include <QString>

#include "page_form.h"

class PlaceholderPage : public PageForm
{
    Q_OBJECT
public:
    PlaceholderPage(const QString& title, QWidget* parent);

    void InitPage() override { ++m_initCount; }
    void OnPageShow() override { ++m_showCount; }
    void OnPageClose() override { ++m_closeCount; }

    int InitCount() const { return m_initCount; }
    int ShowCount() const { return m_showCount; }
    int CloseCount() const { return m_closeCount; }

private:
    int m_initCount = 0;
    int m_showCount = 0;
    int m_closeCount = 0;
};
