#pragma once

#include <QObject>

// The pane's context-menu actions; built with the pane-control work.
class ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QObject* parent = nullptr);
    ~ActionManager() override;
};
