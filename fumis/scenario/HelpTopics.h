#pragma once

// The help file's context numbers that the program names in more than one place: each window's
// own topic (its background, and the topic of its messages), the buttons every window shares,
// and the topics of messages outside the input windows. A label's own topic stays in its
// window's table of labels, beside its caption and place.

#include <cstdint>

namespace fumis::help {

using Topic = std::int32_t;

// The main window, and what the record's HelpContextId holds when no window is concerned.
inline constexpr Topic kMainWindow = 10;
// The key table is missing: the program cannot go on.
inline constexpr Topic kMissingFile = 999;

// The windows' own topics.
inline constexpr Topic kCalculationTypeWindow = 40;
inline constexpr Topic kClassicWindow = 100;
inline constexpr Topic kNewWindow = 101;
inline constexpr Topic kTovakModel = 240; // the production model, from the About box
inline constexpr Topic kTovakSiteWindow = 250;
inline constexpr Topic kIgnitionWindow = 270;
inline constexpr Topic kWeatherWindow = 300;
inline constexpr Topic kReceptorWindow = 400;

// Topics inside the calculation-type window.
inline constexpr Topic kCalculationType = 60;
inline constexpr Topic kStandards = 70;

// Topics of single fields whose messages the run's checks give as well as the windows.
inline constexpr Topic kBurnDuration = 107;
inline constexpr Topic kPercentAreaBurned = 275;
inline constexpr Topic kAddIgnitionPeriod = 276;
inline constexpr Topic kChangeIgnitionPeriod = 277;

// The Next and Run buttons.
inline constexpr Topic kCalculationTypeNext = 80;
inline constexpr Topic kClassicNext = 111;
inline constexpr Topic kNewNext = 241;
inline constexpr Topic kTovakSiteNext = 242;
inline constexpr Topic kIgnitionNext = 279;
inline constexpr Topic kWeatherNext = 311;
inline constexpr Topic kRun = 90;

} // namespace fumis::help
