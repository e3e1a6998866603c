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

WallAxis WallScene::AxisX() const
{
    WallAxis a;
    a.maxPos = m_lMaxXPos;
    a.content = GetContentWidth();
    a.real = m_lRealWidth;
    a.count = m_oWallInfo.nCols;
    a.ledPitch = m_oWallInfo.nLedPitch != 0;
    a.pitch = m_oWallInfo.nLedWidth;
    a.last = m_oWallInfo.nLastColWidth;
    return a;
}

WallAxis WallScene::AxisY() const
{
    WallAxis a;
    a.maxPos = m_lMaxYPos;
    a.content = GetContentHeight();
    a.real = m_lRealHeight;
    a.count = m_oWallInfo.nRows;
    a.ledPitch = m_oWallInfo.nLedPitch != 0;
    a.pitch = m_oWallInfo.nLedHeight;
    a.last = m_oWallInfo.nLastRowHeight;
    a.isY = true;
    return a;
}

void WallScene::OnScreen2PosX(const int& px, qint32& pos)
{
    pos = WallScreenToPos(AxisX(), px);
}

void WallScene::OnScreen2PosY(const int& px, qint32& pos)
{
    pos = WallScreenToPos(AxisY(), px);
}

void WallScene::OnPos2Screen(const QRect& area, QRect& rect)
{
    rect = WallRectToScreen(AxisX(), AxisY(), area);
}

void WallScene::OnPos2Pixel(const QRect& area, QRect& rect)
{
    rect = WallRectToPixel(AxisX(), AxisY(), area);
}

void WallScene::OnPixel2Pos(const QRect& pixels, QRect& area)
{
    area = WallPixelToRect(AxisX(), AxisY(), pixels);
}
