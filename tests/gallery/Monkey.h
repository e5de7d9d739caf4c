#pragma once

#include "gallery/GalleryWindow.h"
#include "tests/support/User.h"

#include <random>
#include <string>
#include <vector>

/// Random mouse and keyboard input on the gallery's page and on whatever the page opens.
class CMonkey
{
public:
    CMonkey(CUser& user, CGalleryWindow& gallery, unsigned seed);

    /// Does one thing, and may leave a button down.
    void Act();
    /// Presses on something and moves, to leave a drag under way. Off captions, for a drag that the page's closing
    /// is to end: Wine's loop for moving a window outlives the window, and waits for a release over a client area.
    void StartDrag(bool onCaptions = true);
    /// Lets go of everything and closes what is open over the page. False when something will not close.
    [[nodiscard]] bool CloseEverything();
    /// Closes only what has the gallery disabled, so that a drag goes on.
    [[nodiscard]] bool CloseModalWindows();
    /// Lets go of the mouse away from the gallery, and throws when a window of the page keeps it captured.
    void LetGoFarAway();

    /// The windows open over the gallery, for a message.
    std::string DescribePopups() const;

    /// The windows over the page that monkeys gave events to in this process, with the number of events each.
    static std::string DescribeWindowsReached();
    /// The files outside the gallery's folders that a monkey was kept from changing since the last call.
    static std::vector<CString> TakeWritesRefused();

private:
    int Below(int limit) { return std::uniform_int_distribution(0, std::max(limit, 1) - 1)(m_random); }
    template <class Range>
    auto OneOf(const Range& range)
    {
        return std::data(range)[Below(static_cast<int>(std::size(range)))];
    }

    std::vector<HWND> OpenPopups() const;
    void AnswerSystemDialogs();
    HWND FrontPopup() const;
    static void NoteReached(HWND popup);
    /// A point on the page or on what it opens, where a press of the button comes back.
    CPoint PickPoint(EButton button = EButton::Left);
    void MoveAnywhere();
    void ReleaseButton();
    void Click(EButton button);
    /// False when what lies under the cursor takes only mouse input, and the button stays up.
    bool PressAtCursor(EButton button);
    /// A press, a move while held and a release, off captions: what a button that works only while it is held needs,
    /// such as the effect dialogs' locator, which opens its window under the pointer at the press.
    void HoldMoveAndRelease();
    void ClickWithModifier();
    void DoubleClick();
    void TurnWheel();
    void PressKey();
    void TypeText();
    void Paste();
    void Resize();
    void TakeCaptureAway();
    void SwitchAway();

    CUser& m_user;
    CGalleryWindow& m_gallery;
    std::mt19937 m_random;
    bool m_buttonDown = false;
};
