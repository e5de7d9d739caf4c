#include "controls/statics/StaticPng.h"

#include "framework/MessageMap.h"

IMPLEMENT_DYNAMIC(CStaticPng, CStatic)

BEGIN_MESSAGE_MAP(CStaticPng, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CStaticPng::SetImage(HINSTANCE module, UINT id)
{
    m_image.LoadPNG(module, id);
    Invalidate();
}

void CStaticPng::OnPaint()
{
    CPaintDC dc(this);
    m_image.DrawImage(&dc, 0, 0);
}

BOOL CStaticPng::OnEraseBkgnd(CDC* dc)
{
    if (const CWnd* parent = GetParent())
    {
        const LRESULT brush = parent->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc->m_hDC),
                                                  reinterpret_cast<LPARAM>(m_hWnd));
        dc->FillRect(GetClientRect(), reinterpret_cast<HBRUSH>(brush));
    }
    return CStatic::OnEraseBkgnd(dc);
}
