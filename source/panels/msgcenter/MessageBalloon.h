// A balloon that the host shows beside a point of the screen for a while.
#pragma once

#include "frame/Api.h"
#include "framework/FrameWnd.h"
#include "framework/MFCButton.h"
#include "framework/Scope.h"
#include "host/Messaging.h"
#include "panels/msgcenter/BalloonLayout.h"

struct ICommandExecutionContext;

/// The balloon's close button: the visual manager's caption close button on the balloon's face.
class CMessageBalloonButton : public CMFCButton
{
protected:
    void OnDrawBorder(CDC* dc, CRect& client, UINT state) override;
};

/// A small pop-up that stands beside a point of the screen for some seconds: a title over a wrapped text with the
/// information icon, or a title over the messaging system's view of the current messages, whose callback it then is.
/// It closes when its time is up, though not while a modal dialog of the host or the message archive runs; a click on
/// it sends its command to the main window.
///
/// It owns itself and ends with its window. `m_pThis` is the balloon shown last, null once that one is gone; the host
/// uses the static Show and Close.
class VELA_CONTROLS_API CMessageBalloon : public CFrameWnd, public IMessageCallback
{
public:
    /// Null when the balloon could not be made. `charsPerLine` of 0 counts as 1.
    static CMessageBalloon* Show(CPoint anchor, CString title, CString text, UINT seconds, UINT_PTR commandId,
                                 int above, UINT charsPerLine, DWORD textColour, DWORD faceColour);
    /// Colours of -1 are the system's tool-tip colours.
    static CMessageBalloon* Show(CPoint anchor, CString title, ICommandExecutionContext* context,
                                 IMessagingSystem* messaging, CSize size, UINT seconds, UINT_PTR commandId, int above,
                                 DWORD textColour, DWORD faceColour);
    /// Ends the balloon shown last.
    static void Close();

    static CMessageBalloon* m_pThis;

    /// Takes over the messaging system's view and callback.
    virtual void SetPMS(ICommandExecutionContext* context, IMessagingSystem* messaging, CSize& size);

    // IMessageCallback
    bool OnCommandInvoked(const wchar_t* command, const wchar_t* argument, const wchar_t* text, HWND window) override;
    bool OnOnlineFeatureChanged() override { return true; }
    void OnMessageChanged(IXMLDOMNode*) override {}
    /// Runs the archive; the balloon stays until it has ended.
    bool OnInvokeMessageArchive(HWND window) override;
    bool OnInvokeMessagePreferences(HWND) override { return false; }
    bool OnPushMessageToBeDisplayed(const wchar_t*, eIPM_PUSH_DISPLAY_TYPE, long, long, bool, HWND) override
    {
        return false;
    }
    void OnCloseWindow(const wchar_t*) override {}

    const CRect& GetTextRect() const { return m_layout.text; }
    const CRect& GetTitleRect() const { return m_layout.title; }
    HWND GetView() const { return m_view; }

protected:
    CMessageBalloon(CString title, CString text, UINT seconds, UINT_PTR commandId, int above, DWORD textColour,
                    DWORD faceColour, CRect windowRect, bool withPointer);
    ~CMessageBalloon() override;

    /// Shows the balloon on top, without activating it, for its time.
    void MakeVisisble();
    void OnCancel();

    BOOL PreCreateWindow(CREATESTRUCT& creation) override;
    void PostNcDestroy() override;

    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    afx_msg void OnCloseButton() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kCloseTimer = 100;

    /// A new balloon with its window, shown by the caller; null when the window could not be made.
    static CMessageBalloon* Make(CString title, CString text, UINT seconds, UINT_PTR commandId, int above,
                                 DWORD textColour, DWORD faceColour, CRect windowRect);
    CRect LayOut(CSize client);
    bool ShapeWindow();

    CWindowTimer m_closeTimer{kCloseTimer};
    bool m_archiveOpen = false;
    /// A close asked for while the archive runs, done once it has ended.
    bool m_closeDeferred = false;
    bool m_withPointer;
    int m_above;
    SBalloonLayout m_layout;
    CRect m_windowRect;
    CString m_title;
    CString m_text;
    CRgn m_pointerRegion;
    CRgn m_bodyRegion;
    CWnd m_owner;
    COLORREF m_textColour;
    COLORREF m_faceColour;
    UINT m_seconds;
    UINT_PTR m_commandId;
    ICommandExecutionContext* m_context = nullptr;
    IMessagingSystem* m_messaging = nullptr;
    HWND m_view = nullptr;
    CMessageBalloonButton m_closeButton;
};
