#include "controls/statics/WaitingControl.h"

#include "controls/statics/Backdrop.h"
#include "frame/TeskResourceManager.h"
#include "framework/MessageMap.h"
#include "framework/PngImage.h"
#include "xui/waiting/WaitingIds.h"

IMPLEMENT_DYNAMIC(CWaitingControl, CStatic)

BEGIN_MESSAGE_MAP(CWaitingControl, CStatic)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kFramePeriodMs = 100;
} // namespace

CWaitingControl::CWaitingControl() : m_timer(kFrameTimer) {}

CWaitingControl::~CWaitingControl()
{
    if (m_shown)
        ShowFrame(nullptr);
}

void CWaitingControl::StartWaiting()
{
    CleanImages();
    const CTeskResourceManager resources(kSkinModule);
    for (UINT id = IDB_WAITING_1; id <= IDB_WAITING_8; ++id)
        AddImage(id);
    m_current = 0;
    m_timer.Start(m_hWnd, kFramePeriodMs);
}

void CWaitingControl::EndWaiting()
{
    m_timer.Stop();
    ShowFrame(nullptr);
    CleanImages();
    ReDraw();
}

void CWaitingControl::AddImage(UINT id)
{
    const auto frame = std::make_shared<CPngImage>();
    frame->Load(id);
    m_frames.push_back(frame);
}

void CWaitingControl::ShowFrame(Frame frame)
{
    const auto handleOf = [](const Frame& f) { return f ? f->GetSafeHandle() : nullptr; };
    const auto replaced =
        reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(handleOf(frame))));
    // Some statics draw a copy of a bitmap with alpha, which is ours to delete once they hand it back.
    if (replaced && replaced != handleOf(m_shown))
        ::DeleteObject(replaced);
    m_shown = std::move(frame);
}

void CWaitingControl::ReDraw()
{
    InvalidateWithBackdrop(*this);
}

void CWaitingControl::OnTimer(UINT_PTR id)
{
    if (!m_frames.empty())
    {
        m_current = (m_current + 1) % m_frames.size();
        ShowFrame(m_frames[m_current]);
        ReDraw();
    }
    CStatic::OnTimer(id);
}

void CWaitingControl::OnDestroy()
{
    // The static does not delete the picture that it was given last, so it would be lost with the window.
    if (IsWaiting())
        EndWaiting();
    CStatic::OnDestroy();
}
