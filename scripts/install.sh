#!/usr/bin/env bash
# Sets up a fresh machine, builds the plug-in and installs Quelvane.vst3 into ~/.vst3.
set -euo pipefail
source "$(dirname "$0")/build-env.sh"

"$ROOT/scripts/setup.sh"
configure "$ROOT/build/install" -DQUELVANE_BUILD_TESTS=OFF
cmake --build "$ROOT/build/install" --target Quelvane_VST3 -j "$JOBS"

bundle="$ROOT/build/install/Quelvane_artefacts/Release/VST3/Quelvane.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Quelvane.vst3"
cp -R "$bundle" "$HOME/.vst3/"
echo "installed $HOME/.vst3/Quelvane.vst3"
