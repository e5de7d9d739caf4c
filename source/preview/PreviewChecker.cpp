#include "preview/PreviewChecker.h"

#include "frame/services/ParameterAccess.h"
#include "host/ParameterIds.h"

#include <algorithm>

namespace
{
constexpr COLORREF kUsualFirstChecker = RGB(255, 255, 255);
constexpr COLORREF kUsualSecondChecker = 0xCCCCCC;
constexpr int kSmallestChecker = 4;
/// The largest step whose square still fits an int; a larger one cannot be shown anyway.
constexpr int kLargestCheckerStep = 28;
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
    // A step below 0 counts as 0. sizeStep is the user's, so the subtraction is made where it cannot overflow.
    const int step = sizeStep <= stepsSmaller ? 0 : std::min(sizeStep - stepsSmaller, kLargestCheckerStep);
    return kSmallestChecker << step;
}
