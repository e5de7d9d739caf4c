#include "colour/angles/AngleArithmetic.h"

#include "frame/helpers/Numbers.h"

#include <cmath>

namespace
{
/// π as the dial and the rotation control have always written it. Their needles fall a pixel short for it, and
/// stored angles were measured with it.
constexpr double kDialPi = 3.1415927;
/// π as the ring's hues were first computed with.
constexpr double kHuePi = 3.1415926535898;
/// 255 / 2π: radians to the hue scale.
constexpr double kHueStepsPerRadian = 40.58451048843322;
constexpr int kHueSteps = 256;
constexpr int kLargestHue = UCHAR_MAX;
constexpr int kPercent = 100;
} // namespace

double RingAngle(double dx, double dy)
{
    return std::atan2(dx, dy) * kDegreesPerHalfTurn / std::numbers::pi + kDegreesPerHalfTurn;
}

int WholeRingAngle(CSize offset)
{
    return static_cast<int>(RingAngle(offset.cx, offset.cy));
}

int DialAngle(CSize offset)
{
    auto degrees =
        static_cast<short>(std::floor(std::atan2(offset.cy, offset.cx) * kDegreesPerHalfTurn / kDialPi + 0.5));
    if (degrees < 0)
        degrees += kDegreesPerTurn;
    degrees += kDegreesPerTurn / 4;
    return degrees >= kDegreesPerTurn ? degrees - kDegreesPerTurn : degrees;
}

CPoint NeedleEnd(CPoint centre, int angle, int length)
{
    const double radians = angle * kDialPi / kDegreesPerHalfTurn;
    return {centre.x + static_cast<int>(std::sin(radians) * length),
            centre.y - static_cast<int>(std::cos(radians) * length)};
}

BYTE RingHue(CSize offset, int origin)
{
    const double radians = std::atan2(offset.cx, offset.cy) + kHuePi;
    const int turned = (static_cast<int>(radians * kHueStepsPerRadian) & kLargestHue) + origin * kLargestHue / 360;
    return static_cast<BYTE>(turned % kHueSteps);
}

BYTE HueFromDegrees(long long degrees)
{
    return static_cast<BYTE>((degrees + kDegreesPerTurn) % kDegreesPerTurn * kLargestHue / kDegreesPerTurn);
}

BYTE ChangeLightness(BYTE channel, int percent)
{
    const int room = percent >= 0 ? kLargestHue - channel : channel;
    // A host's table may hold any int.
    return static_cast<BYTE>(channel + room * static_cast<long long>(percent) / kPercent);
}

CPoint PolarToCartesian(CPoint centre, double degrees, int distance)
{
    const double radians = DegreesToRadians(degrees);
    return {centre.x + static_cast<int>(distance * std::cos(radians)),
            centre.y - static_cast<int>(distance * std::sin(radians))};
}
