/*
 * Checks the library's support code: scopes that switch the resource module, the occ manager that
 * replaces the font in dialog templates, placeholders that give way to controls, and trace
 * headings. The font tests go from whole dialogs down to single calls of PreCreateDialog and
 * PostCreateDialog, which must come in pairs because the first may make a copy that the second
 * frees.
 */
#include "frame/Library.h"

#include "frame/FontOccManager.h"
#include "frame/Placeholder.h"
#include "frame/TeskResourceManager.h"
#include "frame/Trace.h"
#include "framework/Module.h"
#include "tests/support/ControlTest.h"

namespace
{
using LibraryTest = CControlTest;

const DLGTEMPLATE* Template(const wchar_t* name)
{
    return reinterpret_cast<const DLGTEMPLATE*>(AfxLoadResource(name, RT_DIALOG).data());
}

CString FaceOf(const CWnd& dialog)
{
    LOGFONT font{};
    dialog.GetFont()->GetLogFont(&font);
    return font.lfFaceName;
}

TEST_F(LibraryTest, ResourceScopesNest)
{
    const HINSTANCE before = AfxGetResourceHandle();
    {
        const CTeskResourceManager controls(kControlsModule);
        EXPECT_EQ(AfxGetResourceHandle(), ::GetModuleHandle(L"VelaControlsRC.DLL"));
        {
            const CTeskResourceManager skin(kSkinModule);
            // An unknown name leaves the current handle alone, so the skin module stays in force.
            // An explicit null handle, further down, is put in place like any other.
            const CTeskResourceManager unknown(L"Unknown");
            EXPECT_EQ(unknown.GetModuleResourceHandle(), nullptr);
            EXPECT_EQ(AfxGetResourceHandle(), ::GetModuleHandle(L"VelaPlatform.dll"));
            const CTeskResourceManager none(HINSTANCE{});
            EXPECT_EQ(AfxGetResourceHandle(), nullptr);
        }
        // Leaving the inner block undoes its three scopes in reverse order, which leads back to
        // the controls module.
        EXPECT_EQ(AfxGetResourceHandle(), GetControlsResourceHandle());
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
}

TEST_F(LibraryTest, OnlyTheLogicalDialogFontIsSubstituted)
{
    CDialog logical, other;
    logical.Create(L"FONT_LOGICAL");
    other.Create(L"FONT_OTHER_CASE");
    // The face changes, but the rest of the template, such as the control's text, must survive the
    // copying.
    EXPECT_EQ(FaceOf(logical), L"Segoe UI");
    EXPECT_EQ(logical.GetDlgItemText(100), L"Width");
    // The name differs from the logical face in its case alone and is left as written.
    EXPECT_EQ(FaceOf(other), L"MS SHELL DLG 2");
}

TEST_F(LibraryTest, OnlyTheLogicalFaceWrittenExactlyIsReplaced)
{
    CFontOccManager manager;
    DLGTEMPLATE replacement{};
    const struct
    {
        const wchar_t* name;
        DLGTEMPLATE* newTemplate;
        const wchar_t* face; ///< null when the template is passed on as it is
    } cases[] = {
        {L"FONT_LOGICAL", nullptr, L"Segoe UI"},
        {L"FONT_OTHER_CASE", nullptr, nullptr},
        {L"FONT_SHELL_DLG", nullptr, nullptr},
        {L"FONT_NONE", nullptr, nullptr},
        // Another manager has replaced the template already.
        {L"FONT_LOGICAL", &replacement, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        _AFX_OCC_DIALOG_INFO info;
        info.m_pNewTemplate = c.newTemplate;
        const DLGTEMPLATE* original = Template(c.name);
        // The result is the template to create the dialog from: the same pointer when nothing is
        // replaced, otherwise a copy with the new face.
        const DLGTEMPLATE* used = manager.PreCreateDialog(&info, original);
        CString face;
        WORD pointSize = 0;
        EXPECT_EQ(used == original, !c.face);
        if (c.face)
        {
            EXPECT_TRUE(CDialogTemplate(used).GetFont(face, pointSize));
            // The point size stays at 8; only the face is exchanged.
            EXPECT_EQ(std::pair(face, pointSize), std::pair(CString(c.face), WORD{8}));
        }
        // This comes after the checks, since it frees the copy that they read.
        manager.PostCreateDialog(&info);
    }
}

TEST_F(LibraryTest, ANestedDialogLeavesTheOuterOnesTemplateAlone)
{
    CFontOccManager manager;
    _AFX_OCC_DIALOG_INFO outer, inner;
    const DLGTEMPLATE* outerTemplate = manager.PreCreateDialog(&outer, Template(L"FONT_LOGICAL"));
    // The inner dialog whose template is kept comes first: a manager with room for a single copy would free the
    // outer one when that dialog is made.
    for (const wchar_t* name : {L"FONT_OTHER_CASE", L"FONT_LOGICAL"})
    {
        // The inner dialog has its own info, by which the manager must tell its copy from the
        // outer one, still in use.
        manager.PreCreateDialog(&inner, Template(name));
        manager.PostCreateDialog(&inner);
    }
    // The checked heap fills what is freed, so a freed template would not read as one.
    EXPECT_EQ(CDialogTemplate(outerTemplate).GetRect(), CRect(0, 0, 100, 50));
    manager.PostCreateDialog(&outer);
}

TEST_F(LibraryTest, AControlTakesItsPlaceholdersRectangleIdAndOrder)
{
    // The placeholders stand below each other, with tops at 30, 60 and 90, so a wrong rectangle
    // shows which one was taken.
    for (const UINT id : {1, 2, 3})
        parent.AddPlaceholder(id, CRect(10, 30 * id, 90, 30 * id + 20));
    CWnd first, second;
    // They are filled in the opposite order, 2 before 1. A control that was merely added to the
    // parent would come after the existing ones and break the tab order checked below.
    ASSERT_TRUE(SPlaceholder::Remove(&parent, 2)->Fill(second, WS_VISIBLE));
    ASSERT_TRUE(SPlaceholder::Remove(&parent, 1)->Fill(first, WS_VISIBLE));

    EXPECT_EQ(second.GetRectInParent(), CRect(10, 60, 90, 80));
    EXPECT_EQ(parent.GetDlgItem(2), &second);
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &first);
    EXPECT_EQ(first.GetWindow(GW_HWNDNEXT), &second);
    // An id that has no placeholder and a missing parent both give an empty result, which has to
    // be tested before Fill.
    EXPECT_FALSE(SPlaceholder::Remove(&parent, 9));
    EXPECT_FALSE(SPlaceholder::Remove(nullptr, 3));
}

TEST(TraceTest, HeadingsLeaveOutWhatIsMissingAndDebugLinesAreNeverWritten)
{
    const struct
    {
        RTRACE trace;
        std::optional<CString> heading;
    } cases[] = {
        {{kTraceError, L"CGauge::Load", L"Gauge.cpp", 12}, L"[VTLx64]\t[ERROR]\t[CGauge::Load]\t[Gauge.cpp(12)]:\t"},
        {{kTraceInfo, L"", L"", 12}, L"[VTLx64]\t[INFO]\t\t:\t"},
        {{L"[vtlx64]\t[debug]\t", L"Load"}, {}},
        {{}, {}},
    };
    // Without a file name the line number 12 is dropped too, and without a function its tab
    // remains, hence the two tabs before the colon. A debug prefix, here in small letters, and an
    // empty trace have no heading at all.
    for (const auto& c : cases)
        EXPECT_EQ(c.trace.Heading(), c.heading);
}

TEST(TraceTest, NothingIsFormattedWhileTheSwitchIsOff)
{
    // An assertion and not an expectation: if output were on, the test has to stop before the next
    // call.
    ASSERT_FALSE(GetTraceSwitches().IsOutputEnabled());
    // Formatting this would crash.
    RTRACE_ERROR(L"Test").Trace(L"%s", reinterpret_cast<const wchar_t*>(8));
}
} // namespace
