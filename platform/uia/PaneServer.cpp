#include "uia/PaneServer.h"

#include "uia/Provider.h"

namespace
{
constexpr CONTROLTYPEID kUiaPaneControl = 50033;

class CPaneProvider final : public TUiaProvider<>
{
public:
    CPaneProvider(CUiaBaseWinPaneServer&, HWND window) : TUiaProvider(window, EKind::Window) {}

private:
    bool Offers(PATTERNID) override { return false; }
    VARIANT Property(PROPERTYID property) override
    {
        return property == UIA_ControlTypePropertyId ? IntVariant(kUiaPaneControl) : VARIANT{};
    }
};
} // namespace

LRESULT CUiaBaseWinPaneServer::UiaOnGetObject(WPARAM wParam, LPARAM lParam)
{
    const HWND window = UiaGetHwnd();
    if (!CUiaProvider::IsAskedFor(lParam) || !window)
        return kUiaNotHandled;
    return m_link.Get<CPaneProvider>(*this, window).AnswerGetObject(wParam, lParam);
}
