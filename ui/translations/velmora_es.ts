<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Beinvenida</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Paso 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Paso 4</translation>
    </message>
    <message>
        <source>Step 5 - Results</source>
        <translation>Paso 5 - Resultado</translation>
    </message>
    <message>
        <source>Special Analysis</source>
        <translation>Analisis Especial</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>File</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Questionaire Evaluation</source>
        <translation>evaluacion cuestionario</translation>
    </message>
    <message>
        <source>Trait Evaluation</source>
        <translation>evaluacion rasgo</translation>
    </message>
    <message>
        <source>Select Step 1 or Special Analysis</source>
        <translation>Seleccione el Paso 1 o Análisis Especial</translation>
    </message>
    <message>
        <source>Click button (Step 2) to Continue</source>
        <translation>Botón (Paso 2) Haga clic para continuar</translation>
    </message>
    <message>
        <source>Click button (Step 3) to Continue</source>
        <translation>Botón (Paso 3) Haga clic para continuar</translation>
    </message>
    <message>
        <source>Click button (Step 4) to Continue</source>
        <translation>Botón (Paso 4) Haga clic para continuar</translation>
    </message>
    <message>
        <source>Click button (Step 5 - Results) to Continue</source>
        <translation>Botón (Paso 5 - Resultados) Haga clic para continuar</translation>
    </message>
</context>
<context>
    <name>StepWindow</name>
    <message>
        <source>Velmora Personality Analysis - Step %1 — made by the Velmora team</source>
        <translation>Velmora Personality Analysis (Esp) - Paso %1 — made by the Velmora team</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Descriptor a</source>
        <translation>Característica a</translation>
    </message>
    <message>
        <source>Descriptor b</source>
        <translation>Característica b</translation>
    </message>
    <message>
        <source>Descriptor c</source>
        <translation>Característica c</translation>
    </message>
    <message>
        <source>Descriptor d</source>
        <translation>Característica d</translation>
    </message>
    <message>
        <source>Descriptor e</source>
        <translation>Característica e</translation>
    </message>
    <message>
        <source>Descriptor f</source>
        <translation>Característica f</translation>
    </message>
    <message>
        <source>Descriptor g</source>
        <translation>Característica g</translation>
    </message>
    <message>
        <source>Descriptor h</source>
        <translation>Característica h</translation>
    </message>
    <message>
        <source>Descriptor i</source>
        <translation>Característica i</translation>
    </message>
</context>
<context>
    <name>TraitWindow</name>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Extrovert</source>
        <translation>Extrovertido</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertido</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>Intuition</source>
        <translation>Intuicion</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Pensando</translation>
    </message>
    <message>
        <source>Feeling</source>
        <translation>Sentimiento</translation>
    </message>
    <message>
        <source>Judging</source>
        <translation>A juzgar</translation>
    </message>
    <message>
        <source>Perceiving</source>
        <translation>Parcibiendo</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>what a group chooses between, for screen readers: its two options</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a group&apos;s name for screen readers: its caption, then its two options</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <comment>what the window is for, for screen readers: its four choices, then its Process button</comment>
        <translation>%1, luego %2</translation>
    </message>
</context>
</TS>
