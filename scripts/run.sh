#!/usr/bin/env bash
# Builds everything (see setup.sh), installs it into the user's prefix and
# starts the installed host program, or the unit converter with the
# argument "unitconv".
#
# The prefix is ~/.local/opt/ostrel (OSTREL_PREFIX overrides it). The host's
# database file lives there, in bin/ beside the program, outside the build
# tree: deleting build/ keeps it, and the Qt 5 and Qt 6 builds share it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${1:-host}" in
    host) program=ostrel-host ;;
    unitconv) program=unitconv ;;
    *) echo "usage: $0 [host|unitconv]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh"
prefix=${OSTREL_PREFIX:-$HOME/.local/opt/ostrel}
cmake --install "$root/build/qt${OSTREL_QT_MAJOR:-6}" --prefix "$prefix" >/dev/null
echo "Installed into $prefix (database: $prefix/bin/OstrelCommonDatabase.sqlite)"
exec "$prefix/bin/$program"
