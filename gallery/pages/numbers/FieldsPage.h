#pragma once

#include "gallery/Page.h"
#include "numedit/field/QNumEdit.h"
#include "xui/Metrics.h"

/// A page of numeric fields. The log calls each by the label before it, and shows its text.
class CFieldsPage : public CGalleryPage
{
public:
    using CGalleryPage::CGalleryPage;

protected:
    // A field takes its sizes in pixels, so they are the host's to scale.
    const int m_sliderWidth = XUIScale(CQNumEdit::kDefaultSliderWidth);
    const int m_meterHeight = XUIScale(5);

    CString Describe(const SNotification& notification) const override
    {
        const auto* field = dynamic_cast<CQNumEdit*>(GetDlgItem(notification.SenderId()));
        if (!field)
            return {};
        CString label = field->GetWindow(GW_HWNDPREV)->GetWindowText();
        label.Replace(L"&", L"");
        constexpr int kLongestText = 40;
        return CString::Formatted(L"%s %s \"%s\"", label, notification.Name(),
                                  field->GetWindowText().Left(kLongestText));
    }
};
