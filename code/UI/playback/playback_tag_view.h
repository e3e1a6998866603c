#pragma once
// The recording-tag list of the playback page: channels with the tags of one day, each
// with a play button.

#include <QDate>
#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <map>

#include "svc_player.h"

namespace Ui {
class PlaybackTagView;
}
class TreeModel;
class TreeViewEx;

using ChannelTagMap = std::map<CHN_ID, RECORDTAG_LIST>;

class PlaybackTagView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackTagView(QWidget* parent = nullptr);
    ~PlaybackTagView() override;

    void SetSearchType(int type) { m_searchType = type; }
    // The tags strictly between the first and last second of the date.
    void SetTags(CHN_ID channel, QDate date, RECORDTAG_LIST& tags, int source);
    void ClearTags();
    void GetTags(ChannelTagMap& out) const;
    // The current tag; without one a notice asks for it and false is returned.
    bool GetSelectedTag(CPlaybackTagInfo& out);
    // The next rebuild makes this tag current.
    void SelectAddedTag(CPlaybackTagInfo& tag);

    // "channel$tag id$local time" and back.
    static QString MakeNodeId(const CPlaybackTagInfo& tag);
    static CPlaybackTagInfo ReadNodeId(const QString& id, const QString& name);

    TreeViewEx* View() const;
    TreeModel* Model() const { return m_model; }

public slots:
    void OnFilter(QString text);

signals:
    void playRecTag(N_TIME_T time);
    void clear_search();

private slots:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);

private:
    void RebuildTree();
    void Activate(const QModelIndex& index);

    Ui::PlaybackTagView* ui;
    TreeModel* m_model = nullptr;
    ChannelTagMap m_tags;
    int m_searchType = 0;
    QString m_idToSelect;
};
