#include "tests/support/ControlTest.h"

namespace
{
/// What a window hears of each move: where, and whether the key is down by the message and by the keyboard.
struct SMove
{
    CPoint at;
    bool inMessage;
    bool onKeyboard;

    bool operator==(const SMove&) const = default;
    friend void PrintTo(const SMove& move, std::ostream* out)
    {
        *out << "(" << move.at.x << ", " << move.at.y << (move.inMessage ? ") down" : ") up") << " in the message, "
             << (move.onKeyboard ? "down" : "up") << " on the keyboard";
    }
};

class CMoveRecorder : public CWnd
{
public:
    CMoveRecorder(WORD key, UINT flag) : m_key(key), m_flag(flag) {}

    std::vector<SMove> moves;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSEMOVE)
            moves.push_back({CPoint(lParam), (wParam & m_flag) != 0, ::GetKeyState(m_key) < 0});
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    WORD m_key;
    UINT m_flag;
};

using UserTest = CControlTest;

TEST_F(UserTest, AHeldKeyStaysDownAcrossMovesAndDrags)
{
    const struct
    {
        WORD key;
        UINT flag;
        bool dragging;
    } cases[] = {
        {VK_SHIFT, MK_SHIFT, false},
        {VK_SHIFT, MK_SHIFT, true},
        {VK_CONTROL, MK_CONTROL, false},
        {VK_CONTROL, MK_CONTROL, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "key " << c.key << (c.dragging ? ", dragging" : ""));
        CMoveRecorder window(c.key, c.flag);
        window.Create(nullptr, L"", WS_VISIBLE | WS_CHILD, CRect(50, 50, 250, 250), &parent, 1);
        const CRect client = window.GetClientRect();
        user.MoveTo(window, client.TopLeft() + CSize(1, 1));
        if (c.dragging)
            user.Press();
        user.HoldKey(c.key);
        window.moves.clear();
        const CPoint stops[] = {client.CenterPoint(), client.BottomRight() - CSize(1, 1),
                                client.TopLeft() + CSize(2, 3)};
        for (const CPoint stop : stops)
            user.MoveTo(window, stop);
        user.Settle();
        const std::vector<SMove> held = {{stops[0], true, true}, {stops[1], true, true}, {stops[2], true, true}};
        EXPECT_EQ(window.moves, held);

        user.ReleaseKey(c.key);
        window.moves.clear();
        user.MoveTo(window, stops[0]);
        const std::vector<SMove> released = {{stops[0], false, false}};
        EXPECT_EQ(window.moves, released);
        if (c.dragging)
            user.Release();
    }
}
} // namespace
