#!/usr/bin/env bash
# Installs what the build needs on a fresh Debian 12 machine, unpacks JUCE into a cache outside
# the work tree and makes a copy of it with our framework patches (patches/juce) applied; the
# build uses that copy. Idempotent: a second run does no apt work, no download and no patching.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE_DIR="${QUELVANE_CACHE:-$HOME/.cache/quelvane}"
JUCE_VERSION="8.0.6+ds-2"
JUCE_DIR="$CACHE_DIR/juce-$JUCE_VERSION"
PATCH_DIR="$ROOT/patches/juce"

PACKAGES=(
    cmake ninja-build ccache pkg-config g++ clang libclang-rt-14-dev dpkg-dev xz-utils patch
    libasound2-dev libfreetype-dev libfontconfig1-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    libjpeg-dev libpng-dev zlib1g-dev libflac-dev libvorbis-dev libogg-dev
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
    python3-fonttools fonts-dseg fonts-opendin fonts-b612
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The Debian archive address this machine already uses (its main suite, not the security one).
archive_address() {
    local uri=""
    if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
        uri=$(awk '/^URIs:/ {print $2}' /etc/apt/sources.list.d/*.sources | grep -v -- '-security' | grep -i debian | head -n 1 || true)
    fi
    if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
        uri=$(awk '$1 == "deb" {for (i = 2; i <= NF; i++) if ($i ~ /^(https?|ftp):/) {print $i; break}}' /etc/apt/sources.list \
              | grep -v -- '-security' | head -n 1 || true)
    fi
    [ -n "$uri" ] || { echo "setup: no Debian archive address in the apt sources" >&2; return 1; }
    echo "$uri"
}

fetch_juce() {
    [ -f "$JUCE_DIR/CMakeLists.txt" ] && return 0
    mkdir -p "$CACHE_DIR"
    local work; work=$(mktemp -d "$CACHE_DIR/fetch.XXXXXX")
    trap 'rm -rf "$work"' RETURN
    local uri; uri=$(archive_address)
    mkdir -p "$work/lists/partial" "$work/src"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri trixie main" > "$work/sources.list"
    local opts=(-o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=-"
                -o "Dir::State::Lists=$work/lists" -o "APT::Get::List-Cleanup=0")
    echo "setup: fetching JUCE $JUCE_VERSION sources"
    apt-get "${opts[@]}" update -qq
    (cd "$work/src" && apt-get "${opts[@]}" source --download-only "juce=$JUCE_VERSION")
    (cd "$work/src" && sha256sum -c - <<SUMS
4126ec8066866a1ccbc9cdd2beac712fd51e55ac7f24d8fdc45077b187a358ef  juce_8.0.6+ds.orig.tar.xz
98f781365d85d35639b5c47416b769c3d68ad9858c8559fc6c80bb95710976a1  juce_8.0.6+ds-2.debian.tar.xz
SUMS
    )
    (cd "$work/src" && dpkg-source --no-check -x "juce_$JUCE_VERSION.dsc" "$work/juce")
    rm -rf "$JUCE_DIR"
    mv "$work/juce" "$JUCE_DIR"
}

patch_juce() {
    [ -f "$PATCHED_DIR/.quelvane-patched" ] && return 0
    local work; work=$(mktemp -d "$CACHE_DIR/patch.XXXXXX")
    trap 'rm -rf "$work"' RETURN
    cp -a "$JUCE_DIR" "$work/juce"
    local p
    for p in "${PATCHES[@]}"; do
        if ! patch -d "$work/juce" -p1 --forward --batch --silent --no-backup-if-mismatch -r - < "$p"; then
            echo "setup: ${p#"$ROOT"/} no longer applies to JUCE $JUCE_VERSION" >&2
            return 1
        fi
    done
    touch "$work/juce/.quelvane-patched"
    # Another set-up may have made the same tree meanwhile; either copy is the same.
    mv -T "$work/juce" "$PATCHED_DIR" 2>/dev/null || [ -f "$PATCHED_DIR/.quelvane-patched" ]
}

install_packages
fetch_juce
PATCHES=()
while IFS= read -r -d '' p; do PATCHES+=("$p"); done < <(find "$PATCH_DIR" -maxdepth 1 -name '*.patch' -print0 | LC_ALL=C sort -z)
# Named after the patch set, as the build names it.
PATCHED_DIR="$CACHE_DIR/juce-$JUCE_VERSION-patched-$(cmake -P "$ROOT/cmake/JucePatchSet.cmake")"
patch_juce
echo "setup: JUCE with ${#PATCHES[@]} patches at $PATCHED_DIR"
