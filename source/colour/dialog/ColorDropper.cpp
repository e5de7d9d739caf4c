/*
 * The enabled droppers form a linked list, with m_pCurrentColorDropper as its top and m_below
 * leading to the one enabled before. Colours, mouse moves and sample size questions go to the top
 * dropper alone; with an empty list they do nothing or answer false or -1.
 */
#include "colour/dialog/ColorDropper.h"

#include <utility>

CColorDropper* CColorDropper::m_pCurrentColorDropper = nullptr;
SCOLORMOUSE CColorDropper::m_oMouse{};
bool CColorDropper::m_bMouseMove = false;

CColorDropper::~CColorDropper()
{
    WithdrawColorDropper();
}

bool CColorDropper::EnableColorDropper(bool enable)
{
    if (enable)
    {
        if (m_enabled)
            return false;
        m_below = std::exchange(m_pCurrentColorDropper, this);
        m_enabled = true;
        return true;
    }
    if (!m_enabled)
        return true;
    if (m_pCurrentColorDropper != this)
        return false;
    WithdrawColorDropper();
    return true;
}

void CColorDropper::WithdrawColorDropper()
{
    if (!m_enabled)
        return;
    if (m_pCurrentColorDropper == this)
        m_pCurrentColorDropper = m_below;
    // With three enabled, withdrawing the middle one links the third to the first. If this dropper
    // was the top, no link to it is found.
    for (CColorDropper* above = m_pCurrentColorDropper; above; above = above->m_below)
        if (above->m_below == this)
        {
            above->m_below = m_below;
            break;
        }
    // Cleared so that it can be enabled again, and so that a second withdrawal, as from the
    // destructor, does nothing.
    m_below = nullptr;
    m_enabled = false;
}

void CColorDropper::SetActiveColor(COLORREF colour, short value, bool left)
{
    CColorDropper* top = m_pCurrentColorDropper;
    if (!top)
        return;
    // Set before the call, so the handler can already ask LeftButtonPressed.
    top->m_leftButton = left;
    if (left)
        top->OnColorDropper(colour, value);
    else
        top->OnColorDropperRight(colour, value);
}

void CColorDropper::HookOnMouseMove(POINT point, SQPOINT precise)
{
    if (m_pCurrentColorDropper)
        m_pCurrentColorDropper->OnColorDropperMouseMove(point, precise);
}

bool CColorDropper::HookWantMouseMove()
{
    return m_pCurrentColorDropper && m_pCurrentColorDropper->WantColorDropperMouseMove();
}

int CColorDropper::GetSampleSize()
{
    return m_pCurrentColorDropper ? m_pCurrentColorDropper->SampleSize() : -1;
}

void CColorDropper::SetSColorMouse(POINT first, POINT second, SQPOINT firstPrecise, SQPOINT secondPrecise,
                                   UINT firstFlags, UINT secondFlags)
{
    m_oMouse = {first, second, firstPrecise, secondPrecise, firstFlags, secondFlags};
}
