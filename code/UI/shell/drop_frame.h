#pragma once
// An area of the home page that takes the drops of module buttons and tells whether a
// button was moved within it or brought from the other area.

#include <QFrame>

#include "module_btn.h"

class QMimeData;

class DropFrame : public QFrame
{
    Q_OBJECT
public:
    explicit DropFrame(QWidget* parent = nullptr);

    // Emits drop_start_changepos or drop_start for a module drag; returns whether it did.
    bool HandleDrop(const QMimeData* data);

signals:
    void drop_start(PAGE_BTN_E);
    void drop_start_changepos(PAGE_BTN_E);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
