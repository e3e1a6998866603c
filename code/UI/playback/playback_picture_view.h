#pragma once
// The picture list of the playback page: channels with the pictures found on this
// computer. A chosen picture is asked for with picture_preview; the viewer's current
// picture is selected back through PictureChanged. GUI thread only.

#include <QModelIndex>
#include <QWidget>
#include <map>

#include "svc_player.h"

namespace Ui {
class PlaybackPictureView;
}
class TreeModel;
class TreeViewEx;

using ChannelSnapMap = std::map<CHN_ID, SNAP_LIST>;

class PlaybackPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackPictureView(QWidget* parent = nullptr);
    ~PlaybackPictureView() override;

    // Keeps a copy of the search result and rebuilds the list.
    void SetPictures(ChannelSnapMap& pictures);
    void ClearPictures();

    TreeViewEx* View() const;
    TreeModel* Model() const { return m_model; }

signals:
    // Show the channel's picture at this index of its list.
    void picture_preview(CHN_ID channel, int index);

public slots:
    // Selects the node of the channel's picture at index (the last of equal pictures).
    void PictureChanged(CHN_ID channel, int index);

private slots:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex index);

private:
    void RebuildTree();
    void Choose(const QModelIndex& index);

    Ui::PlaybackPictureView* ui;
    TreeModel* m_model = nullptr;
    ChannelSnapMap m_pictures;
};
