#pragma once

#include <array>
#include <string_view>

// The report is always English. Every line is shown exactly as written here,
// spelling and trailing blanks included.
namespace velmora::report_texts {

// Section 1: the line for each dichotomy, first pole then second pole.
inline constexpr std::array<std::array<std::string_view, 2>, 4> kTypeLetterLines{{
    {"(E) Extrovert ", "(I) Introvert "},
    {"(S) Sensing ", "(N) iNtuitive "},
    {"(T) Thinking ", "(F) Feeling "},
    {"(J) Judging ", "(P) Percieving "},
}};

// The type section's heading is its title between rules of three signs each.
inline constexpr std::string_view kTypeTitle = "Main Jungian Personality Type";
inline constexpr std::string_view kTypeHeadingRule = "===";
inline constexpr std::string_view kAnalysisHeading = "Temparment Analysis";
inline constexpr std::string_view kTimeHeading = "Temparment and Time";
inline constexpr std::string_view kProblemSolvingHeading = "Z Problem Problem Best Area";
inline constexpr std::string_view kAssetsHeading = "ASSETS";
inline constexpr std::string_view kLiabilitiesHeading = "LIABILITIES";

// Section 2: one block per temperament.
inline constexpr std::array<std::string_view, 19> kNFAnalysis{
    "Temparment Type: NF: Intuition and Feeling",
    "Look a the world and see all the possiblilities and translate",
    "those possibilities.",
    "",
    "Works with:",
    "1. ENFJ - Smooth talking persuaders",
    "2. INFJ - AN inspiring leader and follower",
    "3. ENFP - People are the product",
    "4. INFP - Making Life Kindler and Gentler",
    "",
    "Work Style",
    "Seearches for meaning and authenicity",
    "Empathetic",
    "Sees posibilities of instituions and people",
    "Communications appreciation, enthusiasm, and approval",
    "Highly responsive to interpersonal transactions",
    "Keeps in close contact with others",
    "Highly personalized",
    "Gives and needs love frequently",
};

inline constexpr std::array<std::string_view, 19> kNTAnalysis{
    "Temparment Type: NT: Intuition and Thinking",
    "Theorize and Intellectualize",
    "",
    "",
    "Works with:",
    "1. ENTJ - Lifes natural leaders",
    "2. INTJ - Lifes Independent Thinkers",
    "3. ENTP - Progress is the product",
    "4. INTP - Lifes Problem Solvers",
    "",
    "Work Style",
    "Hungers for competency and knowlegde",
    "Works well with ideas and concepts",
    "Intriqued and challenged by riddles",
    "Sees life as a system to be designed and redesigned",
    "Focuses on the possibilities through non personal analysis",
    "Likes to start projects, but not good at following through",
    "Not always aware of others feelings",
    "Responsive to new ideas",
};

inline constexpr std::array<std::string_view, 19> kSJAnalysis{
    "Temparment Type: SJ: Sensing and Judgemental",
    "Give Organization and Structure",
    "",
    "",
    "Works with:",
    "1. ESTJ - Lifes natural administrators",
    "2. ISTJ - Lifes natural organizers",
    "3. ESFJ - Everyones trusted friend",
    "4. ISFJ - Committed to getting the job done",
    "",
    "Work Style",
    "Strives to belong and contribute",
    "Prizes harmony and service",
    "Orderly, dependable, realistic",
    "Understands and conserves instituional values",
    "Expects others to be realistic",
    "Supplies stability and structure",
    "More likely to reward instituionally than personally (trophies, letters, etc.",
    "Can be critical of mistakes more easily than rewarding expected duties",
};

inline constexpr std::array<std::string_view, 19> kSPAnalysis{
    "Temparment Type: SP: Sensing and Perceiving",
    "Bring spontaneity and flexibility",
    "",
    "",
    "Works with:",
    "1. ESFP - Lets make work fun",
    "2. ISFP - Action speaks louder than words",
    "3. ESTP - Making the most of the moment",
    "4. ISTP - Just do it",
    "",
    "Work Style",
    "Hungers for freedom and action",
    "Deals with realistic problems",
    "Flexible, open minded",
    "Willing to take risk",
    "Highly negotiable",
    "Can perceived as indecisive",
    "Challenged by \"troubled spots\" but never over the long term",
    "Best at verbal planning and short range projects",
};

// Section 3: assets and liabilities with time.
inline constexpr std::array<std::string_view, 4> kNFTimeAssets{
    "Sensitive to people and their time",
    "Give people all the time they need",
    "Time oriented towards others needs",
    "Time is useful for finding lifes purpose",
};

inline constexpr std::array<std::string_view, 4> kNFTimeLiabilities{
    "Difficulty saying no",
    "Feel guitly if they dont give others time",
    "Neglect own needs",
    "Waste time searching for self",
};

inline constexpr std::array<std::string_view, 3> kNTTimeAssets{
    "Time is conceptual, impersonal",
    "Time is part of a bigger system",
    "Time is a tool to accomplish things",
};

inline constexpr std::array<std::string_view, 3> kNTTimeLiabilities{
    "It is enough just to think it through without taking action",
    "Time is in the mind only",
    "Peoples needs may suffer",
};

inline constexpr std::array<std::string_view, 4> kSJTimeAssets{
    "Good at time management",
    "Most grounded in sensate realities",
    "Most realisitc",
    "Able to throw things out",
};

inline constexpr std::array<std::string_view, 4> kSJTimeLiabilities{
    "Rigid about schedules",
    "Hooked on responsibility",
    "Cant relax",
    "Have to wait for others",
};

inline constexpr std::array<std::string_view, 4> kSPTimeAssets{
    "Can meet immediate needs of a situation",
    "Flexible and pliable",
    "Handle emergencies well",
    "Adaptable about scheduled changes",
};

inline constexpr std::array<std::string_view, 4> kSPTimeLiabilities{
    "Efforts get scattered",
    "Change directions often",
    "Theres always tommorrow",
    "Bowled over by the moment",
};

// Section 4: the problem-solving hint.
inline constexpr std::array<std::string_view, 7> kSensingHint{
    "Sensing",
    "Look at the facts and details",
    " ",
    "What are the facts",
    "Be specific and actual",
    "List all relevant duties",
    "Be clear",
};

inline constexpr std::array<std::string_view, 6> kIntuitionHint{
    "Intuition",  "What alternatives do the facts suggest",
    " ",          "Let your imagination run wild",
    "Brainstorm", "Consider various solutions",
};

// Reached only by a sensing value that is neither pole, which no window stores.
inline constexpr std::array<std::string_view, 6> kThinkingHint{
    "Thinking",
    "Can it be analyzed objectively",
    " ",
    "Consider the consequences of each alternative",
    "If you werent involved, what would you suggest?",
    "What is the cause and effect of each action?",
};

inline constexpr std::array<std::string_view, 7> kFeelingHint{
    "Feeling",
    "What impact will it have on those involved",
    " ",
    "Is it something you can live with?",
    "How do you feel about the action?",
    "What hunches do you have about others reactions?",
    "Be clear",
};

} // namespace velmora::report_texts
