// A small window in the main window's bottom-right corner that offers the newest update message.
#pragma once

#include "controls/statics/Hyperlink2.h"
#include "framework/FrameWnd.h"
#include "framework/Scope.h"
#include "host/Messaging.h"

/// Shows the newest message of the messaging system's category "Update" that the user has not turned down, in the
/// system's own view of one message, above a link that turns it down for good and closes the window. Turned-down ids
/// are kept upper-cased in the profile, "UpdateMessages", "IgnoredMessages", between "|" signs.
///
/// It owns itself and ends with its window. `m_pThis` is the window shown last, null once that one is gone; the host
/// uses the static Show and Close.
class VELA_CONTROLS_API CUpdateMessageWindow : public CFrameWnd
{
public:
    /// False, and no window, when there is nothing to show, or the body's width or height is not from 1 to 4,096.
    static bool Show(IMessagingSystem* messaging);
    /// Ends the window shown last.
    static void Close();

    /// The id of the message to show, upper-cased; empty for none.
    static CString PickUpdateMessage(IMessagingSystem* messaging);

    static CUpdateMessageWindow* m_pThis;

    /// The link's id, and the height of the strip below the message that the link is centred in.
    static constexpr UINT kLinkId = 101;
    static constexpr int kLinkHeight = 30;

    const CString& GetMessageId() const { return m_messageId; }
    HWND GetView() const { return m_view; }

protected:
    CUpdateMessageWindow() = default;
    ~CUpdateMessageWindow() override;

    /// Makes the window, hidden, with that client size in the main window's bottom-right corner.
    bool CreateFor(const CString& title, const CSize& clientSize);
    void InternalShow(const CString& messageId, IMessagingSystem* messaging, const CRect& viewRect);
    bool MouseIsInOurWindow() const;

    /// The link's click comes here before the link could act on it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnTimer(UINT_PTR id);
    void OnNoThanks();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kCloseTimer = 100;

    void EndWindow();

    CWindowTimer m_closeTimer{kCloseTimer};
    int m_displaySeconds = -1;
    DWORD m_shownTime = 0;
    DWORD m_lastTick = 0;
    CHyperlink2 m_link;
    HWND m_view = nullptr;
    CString m_messageId;
};

/// Whether the id stands whole between the "|" signs of a turned-down list; both upper-cased.
bool IsTurnedDown(const CString& list, const CString& id);
