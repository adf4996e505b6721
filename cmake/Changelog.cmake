# The newest entry of a Debian-format change log, read by CMake itself: a source tree
# unpacked from a release archive, on Windows or wherever dpkg-dev is not installed, still
# configures. The entry's first line names the version, "velmora (1.0.0) unstable; ...",
# and its trailer line the date, " -- Name <address>  Tue, 15 Dec 2026 12:00:00 +0000"
# (RFC 5322, as dpkg-parsechangelog reads it).

# Days from 1970-01-01 to a date of the proleptic Gregorian calendar (years from 1 on).
function(velmora_days_since_epoch year month day out_var)
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month_from_march "${month} + 9")
    else()
        math(EXPR month_from_march "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out_var} ${days} PARENT_SCOPE)
endfunction()

# Sets VERSION_VAR to the newest entry's version and EPOCH_VAR to its date in seconds since
# 1970-01-01 UTC. Stops configuring, naming the file, where the entry is not in that form.
function(velmora_changelog_newest changelog version_var epoch_var)
    file(STRINGS "${changelog}" lines)
    set(version "")
    set(trailer "")
    foreach(line IN LISTS lines)
        if(version STREQUAL "" AND line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\) ")
            set(version "${CMAKE_MATCH_1}")
        elseif(NOT version STREQUAL "" AND line MATCHES "^ -- .*>  (.*)$")
            set(trailer "${CMAKE_MATCH_1}")
            break()
        endif()
    endforeach()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    # The weekday is optional and says nothing the date does not; CMake keeps nine groups.
    string(REGEX REPLACE "^[A-Z][a-z][a-z], " "" date "${trailer}")
    if(version STREQUAL "" OR NOT date MATCHES
            "^([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${changelog}: the newest entry has no version and date line as Debian's change logs have")
    endif()
    set(day ${CMAKE_MATCH_1})
    list(FIND months "${CMAKE_MATCH_2}" month)
    set(year ${CMAKE_MATCH_3})
    set(hours ${CMAKE_MATCH_4})
    set(minutes ${CMAKE_MATCH_5})
    set(seconds ${CMAKE_MATCH_6})
    set(sign ${CMAKE_MATCH_7})
    set(zone_hours ${CMAKE_MATCH_8})
    set(zone_minutes ${CMAKE_MATCH_9})
    if(month LESS 0)
        message(FATAL_ERROR "${changelog}: the newest entry's date names no month: ${trailer}")
    endif()
    math(EXPR month "${month} + 1")
    # Leading zeros would be read as octal by some math(EXPR) versions: strip them.
    foreach(name day hours minutes seconds zone_hours zone_minutes)
        string(REGEX REPLACE "^0+([0-9])" "\\1" ${name} "${${name}}")
    endforeach()
    velmora_days_since_epoch(${year} ${month} ${day} days)
    math(EXPR epoch "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds} - (${sign}1) * (${zone_hours} * 3600 + ${zone_minutes} * 60)")
    set(${version_var} "${version}" PARENT_SCOPE)
    set(${epoch_var} "${epoch}" PARENT_SCOPE)
endfunction()
