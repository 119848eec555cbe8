// The net objects of the processing screen's filters page: the in/out
// switches, the frequency boxes and the slope list of the selected input's
// preamp high- and low-pass filters, and the two filter drivers of the
// page's graph. Each control driver takes its value on parameter 0x1000;
// the graph drivers take the filter parameters of the PEQ graph contract.
#pragma once

namespace FiltersFormProtocol
{
// The graph's drivers: %s is the page's base name below.
inline constexpr char GRAPH_BASE_NAME[] = "Filters Form"; // contract-part: the %s of the graph names
inline constexpr char HPF_GRAPH_FORMAT[] = "%s Preamp HPF Graph";
inline constexpr char LPF_GRAPH_FORMAT[] = "%s Preamp LPF Graph";
// The frequency boxes: %s is the base name below.
inline constexpr char FREQUENCY_BASE_NAME[] = "Preamp Form"; // contract-part: the %s of the box names
inline constexpr char HPF_FREQUENCY_FORMAT[] = "%s Preamp HPF Freq Textfield";
inline constexpr char LPF_FREQUENCY_FORMAT[] = "%s Preamp LPF Freq Textfield";
inline constexpr char HPF_IN_SWITCH[] = "Preamp HPF In Switch";
inline constexpr char LPF_IN_SWITCH[] = "Preamp LPF In Switch";
inline constexpr char HPF_TYPE_SELECT[] = "Preamp HPF Type Select";
} // namespace FiltersFormProtocol
