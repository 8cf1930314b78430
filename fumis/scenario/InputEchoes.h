#pragma once

// The input echo sections at the head of the report: each restates one part of the scenario
// record as fixed-pitch lines (a label of 36 characters, a tab, the value, CR LF) and appends
// them to the given text. They read only the record.

#include "scenario/ScenarioRecord.h"

#include <string>

namespace fumis {

// Burn description of the classic method.
void AppendClassicEcho(const ScenarioRecord& record, std::string& text);
// Burn description of the new method (also the first section of a production-model run).
void AppendNewEcho(const ScenarioRecord& record, std::string& text);
// Production-model site, harvest and fuel moisture.
void AppendTovakEcho(const ScenarioRecord& record, std::string& text);
// Production-model ignition schedule.
void AppendIgnitionEcho(const ScenarioRecord& record, std::string& text);
// Weather.
void AppendMetEcho(const ScenarioRecord& record, std::string& text);
// Receptors.
void AppendReceptorEcho(const ScenarioRecord& record, std::string& text);

} // namespace fumis
