#pragma once

#include "frame/Api.h"
#include "xui/SkinnedWindows.h"

/// A skinned combo box that gets the digit keys even when a parent or an accelerator has a use for them. It sends its
/// parent what any combo box sends.
class VELA_CONTROLS_API CPretranslateComboBox : public CXUIComboBox
{
    DECLARE_DYNAMIC(CPretranslateComboBox)

public:
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    DECLARE_MESSAGE_MAP()
};
