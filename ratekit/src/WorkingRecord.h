#pragma once

#include "FixedText.h"

#include <array>
#include <cstdint>

namespace ratekit {

inline constexpr int kSizeClassCount = 6;
using ClassValues = std::array<float, kSizeClassCount>;

enum class InputGroup { Classic, New };

// The engine's working record: the input fields as read from fumis4.mls, the values derived by
// the entry and the results of the methods. It lives for the whole process; a call overwrites
// what it assigns and leaves the rest as the previous call left it. Numbers start at zero and
// texts at blanks.
struct WorkingRecord {
    // Input fields, named as their keys in fumis4.mls.
    FixedText<15> ct;
    FixedText<20> firnam;
    FixedText<20> date;
    FixedText<20> brntyp;
    FixedText<20> firtyp;
    FixedText<1> firmod;
    float fload = 0; // T/A broadcast; after the entry, a pile's volume in cubic feet
    float flint = 0; // Btu/ft/s as read, kW/m after the classic method
    float ffload = 0; // fine fuel, T/A (pile burn: kg per pile after the new method)
    float sfload = 0; // small fuel, T/A
    float lfload = 0; // large fuel, T/A
    float vfload = 0; // very large fuel, T/A
    float xfload = 0; // extra large fuel, T/A
    float tfload = 0; // stumps, T/A; read, never used
    float dfload = 0; // duff depth, inches
    float fdur = 0; // hours as read, seconds after the entry
    float farea = 0; // acres or a pile's cubic feet as read, hectares after the entry
    int32_t numpil = 0;

    // Derived by the entry.
    float Pfac = 0; // wind persistence factor, 0 to 1/3
    float flen = 0; // fireline length, m
    // Portion of the smoke that rises, held as the exact decimal so that the summary shows
    // exactly 60 or 90 percent.
    double RiseFraction = 0;

    // Results of the methods.
    float BTFC = 0; // kg/ha broadcast, kg per pile
    float ERTP = 0; // g/s per metre of fireline broadcast, g/s per pile
    float ER10 = 0;
    float ER25 = 0;
    float rate = 0; // spread rate, m/s
    float Heat = 0; // Btu/lb
    float Rest = 0; // residence time, s
    float Wide = 0; // fireline width, m
    float Nplm = 0; // number of effective plumes
    float Hrel = 0; // heat release rate per plume, cal/s

    // Own fields of the classic method.
    float ConsumedFraction = 0;
    float EmissionFactorTSP = 0; // g/kg
    float PM10Fraction = 0;

    // Own fields of the new method.
    int32_t FuelModelRow = 0; // 1-based row of firmod in the fuel-model table
    ClassValues FlamingConsumption {}; // kg/ha broadcast, kg per pile
    ClassValues SmolderingConsumption {};

    // Which group was read and which method runs; the classic method before any call.
    InputGroup inputGroup = InputGroup::Classic;
    bool MethodNew = false;

    [[nodiscard]] bool isBroadcast() const { return brntyp.startsWith("BROAD"); }
    [[nodiscard]] bool isPileBurn() const { return brntyp.startsWith("PILED"); }
};

} // namespace ratekit
