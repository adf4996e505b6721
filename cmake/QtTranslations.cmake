# Qt's own texts in Spanish windows (a field's context menu), qtbase_es.qm, as Debian ships it
# in qt6-translations-l10n and Qt's own packages in a kit's translations folder; ui/
# embeds it. Looked for where the Qt in use keeps its translations, by Qt's own install
# variables, so that a Qt in any prefix serves; a cross build also looks in the host's Qt
# (QT_HOST_PATH), whose catalogue is the same file for every platform, since Qt for Windows
# is built from qtbase alone. Sets the cache variable VELMORA_QTBASE_ES_QM, which ui/ takes
# as found; -DVELMORA_QTBASE_ES_QM=PATH names the file instead.
cmake_path(ABSOLUTE_PATH QT6_INSTALL_TRANSLATIONS BASE_DIRECTORY "${QT6_INSTALL_PREFIX}"
    OUTPUT_VARIABLE qt_translations)
set(qt_translation_folders "${qt_translations}")
if(QT_HOST_PATH)
    if(NOT DEFINED QT6_HOST_INFO_TRANSLATIONSDIR)
        find_package(Qt6HostInfo CONFIG QUIET PATHS "${QT_HOST_PATH_CMAKE_DIR}" "${QT_HOST_PATH}"
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    endif()
    if(DEFINED QT6_HOST_INFO_TRANSLATIONSDIR)
        cmake_path(ABSOLUTE_PATH QT6_HOST_INFO_TRANSLATIONSDIR BASE_DIRECTORY "${QT_HOST_PATH}"
            OUTPUT_VARIABLE host_translations)
        list(APPEND qt_translation_folders "${host_translations}")
    endif()
endif()
find_file(VELMORA_QTBASE_ES_QM qtbase_es.qm
    PATHS ${qt_translation_folders} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT VELMORA_QTBASE_ES_QM)
    message(FATAL_ERROR "No qtbase_es.qm, Qt's Spanish catalogue, in ${qt_translation_folders}: "
        "install Qt's translations (on Debian qt6-translations-l10n), "
        "or name the file with -DVELMORA_QTBASE_ES_QM=PATH")
endif()
