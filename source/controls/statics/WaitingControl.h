#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"
#include "framework/Scope.h"

#include <memory>
#include <vector>

/// Shows the skin's turning wheel while the host waits. Its window needs the style SS_BITMAP. It owns the pictures
/// of the wheel and sends nothing.
class VELA_CONTROLS_API CWaitingControl : public CStatic
{
    DECLARE_DYNAMIC(CWaitingControl)

public:
    CWaitingControl();
    ~CWaitingControl() override;

    /// The picture changes from the first tick on. While waiting, starts over.
    void StartWaiting();
    /// Leaves the control empty.
    void EndWaiting();
    BOOL IsWaiting() const { return m_timer.IsRunning(); }

    afx_msg void OnTimer(UINT_PTR id);

protected:
    /// Appends a PNG of the resource chain as a frame; an empty frame when it is missing.
    void AddImage(UINT id);
    void CleanImages() { m_frames.clear(); }
    void ReDraw();

    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    using Frame = std::shared_ptr<const CBitmap>;

    void ShowFrame(Frame frame);

    CWindowTimer m_timer;
    size_t m_current = 0;
    std::vector<Frame> m_frames;
    /// The static may be drawing this very bitmap, so it outlives CleanImages.
    Frame m_shown;
};
