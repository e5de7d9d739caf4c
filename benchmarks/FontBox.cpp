#include "benchmarks/Benchmark.h"
#include "controls/combos/CustComboBox.h"
#include "gallery/host/MadeUpFonts.h"

#include <stdexcept>

namespace
{
/// In no order, as the system gives them.
std::vector<CMadeUpFonts::SFont> MakeUpFaces(int count)
{
    constexpr int kPrimeStride = 7919;
    std::vector<CMadeUpFonts::SFont> fonts;
    for (int i = 0; i < count; ++i)
        fonts.push_back({CString::Formatted(L"Harbour Sans %d", i * kPrimeStride % count)});
    return fonts;
}

/// The peer is the same fill with a quarter of the faces, so a linear fill gives 4 and a quadratic one 16.
SComparison FillFontBox()
{
    constexpr DWORD kStyle = CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT | WS_VSCROLL;
    CWnd palette;
    palette.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 200), nullptr, 0);
    CCustComboBox large;
    CCustComboBox small;
    large.Create(WS_VISIBLE | kStyle, CRect(0, 0, 200, 300), &palette, 1);
    small.Create(WS_VISIBLE | kStyle, CRect(0, 40, 200, 340), &palette, 2);

    const auto fill = [](CCustComboBox& box, const std::vector<CMadeUpFonts::SFont>& faces) {
        const CMadeUpFonts installed(faces);
        box.FillFonts();
        if (box.GetCount() != std::ssize(faces))
            throw std::runtime_error("not every face was listed");
    };
    const auto many = MakeUpFaces(4000);
    const auto few = MakeUpFaces(1000);
    return Compare([&] { fill(large, many); }, [&] { fill(small, few); });
}

const SBenchmark kFillFontBox("controls/font-box", 6, FillFontBox);
} // namespace
