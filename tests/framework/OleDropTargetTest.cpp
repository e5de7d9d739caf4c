/*
 * Drives a drop target through its COM interface, as OLE would, and checks what reaches the
 * virtual operations and which effect comes back. The recording target appends a word for each
 * call to one string, so a single comparison covers the order of the calls, their points and their
 * data. Its two answer fields steer the run and must be set before the step that they are to
 * affect. The last test leaves the target out and reads a data object directly.
 */
#include "framework/OleDropTarget.h"
#include "gallery/host/SampleDataObject.h"
#include "tests/support/ControlTest.h"

#include <shlobj.h>

namespace
{
/// Records each step of a drag as a word, and answers with the effects it is given.
class CRecordingTarget : public COleDropTarget
{
public:
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD, CPoint point) override
    {
        Hear("enter", point, data);
        return answer;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD, CPoint point) override
    {
        Hear("over", point, data);
        return answer;
    }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) override
    {
        // Effects are written as numbers: copy is 1, move is 2 and link is 4.
        Hear("drop(" + std::to_string(effect) + ")", point, data);
        return TRUE;
    }
    DROPEFFECT OnDropEx(CWnd*, COleDataObject* data, DROPEFFECT dropDefault, DROPEFFECT list, CPoint point) override
    {
        Hear("dropex(" + std::to_string(dropDefault) + "," + std::to_string(list) + ")", point, data);
        return dropExAnswer;
    }
    void OnDragLeave(CWnd*) override { heard += "leave "; }

    DROPEFFECT answer = DROPEFFECT_COPY;
    // The value -1 says that OnDropEx did not handle the drop, after which OnDrop is called; any
    // real effect ends the matter there.
    DROPEFFECT dropExAnswer = static_cast<DROPEFFECT>(-1);
    std::string heard;

private:
    void Hear(const std::string& what, CPoint point, COleDataObject* data)
    {
        // Each word ends with a space whether or not files are present, so the expected strings
        // end with one too.
        heard += what + "@" + std::to_string(point.x) + "," + std::to_string(point.y) +
                 (data->IsDataAvailable(CF_HDROP) ? "+files " : " ");
    }
};

class OleDropTargetTest : public CControlTest
{
protected:
    // IDropTarget takes its points in screen coordinates, so a client point of the parent is
    // converted here, and the target has to convert it back before its operations see it.
    POINTL ScreenPoint(int x, int y)
    {
        CPoint point(x, y);
        parent.ClientToScreen(&point);
        return {point.x, point.y};
    }

    CRecordingTarget target;
};

TEST_F(OleDropTargetTest, EachStepReachesItsOperationInClientCoordinates)
{
    ASSERT_TRUE(target.Register(&parent));
    EXPECT_FALSE(target.Register(&parent)); // once is enough
    const CString paths[] = {L"C:\\a.png", L"C:\\b.png"};
    CComPtr<IDataObject> files = MakeFileDropData(paths);
    IDropTarget* drop = target.GetInterface();

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(drop->DragEnter(files, 0, ScreenPoint(5, 6), &effect), S_OK);
    // The source allows copy and move (3) and the target answers copy (1), so copy is what
    // remains.
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    effect = DROPEFFECT_MOVE; // an effect that the source does not allow is not given
    EXPECT_EQ(drop->DragOver(0, ScreenPoint(7, 8), &effect), S_OK);
    // Move (2) and the answer copy (1) share no bit, which leaves none (0).
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    // The effect is both input and output: the last call left none in it, so the allowed effects
    // have to be set again before each step.
    effect = DROPEFFECT_COPY;
    drop->DragOver(0, ScreenPoint(7, 8), &effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_LINK;
    EXPECT_EQ(drop->Drop(files, 0, ScreenPoint(9, 10), &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    // The list given to OnDropEx is copy and link, 1 + 4 = 5, and the default is the copy answered
    // while dragging, hence dropex(1,5). Its answer of -1 then brings drop(1).
    EXPECT_EQ(target.heard, "enter@5,6+files over@7,8+files over@7,8+files dropex(1,5)@9,10+files drop(1)@9,10+files ");
    target.Revoke();
}

TEST_F(OleDropTargetTest, AnAnswerFromOnDropExKeepsOnDropOut)
{
    CComPtr<IDataObject> text = MakeTextData(L"words");
    IDropTarget* drop = target.GetInterface();
    ASSERT_TRUE(target.Register(&parent));
    target.dropExAnswer = DROPEFFECT_COPY;
    DWORD effect = DROPEFFECT_COPY;
    drop->DragEnter(text, 0, ScreenPoint(1, 1), &effect);
    drop->DragLeave();
    drop->DragEnter(text, 0, ScreenPoint(1, 1), &effect);
    drop->Drop(text, 0, ScreenPoint(2, 2), &effect);
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    // No drop(1) follows dropex(1,1), and the words carry no "+files" because the data is text.
    EXPECT_EQ(target.heard, "enter@1,1 leave enter@1,1 dropex(1,1)@2,2 ");
}

TEST_F(OleDropTargetTest, TheDataHandsOutACopyOfItsBlockOnlyInTheFormatsItHas)
{
    const CString paths[] = {L"C:\\one.txt"};
    CComPtr<IDataObject> files = MakeFileDropData(paths);
    COleDataObject data;
    data.Attach(files);
    EXPECT_TRUE(data.IsDataAvailable(CF_HDROP));
    EXPECT_FALSE(data.IsDataAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(data.GetGlobalData(CF_UNICODETEXT));

    const CUniqueGlobal block = data.GetGlobalData(CF_HDROP);
    ASSERT_TRUE(block);
    const auto* header = static_cast<const DROPFILES*>(::GlobalLock(block.get()));
    EXPECT_TRUE(header->fWide);
    // pFiles counts bytes from the start of the header, so the header is cast to bytes before the
    // offset is added.
    EXPECT_STREQ(reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(header) + header->pFiles),
                 L"C:\\one.txt");
    ::GlobalUnlock(block.get());
}
} // namespace
