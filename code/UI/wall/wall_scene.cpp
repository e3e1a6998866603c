#include "wall_scene.h"

#include "svc_common_util.h"

WallScene::WallScene(bool bLoadCurScene, QWidget* parent)
    : WaitTaskWidget(parent, true, false), m_bLoadCurScene(bLoadCurScene)
{
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor("#1b2738")));
    setPalette(pal);
}

WallScene::~WallScene() = default;

void WallScene::SetWallInfo(CVideoWallInfo& oWall, CKVJCapability& oCap)
{
    m_lMaxXPos = oWall.nCols * kWallUnitsPerScreen;
    m_lMaxYPos = oWall.nRows * kWallUnitsPerScreen;
    m_oWallInfo = oWall;
    m_oCap = oCap;
    if (oWall.nLedPitch) {
        m_lRealWidth = oWall.nLedWidth * (oWall.nCols - 1) + oWall.nLastColWidth;
        m_lRealHeight = oWall.nLedHeight * (oWall.nRows - 1) + oWall.nLastRowHeight;
    } else {
        int w = 1;
        int h = 1;
        if (CCommonUtil::GetRealPixel(oWall.nOutFormat, w, h) != 0) {
            m_lRealWidth = w * oWall.nCols;
            m_lRealHeight = h * oWall.nRows;
        }
    }
    update();
}

int WallScene::GetContentWidth() const
{
    return WallContentSize(width(), height(), m_lRealWidth, m_lRealHeight, m_oWallInfo.nCols, m_oWallInfo.nRows)
        .width();
}

int WallScene::GetContentHeight() const
{
    return WallContentSize(width(), height(), m_lRealWidth, m_lRealHeight, m_oWallInfo.nCols, m_oWallInfo.nRows)
        .height();
}

WallAxis WallScene::Axis(bool isY) const
{
    const CVideoWallInfo& w = m_oWallInfo;
    WallAxis a;
    a.maxPos = isY ? m_lMaxYPos : m_lMaxXPos;
    a.content = isY ? GetContentHeight() : GetContentWidth();
    a.real = isY ? m_lRealHeight : m_lRealWidth;
    a.count = isY ? w.nRows : w.nCols;
    a.ledPitch = w.nLedPitch != 0;
    a.pitch = isY ? w.nLedHeight : w.nLedWidth;
    a.last = isY ? w.nLastRowHeight : w.nLastColWidth;
    a.isY = isY;
    return a;
}

void WallScene::OnScreen2PosX(const int& px, qint32& pos)
{
    pos = WallScreenToPos(Axis(false), px);
}

void WallScene::OnScreen2PosY(const int& px, qint32& pos)
{
    pos = WallScreenToPos(Axis(true), px);
}

void WallScene::OnPos2Screen(const QRect& area, QRect& rect)
{
    rect = WallRectToScreen(Axis(false), Axis(true), area);
}

void WallScene::OnPos2Pixel(const QRect& area, QRect& rect)
{
    rect = WallRectToPixel(Axis(false), Axis(true), area);
}

void WallScene::OnPixel2Pos(const QRect& pixels, QRect& area)
{
    area = WallPixelToRect(Axis(false), Axis(true), pixels);
}
