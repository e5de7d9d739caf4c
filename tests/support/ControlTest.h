#pragma once

#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/WinApp.h"
#include "gallery/host/Notifications.h"
#include "gallery/host/SampleHost.h"
#include "tests/support/Printers.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// The application of a test. Its profile starts empty, and an exception out of a handler fails the test.
class CTestApp : public CWinApp
{
public:
    CTestApp();

    int DoMessageBox(const wchar_t* text, UINT type) override;
    void WinHelp(DWORD_PTR topic, UINT command) override { helpRequests.push_back({topic, command}); }
    void ProcessWndProcException(std::exception_ptr exception, const MSG& message) override;

    /// Message boxes are not shown, only recorded and answered.
    int messageBoxAnswer = IDOK;
    std::vector<CString> messageBoxes;
    std::vector<UINT> messageBoxTypes;
    std::vector<std::pair<DWORD_PTR, UINT>> helpRequests;
    /// When set, receives exceptions instead.
    std::function<void(std::exception_ptr)> onException;
};

/// An active, empty dialog of about 700 by 490 pixels that records what its children tell it. It is the main window.
class CTestParent : public CDialog
{
public:
    CTestParent();

    /// Adds a static control as a template would, last in the tab order.
    CWnd& AddPlaceholder(UINT id, const CRect& rect) { return AddControl(WC_STATIC, id, rect); }
    /// Adds a visible system control in the dialog's font.
    CWnd& AddControl(const wchar_t* className, UINT id, const CRect& rect, DWORD style = 0, const wchar_t* text = L"");

    /// The names (see SNotification::Name) heard since the last call, with spaces between: "EN_UPDATE EN_CHANGE".
    /// With an id, only those of that control.
    std::string TakeNotifications(int id = 0);

    /// Called for each notification before it is handled or reflected. A result answers it.
    std::function<std::optional<LRESULT>(const SNotification&)> onNotification;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    std::vector<std::pair<int, std::string>> m_heard;
};

/// Fails a test that leaves a window, the mouse capture or a reference to an object of the host behind.
class CLeftoverCheck
{
public:
    ~CLeftoverCheck();
};

/// The fixture for everything that has a window. Controls that are members of a derived fixture, or local to the
/// test, end before the parent. A test must be able to run twice in one process: see Supervisor.cpp.
class CControlTest : public testing::Test
{
protected:
    CControlTest();
    ~CControlTest() override;

    /// The colour at a client point, once pending paints are done.
    COLORREF PixelAt(const CWnd& window, CPoint point);
    /// The colours of a client rectangle, row by row; of the whole client area without one.
    std::vector<COLORREF> PixelsOf(const CWnd& window, std::optional<CRect> area = {});
    /// The smallest client rectangle that holds every pixel of a colour.
    CRect BoundsOf(const CWnd& window, COLORREF colour);

    CLeftoverCheck leftovers;
    CTestApp app;
    CSampleHost host;
    CUser user;
    CTestParent parent;
};
