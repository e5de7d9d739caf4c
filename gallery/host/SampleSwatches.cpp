/*
 * Draws the materials of a palette for a swatch grid and answers the grid's calls from a vector of
 * them. Drawing and describing both ask the material for its two named kinds first and treat what
 * remains as a plain colour. For gradients and patterns the two colours are derived from a hash of
 * the name, so one name looks the same at each drawing. Clicks, drops and requests for a tip's
 * title also leave a word in a text record.
 */
#include "gallery/host/SampleSwatches.h"

#include "gallery/host/SampleMaterial.h"
#include "gdi/Color.h"
#include "gdi/canvas/QDC.h"

namespace
{
constexpr int kMaterialType = 42;
constexpr BYTE kOpaque = 0xFF;
constexpr int kHues = 24;
constexpr int kPatternStep = 4;
constexpr const wchar_t* kGradientNames[] = {L"Dawn", L"Sea", L"Forest"};
constexpr const wchar_t* kPatternNames[] = {L"Tiles", L"Weave"};

DWORD Opaque(COLORREF colour)
{
    // A COLORREF is laid out as 0x00BBGGRR, so alpha goes into its free top byte: RGB(255, 0, 0)
    // is 0x000000FF and becomes 0xFF0000FF.
    return static_cast<DWORD>(colour) | static_cast<DWORD>(kOpaque) << 24;
}

COLORREF Mix(COLORREF from, COLORREF to, double share)
{
    // Adding 0.5 turns the cast's truncation into rounding: halfway from 0 to 255 is 127.5, which
    // gives 128. The share must stay within 0 to 1 for the result to fit a byte.
    const auto channel = [share](int a, int b) { return static_cast<BYTE>(a + (b - a) * share + 0.5); };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

/// Two colours that stay with a name.
std::pair<COLORREF, COLORREF> ColoursOfName(const CString& name)
{
    // Hashes in the manner of FNV-1a, a whole character at a time. The unsigned product wraps on
    // overflow, which is well defined and intended to mix the bits.
    unsigned hash = 2166136261u;
    for (wchar_t character : std::wstring_view(name.GetString(), static_cast<size_t>(name.GetLength())))
        hash = (hash ^ static_cast<unsigned>(character)) * 16777619u;
    const auto hue = [](unsigned value) { return HSL_to_RGB(static_cast<BYTE>(value % 256), 200, 128); };
    // The hues are the two lowest bytes of the hash: one that ends in 0x1234 gives 0x34 and 0x12.
    // Saturation and lightness are fixed, so only the hue tells names apart.
    return {hue(hash), hue(hash >> 8)};
}

CString NameOf(IQGLMaterial* material)
{
    // If the call fails or yields no part, the name stays empty and the callers carry on with
    // that.
    CComPtr<IQGLMaterialPart> part;
    CString name;
    if (material->GetNamedPart(&part) == kTeskSuccess && part)
        part->GetName(&name);
    return name;
}

void FillRect(CQDC& dc, const CRect& rect, COLORREF colour)
{
    CQPath path;
    path.MoveTo(rect.left, rect.top);
    path.LineTo(rect.right, rect.top);
    path.LineTo(rect.right, rect.bottom);
    path.LineTo(rect.left, rect.bottom);
    path.ClosePath();
    dc.SetFillColorRGBA(Opaque(colour));
    dc.FillPath(path);
}

CString Describe(IQGLMaterial* material)
{
    if (material->IsNamedKind1())
        return L"Gradient " + NameOf(material);
    if (material->IsNamedKind2())
        return L"Pattern " + NameOf(material);
    COLORREF colour = 0;
    material->GetColor(&colour);
    return CString::Formatted(L"#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
} // namespace

void DrawSampleMaterial(IQGLMaterial* material, CQDC& dc, const CRect& rect)
{
    if (material->IsNamedKind1())
    {
        const auto [from, to] = ColoursOfName(NameOf(material));
        // The last column has to reach the second colour, so 100 pixels are divided by 99. The
        // lower bound of 1 avoids a division by zero when the rectangle is one pixel wide.
        const int width = std::max(1, rect.Width() - 1);
        for (int x = 0; x < rect.Width(); ++x)
            FillRect(dc, CRect(rect.left + x, rect.top, rect.left + x + 1, rect.bottom),
                     Mix(from, to, double(x) / width));
        return;
    }
    if (material->IsNamedKind2())
    {
        const auto [first, second] = ColoursOfName(NameOf(material));
        FillRect(dc, rect, first);
        // Every other row starts one square further in: y = 0 paints at x = 0, 8, 16 and y = 4 at
        // x = 4, 12, 20.
        for (int y = 0; y < rect.Height(); y += kPatternStep)
            for (int x = (y / kPatternStep % 2) * kPatternStep; x < rect.Width(); x += 2 * kPatternStep)
            {
                const CRect square(rect.left + x, rect.top + y, rect.left + x + kPatternStep,
                                   rect.top + y + kPatternStep);
                // The intersection trims squares that would stick out at the right or bottom when
                // the size is no multiple of the step.
                FillRect(dc, square & rect, second);
            }
        return;
    }
    COLORREF colour = 0;
    material->GetColor(&colour);
    dc.SetFillColorRGBA(Opaque(colour));
    dc.FillCanvas();
}

// The result is null unless the call succeeds. Detach then passes the new object's reference to
// the caller, who has to release it.
CErrorAutoThrow CSampleObjectFactory::CreateObject(int type, IUnknown** object)
{
    *object = nullptr;
    if (type != kMaterialType)
        return kTeskBadArgument;
    *object = CSampleMaterial::Solid(RGB(0, 0, 0)).Detach();
    return kTeskSuccess;
}

CSampleSwatches::CSampleSwatches(int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Each round of 26 holds 24 hues, one gradient and one pattern: index 24 is the first
        // gradient, 25 the first pattern, and 26 starts the hues again.
        const int kind = i % (kHues + 2);
        if (kind == kHues)
            materials.push_back(CSampleMaterial::Gradient(kGradientNames[i / (kHues + 2) % std::size(kGradientNames)]));
        else if (kind == kHues + 1)
            materials.push_back(CSampleMaterial::Pattern(kPatternNames[i / (kHues + 2) % std::size(kPatternNames)]));
        else
        {
            // Lightness goes through 80, 120 and 160 from round to round. Index 32 is hue step 6
            // of round 1, which gives hue 6 * 256 / 24 = 64 and lightness 120.
            const BYTE lightness = static_cast<BYTE>(80 + 40 * (i / (kHues + 2) % 3));
            materials.push_back(
                CSampleMaterial::Solid(HSL_to_RGB(static_cast<BYTE>(kind * 256 / kHues), 220, lightness)));
        }
    }
}

void CSampleSwatches::Hear(const std::string& what)
{
    m_heard += (m_heard.empty() ? "" : " ") + what;
}

void CSampleSwatches::SwatchClicked(int index, bool leftButton)
{
    Hear("click(" + std::to_string(index) + (leftButton ? ",left)" : ",right)"));
    selected = index;
}

void CSampleSwatches::DrawSwatch(int index, CQDC* dc, CRect* cell)
{
    ++drawn;
    DrawSampleMaterial(materials.at(static_cast<size_t>(index)), *dc, *cell);
}

void CSampleSwatches::SwatchDoubleClicked()
{
    Hear("double-click");
}

void CSampleSwatches::DropMaterial(IQGLMaterial* material, int insertAt)
{
    Hear("drop(" + std::to_string(insertAt) + ")");
    // A negative index appends, and one beyond the end is cut back to it: with five materials, -1
    // and 9 both give place 5.
    const size_t place = insertAt < 0 ? materials.size() : std::min(materials.size(), static_cast<size_t>(insertAt));
    materials.insert(materials.begin() + static_cast<std::ptrdiff_t>(place), material);
}

void CSampleSwatches::GetSwatchTipTitle(int index, CString& title)
{
    Hear("tip(" + std::to_string(index) + ")");
    title = CString::Formatted(L"Swatch %d", index + 1);
}

void CSampleSwatches::GetSwatchTipText(int index, CString& text)
{
    text = Describe(materials.at(static_cast<size_t>(index)));
}
