# `cpack -G DEB` turns the install tree into a Debian package. Its dependencies
# are worked out by dpkg-shlibdeps from the libraries the program really links,
# so they follow whichever Qt the package was built against.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <maintainers@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "questionnaire that finds your four Jungian preferences")
# Debian wraps nothing itself: lines are kept under 80 columns by hand.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Velmora Personality Analysis is a desktop questionnaire that finds a"
    "person's four Jungian preferences (E/I, S/N, T/F, J/P), either from four"
    "steps of nine descriptors each or by picking the four poles directly."
    ""
    "Its type report shows the four letters, the temperament with its matching"
    "types and work style, its assets and liabilities with time, and a"
    "problem-solving hint. The windows speak English or Spanish; the report is"
    "in English.")
set(CPACK_STRIP_FILES ON)

# cpack honours SOURCE_DATE_EPOCH (the .deb's file times); this hands it the build's
# when the caller sets none, so the same commit packs into the same bytes.
configure_file("${PROJECT_SOURCE_DIR}/packaging/CPackProjectConfig.cmake.in" CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake")

# A package depends on the versions of Qt and the C++ library of the Debian release it was
# built on (Debian 13's Qt packages even have other names), so its version and file name
# say which release it is for, as Debian's backports do: 1.0.0~deb12 on Debian 12,
# 1.0.0~deb13 on Debian 13. The tilde sorts each before 1.0.0 itself and the older
# release's before the newer's, so an upgrade of the system replaces the package.
cmake_host_system_information(RESULT host_distribution QUERY DISTRIB_ID DISTRIB_VERSION_ID)
list(GET host_distribution 0 host_distribution_id)
list(GET host_distribution 1 host_distribution_version)
if(host_distribution_id STREQUAL "debian" AND host_distribution_version MATCHES "^[0-9]+$")
    set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}~deb${host_distribution_version}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
elseif(WIN32)
    include(WindowsInstaller)
endif()

include(CPack)
