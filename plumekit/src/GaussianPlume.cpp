#include "GaussianPlume.h"

#include <cmath>
#include <numbers>

namespace plumekit {

namespace {

const double kSqrtTwoPi = std::sqrt(2.0 * std::numbers::pi);
constexpr int kReflections = 4;
constexpr double kWellMixedRatio = 1.6;
// Below this the line is treated as a point: the two forms agree to better than 1e-6.
constexpr double kPointLineRatio = 1e-3;
constexpr double kNegligibleExponent = 60;

} // namespace

double CrosswindFactor_per_m(double crosswind_m, double sigmaY_m, double lineLength_m)
{
    if (lineLength_m < kPointLineRatio * sigmaY_m) {
        const double ratio = crosswind_m / sigmaY_m;
        return std::exp(-0.5 * ratio * ratio) / (kSqrtTwoPi * sigmaY_m);
    }
    const double scale = std::numbers::sqrt2 * sigmaY_m;
    const double half_m = 0.5 * lineLength_m;
    return (std::erf((crosswind_m + half_m) / scale) - std::erf((crosswind_m - half_m) / scale))
        / (2.0 * lineLength_m);
}

double VerticalFactor_per_m(double height_m, double sigmaZ_m, std::optional<double> lid_m)
{
    const double twoSigmaZ2 = 2.0 * sigmaZ_m * sigmaZ_m;
    if (!lid_m)
        return 2.0 * std::exp(-height_m * height_m / twoSigmaZ2) / (kSqrtTwoPi * sigmaZ_m);
    const double lid = *lid_m;
    if (sigmaZ_m > kWellMixedRatio * lid)
        return 1.0 / lid;
    // The direct term (n = 0) is the largest; an image more than e^60 below it adds nothing
    // a double can hold, so its exponential is skipped.
    const double directExponent = height_m * height_m / twoSigmaZ2;
    double sum = 0;
    for (int n = -kReflections; n <= kReflections; ++n) {
        const double image_m = height_m + 2.0 * n * lid;
        const double exponent = image_m * image_m / twoSigmaZ2;
        if (exponent - directExponent < kNegligibleExponent)
            sum += 2.0 * std::exp(-exponent);
    }
    return sum / (kSqrtTwoPi * sigmaZ_m);
}

double GroundConcentration_g_m3(
    double emission_g_s, double windSpeed_m_s, double crosswindFactor, double verticalFactor)
{
    return emission_g_s * crosswindFactor * verticalFactor / windSpeed_m_s;
}

} // namespace plumekit
