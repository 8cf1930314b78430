#include "DispersionCoefficients.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace plumekit {

namespace {

struct SigmaYFit {
    double c;
    double d;
};

constexpr std::array<SigmaYFit, 6> kSigmaY = { { { 24.1670, 2.5334 }, { 18.3330, 1.8096 },
    { 12.5000, 1.0857 }, { 8.3330, 0.72382 }, { 6.2500, 0.54287 }, { 4.1667, 0.36191 } } };

// One band of the sigma_z fit: valid up to upTo_km (the last band has no upper bound).
struct SigmaZBand {
    double upTo_km;
    double a;
    double b;
};

constexpr double kOpen = 1e30;

constexpr std::array<SigmaZBand, 8> kSigmaZA
    = { { { 0.10, 122.800, 0.94470 }, { 0.15, 158.080, 1.05420 }, { 0.20, 170.220, 1.09320 },
        { 0.25, 179.520, 1.12620 }, { 0.30, 217.410, 1.26440 }, { 0.40, 258.890, 1.40940 },
        { 0.50, 346.750, 1.72830 }, { kOpen, 453.850, 2.11660 } } };
constexpr std::array<SigmaZBand, 3> kSigmaZB
    = { { { 0.20, 90.673, 0.93198 }, { 0.40, 98.483, 0.98332 }, { kOpen, 109.300, 1.09710 } } };
constexpr std::array<SigmaZBand, 1> kSigmaZC = { { { kOpen, 61.141, 0.91465 } } };
constexpr std::array<SigmaZBand, 6> kSigmaZD
    = { { { 0.30, 34.459, 0.86974 }, { 1.0, 32.093, 0.81066 }, { 3.0, 32.093, 0.64403 },
        { 10.0, 33.504, 0.60486 }, { 30.0, 36.650, 0.56589 }, { kOpen, 44.053, 0.51179 } } };
constexpr std::array<SigmaZBand, 9> kSigmaZE
    = { { { 0.10, 24.260, 0.83660 }, { 0.30, 23.331, 0.81956 }, { 1.0, 21.628, 0.75660 },
        { 2.0, 21.628, 0.63077 }, { 4.0, 22.534, 0.57154 }, { 10.0, 24.703, 0.50527 },
        { 20.0, 26.970, 0.46713 }, { 40.0, 35.420, 0.37615 }, { kOpen, 47.618, 0.29592 } } };
constexpr std::array<SigmaZBand, 10> kSigmaZF = { { { 0.20, 15.209, 0.81558 },
    { 0.70, 14.457, 0.78407 }, { 1.0, 13.953, 0.68465 }, { 2.0, 13.953, 0.63227 },
    { 3.0, 14.823, 0.54503 }, { 7.0, 16.187, 0.46490 }, { 15.0, 17.836, 0.41507 },
    { 30.0, 22.651, 0.32681 }, { 60.0, 27.074, 0.27436 }, { kOpen, 34.219, 0.21716 } } };

std::span<const SigmaZBand> SigmaZBands(PgClass pgClass)
{
    switch (pgClass) {
    case PgClass::A:
        return kSigmaZA;
    case PgClass::B:
        return kSigmaZB;
    case PgClass::C:
        return kSigmaZC;
    case PgClass::D:
        return kSigmaZD;
    case PgClass::E:
        return kSigmaZE;
    case PgClass::F:
        return kSigmaZF;
    }
    return kSigmaZD;
}

double DownwindKm(double downwind_m)
{
    return std::clamp(downwind_m, kMinimumDownwind_m, kMaximumDownwind_m) / 1000.0;
}

} // namespace

double SigmaY_m(PgClass pgClass, double downwind_m)
{
    const double x_km = DownwindKm(downwind_m);
    const SigmaYFit& fit = kSigmaY[static_cast<size_t>(pgClass)];
    const double angle_rad = 0.017453293 * (fit.c - fit.d * std::log(x_km));
    return 465.11628 * x_km * std::tan(angle_rad);
}

double SigmaZ_m(PgClass pgClass, double downwind_m)
{
    const double x_km = DownwindKm(downwind_m);
    for (const SigmaZBand& band : SigmaZBands(pgClass)) {
        if (x_km <= band.upTo_km)
            return std::min(band.a * std::pow(x_km, band.b), kSigmaZCap_m);
    }
    return kSigmaZCap_m;
}

} // namespace plumekit
