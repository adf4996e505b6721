cmake_minimum_required(VERSION 3.25)
# Copies out of Qt's source tree the licence texts of what a Qt for Windows build
# ships, for tools/build-qt-windows.sh (run with cmake -P, which reads the JSON of
# Qt's qt_attribution.json files):
#   Qt's own licences from LICENSES/, and for each third-party part compiled into a
#   DLL the licence and copyright files its qt_attribution.json entry names.
# Writes into DEST:
#   qt/LICENSES/...              Qt's LGPL-3.0 and GPL texts, as Qt ships them
#   qt/3rdparty/ID/...           each part's files, under its attribution Id
#   qt/dlls/DLL.txt              per DLL, one line per part compiled into it
#
#   cmake -DSOURCE=QT_SOURCE -DDEST=FOLDER "-DBUNDLED=Qt6Core.dll=id,id;qjpeg.dll=id" -P collect-qt-licences.cmake
foreach(input IN ITEMS SOURCE DEST BUNDLED)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "collect-qt-licences.cmake needs -D${input}=...")
    endif()
endforeach()

file(MAKE_DIRECTORY "${DEST}/qt/LICENSES" "${DEST}/qt/dlls")
foreach(licence IN ITEMS LGPL-3.0-only GPL-3.0-only GPL-2.0-only)
    file(COPY "${SOURCE}/LICENSES/${licence}.txt" DESTINATION "${DEST}/qt/LICENSES")
endforeach()

# Every attribution entry of the source, by Id: the folder it lives in and its JSON.
file(GLOB_RECURSE attribution_files RELATIVE "${SOURCE}"
    "${SOURCE}/src/qt_attribution.json" "${SOURCE}/util/qt_attribution.json")
list(FILTER attribution_files EXCLUDE REGEX "(^|/)tests/")
foreach(attribution_file IN LISTS attribution_files)
    file(READ "${SOURCE}/${attribution_file}" json)
    # A few files of other platforms' parts are not valid JSON; a part this build
    # needs from one of them shows up below as missing.
    string(JSON type ERROR_VARIABLE unreadable TYPE "${json}")
    if(unreadable)
        continue()
    endif()
    cmake_path(GET attribution_file PARENT_PATH folder)
    # Entries are kept as JSON text in variables named after their Id: in a CMake
    # list, the semicolons some of them hold would split them.
    if(type STREQUAL "ARRAY")
        string(JSON count LENGTH "${json}")
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON entry GET "${json}" ${index})
            string(JSON id GET "${entry}" Id)
            set(entry_${id} "${entry}")
            set(folder_${id} "${folder}")
        endforeach()
    else()
        string(JSON id GET "${json}" Id)
        set(entry_${id} "${json}")
        set(folder_${id} "${folder}")
    endif()
endforeach()

# A field of an entry, or the fallback when it has none (or null).
function(entry_field entry field fallback out_var)
    string(JSON value ERROR_VARIABLE missing GET "${entry}" ${field})
    if(missing OR value STREQUAL "" OR value STREQUAL "null" OR value MATCHES "-NOTFOUND$")
        set(value "${fallback}")
    endif()
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

foreach(dll_entry IN LISTS BUNDLED)
    string(REPLACE "=" ";" dll_entry "${dll_entry}")
    list(POP_FRONT dll_entry dll)
    string(REPLACE "," ";" ids "${dll_entry}")
    set(lines "")
    foreach(id IN LISTS ids)
        if(NOT DEFINED entry_${id})
            message(FATAL_ERROR "No qt_attribution.json entry ${id} in ${SOURCE}")
        endif()
        set(entry "${entry_${id}}")
        entry_field("${entry}" Name "${id}" name)
        entry_field("${entry}" Version "" version)
        entry_field("${entry}" LicenseId "" licence)
        if(licence STREQUAL "")
            entry_field("${entry}" License "see its source" licence)
        endif()
        # Licence and copyright files, one or several, relative to the entry's folder.
        set(files "")
        foreach(field IN ITEMS LicenseFile LicenseFiles CopyrightFile)
            string(JSON type ERROR_VARIABLE missing TYPE "${entry}" ${field})
            if(missing OR type STREQUAL "NULL")
                continue()
            elseif(type STREQUAL "ARRAY")
                string(JSON count LENGTH "${entry}" ${field})
                math(EXPR last "${count} - 1")
                foreach(index RANGE ${last})
                    string(JSON file GET "${entry}" ${field} ${index})
                    list(APPEND files "${file}")
                endforeach()
            else()
                string(JSON file GET "${entry}" ${field})
                list(APPEND files "${file}")
            endif()
        endforeach()
        set(texts "")
        foreach(file IN LISTS files)
            set(path "${SOURCE}/${folder_${id}}/${file}")
            cmake_path(NORMAL_PATH path)
            cmake_path(GET path FILENAME file_name)
            file(COPY "${path}" DESTINATION "${DEST}/qt/3rdparty/${id}")
            list(APPEND texts "qt/3rdparty/${id}/${file_name}")
        endforeach()
        list(JOIN texts ", " texts)
        if(texts STREQUAL "")
            set(texts "none")
        endif()
        string(STRIP "${name} ${version}" title)
        string(APPEND lines "  - ${title}\n      licence: ${licence}; text: ${texts}\n")
    endforeach()
    if(lines STREQUAL "")
        set(lines "  - no third-party code of its own\n")
    endif()
    file(WRITE "${DEST}/qt/dlls/${dll}.txt" "${lines}")
endforeach()
