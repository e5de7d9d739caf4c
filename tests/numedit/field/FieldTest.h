#pragma once

#include "numedit/field/QNumEdit.h"
#include "numedit/field/QneButton.h"
#include "numedit/field/QneEdit.h"
#include "numedit/field/QneSpinner.h"
#include "tests/support/ControlTest.h"

/// A numeric field between two buttons in the tab order. Its meter's track is 100 pixels long, from x = 1.
class CFieldTest : public CControlTest
{
protected:
    static constexpr UINT kBefore = 100;
    static constexpr UINT kField = 101;
    static constexpr UINT kAfter = 102;
    static constexpr int kMeterRow = 27;

    struct SOptions
    {
        double minimum = 0;
        double maximum = 100;
        double value = 50;
        EQneMode mode = kQneWhole;
        int timeoutMs = 0;
        EQneType type = kQneLinear;
        VQnePainter* painter = nullptr;
        XUIControlStyle style = XUIControlStyle::Classic;
    };

    /// Replaces the field and its neighbours, and leaves the focus on the one before it.
    template <class Field = CQNumEdit>
    Field& Show(const SOptions& o)
    {
        parent.onNotification = nullptr;
        field.reset();
        while (CWnd* child = parent.GetWindow(GW_CHILD))
            child->DestroyWindow();
        parent.AddControl(WC_BUTTON, kBefore, CRect(10, 10, 90, 40), WS_TABSTOP).SetFocus();
        parent.AddPlaceholder(kField, CRect(200, 100, 302, 130));
        parent.AddControl(WC_BUTTON, kAfter, CRect(10, 50, 90, 80), WS_TABSTOP);
        parent.TakeNotifications();
        field = std::make_unique<Field>();
        EXPECT_TRUE(field->Create(kField, &parent, o.minimum, o.maximum, o.value, o.painter, -1, 4, o.timeoutMs, o.type,
                                  o.mode, /*showMeter=*/true, /*notify=*/true, o.style));
        user.Settle();
        EXPECT_EQ(Heard(), "");
        return static_cast<Field&>(*field);
    }

    /// With all the text selected.
    template <class Field = CQNumEdit>
    Field& ShowFocused(const SOptions& options)
    {
        Field& shown = Show<Field>(options);
        user.Type(L"{Tab}");
        EXPECT_EQ(Heard(), "EN_SETFOCUS");
        return shown;
    }

    std::string Heard() { return parent.TakeNotifications(kField); }
    CString Text() const { return field->GetWindowText(); }
    CQneEdit& Edit() const { return *field->GetEditControl(); }
    CQneSlider* Slider() const { return field->GetButtonControl()->GetSlider(); }

    void PressMeter(int x)
    {
        user.MoveTo(*field, CPoint(x, kMeterRow));
        user.Press();
    }
    void PressButton()
    {
        user.MoveTo(*field->GetButtonControl());
        user.Press();
    }
    void ClickSpinner(bool up)
    {
        const CRect rect = field->GetSpinControl()->GetClientRect();
        // A held arrow repeats, and on a busy machine a real click is held for long enough.
        const LPARAM point = MAKELPARAM(rect.Width() / 2, up ? 2 : rect.bottom - 3);
        field->GetSpinControl()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        if (field)
            field->GetSpinControl()->SendMessage(WM_LBUTTONUP, 0, point);
    }

    std::unique_ptr<CQNumEdit> field;
};
