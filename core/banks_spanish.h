#pragma once

#include "descriptor_types.h"

// The Spanish descriptor banks: numbers 1..10 describe pole 0, 11..20 pole 1.
// Texts are shown exactly as written here, blanks and spelling included.
namespace velmora::unit8esp {

inline constexpr aStr EorI{{
    "Sociabilidad",
    "Interacción",
    "externa",
    "Manga",
    "extenso",
    "Múltiples relaciones",
    "gasto energético",
    "Eventos Externos",
    "Gregario",
    "Habla, entonces piense",
    "Territorial",
    "Concentración",
    "Profundidad",
    "interna",
    "intensivo",
    "Las relaciones limitadas ",
    " Conservación de Energía ",
    " Las reacciones internas",
    "Reflexiva",
    "Piense y hable",
}};

inline constexpr aStr SorN{{
    "Directo",    "Presente",         "realista",         "El sudor",          "Actual",   "Los pies en la tierra",
    "Hecho",      "sentido práctico", "sin desviaciones", "específica ",       "Random",   "Futuro",
    "conceptual", "inspiración",      "teórico",          "Head-en-las nubes", "Fantasía", "Ingenio",
    "General",    "arbitraria",
}};

inline constexpr aStr TorF{{
    "Objetivo",
    "Firma de mente",
    "Leyes",
    "firmeza",
    "Solo",
    "Claridad",
    "Analítica",
    "Política",
    "Independiente",
    "imparcial",
    "Subjetivo",
    "tierno",
    "Las circunstancias ",
    " Persuasión ",
    " Integridad ",
    "Harmony",
    "Los valores sociales",
    "Apreciativos",
    "Participa",
    "sesgada",
}};

inline constexpr aStr JorP{{
    "Resuelto",   "Control",       "Cierre",       "Estructura",
    "Decidimos",  "fijo",          "planificado",  "Deadline",
    "definitiva", "programado",    "En espera",    "esperar y ver",
    "flexible",   "Adaptar",       " apertura ",   " De mentalidad abierta ",
    " Flow ",     " provisional ", " espontánea ", " Lo que muere línea?",
}};

inline constexpr AInt2 EorI2 = kPoleOfDescriptor;
inline constexpr AInt2 SorN2 = kPoleOfDescriptor;
inline constexpr AInt2 TorF2 = kPoleOfDescriptor;
inline constexpr AInt2 JorP2 = kPoleOfDescriptor;

} // namespace velmora::unit8esp
