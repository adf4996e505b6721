# Sourced, not run: the machine's own mirrors of Debian's archive, as its apt configuration
# names them (one-line or deb822 sources, read by apt itself). Nothing else is ever used, and
# no archive is named in this tree: a machine whose apt names none gets an error saying so.
#
#   source tools/apt-mirror.sh
#   apt_mirror [SUFFIX]   prints the address of the archive that carries this machine's release
#                         with SUFFIX ("" for the release itself, "-security", "-updates");
#                         fails, saying why on stderr, when apt names none

apt_mirror() {
    local suite mirror
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")${1:-}
    # Every index apt is configured to fetch, with its suite; the first archive that carries
    # the one asked for. The indexes need not have been fetched yet.
    mirror=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
        awk -v suite="$suite" '$1 == suite { print $2; exit }')
    if [[ -z $mirror ]]; then
        echo "apt names no Debian archive for the suite \"$suite\" on this machine (apt-get indextargets):" \
            "add the mirror to its apt sources (/etc/apt/sources.list.d/)" >&2
        return 1
    fi
    echo "$mirror"
}
