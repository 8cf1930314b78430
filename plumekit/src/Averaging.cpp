#include "Averaging.h"

namespace plumekit {

double TwentyFourHourAverage(double oneHourConcentration, double persistenceFactor)
{
    return oneHourConcentration * persistenceFactor;
}

} // namespace plumekit
