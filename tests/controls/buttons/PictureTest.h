#pragma once

#include "framework/CommonControls.h"
#include "tests/controls/buttons/SquareIds.h"
#include "tests/support/ControlTest.h"

/// For controls that show the squares of SquareIds.h.
class CPictureTest : public CControlTest
{
protected:
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kBlue = RGB(0, 0, 255);
    static constexpr UINT kId = 7;

    static CString ToolText(const CToolTipCtrl& tips, int index)
    {
        wchar_t text[INFOTIPSIZE] = L"";
        TOOLINFO tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = text;
        tips.SendMessage(TTM_ENUMTOOLS, index, reinterpret_cast<LPARAM>(&tool));
        return text;
    }
};
