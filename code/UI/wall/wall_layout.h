#pragma once
// The bar of four icon buttons under a binding grid: Unbind All, Bind All, Splice and
// Unsplice. The host connects the buttons (through ui) and picks which show. GUI thread only.

#include <QWidget>

namespace Ui {
class WallLayout;
}

class WallLayout : public QWidget
{
    Q_OBJECT
public:
    explicit WallLayout(QWidget* parent = nullptr);
    ~WallLayout() override;

    // Unbind All and Bind All shown, Splice and Unsplice hidden.
    void ShowBindButtons();
    // Splice when not spliced, Unsplice when spliced, both enabled by bEnabled; neither when
    // not supported. The binding buttons hide in every case.
    void ShowSpliceButtons(bool bSupported, bool bSpliced, bool bEnabled);

    Ui::WallLayout* ui;
};
