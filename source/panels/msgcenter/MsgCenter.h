// What the command panel calls of the message centre, which lives below the panel.
#pragma once

#include "framework/Controls.h"
#include "panels/tabs/OutlookTab.h"

class CCommandPanel;
struct ICommandExecutionContext;
struct IMessagingSystem;
struct ITlxVela;

/// The window below the command panel that holds the messaging system's view of the current messages.
class VELA_CONTROLS_API CMsgCenter : public CStatic
{
public:
    CMsgCenter();
    ~CMsgCenter() override;

    /// Shows that system's view of the current messages, closing the earlier view.
    virtual void SetMessagingSystem(IMessagingSystem* messaging);
    virtual void UpdateMessagingSystem(IMessagingSystem* messaging);
};

/// The last entry of the tab stack: opens and closes the message centre and shows its archive. It keeps the open
/// state from one run of the host to the next.
class VELA_CONTROLS_API CMsgCenterTab : public COutlookTab
{
public:
    CMsgCenterTab();

    void Draw(CXCachedImage* image, bool measure) override;
    CPageElement* HitTest(CPoint point) override;
    CPageElement* GetHighlighted() override;
    /// Shows or hides the toggle button.
    virtual void SetMinButton(bool show);
    virtual void Init(ICommandExecutionContext* context, IMessagingSystem* messaging, ITlxVela* tlx,
                      CCommandPanel* panel);

    virtual void ToggleOpen();
    virtual bool IsOpen() const;
    virtual void ShowArchive();
};
