#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plumekit {

inline constexpr const char* kReceptorWorkFileName = "fumisrec4.mls";
inline constexpr int kMaxReceptors = 10;

struct Receptor {
    std::string name;
    double distance_mi = 0;
    int fireDirection = 1; // compass point 1..16 in which the fire lies, seen from the receptor
};

// Reads and checks fumisrec4.mls in `folder`: the count NR (0 to 10), then per receptor the
// lines RN, RD, RU, RR. Throws InputError saying what is wrong.
std::vector<Receptor> ReadReceptorWorkFile(const std::filesystem::path& folder);

} // namespace plumekit
