#pragma once

// What the chart library shows to the programs that link it; everything else stays inside.
#define FUMIS_CHARTS_API __attribute__((visibility("default")))
