#include "controls/combos/PretranslateComboBox.h"

#include "frame/KeyDelivery.h"
#include "framework/MessageMap.h"

IMPLEMENT_DYNAMIC(CPretranslateComboBox, CXUIComboBox)

BEGIN_MESSAGE_MAP(CPretranslateComboBox, CXUIComboBox)
END_MESSAGE_MAP()

BOOL CPretranslateComboBox::PreTranslateMessage(MSG* message)
{
    const WPARAM key = message->wParam;
    const bool isDigit = (key >= '0' && key <= '9') || (key >= VK_NUMPAD0 && key <= VK_NUMPAD9);
    if (message->message == WM_KEYDOWN && isDigit)
        return DeliverAtOnce(*message);
    return CXUIComboBox::PreTranslateMessage(message);
}
