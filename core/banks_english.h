#pragma once

#include "descriptor_types.h"

// The English descriptor banks: numbers 1..10 describe pole 0, 11..20 pole 1.
// Texts are shown exactly as written here, blanks and spelling included.
namespace velmora::Unit8 {

inline constexpr aStr EorI{{
    "Socialability",
    "Interaction",
    "External",
    "Breadth",
    "Extensive",
    "Multiple Relationships",
    "Energy Expenditure",
    "External Events",
    "Gregarious",
    "Speak, Then Think",
    "Territorial",
    "Concentration",
    "Internal",
    "Depth",
    "Intensive",
    "Limited Relationships",
    "Energy Conservation",
    "Internal Reactions",
    "Reflective",
    "Think, Then Speak",
}};

inline constexpr aStr SorN{{
    "Direct",       "Present",        "Realistic",   "Perspiration", "Actual",  "Down-to-earth", "Fact",
    "Practicality", "Specific",       "Undeviating", "Random",       "Future",  "Conceptual",    "Inspiration",
    "Theoretical",  "Head-in-clouds", "Fantasy",     "Ingenuity",    "General", "Arbitrary",
}};

inline constexpr aStr TorF{{
    "Objective", "Firm-minded", "Laws",         "Firmness",      "Just",          "Clarity",       "Analytical",
    "Policy",    "Detached",    "Unbiased",     "Subjective",    "Tenderhearted", "Circumstances", "Persuasion",
    "Humane",    "Harmony",     "Appreciative", "Social values", "Involved",      "Biased",
}};

inline constexpr aStr JorP{{
    "Resolved", "Decided",     "Fixed",    "Control",  "Closure",      "Planned",       "Structure",
    "Definite", "Scheduled",   "Deadline", "Pending",  "Wait and see", "Flexible",      "Adapt",
    "Openness", "Open-minded", "Flow",     "Tenative", "Spontaneous",  "Whatdeadline?",
}};

inline constexpr AInt2 EorI2 = kPoleOfDescriptor;
inline constexpr AInt2 SorN2 = kPoleOfDescriptor;
inline constexpr AInt2 TorF2 = kPoleOfDescriptor;
inline constexpr AInt2 JorP2 = kPoleOfDescriptor;

} // namespace velmora::Unit8
