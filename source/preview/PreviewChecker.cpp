#include "preview/PreviewChecker.h"

#include "frame/services/ParameterAccess.h"
#include "host/ParameterIds.h"

#include <algorithm>

namespace
{
constexpr COLORREF kUsualFirstChecker = RGB(255, 255, 255);
constexpr COLORREF kUsualSecondChecker = 0xCCCCCC;
constexpr int kSmallestChecker = 4;
constexpr int kLargestCheckerStep = 5;
} // namespace

SPreviewChecker SPreviewChecker::Read()
{
    SPreviewChecker checker{kUsualFirstChecker, kUsualSecondChecker, 0};
    const CParameterAccess grid = CParameterAccess::Preferences(preference::kTransparency);
    if (!grid)
        return checker;
    const auto read = [&](int id) { return grid.TryRead(&IIntParameterAccess::GetInt, id); };
    checker.first = static_cast<COLORREF>(read(preference::kFirstCheckerColour).value_or(kUsualFirstChecker));
    checker.second = static_cast<COLORREF>(read(preference::kSecondCheckerColour).value_or(kUsualSecondChecker));
    checker.sizeStep = read(preference::kCheckerSizeStep).value_or(0);
    return checker;
}

int SPreviewChecker::SquareSize(int stepsSmaller) const
{
    return kSmallestChecker << std::clamp(sizeStep - stepsSmaller, 0, kLargestCheckerStep);
}
